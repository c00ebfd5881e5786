// Ten thousand deals per star count on an irregularly moving virtual clock: every card sound,
// stars as often as their chance, boxes 2999 in 10000, stars spread evenly over the cards.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "EngineTest.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/base/Clock.h"

namespace {

using DealStatisticsTest = EngineTest;

constexpr int kDeals = 10000;
constexpr int kCards = 6;

struct Tally {
    int dealsWithStar = 0;
    int boxes = 0;
    std::array<int, kCards> starsByCard{};
};

Tally dealMany(DealStatisticsTest& test, GameDataManager& engine, int stars,
               const std::function<void(int)>& deal, const std::function<std::string()>& fault) {
    Tally tally;
    for (int i = 0; i < kDeals; ++i) {
        deal(stars);
        const std::string problem = fault();
        EXPECT_EQ(problem, "") << "deal " << i << " with " << stars << " stars";
        if (!problem.empty()) break;
        for (int cell = 0; cell < engine.ballNum; ++cell) {
            const int kind = idOf(engine.checkerBalls[cell]->kind);
            tally.boxes += kind == 6;
            if (kind == 1) ++tally.starsByCard[cell / 25];
            tally.dealsWithStar += kind == 1;
        }
    }
    (void)test;
    return tally;
}

TEST_F(DealStatisticsTest, StarsBoxesAndSoundCardsOverTenThousandDeals) {
    // Whole frames would give only 60 different microsecond parts, hence only 60 deals: the
    // clock moves by 0.2 to 3 s with microsecond detail instead, like a player between deals.
    std::mt19937 pause(20260101);
    std::uniform_int_distribution<int64_t> micros(200000, 3000000);
    const auto dealLater = [this, &pause, &micros](int stars) {
        fw::Clock::advanceMicros(micros(pause));
        deal(kCards, 1, stars);
        fw::AutoreleasePool::getInstance().clear();
    };
    const auto fault = [this] { return dealFault(0); };
    for (int stars = 0; stars <= 5; ++stars) {
        const Tally tally = dealMany(*this, *engine, stars, dealLater, fault);
        const double starShare = 100.0 * tally.dealsWithStar / kDeals;
        // 1.5 points is three standard deviations of a 50 % share over 10000 deals.
        EXPECT_NEAR(starShare, GameDataManager::starChance[stars], 1.5) << stars << " stars";
        // 2999 in 10000 per card; 0.6 points is about three standard deviations over 60000 cards.
        EXPECT_NEAR(100.0 * tally.boxes / (kDeals * kCards), 29.99, 0.6) << stars << " stars";
        if (stars == 0) {
            EXPECT_EQ(tally.starsByCard[0], kDeals);
        } else if (stars == 1) {
            // About 833 stars per card; 120 is more than four standard deviations.
            for (int card = 0; card < kCards; ++card) {
                EXPECT_NEAR(tally.starsByCard[card], tally.dealsWithStar / kCards, 120) << card;
            }
        }
    }
}

}  // namespace
