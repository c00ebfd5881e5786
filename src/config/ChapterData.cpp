// One chapter: configuration, saved progress, puzzle draws and the bonus timer.
#include "config/ChapterData.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "framework/platform/SettingsStore.h"
#include "profile/StringKit.h"

namespace {

// The configured keys of a chapter's progress, but for the found pieces' (made from the puzzle's).
constexpr std::string ChapterData::*kNamedKeys[] = {
    &ChapterData::jackpotkey,       &ChapterData::bonustimekey,  &ChapterData::requestYetKey,
    &ChapterData::bonusstarkey,     &ChapterData::bonusawardkey, &ChapterData::puzzlepieceskey,
    &ChapterData::puzzleAwardYetKey};

}  // namespace

// Slots 0 to 6 follow kNamedKeys and the last slot is the made key. Changing a key string of this
// record, or calling again with the same `scratch`, can leave the earlier views dangling.
std::array<std::string_view, ChapterData::kStoreKeyCount> ChapterData::storeKeys(
    std::string& scratch) const {
    // Seven named keys plus the made one give 8; a key added to kNamedKeys without raising
    // kStoreKeyCount stops the build here instead of writing past the array.
    static_assert(std::size(kNamedKeys) + 1 == kStoreKeyCount);
    std::array<std::string_view, kStoreKeyCount> keys;
    for (size_t i = 0; i < std::size(kNamedKeys); ++i)
        keys[i] = this->*kNamedKeys[i];
    // Puzzle key "p1" gives "p1_index". Without a puzzle key the result would be the bare suffix,
    // which chapters that name no puzzle would then share and clash over, so "" stands for no key.
    scratch = puzzlepieceskey.empty() ? "" : foundPiecesKey();
    keys.back() = scratch;
    return keys;
}

bool ChapterData::namesStoreKey(std::string_view key) const {
    // An unset key field is an empty string and would equal an empty `key` in the loop below.
    if (key.empty()) return false;
    for (std::string ChapterData::*named : kNamedKeys) {
        if (this->*named == key) return true;
    }
    const std::string_view suffix = kFoundPiecesSuffix;
    // Matches the made key in place, without building it. The size test keeps prefix and suffix
    // from overlapping or leaving a gap: for "p1" only 8 characters can match, so "p1_x_index" is
    // turned down although both ends fit.
    return !puzzlepieceskey.empty() && key.size() == puzzlepieceskey.size() + suffix.size() &&
           key.starts_with(puzzlepieceskey) && key.ends_with(suffix);
}

void ChapterData::initLocalData() {
    const auto* store = fw::SettingsStore::getInstance();
    // The configured jackpot is the default, so the chapter's attributes must be read before its
    // progress is loaded.
    currentJackpot = store->getIntegerForKey(jackpotkey, jackpot);
    bonusEndTime = store->getIntegerForKey(bonustimekey, 0);
    requestYet = store->getBoolForKey(requestYetKey, true);
    bonusStars = store->getIntegerForKey(bonusstarkey, 0);
    bonusPot = store->getIntegerForKey(bonusawardkey, kDefaultBonusPot);
    puzzleCount = store->getIntegerForKey(puzzlepieceskey, 0);
    puzzleAwardYet = store->getBoolForKey(puzzleAwardYetKey, false);
    // The saved text ends in a comma, as in "3,0,"; the empty piece after it is skipped, so this
    // reads back 3 and 0.
    StringKit::setIntegerArrayFromString(foundPieces, store->getStringForKey(foundPiecesKey(), ""),
                                         ",");
}

void ChapterData::saveLocalData() const {
    auto* store = fw::SettingsStore::getInstance();
    store->setIntegerForKey(jackpotkey, currentJackpot);
    store->setIntegerForKey(bonustimekey, bonusEndTime);
    store->setBoolForKey(requestYetKey, requestYet);
    store->setIntegerForKey(bonusstarkey, bonusStars);
    store->setIntegerForKey(bonusawardkey, bonusPot);
    store->setIntegerForKey(puzzlepieceskey, puzzleCount);
    store->setBoolForKey(puzzleAwardYetKey, puzzleAwardYet);
    // Each piece is followed by a comma, so {3, 0} becomes "3,0," and no found pieces become "",
    // the same text initLocalData uses as its default.
    std::string pieces;
    for (int piece : foundPieces)
        pieces += std::to_string(piece) + ",";
    store->setStringForKey(foundPiecesKey(), pieces);
    // One flush after all the keys are set, so the whole progress goes out together.
    store->flush();
}

void ChapterData::randPuzzlepiecesIndex() {
    // Listing the missing pieces first makes one draw enough, however full the puzzle is. With
    // puzzlepieces 4 and foundPieces {0, 2} the candidates are {1, 3}, and a drawn 7 gives 7 % 2 =
    // 1, piece 3.
    std::vector<int> candidates;
    for (int i = 0; i < puzzlepieces; ++i) {
        if (std::find(foundPieces.begin(), foundPieces.end(), i) == foundPieces.end()) {
            candidates.push_back(i);
        }
    }
    // A complete puzzle, or one of zero pieces, has nothing to draw, and the remainder below would
    // divide by zero.
    if (candidates.empty()) return;
    foundPieces.push_back(candidates[static_cast<unsigned long>(lrand48()) % candidates.size()]);
}

void ChapterData::SetBonusTime(int seconds, bool fromStar) {
    const int64_t end = StringKit::getcurrentTimeSceconds() + seconds;
    // Keeps the low 32 bits of the end time, because the field and its stored value are ints. The
    // new end is only in memory until saveLocalData runs.
    bonusEndTime = static_cast<int>(static_cast<uint32_t>(end));
    if (fromStar) requestYet = false;
}

// Progress is left out: a new copy starts with the field defaults and has to call initLocalData to
// load its own.
Sample* ChapterData::copyWithZone(Sample* target) const {
    auto* copy = copyTargetOf<ChapterData>(target);
    if (copy == this) return copy;  // appending a list to itself would corrupt it
    // `copy` already has the right class, so the base writes into it instead of making another
    // record.
    Sample::copyWithZone(copy);
    copy->cardBgName = cardBgName;
    copy->bgName = bgName;
    copy->puzzleName = puzzleName;
    copy->jackpotkey = jackpotkey;
    copy->bonustimekey = bonustimekey;
    copy->requestYetKey = requestYetKey;
    copy->bonusawardkey = bonusawardkey;
    copy->bonusstarkey = bonusstarkey;
    copy->puzzlepieceskey = puzzlepieceskey;
    copy->puzzleAwardYetKey = puzzleAwardYetKey;
    copy->limitLevel = limitLevel;
    copy->bonustime = bonustime;
    copy->jackpot = jackpot;
    copy->puzzlepieces = puzzlepieces;
    copy->defaultbet = defaultbet;
    copy->puzzleAward = puzzleAward;
    copy->blackoutbet = blackoutbet;
    copy->jackpotbet = jackpotbet;
    // The lists are appended, not replaced: copying bets {1, 2} into a chapter that holds {5}
    // leaves {5, 1, 2}. A fresh record starts empty and gets an exact copy.
    copy->bets.insert(copy->bets.end(), bets.begin(), bets.end());
    copy->gemAward.insert(copy->gemAward.end(), gemAward.begin(), gemAward.end());
    copy->coinAward.insert(copy->coinAward.end(), coinAward.begin(), coinAward.end());
    return copy;
}
