// How long start-up takes to read the shipped "chapter.xml" into the chapter and theme factories
// (12 chapters, 32 themes), and how long the engine's twelve working copies take to make.
#include <benchmark/benchmark.h>

#include "config/ChapterData.h"
#include "config/ChapterDataFactory.h"
#include "config/ThemeFactory.h"
#include "config/XmlParser.h"
#include "framework/base/AutoreleasePool.h"

namespace {

constexpr const char* kChapterFile = TIDEWICK_SOURCE_DIR "/assets/config/chapter.xml";

void clearFactories() {
    ChapterDataFactory::instance->getDictionary().clear();
    ThemeFactory::instance->getDictionary().clear();
}

void ReadChapterFileIntoBothFactories(benchmark::State& state) {
    for (auto _ : state) {
        clearFactories();
        benchmark::DoNotOptimize(XmlParser::createWithFile(kChapterFile));
        fw::AutoreleasePool::getInstance().clear();
    }
    state.counters["chapters"] = ChapterDataFactory::instance->getDictionary().size();
    state.counters["themes"] = ThemeFactory::instance->getDictionary().size();
    clearFactories();
}
BENCHMARK(ReadChapterFileIntoBothFactories)->Unit(benchmark::kMicrosecond);

void CopyTwelveChapters(benchmark::State& state) {
    XmlParser::createWithFile(kChapterFile);
    for (auto _ : state) {
        for (int sid = 1; sid <= 12; ++sid) {
            benchmark::DoNotOptimize(ChapterDataFactory::instance->createSample(sid));
        }
        fw::AutoreleasePool::getInstance().clear();
    }
    clearFactories();
    fw::AutoreleasePool::getInstance().clear();
}
BENCHMARK(CopyTwelveChapters)->Unit(benchmark::kMicrosecond);

}  // namespace
