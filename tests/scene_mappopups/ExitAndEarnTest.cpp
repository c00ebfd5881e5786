// The exit prompt (one at a time, its buttons, leaving with its scene) and the earn prompt (the
// install offers and their layout, expiry, the video button and its host results, closing).
#include <gtest/gtest.h>

#include "MapPopupsTest.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/RefPtr.h"
#include "framework/platform/UrlOpener.h"
#include "framework/scene/Label.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "popups/EarnPrompt.h"
#include "popups/ExitGame.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"

namespace fwtest {
namespace {

using ExitGameTest = MapPopupsTest;

// Tests two prompts that put themselves on the running scene when created. The exit prompt is
// guarded by the static ExitGame::isExistent, which has to be cleared on every way out or no later
// prompt could open. The earn prompt picks its offers from the host's installed packages and the
// expiry times in User, and its video button starts from the static
// CFunctionalManager::adVideoIsVisible. Host results are fed in through processCommonOperResult
// and reach the prompt as the "adVideo" event, so its listener must go when the prompt does.
TEST_F(ExitGameTest, OnlyOnePromptIsOpenAtATime) {
    // Held, so that it can be looked at once it has gone.
    fw::RefPtr<ExitGame> prompt(ExitGame::create());
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(ExitGame::isExistent);
    // While one prompt is open create gives null, which callers have to expect.
    EXPECT_EQ(ExitGame::create(), nullptr);
    EXPECT_EQ(prompt->getPanel()->getPosition(), fw::Vec2(667, 375));
    EXPECT_FLOAT_EQ(prompt->getPanel()->getScale(), 0.0f);
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(prompt->getPanel()->getScale(), 1.0f);
    takeEffects();
    tapNode(prompt->getPanel()->getChildByTag(ExitGame::kNoTag));
    EXPECT_TRUE(takeEffects().empty()) << "the click comes once the panel has gone";
    stepSeconds(0.55);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"click.mp3"});
    EXPECT_FALSE(ExitGame::isExistent);
    EXPECT_EQ(prompt->getParent(), nullptr);
    ExitGame* next = ExitGame::create();
    ASSERT_NE(next, nullptr);
    stepSeconds(0.5);
    // The close button leaves by the same route as No and has to clear the flag too.
    tapNode(next->getPanel()->getChildByTag(ExitGame::kCloseTag));
    stepSeconds(0.55);
    EXPECT_FALSE(ExitGame::isExistent);
}

TEST_F(ExitGameTest, YesEndsTheProcessThroughTheHostAndTheBannerOpensTheStore) {
    ExitGame* prompt = ExitGame::create();
    stepSeconds(0.5);
    fw::Node* banner = prompt->getPanel()->getChildByTag(ExitGame::kBannerTag);
    EXPECT_EQ(banner->getContentSize(), prompt->getPanel()->getContentSize());
    // The banner is as large as the panel, so a point clear of the buttons lands on it and opens
    // the store.
    tap(fw::Vec2(667, 400));
    EXPECT_EQ(openedLinks, std::vector<std::string>{tidewick::kExitPromptStoreLink});
    takeHostCalls();
    takeEffects();
    tapNode(prompt->getPanel()->getChildByTag(ExitGame::kYesTag));
    // The recording host only notes the call, so the test runs on after it.
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{"exitProcess"});
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"click.mp3"});
    EXPECT_EQ(openedLinks.size(), 1u) << "the buttons on the banner take their own touches";
}

TEST_F(ExitGameTest, APromptThatLeavesWithItsSceneLetsTheNextOneOpen) {
    ExitGame::create();
    fw::Director::getInstance()->replaceScene(fw::Scene::create());
    // No button is pressed here: the flag has to be cleared by the prompt's leaving with its
    // scene.
    stepFrames(2);
    EXPECT_FALSE(ExitGame::isExistent);
    EXPECT_NE(ExitGame::create(), nullptr);
}

class EarnPromptTest : public MapPopupsTest {
protected:
    // Apps are numbered from 1 and the package table from 0, so app 3 is entry 2. Packages are
    // only added; a test that wants fewer has to clear the set first.
    void install(std::initializer_list<int> apps) {
        for (int app : apps)
            host->installedPackages.insert(tidewick::kPromotedAppPackages[app - 1]);
    }
    // The positions come in app order with hidden offers left out, so the length of the list is
    // the number of offers shown.
    static std::vector<float> shownOfferXs(EarnPrompt* prompt) {
        std::vector<float> xs;
        for (int app = 1; app <= 3; ++app) {
            if (prompt->getOffer(app)->isVisible())
                xs.push_back(prompt->getOffer(app)->getPositionX());
        }
        return xs;
    }
};

TEST_F(EarnPromptTest, OffersShareTheirRowEvenlyOrGiveWayToTheEmptyText) {
    struct Case {
        std::initializer_list<int> installed;
        std::vector<float> xs;
    };
    // The expected positions follow from a row of 356 starting at 500, with 107 for each offer and
    // equal gaps around them. Three offers leave 356 - 321 = 35, four gaps of 8.75, so the first
    // stands at 508.75 and each next one 115.75 further on. One offer leaves 249, two gaps of
    // 124.5, hence 624.5.
    const Case cases[] = {{{}, {508.75f, 624.5f, 740.25f}},
                          {{2, 3}, {624.5f}},
                          {{1}, {500 + 142.0f / 3, 500 + 2 * 142.0f / 3 + 107}},
                          {{1, 2, 3}, {}}};
    for (const Case& c : cases) {
        host->installedPackages.clear();
        install(c.installed);
        EarnPrompt* prompt = EarnPrompt::create();
        const std::vector<float> xs = shownOfferXs(prompt);
        // The sizes must match before the loop below indexes both lists.
        ASSERT_EQ(xs.size(), c.xs.size());
        for (size_t i = 0; i < xs.size(); ++i)
            EXPECT_FLOAT_EQ(xs[i], c.xs[i]);
        EXPECT_EQ(prompt->getEmptyText()->isVisible(), c.xs.empty());
        for (int app = 1; app <= 3; ++app) {
            if (!prompt->getOffer(app)->isVisible()) continue;
            EXPECT_FLOAT_EQ(prompt->getOffer(app)->getPositionY(), 168);
        }
        prompt->removeFromParent();
    }
}

TEST_F(EarnPromptTest, WithEveryAppInstalledItSaysThatNothingIsOnOffer) {
    install({1, 2, 3});
    EarnPrompt* prompt = EarnPrompt::create();
    fw::Label* text = prompt->getEmptyText();
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->getString(), "No install available at now!");
    EXPECT_EQ(text->getTag(), EarnPrompt::kEmptyTextTag);
    EXPECT_EQ(text->getPosition(), fw::Vec2(630, 168));
    EXPECT_EQ(text->getFontFile(), "res/harvest.ttf");
    EXPECT_EQ(text->getHorizontalAlignment(), fw::TextHAlignment::CENTER);
}

TEST_F(EarnPromptTest, AnOfferStaysHiddenUntilItsExpiryHasPassed) {
    User* user = User::Instance();
    // The tests' clock stands at 2026-01-01 00:00 UTC; a day either way holds in every zone.
    user->SetInstallExpireTime(1, "2026-01-03-00-00-00");
    user->SetInstallExpireTime(2, "2025-12-30-23-59-59");
    // The same future day as the first offer's, but without a time of day, and it does not hold
    // the offer back.
    user->SetInstallExpireTime(3, "2026-01-03");
    EXPECT_FALSE(EarnPrompt::INSTALL_IsCanShow(1));
    EXPECT_TRUE(EarnPrompt::INSTALL_IsCanShow(2));
    EXPECT_TRUE(EarnPrompt::INSTALL_IsCanShow(3)) << "shorter than a full date and time";
    EarnPrompt* prompt = EarnPrompt::create();
    EXPECT_FALSE(prompt->getOffer(1)->isVisible());
    EXPECT_EQ(shownOfferXs(prompt).size(), 2u);
    stepSeconds(2 * 86400 + 1);
    EXPECT_TRUE(EarnPrompt::INSTALL_IsCanShow(1));
}

TEST_F(EarnPromptTest, AnOfferOpensItsStorePageAndAwaitsTheInstall) {
    EarnPrompt* prompt = EarnPrompt::create();
    stepSeconds(0.5);
    takeEffects();
    tapNode(prompt->getOffer(2));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"click.mp3"});
    // Offer 2 uses entry 1 of the link table, which is counted from 0.
    EXPECT_EQ(openedLinks, std::vector<std::string>{tidewick::kPromotedAppStoreLinks[1]});
    EXPECT_EQ(User::Instance()->GetInstallWaitItem(2), 1);
    // Without a way to open the page the install is still awaited.
    fw::UrlOpener::install(nullptr);
    tapNode(prompt->getOffer(3));
    EXPECT_EQ(User::Instance()->GetInstallWaitItem(3), 1);
    // A paid install reward refreshes the offers.
    install({3});
    CFunctionalManager::getInstance()->processCommonOperResult(2, 1, true);
    // App 3 counts as installed only since the step above, and the open prompt takes that in when
    // the host result arrives, without being created again.
    EXPECT_FALSE(prompt->getOffer(3)->isVisible());
}

TEST_F(EarnPromptTest, TheVideoButtonFollowsTheHostsVideos) {
    EarnPrompt* prompt = EarnPrompt::create();
    // Creating the prompt asks the host to fetch a video as its last call. Taking the calls here
    // also empties the record for the exact comparison further down.
    EXPECT_EQ(takeHostCalls().back(), "CacheVideoAds");
    fw::ui::Button* video = prompt->getVideoButton();
    EXPECT_EQ(video->getPosition(), fw::Vec2(226, 100));
    EXPECT_FALSE(video->isEnabled()) << "no host result since the last video was asked for";
    // This host result marks a video as ready and enables the button on the open prompt.
    CFunctionalManager::getInstance()->processCommonOperResult(100, 200, true);
    EXPECT_TRUE(video->isEnabled());
    stepSeconds(0.5);
    tapNode(video);
    EXPECT_FALSE(video->isEnabled());
    // Starting a video uses up the ready one, so the flag and the button stay off until the host
    // reports another.
    EXPECT_FALSE(CFunctionalManager::adVideoIsVisible);
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{"showVedioAds"});
    // The next video is asked for about half a second after the tap: not yet at 0.45 seconds, but
    // by 0.55.
    stepSeconds(0.45);
    EXPECT_TRUE(takeHostCalls().empty());
    stepSeconds(0.1);
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{"CacheVideoAds"});
    // A purchase answer sets the offer flag but does not touch the button.
    CFunctionalManager::getInstance()->processCommonOperResult(6, 12, false);
    EXPECT_FALSE(video->isEnabled());
}

TEST_F(EarnPromptTest, AFreshPromptEnablesTheVideoOnlyWhenOneIsReady) {
    // The flag is static and read when the prompt is built, so it has to be set before create.
    CFunctionalManager::adVideoIsVisible = true;
    EXPECT_TRUE(EarnPrompt::create()->getVideoButton()->isEnabled());
}

TEST_F(EarnPromptTest, ItStopsHearingHostResultsWhenItGoesAndOthersGoOnHearingThem) {
    auto* events = fw::Director::getInstance()->getEventDispatcher();
    int shopHeard = 0;
    // A second listener for the same event. The prompt may remove only its own when it goes, not
    // everything registered under that name.
    events->addCustomEventListener("adVideo", [&shopHeard](fw::EventCustom*) { ++shopHeard; });
    fw::RefPtr<EarnPrompt> prompt(EarnPrompt::create());
    EXPECT_EQ(events->countListeners("adVideo"), 2u);
    stepSeconds(0.5);
    // The last child of the panel is the button that closes the prompt.
    tapNode(prompt->getPanel()->getChildren().back());
    stepSeconds(0.55);
    EXPECT_EQ(prompt->getParent(), nullptr);
    EXPECT_EQ(events->countListeners("adVideo"), 1u);
    CFunctionalManager::getInstance()->processCommonOperResult(100, 200, true);
    EXPECT_EQ(shopHeard, 1);

    EarnPrompt::create();
    EXPECT_EQ(events->countListeners("adVideo"), 2u);
    // This time the prompt goes without being closed, so its listener has to be removed as the
    // scene is taken down.
    fw::Director::getInstance()->replaceScene(fw::Scene::create());
    stepFrames(2);
    // The prompt is gone with its scene; a later host result must not reach it.
    CFunctionalManager::getInstance()->processCommonOperResult(2, 1, true);
    EXPECT_EQ(events->countListeners("adVideo"), 1u);
    // One more than before: the result reached the remaining listener exactly once.
    EXPECT_EQ(shopHeard, 2);
}

}  // namespace
}  // namespace fwtest
