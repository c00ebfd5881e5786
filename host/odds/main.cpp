// The build's odds generator: plays ROUNDS rounds of every chapter, bet level and card count of
// a chapter file with the code player, on every core, and writes the odds table the game shows.
//   tidewick-odds CHAPTER_FILE ROUNDS OUT_FILE [WORKERS]
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "config/XmlParser.h"
#include "desktop/EconomyWorkers.h"
#include "desktop/ScratchFolder.h"
#include "engine/GameDataManager.h"
#include "engine/OddsTable.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/platform/DataDirectory.h"
#include "framework/platform/SettingsStore.h"
#include "profile/User.h"

namespace {

using tidewick::host::EconomyWorkers;
using tidewick::host::ScratchFolder;

// Built on the same virtual clock every time, so a build makes the same table.
constexpr int64_t kEpochMicros = 1767225600LL * 1000000;

int positive(const char* text) {
    int value = 0;
    const char* end = text + std::char_traits<char>::length(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    return error == std::errc() && stop == end && value > 0 ? value : 0;
}

// Written beside the target and moved over it, so an interrupted build leaves no half table.
bool writeWhole(const std::string& path, const std::string& text) {
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary);
        if (!(out << text) || !out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

std::vector<ChapterData*> chapters() {
    std::vector<ChapterData*> list;
    for (auto& chapter : GameDataManager::getInstance()->chapterList)
        list.push_back(chapter.get());
    return list;
}

int generate(const std::string& chapterFile, int rounds, const std::string& out, int workers) {
    ScratchFolder scratch;
    if (scratch.path().empty() || XmlParser::createWithFile(chapterFile) == nullptr) {
        std::fprintf(stderr, "tidewick-odds: cannot read %s\n", chapterFile.c_str());
        return 1;
    }
    fw::DataDirectory::set(scratch.path());
    fw::Clock::useVirtual(kEpochMicros);
    const std::vector<EconomyConfiguration> plan = EconomyReport::plan(chapters());
    EconomyWorkers run(scratch.path(), rounds, workers);
    if (!run.run(plan, 0, nullptr)) {
        std::fprintf(stderr, "tidewick-odds: a worker failed\n");
        return 1;
    }
    std::vector<RoundOdds> rows;
    for (const EconomyRow& row : run.rows())
        rows.push_back(row.odds);
    if (!writeWhole(out, OddsTable(rows).format())) {
        std::fprintf(stderr, "tidewick-odds: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc >= 4 ? positive(argv[2]) : 0;
    const int asked = argc == 5 ? positive(argv[4]) : 0;
    if (rounds == 0 || argc > 5 || (argc == 5 && asked == 0)) {
        std::fprintf(stderr, "usage: tidewick-odds CHAPTER_FILE ROUNDS OUT_FILE [WORKERS]\n");
        return 2;
    }
    const int workers = asked > 0 ? asked : static_cast<int>(std::thread::hardware_concurrency());
    const int code = generate(argv[1], rounds, argv[3], workers);
    GameDataManager::destroyInstance();
    User::destroyInstance();
    fw::SettingsStore::destroyInstance();
    fw::Director::destroyInstance();
    // No frame ever ends here to free what was autoreleased.
    fw::AutoreleasePool::getInstance().clear();
    return code;
}
