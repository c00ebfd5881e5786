// The statistics popup: three figures and, for chips and coins, the largest flows by cause.
#include "scenes/map/PlayerStatsPopup.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "framework/base/Director.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Scene.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "shell/GameSound.h"

namespace {

// Fills the panel once, as it opens, from the user's statistics: the figures go into labels found
// by tag, and the flows of each currency become a chart. A chart splits each cause into what was
// won and what was spent, keeps the largest bars and scales them against the first, so the sorting
// has to come before the drawing. Nothing here refreshes an open panel; a popup opened later reads
// the numbers anew.
constexpr const char* kFont = "fonts/ui.ttf";
constexpr fw::Color4B kNavy{13, 59, 102, 255};
constexpr fw::Color4B kWon{27, 138, 154, 255};
constexpr fw::Color4B kSpent{238, 108, 77, 255};
// A chart row: the cause, its bar from `kBarLeft` up to `kBarWidth` long, the amount after it.
constexpr float kRowHeight = 40;
constexpr float kBarLeft = 145;
constexpr float kBarWidth = 110;
constexpr float kBarHeight = 22;
constexpr float kAmountGap = 8;

// One bar of the chart: a cause and what it brought in (positive) or took (negative).
struct Bar {
    std::string cause;
    long long amount;
};

// Won and spent amounts are not netted, so one cause can give two bars: 500 won and 200 spent
// yield +500 and -200. Amounts of zero give no bar, which keeps the largest amount above zero for
// the division in chartRow.
std::vector<Bar> largestBars(const PlayerStats::Flows& flows, size_t count) {
    std::vector<Bar> bars;
    for (const auto& [cause, flow] : flows) {
        if (flow.won > 0) bars.push_back({cause, flow.won});
        if (flow.spent > 0) bars.push_back({cause, -static_cast<long long>(flow.spent)});
    }
    // Sizes are compared without their sign, so that spending ranks beside winnings. The stable
    // sort keeps equal amounts in the order of the flows, with a cause's won bar before its spent
    // one.
    std::stable_sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) {
        return std::llabs(a.amount) > std::llabs(b.amount);
    });
    if (bars.size() > count) bars.resize(count);
    return bars;
}

fw::ui::Text* text(const std::string& content, float size, fw::Color4B color, fw::Vec2 anchor) {
    fw::ui::Text* label = fw::ui::Text::create(content, kFont, size);
    label->setTextColor(color);
    label->setAnchorPoint(anchor);
    return label;
}

std::string signedAmount(long long amount) {
    // The amount is capped before it is narrowed to an int, so one beyond INT32_MAX shows as that
    // maximum instead of a wrapped number.
    const int magnitude = static_cast<int>(std::min<long long>(std::llabs(amount), INT32_MAX));
    return (amount >= 0 ? "+" : "\u2212") + StringKit::getNumString(magnitude);
}

fw::Node* chartRow(const Bar& bar, long long largest, int index) {
    fw::Node* row = fw::Node::create();
    // Rows run downwards from the holder: index 2 lies at y = -80.
    row->setPosition(0, -kRowHeight * static_cast<float>(index));
    row->addChild(text(bar.cause, 17, kNavy, fw::Vec2(0, 0.5f)));
    // With a largest amount of 2000, an amount of 500 gets 110 * 500 / 2000 = 27.5 units. One of
    // 10 would get 0.55, so it is raised to 2 to stay visible.
    const float length = std::max(
        2.0f, kBarWidth * static_cast<float>(std::llabs(bar.amount)) / static_cast<float>(largest));
    fw::LayerColor* fill =
        fw::LayerColor::create(bar.amount > 0 ? kWon : kSpent, length, kBarHeight);
    fill->setPosition(kBarLeft, -kBarHeight / 2);
    row->addChild(fill);
    fw::ui::Text* amount = text(signedAmount(bar.amount), 17, kNavy, fw::Vec2(0, 0.5f));
    amount->setPosition(kBarLeft + length + kAmountGap, 0);
    row->addChild(amount);
    return row;
}

std::string oneDecimal(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

}  // namespace

PlayerStatsPopup* PlayerStatsPopup::open() {
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return nullptr;
    PlayerStatsPopup* popup = fw::create<PlayerStatsPopup>();
    if (popup != nullptr) scene->addChild(popup, kZOrder);
    return popup;
}

bool PlayerStatsPopup::init() {
    // The close button is a frame of the popups' shared sheet.
    ModalOverlay::loadSharedFrames();
    // The layout must be in place before the figures and charts, which look up their labels and
    // holders in its panel.
    if (!initWithLayout(kLayout)) return false;
    bindButton(kCloseTag, [this] { close(); });
    const PlayerStats& stats = User::Instance()->stats;
    showFigures(stats);
    addChart(kChipsChartTag, stats.chips);
    addChart(kCoinsChartTag, stats.coins);
    return true;
}

void PlayerStatsPopup::showFigures(const PlayerStats& stats) {
    setText(kRoundsTag, StringKit::getNumString(stats.rounds));
    char perCard[32];
    std::snprintf(perCard, sizeof perCard, "%.2f", stats.bingosPerCard());
    setText(kBingosPerCardTag, perCard);
    std::string balls = "\u2014";
    // The dash stays until a round with a first bingo has been counted, since there is no mean
    // before that. The expected value is added only when rounds with an expectation exist as well.
    if (stats.firstBingoRounds > 0) balls = oneDecimal(stats.meanBallsToFirstBingo());
    if (stats.firstBingoRounds > 0 && stats.expectedRounds > 0)
        balls += "  (expected " + oneDecimal(stats.expectedBallsToFirstBingo()) + ")";
    setText(kFirstBingoTag, balls);
}

void PlayerStatsPopup::addChart(int holderTag, const PlayerStats::Flows& flows) {
    fw::Node* holder = getPanel()->getChildByTag(holderTag);
    if (holder == nullptr) return;
    const std::vector<Bar> bars = largestBars(flows, kChartRows);
    if (bars.empty()) {
        holder->addChild(text(kNothingYet, 18, kNavy, fw::Vec2(0, 0.5f)));
        return;
    }
    // The bars are sorted by size, so the first one sets the scale and gets the full width. The
    // empty case has to return before this, as front needs an element.
    const long long largest = std::llabs(bars.front().amount);
    for (size_t i = 0; i < bars.size(); ++i)
        holder->addChild(chartRow(bars[i], largest, static_cast<int>(i)), 0,
                         static_cast<int>(i) + 1);
}

void PlayerStatsPopup::setText(int tag, const std::string& content) {
    // A tag that is missing or belongs to another kind of node is passed over, and the rest of the
    // panel is still filled.
    if (auto* label = dynamic_cast<fw::ui::Text*>(getPanel()->getChildByTag(tag)))
        label->setString(content);
}

void PlayerStatsPopup::close() {
    GameSound::play(GameSound::kClose);
    closeThen(nullptr);
}
