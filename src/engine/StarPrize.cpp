// The five-star prize: the pot paid and the chapter's star cycle reset in one commit.
#include "engine/StarPrize.h"

#include "config/ChapterData.h"
#include "framework/platform/SettingsScope.h"
#include "profile/User.h"

namespace {
constexpr int kPrizeStars = 5;
}

bool StarPrize::isWon(const ChapterData& chapter) {
    return chapter.bonusStars >= kPrizeStars;
}

int StarPrize::pay(ChapterData& chapter) {
    if (!isWon(chapter)) return 0;
    fw::SettingsScope scope;
    const int pot = chapter.bonusPot;
    User::Instance()->addCoins(pot, "prize");
    chapter.bonusStars = 0;
    chapter.bonusEndTime = 0;
    chapter.bonusPot = ChapterData::kDefaultBonusPot;
    chapter.saveLocalData();
    return pot;
}
