// The odds popup: the choice, six figures from the shipped table and how they were measured.
#include "scenes/map/OddsPopup.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "config/ChapterData.h"
#include "engine/OddsTable.h"
#include "engine/ResultAwards.h"
#include "framework/base/Director.h"
#include "framework/base/Log.h"
#include "framework/scene/Scene.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "profile/StringKit.h"
#include "shell/GameSound.h"
#include "shell/ShippedOdds.h"

namespace {

// More bingos than a card can hold: what the rules pay at a bet when a card has them all.
constexpr int kAllBingos = 13;
// A figure the rules never pay at this bet.
constexpr const char* kNever = "\u2014";

std::string percent(double share) {
    if (share >= 0.995) return "> 99 %";
    if (share < 0.005) return "< 1 %";
    return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

std::string points(double margin) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::ceil(margin * 1000) / 10);
    return text;
}

// The table's row of a choice; a table that was read but lacks it is warned about (one that
// could not be read was warned about as it was read).
const RoundOdds* rowOf(const OddsTable& table, int chapter, int bet, int cards) {
    const RoundOdds* row = table.find(chapter, bet, cards);
    if (row == nullptr && !table.empty()) {
        fw::Log::warning("OddsPopup", "the odds table has no row for chapter " +
                                          std::to_string(chapter) + ", bet level " +
                                          std::to_string(bet) + ", " + std::to_string(cards) +
                                          " cards");
    }
    return row;
}

}  // namespace

OddsPopup* OddsPopup::open(const ChapterData& chapter, int bet, int cards) {
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return nullptr;
    OddsPopup* popup = fw::create<OddsPopup>(chapter, bet, cards);
    if (popup != nullptr) scene->addChild(popup, kZOrder);
    return popup;
}

bool OddsPopup::init(const ChapterData& chapter, int bet, int cards) {
    // The close button is a frame of the popups' shared sheet.
    ModalOverlay::loadSharedFrames();
    if (!initWithLayout(kLayout)) return false;
    bindButton(kCloseTag, [this] { close(); });
    showChoice(chapter, bet, cards);
    const OddsTable table = ShippedOdds::load();
    const RoundOdds* odds = rowOf(table, chapter.getSid(), bet, cards);
    if (odds == nullptr) {
        showUnavailable();
    } else {
        showOdds(chapter, bet, *odds);
    }
    return true;
}

std::string OddsPopup::figureText(int row) const {
    auto* text = dynamic_cast<fw::ui::Text*>(getPanel()->getChildByTag(kFirstFigureTag + row));
    return text != nullptr ? text->getString() : std::string();
}

void OddsPopup::showChoice(const ChapterData& chapter, int bet, int cards) {
    const int chips = bet >= 1 && bet <= static_cast<int>(chapter.bets.size())
                          ? chapter.bets[static_cast<size_t>(bet - 1)]
                          : 0;
    setText(kChoiceTag, "Chapter " + std::to_string(chapter.getSid()) + ", " +
                            StringKit::getNumString(chips) + " chips a card, " +
                            std::to_string(cards) + (cards == 1 ? " card" : " cards"));
}

void OddsPopup::showOdds(const ChapterData& chapter, int bet, const RoundOdds& odds) {
    const bool blackoutPays = ResultAwards::paysBlackout(chapter, bet, kAllBingos);
    const bool jackpotPays =
        chapter.jackpot > 0 && ResultAwards::winsJackpot(chapter, bet, kAllBingos);
    const std::array<std::string, kFigures> figures = {
        percent(odds.bingoRows[0]),
        percent(odds.bingoRows[1]),
        percent(odds.bingoRows[2]),
        blackoutPays ? percent(odds.blackout) : kNever,
        jackpotPays ? percent(odds.jackpot) : kNever,
        percent(odds.boxPerCard),
    };
    for (int row = 0; row < kFigures; ++row)
        setText(kFirstFigureTag + row, figures[static_cast<size_t>(row)]);
    setText(kMethodTag, "From " + StringKit::getNumString(odds.rounds) +
                            " simulated rounds of this chapter, bet and card count, without "
                            "power-ups; each figure within \u00b1" +
                            points(odds.margin) + " points.");
}

void OddsPopup::showUnavailable() {
    for (int row = 0; row < kFigures; ++row)
        setText(kFirstFigureTag + row, kNever);
    setText(kMethodTag, kUnavailable);
}

void OddsPopup::setText(int tag, const std::string& text) {
    if (auto* label = dynamic_cast<fw::ui::Text*>(getPanel()->getChildByTag(tag)))
        label->setString(text);
}

void OddsPopup::close() {
    GameSound::play(GameSound::kClose);
    closeThen(nullptr);
}
