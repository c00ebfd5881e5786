// One chapter of the map: its configuration from "chapter.xml" (pictures, bet levels, award
// rows, jackpot, puzzle, bonus timer and the names of its settings keys) and its saved progress,
// which it loads from and writes to the settings store under those keys.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/Sample.h"

class ChapterData : public Sample {
public:
    // Progress defaults used when a key has never been written.
    static constexpr int kDefaultBonusPot = 10000;

    // Loads every progress field from the chapter's keys (found pieces are appended).
    void initLocalData();
    // Writes every progress field under the chapter's keys and flushes the store.
    void saveLocalData() const;
    // Adds one piece not yet found, chosen at random, to foundPieces (no save, no count).
    void randPuzzlepiecesIndex();
    // Starts the bonus timer `seconds` from now; a timer started by a star clears requestYet.
    void SetBonusTime(int seconds, bool fromStar);

    Sample* copyWithZone(Sample* target) const override;
    // The number of keys the configuration names for the chapter's progress.
    static constexpr size_t kStoreKeyCount = 8;
    // Every one of them ("" where it names none); the views are into this record and `scratch`,
    // which holds the one key made from another (a record is checked against every other
    // chapter's keys as the file is read, so nothing is copied).
    std::array<std::string_view, kStoreKeyCount> storeKeys(std::string& scratch) const;
    // Whether `key` is one of them, found without making them.
    bool namesStoreKey(std::string_view key) const;

    // Configuration.
    std::string cardBgName;
    std::string bgName;
    std::string puzzleName;
    std::string jackpotkey;
    std::string bonustimekey;
    std::string requestYetKey;
    std::string bonusawardkey;
    std::string bonusstarkey;
    std::string puzzlepieceskey;
    std::string puzzleAwardYetKey;
    int limitLevel = 0;
    int bonustime = 0;
    int jackpot = 0;
    int puzzlepieces = 0;
    int defaultbet = 0;
    int puzzleAward = 0;
    int blackoutbet = 0;
    int jackpotbet = 0;
    std::vector<int> bets;
    std::vector<int> gemAward;
    std::vector<int> coinAward;

    // Progress.
    int currentJackpot = 0;
    int puzzleCount = 0;
    int bonusEndTime = 0;
    bool requestYet = true;
    int bonusPot = 0;
    int bonusStars = 0;
    bool puzzleAwardYet = false;
    std::vector<int> foundPieces;

private:
    static constexpr const char* kFoundPiecesSuffix = "_index";
    std::string foundPiecesKey() const { return puzzlepieceskey + kFoundPiecesSuffix; }
};
