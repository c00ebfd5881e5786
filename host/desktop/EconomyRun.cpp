// The headless economy report: chapters from the resources, rounds on the virtual clock.
#include "desktop/EconomyRun.h"

#include <cstdio>
#include <vector>

#include "config/ChapterData.h"
#include "config/XmlParser.h"
#include "engine/EconomyReport.h"
#include "engine/GameDataManager.h"
#include "framework/base/Clock.h"
#include "framework/resources/FileUtils.h"
#include "profile/User.h"

namespace tidewick::host {
namespace {

constexpr const char* kChapterFile = "config/chapter.xml";
constexpr int64_t kReportEpochMicros = 1767225600LL * 1000000;

}  // namespace

int EconomyRun::print(int rounds, int onlyChapter) {
    fw::Clock::useVirtual(kReportEpochMicros);
    const std::string path = fw::FileUtils::getInstance()->fullPathForFilename(kChapterFile);
    if (path.empty() || XmlParser::createWithFile(path) == nullptr) {
        std::fprintf(stderr, "tidewick: cannot read %s\n", kChapterFile);
        return 1;
    }
    std::vector<ChapterData*> chapters;
    for (auto& chapter : GameDataManager::getInstance()->chapterList) {
        if (onlyChapter == 0 || chapter->getSid() == onlyChapter) chapters.push_back(chapter.get());
    }
    EconomyReport report(rounds);
    std::printf("%s", report.markdown(chapters).c_str());
    GameDataManager::destroyInstance();
    User::destroyInstance();
    return 0;
}

}  // namespace tidewick::host
