// The numbers on the cards stay legible: each cell kind is drawn, and the number's pixels are
// compared with what lies behind them (the same cell drawn without its number) by the WCAG
// relative-luminance contrast; and a daubed cell stays apart from an undaubed one for a player
// with protanopia, deuteranopia or tritanopia (simulated by the standard matrices).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "PlaySceneTest.h"
#include "engine/BingoBall.h"
#include "framework/render/Renderer.h"
#include "framework/scene/Label.h"
#include "framework/scene/Sprite.h"
#include "profile/User.h"
#include "scenes/play/CheckerDrawer.h"
#include "scenes/play/PlayGameScene.h"
#include "support/FrameCapture.h"

namespace fwtest {
namespace {

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

double linear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb linearRgb(fw::Color4B c) {
    return {linear(c.r), linear(c.g), linear(c.b)};
}

double luminance(const Rgb& rgb) {
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Full-severity dichromacy on linear RGB (Machado, Oliveira and Fernandes, 2009).
struct Vision {
    const char* name;
    Matrix matrix;
};
const Vision kVisions[] = {
    {"typical", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

Rgb seenWith(const Matrix& m, const Rgb& rgb) {
    Rgb out{};
    for (int row = 0; row < 3; ++row) {
        const double v = m[row][0] * rgb[0] + m[row][1] * rgb[1] + m[row][2] * rgb[2];
        out[row] = std::clamp(v, 0.0, 1.0);
    }
    return out;
}

class CellLegibilityTest : public PlaySceneTest {
protected:
    static constexpr int kHalfBox = 36;  // inside the cell's 92 px, clear of its border

    void SetUp() override {
        PlaySceneTest::SetUp();
        // The software renderer draws the frames that are measured.
        fw::Renderer::install(fw::Renderer::create("software", fw::RendererOptions()));
    }

    void show(int card, int position, CellKind kind, bool daubed) {
        cell(card, position)->kind = kind;
        cell(card, position)->isDaubed = daubed;
        play->updateCheckerBorder(card);
    }
    fw::Vec2 centreOf(int card, int position) const {
        return play->cardPlace(card)->convertToWorldSpace(CheckerDrawer::cellPosition(position));
    }
    fw::Label* numberAt(int card, int position) const {
        fw::Node* cells = play->cardPlace(card)->getChildByTag(CheckerDrawer::kCellLayer);
        for (fw::Node* node : cells->getChildren()) {
            auto* label = dynamic_cast<fw::Label*>(node);
            if (label && node->getPosition() == CheckerDrawer::cellPosition(position)) return label;
        }
        return nullptr;
    }
    template <typename Visit>
    void eachPixel(const fw::Image& frame, fw::Vec2 centre, Visit visit) const {
        const int cx = int(centre.x), cy = frame.height() - 1 - int(centre.y);
        for (int y = cy - kHalfBox; y < cy + kHalfBox; ++y) {
            for (int x = cx - kHalfBox; x < cx + kHalfBox; ++x)
                visit(frame.pixel(x, y), x, y);
        }
    }
    // The contrast of the number's pixels against the same pixels with the number hidden.
    double numberContrast(int card, int position) {
        fw::Label* number = numberAt(card, position);
        EXPECT_NE(number, nullptr);
        if (number == nullptr) return 0;
        const fw::Image with = drawRunningScene();
        number->setVisible(false);
        const fw::Image without = drawRunningScene();
        number->setVisible(true);
        std::vector<double> text, behind;
        eachPixel(with, centreOf(card, position), [&](fw::Color4B a, int x, int y) {
            const fw::Color4B b = without.pixel(x, y);
            const int change = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            if (change < 120) return;  // only the glyphs' solid strokes
            text.push_back(luminance(linearRgb(a)));
            behind.push_back(luminance(linearRgb(b)));
        });
        EXPECT_GT(text.size(), 40u) << "the number draws strokes";
        return text.empty() ? 0 : contrast(median(text), median(behind));
    }
    // The share of the pixels around a point that two frames show at least 3:1 apart.
    static double shareApart(const fw::Image& one, const fw::Image& other, fw::Vec2 centre,
                             const Matrix& m) {
        constexpr int kHalf = 18;
        const int cx = int(centre.x), cy = one.height() - 1 - int(centre.y);
        int apart = 0;
        for (int y = cy - kHalf; y < cy + kHalf; ++y) {
            for (int x = cx - kHalf; x < cx + kHalf; ++x) {
                const double l1 = luminance(seenWith(m, linearRgb(one.pixel(x, y))));
                const double l2 = luminance(seenWith(m, linearRgb(other.pixel(x, y))));
                apart += contrast(l1, l2) >= 3.0;
            }
        }
        return apart / double(4 * kHalf * kHalf);
    }
    // How light the cell mostly is (the median over its pixels) to a player with that vision.
    double seenLuminance(const fw::Image& frame, int card, int position, const Matrix& m) const {
        std::vector<double> seen;
        eachPixel(frame, centreOf(card, position), [&](fw::Color4B c, int, int) {
            seen.push_back(luminance(seenWith(m, linearRgb(c))));
        });
        return median(seen);
    }
};

constexpr CellKind kMarks[] = {CellKind::kNone,         CellKind::kPuzzle, CellKind::kStar,
                               CellKind::kExperience,   CellKind::kCoins,  CellKind::kChips,
                               CellKind::kDoublePayout, CellKind::kBox,    CellKind::kTime,
                               CellKind::kBingo};

// Both ways of drawing marks: faint behind the number, and bold in the cell's corner.
class MarkedCellTest : public CellLegibilityTest, public ::testing::WithParamInterface<bool> {
protected:
    // The bounding boxes of everything else the cell layer draws in that cell.
    std::vector<fw::Rect> marksAt(int card, int position) const {
        std::vector<fw::Rect> boxes;
        const fw::Rect cellBox(CheckerDrawer::cellPosition(position) - fw::Vec2(46, 46),
                               fw::Size(92, 92));
        fw::Node* cells = play->cardPlace(card)->getChildByTag(CheckerDrawer::kCellLayer);
        for (fw::Node* node : cells->getChildren()) {
            if (dynamic_cast<fw::Sprite*>(node) && cellBox.containsPoint(node->getPosition()))
                boxes.push_back(node->getBoundingBox());
        }
        return boxes;
    }
};

TEST_P(MarkedCellTest, EveryMarkedCellsNumberReadsAtFourAndAHalfToOne) {
    User::Instance()->boldMarks = GetParam();
    startRound(1);
    for (CellKind kind : kMarks) {
        show(0, 0, kind, false);
        EXPECT_GE(numberContrast(0, 0), 4.5) << "kind " << int(kind);
        if (!GetParam()) continue;
        for (const fw::Rect& mark : marksAt(0, 0)) {
            EXPECT_FALSE(mark.intersectsRect(numberAt(0, 0)->getBoundingBox()))
                << "kind " << int(kind) << ": a bold mark never covers the number";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, MarkedCellTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Bold" : "Faint"; });

class NumberOnDaubTest : public CellLegibilityTest, public ::testing::WithParamInterface<int> {};

TEST_P(NumberOnDaubTest, ReadsAtFourAndAHalfToOne) {
    User::Instance()->numbersOnDaubs = true;
    User::Instance()->theme = GetParam();
    startRound(1);
    show(0, 6, CellKind::kNone, true);
    EXPECT_GE(numberContrast(0, 6), 4.5);
}

// Skins of light and dark daubs alike.
INSTANTIATE_TEST_SUITE_P(Skins, NumberOnDaubTest, ::testing::Values(0, 1, 2, 3, 7, 15, 31));

// Each option mode on its own: a daub stands apart from an undaubed cell for every vision.
struct OptionMode {
    const char* name;
    bool numbersOnDaubs;
    bool boldMarks;
};
class DaubApartTest : public CellLegibilityTest,
                      public ::testing::WithParamInterface<OptionMode> {};

TEST_P(DaubApartTest, ADaubStandsApartFromAnUndaubedCellForEveryVision) {
    User::Instance()->numbersOnDaubs = GetParam().numbersOnDaubs;
    User::Instance()->boldMarks = GetParam().boldMarks;
    startRound(1);
    show(0, 0, CellKind::kNone, false);
    show(0, 6, CellKind::kNone, true);
    const fw::Image frame = drawRunningScene();
    for (const Vision& vision : kVisions) {
        const double ratio = contrast(seenLuminance(frame, 0, 0, vision.matrix),
                                      seenLuminance(frame, 0, 6, vision.matrix));
        EXPECT_GE(ratio, 3.0) << vision.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DaubApartTest,
                         ::testing::Values(OptionMode{"NumbersOnDaubs", true, false},
                                           OptionMode{"BoldMarks", false, true}),
                         [](const auto& info) { return info.param.name; });

// With bold marks, two marks differ by shape as well as by colour: for every pair and every
// vision, at least 15 % of the badge's square differs between the two by 3:1 or more.
TEST_F(CellLegibilityTest, BoldMarksStayApartFromEachOtherForEveryVision) {
    User::Instance()->boldMarks = true;
    startRound(1);
    std::vector<std::pair<CellKind, fw::Image>> badges;
    for (CellKind kind : kMarks) {
        if (kind == CellKind::kNone) continue;
        show(0, 0, kind, false);
        badges.emplace_back(kind, drawRunningScene());
    }
    const fw::Vec2 corner = centreOf(0, 0) + fw::Vec2(-27, 27);
    for (size_t a = 0; a < badges.size(); ++a) {
        for (size_t b = a + 1; b < badges.size(); ++b) {
            for (const Vision& vision : kVisions) {
                const double share =
                    shareApart(badges[a].second, badges[b].second, corner, vision.matrix);
                EXPECT_GE(share, 0.15) << "marks " << int(badges[a].first) << " and "
                                       << int(badges[b].first) << ", " << vision.name;
            }
        }
    }
}

}  // namespace
}  // namespace fwtest
