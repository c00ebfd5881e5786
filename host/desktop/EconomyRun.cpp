// The headless economy report: chapters from the resources, rounds on the virtual clock, on
// every core.
#include "desktop/EconomyRun.h"

#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include "config/ChapterData.h"
#include "config/XmlParser.h"
#include "desktop/EconomyJson.h"
#include "desktop/EconomyWorkers.h"
#include "desktop/ProgressBar.h"
#include "engine/GameDataManager.h"
#include "framework/platform/DataDirectory.h"
#include "framework/resources/FileUtils.h"
#include "profile/User.h"

namespace tidewick::host {
namespace {

// Produces the economy report from start to finish: checks that the chapter file can be read,
// picks the chapters, has worker processes play the plan, then prints the tables and optionally
// saves the JSON. Progress and errors go to stderr, so stdout carries just the Markdown and can be
// redirected to a file. Each failure ends the run with exit code 1.
constexpr const char* kChapterFile = "config/chapter.xml";

int workerCount(int asked) {
    if (asked > 0) return asked;
    // hardware_concurrency() may answer 0 when the core count is unknown; one worker is the least.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Flushing first brings out errors still hidden in the buffer. A file that could not be opened
    // also ends up false here.
    return static_cast<bool>(out.flush());
}

}  // namespace

int EconomyRun::print(const EconomyRunOptions& options) {
    const std::string path = fw::FileUtils::getInstance()->fullPathForFilename(kChapterFile);
    // The parsed document is just tested for null; the chapters themselves come from
    // GameDataManager below.
    if (path.empty() || XmlParser::createWithFile(path) == nullptr) {
        std::fprintf(stderr, "tidewick: cannot read %s\n", kChapterFile);
        return 1;
    }
    std::vector<ChapterData*> chapters;
    for (auto& chapter : GameDataManager::getInstance()->chapterList) {
        if (options.chapter == 0 || chapter->getSid() == options.chapter)
            chapters.push_back(chapter.get());
    }
    const std::vector<EconomyConfiguration> plan = EconomyReport::plan(chapters);
    const ChapterData* starting = EconomyReport::startingChapter(chapters);
    // Copied out now because workers.run() destroys the engine that owns the chapters: `chapters`
    // and `starting` must not be used after it. 0 means no starting chapter and skips the new
    // players' run.
    const int startingSid = starting != nullptr ? starting->getSid() : 0;
    EconomyWorkers workers(fw::DataDirectory::get(), options.rounds, workerCount(options.workers));
    ProgressBar bar(stderr);
    const bool measured =
        workers.run(plan, startingSid, [&](double done, double total) { bar.show(done, total); });
    bar.finish();
    if (!measured) {
        std::fprintf(stderr, "tidewick: a worker of the economy report failed\n");
        return 1;
    }
    std::printf("%s",
                EconomyReport::markdown(workers.rows(), startingSid, workers.newPlayers()).c_str());
    // Comes last, so the tables are already printed if the file can't be written.
    if (!options.jsonFile.empty() &&
        !writeFile(options.jsonFile, EconomyJson::write(workers.rows(), workers.newPlayers()))) {
        std::fprintf(stderr, "tidewick: cannot write %s\n", options.jsonFile.c_str());
        return 1;
    }
    return 0;
}

}  // namespace tidewick::host
