// Twelve chapter records for engine tests and benchmarks: bets 1..5 levels, a four-piece puzzle,
// a one-hour bonus timer and a jackpot, with keys named after the chapter's sid.
#include "support/TestChapters.h"

#include <string>

#include "config/ChapterData.h"
#include "config/ChapterDataFactory.h"

namespace fwtest {

void addTestChapters() {
    for (int sid = 1; sid <= 12; ++sid) {
        auto* chapter = fw::create<ChapterData>();
        const std::string suffix = std::to_string(sid);
        chapter->setSid(sid);
        chapter->jackpotkey = "jackpot" + suffix;
        chapter->bonustimekey = "bonusTime" + suffix;
        chapter->requestYetKey = "requestYet" + chapter->bonustimekey;
        chapter->bonusawardkey = "bonusAward" + suffix;
        chapter->bonusstarkey = "bonusStar" + suffix;
        chapter->puzzlepieceskey = "puzzlePieces" + suffix;
        chapter->puzzleAwardYetKey = "puzzleAwardYet" + suffix;
        chapter->bonustime = 3600;
        chapter->jackpot = 10000 * sid;
        chapter->puzzlepieces = 4;
        chapter->defaultbet = 1;
        chapter->bets = {10, 20, 50, 100, 200};
        ChapterDataFactory::instance->setSample(chapter);
    }
}

ChapterData* testChapterRecord(int sid) {
    return dynamic_cast<ChapterData*>(ChapterDataFactory::instance->getSample(sid));
}

}  // namespace fwtest
