// How long start-up takes to read the shipped "chapter.xml" into the chapter and theme factories
// (12 chapters, 32 themes), against a bare expat parse of the same file (read the same way, every
// element seen, nothing kept), and how long the engine's twelve working copies take to make.
#include <benchmark/benchmark.h>
#include <expat.h>

#include "config/ChapterData.h"
#include "config/ChapterDataFactory.h"
#include "config/ThemeFactory.h"
#include "config/XmlParser.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/resources/FileUtils.h"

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

void BareExpatParseOfTheChapterFile(benchmark::State& state) {
    int elements = 0;
    for (auto _ : state) {
        const std::string text = fw::FileUtils::getInstance()->getStringFromFile(
            fw::FileUtils::getInstance()->fullPathForFilename(kChapterFile));
        XML_Parser parser = XML_ParserCreate("UTF-8");
        elements = 0;
        XML_SetUserData(parser, &elements);
        XML_SetElementHandler(
            parser,
            [](void* count, const XML_Char*, const XML_Char**) { ++*static_cast<int*>(count); },
            [](void*, const XML_Char*) {});
        benchmark::DoNotOptimize(XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1));
        XML_ParserFree(parser);
    }
    state.counters["elements"] = elements;
}
BENCHMARK(BareExpatParseOfTheChapterFile)->Unit(benchmark::kMicrosecond);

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
