// The congratulation prompt and the chain of level-up prompts over a running scene: messages,
// the notice event after the close, payments one level at a time, touches before and after.
#include <gtest/gtest.h>

#include <functional>

#include "PopupTest.h"
#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/base/RefPtr.h"
#include "framework/scene/Label.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "popups/LevelUpPrompt.h"
#include "popups/PromptTip.h"
#include "profile/User.h"
#include "support/TestChapters.h"
#include "widgets/BaseSprite.h"

namespace fwtest {
namespace {

using PromptsTest = PopupTest;

// Checks the congratulation prompt and the level-up prompts by their texts, their payments and the
// moment they leave the scene. The congratulation prompt is inspected without being shown, then
// opened and closed to time its notice event. Level-ups start from the user's level and pending
// count: a single call opens the first prompt, and further ones follow by themselves until the
// count is zero. Since payment and closing hang on time, the steps between checks are chosen to
// fall just before and just after them.
std::string messageOf(PromptTip* tip) {
    auto* text = dynamic_cast<fw::ui::Text*>(
        findByTagPath(tip->getPromptNode(), {PromptTip::kMessagePanel, PromptTip::kMessage}));
    return text ? text->getString() : "missing";
}

TEST_F(PromptsTest, EachTypeShowsItsMessage) {
    addTestChapters();
    auto* chapter = fw::create<ChapterData>();
    chapter->puzzleAward = 250;
    chapter->bonusPot = 1800;
    // Set before the prompts are created, because types 0 and 1 quote this chapter's 250 chips and
    // 1800 pot; types 2 and 4 show fixed amounts.
    GameDataManager::getInstance()->chapterData = chapter;
    const std::pair<int, const char*> messages[] = {
        {0, "Congratulations, you won a puzzle game and got 250 chips."},
        {1, "Congratulations, you won a bonus game and got $1800."},
        {2, "Congratulations, you got 5 chips."},
        {4, "Congratulations, you got 2000 coins."},
    };
    for (const auto& [type, message] : messages) {
        PromptTip* tip = PromptTip::create(type, "updateChips", "not shown");
        EXPECT_EQ(messageOf(tip), message);
        EXPECT_TRUE(tip->getPromptNode()->getChildByTag(PromptTip::kMessagePanel)->isVisible());
        EXPECT_FALSE(tip->getPromptNode()->getChildByTag(PromptTip::kPlainPanel)->isVisible());
        // 667 is the middle of the 1334 wide screen; only the bonus prompt, type 1, stands 70
        // further left, at 597.
        EXPECT_EQ(tip->getPromptNode()->getPositionX(), type == 1 ? 667 - 70 : 667);
    }
    PromptTip* rate = PromptTip::create(3, "updateUserData", "");
    EXPECT_FALSE(rate->getPromptNode()->getChildByTag(PromptTip::kMessagePanel)->isVisible());
    EXPECT_TRUE(rate->getPromptNode()->getChildByTag(PromptTip::kPlainPanel)->isVisible());
    EXPECT_EQ(rate->getPromptNode()->getPositionY(), 375);
    // The rate reward is paid in coins, and the panel says so in words and picture.
    std::string pictures, texts;
    // A std::function, since the lambda calls itself by name to walk down the whole panel.
    const std::function<void(const fw::Node*)> describe = [&](const fw::Node* node) {
        pictures += node->describePicture() + " ";
        texts += node->describeText() + " ";
        for (const fw::Node* child : node->getChildren())
            describe(child);
    };
    describe(rate->getPromptNode()->getChildByTag(PromptTip::kPlainPanel));
    EXPECT_NE(texts.find("Your reward is in your coins."), std::string::npos) << texts;
    EXPECT_NE(pictures.find("big_coins.png"), std::string::npos) << pictures;
    // Searches for the bare word, so any picture with "chips" in its name fails, not just the big
    // one.
    EXPECT_EQ(pictures.find("chips"), std::string::npos) << pictures;
}

TEST_F(PromptsTest, ClosingDispatchesTheNoticeEventOnceAfterTheShrink) {
    addTestChapters();
    int* notices = countEvents("updateChips");
    PromptTip* tip = PromptTip::create(0, "updateChips", "");
    scene()->addChild(tip);
    stepSeconds(0.6);
    fw::Node* ok =
        findByTagPath(tip->getPromptNode(), {PromptTip::kMessagePanel, PromptTip::kCloseButton});
    takeSounds();
    tapNode(ok);
    // The second tap lands while the prompt is closing; a single close sound shows it was ignored.
    tapNode(ok);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"close_menu.mp3"});
    // The event must wait for the shrink to end: none after 0.4 seconds, one after 0.6, and no
    // more a second later.
    stepSeconds(0.4);
    EXPECT_EQ(*notices, 0);
    stepSeconds(0.2);
    EXPECT_EQ(*notices, 1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    stepSeconds(1.0);
    EXPECT_EQ(*notices, 1);
}

LevelUpPrompt* shownLevelUp(fw::Scene* scene) {
    for (fw::Node* child : scene->getChildren()) {
        if (auto* prompt = dynamic_cast<LevelUpPrompt*>(child)) return prompt;
    }
    return nullptr;
}

std::vector<std::string> badgeTexts(LevelUpPrompt* prompt) {
    std::vector<std::string> texts;
    for (fw::Node* child : prompt->getBadge()->getChildren()) {
        if (auto* label = dynamic_cast<fw::Label*>(child)) texts.push_back(label->getString());
    }
    return texts;
}

TEST_F(PromptsTest, ThreeLevelUpsShowOneAfterTheOtherEachPayingItsAward) {
    User* user = User::Instance();
    // The level is already the final one, and the pending count says how many steps led to it: 7
    // with 3 pending gives prompts for 5, 6 and 7.
    user->level = 7;
    user->levelUpPending = 3;
    user->chips = 0;
    int* refreshes = countEvents("updateUserData");
    LevelUpPrompt::showLevelUpAni();
    int paid = 0;
    fw::RefPtr<LevelUpPrompt> previous;  // held, so that the next prompt has another address
    for (int reached = 5; reached <= 7; ++reached) {
        SCOPED_TRACE(reached);
        // Each prompt opens as the one before it has gone; its level is counted off as it pays.
        for (int frame = 0; frame < 600 && shownLevelUp(scene()) == previous.get(); ++frame)
            stepFrames(1);
        // The wait also ends on a frame with no prompt at all, which gives null here and fails the
        // check below. So the next prompt must be up by the time the previous one has gone.
        LevelUpPrompt* prompt = shownLevelUp(scene());
        previous = prompt;
        ASSERT_NE(prompt, nullptr);
        // Nothing is counted off on opening: for level 5 this is 7 - 5 + 1 = 3, and it drops to 2
        // with the payment.
        EXPECT_EQ(user->levelUpPending, 7 - reached + 1);
        const int award = User::getLevelUpAward(reached);
        EXPECT_EQ(badgeTexts(prompt), (std::vector<std::string>{"LV." + std::to_string(reached - 1),
                                                                "LV." + std::to_string(reached),
                                                                std::to_string(award)}));
        // Stops shortly before the payment; the tap and the 0.2 seconds after it carry the prompt
        // past it. Changing the prompt's timing means changing these steps.
        stepSeconds(2.4);
        tap(fw::Vec2(100, 100));  // before the payment: swallowed, nothing happens
        EXPECT_FALSE(prompt->isAwardPaid());
        EXPECT_EQ(user->chips, paid);
        stepSeconds(0.2);
        paid += award;
        EXPECT_EQ(user->chips, paid);
        EXPECT_EQ(user->levelUpPending, 7 - reached);
        // One refresh for each payment: levels 5, 6 and 7 give 1, 2 and 3.
        EXPECT_EQ(*refreshes, reached - 4);
    }
    stepSeconds(2.0);
    stepFrames(1);
    EXPECT_EQ(shownLevelUp(scene()), nullptr);
    EXPECT_EQ(user->levelUpPending, 0);
}

TEST_F(PromptsTest, TouchAfterThePaymentClosesEarly) {
    User* user = User::Instance();
    user->level = 3;
    user->levelUpPending = 1;
    LevelUpPrompt::showLevelUpAni();
    // Past the payment, which falls between 2.4 and 2.6 seconds in the test above; an earlier
    // touch would be swallowed.
    stepSeconds(2.6);
    ASSERT_TRUE(shownLevelUp(scene())->isAwardPaid());
    tap(fw::Vec2(100, 100));
    stepSeconds(0.6);
    EXPECT_EQ(shownLevelUp(scene()), nullptr);
}

TEST_F(PromptsTest, ScreensOverAPlainScene) {
    paintSeaside();
    PromptTip* tip = PromptTip::create(2, "updateChips", "");
    scene()->addChild(tip);
    stepSeconds(0.6);
    EXPECT_TRUE(tip->getPromptNode()->isVisible());
    EXPECT_NE(findByTagPath(tip->getPromptNode(), {PromptTip::kMessagePanel, PromptTip::kMessage}),
              nullptr);
    saveScreen("prompt_tip");
    // Taken away so that it does not appear in the level-up pictures.
    tip->removeFromParent();
    User::Instance()->level = 5;
    User::Instance()->levelUpPending = 1;
    LevelUpPrompt::showLevelUpAni();
    // Long enough for the prompt to be seen, yet well before the payment, so the first picture
    // shows the award still whole.
    stepSeconds(0.8);
    LevelUpPrompt* prompt = shownLevelUp(scene());
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->isAwardPaid());
    saveScreen("level_up");
    stepSeconds(2.0);  // paid: the award counts down and the chips fly to the counter
    EXPECT_TRUE(prompt->isAwardPaid());
    saveScreen("level_up_paid");
}

}  // namespace
}  // namespace fwtest
