// The result screen: set-up, the top bar, the payout timeline, the box and piece animations, the
// host's operation results and the two exits.
#include "scenes/result/ResultScene.h"

#include <algorithm>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/actions/ActionFloat.h"
#include "framework/actions/CallFunc.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/MoveTo.h"
#include "framework/actions/RemoveSelf.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/RotateBy.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/actions/Spawn.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/base/RefPtr.h"
#include "framework/platform/SettingsScope.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/GridNode.h"
#include "framework/scene/Label.h"
#include "framework/scene/ProgressTimer.h"
#include "framework/scene/SceneInPieces.h"
#include "framework/scene/Sprite.h"
#include "framework/scene/TransitionFadeTR.h"
#include "framework/ui/Button.h"
#include "framework/ui/ImageView.h"
#include "framework/ui/LayoutLoader.h"
#include "profile/User.h"
#include "scenes/result/ResultLabels.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"
#include "shell/GameSound.h"
#include "shell/Navigator.h"
#include "widgets/TopBar.h"

namespace {

// Result panel ("result_node.csb").
constexpr int kPuzzlePicture = 11, kBingoTotal = 43, kWonChips = 46, kWonCoins = 47;
// The tags from kWonChips to kWonExperience (46 to 50) must stay consecutive and in this order:
// fillPanelLabels loops over them and flushAward adds an index to kWonChips.
constexpr int kWonPieces = 48, kWonBoxes = 49, kWonExperience = 50, kToBetScene = 51;
constexpr int kPuzzleAward = 95, kPiecesFound = 96, kPiecesTotal = 97, kToMap = 167;

constexpr int kGridColumns = 16, kGridRows = 9;

// Timeline (seconds).
constexpr float kFirstPhaseDelay = 1.7f, kPhaseSeconds = 2.5f, kBoxPhaseSeconds = 6.5f;
// A box starts every 6 seconds, while the timeline reserves 6.5 for each, so the pieces phase
// begins only after the last box is gone.
constexpr float kBoxInterval = 6.0f, kCountSeconds = 2.0f, kPanelCountSeconds = 1.0f;
constexpr float kPieceLandSeconds = 1.0f, kLevelUpDelay = 0.1f, kLevelUpAfterPuzzle = 2.1f;

// Particle targets and starts.
constexpr fw::Vec2 kChipsCounter{348, 704}, kCoinsCounter{667, 704}, kExperienceTarget{175, 675};
// Starts are in the panel's own coordinates, unlike the counters above, which are screen points
// and go through screenPointIn before use. kPieceTarget is a panel point as well, because the
// piece never leaves the panel.
constexpr fw::Vec2 kChipsStart{-400, 22}, kCoinsStart{-186, 22}, kExperienceStart{-400, -46};
constexpr fw::Vec2 kPieceStart{-186, -46}, kPieceTarget{178, 60}, kPuzzleAwardStart{313, -93};

// Boxes.
constexpr fw::Vec2 kBoxStart{-300, -109}, kBoxOpenShift{32, 23}, kPrizeAt{180, 210};
// These three are used in the layer's coordinates: payBox hangs its particles on the layer, not on
// the panel, and converts nothing.
constexpr fw::Vec2 kBoxPrizeStart{622, 472}, kBoxChipsTarget{348, 725}, kBoxCoinsTarget{667, 725};
constexpr fw::Color4B kPrizeTextColor{253, 252, 220, 255}, kPrizeOutlineColor{13, 59, 102, 255};
constexpr float kBoxGrowSeconds = 1.0f, kBoxStaySeconds = 5.0f, kPrizeWaitSeconds = 1.5f;

// The bar's first 16 percent always shows; the level's progress fills the other 84.
constexpr double kBarBase = 16, kBarSpan = 0.84;

}  // namespace

// The top-bar counter, its screen point, the panel label, the particle and where it starts.
struct ResultScene::CurrencyPhase {
    int counterTag;
    fw::Vec2 counter;
    int labelTag;
    const char* particle;
    fw::Vec2 start;
};

namespace {

// The two currencies differ only in this data; showCurrencyAni holds the shared steps.
constexpr ResultScene::CurrencyPhase kChipsPhase{TopBar::kChips, kChipsCounter, kWonChips,
                                                 "chips_shadow.png", kChipsStart};
constexpr ResultScene::CurrencyPhase kCoinsPhase{TopBar::kCoins, kCoinsCounter, kWonCoins,
                                                 "coins_shadow.png", kCoinsStart};

// Looks at the direct children first, then searches each child's subtree in order, so with a
// duplicated tag the shallower node under the same parent wins. Returns nullptr for a null root or
// an unknown tag.
fw::Node* findTag(fw::Node* root, int tag) {
    if (root == nullptr) return nullptr;
    if (fw::Node* child = root->getChildByTag(tag)) return child;
    for (fw::Node* child : root->getChildren()) {
        if (fw::Node* found = findTag(child, tag)) return found;
    }
    return nullptr;
}

void hide(fw::Node* node) {
    if (node != nullptr) node->setVisible(false);
}

// Does nothing when the node is null or is no widget, so a layout without the button still loads.
void onClick(fw::Node* node, fw::ui::Widget::ClickCallback callback) {
    if (auto* widget = dynamic_cast<fw::ui::Widget*>(node)) {
        widget->addClickEventListener(std::move(callback));
    }
}

fw::Node* loadLayout(const char* name) {
    fw::Node* node = fw::ui::LayoutLoader::createNode(name);
    // A missing layout becomes an empty node, so that the callers can position it and add children
    // without a check; lookups inside it then find nothing.
    return node != nullptr ? node : fw::Node::create();
}

// "x" and the amount, built by appending (an optimising compiler warns falsely on "x" + text).
std::string prizeText(int amount) {
    std::string text = "x";
    text += std::to_string(amount);
    return text;
}

constexpr const char* kPanelLayout = "result_node.csb";
// The sheet's picture beside its property list, as the asset build makes them.
constexpr const char* kSheetPicture = "result_scene.png";

std::string puzzleLayoutOf(const ChapterData* chapter) {
    // A chapter of 12 pieces uses "puzzle-12.csb"; without a chapter the name is "puzzle-0.csb".
    const int pieces = chapter != nullptr ? chapter->puzzlepieces : 0;
    return "puzzle-" + std::to_string(pieces) + ".csb";
}

double barPercent() {
    // Maps a level progress of 0 to 100 onto 16 to 100: at 50 percent the bar stands at 50 * 0.84
    // + 16 = 58.
    return User::Instance()->getLevelPercent() * kBarSpan + kBarBase;
}

}  // namespace

// ---- creation and set-up --------------------------------------------------------------------

const ResultScene::Piece ResultScene::kPieces[] = {
    &ResultScene::openFonts,  &ResultScene::addSheet,         &ResultScene::buildTopBar,
    &ResultScene::buildPanel, &ResultScene::buildPuzzleBoard, &ResultScene::prepareTexts};

// The same pieces as the gradual build, all run in one go.
fw::Scene* ResultScene::createScene() {
    return createInPieces()->finish();
}

std::unique_ptr<fw::SceneInPieces> ResultScene::createInPieces() {
    // The layer in its grid in its scene, and the transition that will show them.
    struct Screen {
        fw::RefPtr<ResultScene> layer;
        fw::RefPtr<fw::Scene> scene;
        fw::RefPtr<fw::Scene> transition;
    };
    // Shared by the transition piece and the finishing step, so the layer, the scene and the
    // transition stay alive for as long as either closure does, however long the build is spread
    // out.
    auto screen = std::make_shared<Screen>();
    screen->layer = fw::create<ResultScene>();
    screen->scene = fw::Scene::create();
    fw::GridNode* grid = fw::GridNode::create(kGridColumns, kGridRows);
    grid->addChild(screen->layer.get());
    screen->scene->addChild(grid);
    std::vector<fw::SceneInPieces::Piece> pieces = piecesOf(screen->layer);
    // Put in front of the layer's own pieces. The transition only needs the scene, which already
    // exists, and the layer inside it is filled afterwards.
    pieces.insert(pieces.begin(), [screen] {
        screen->transition = fw::TransitionFadeTR::create(kTransitionSeconds, screen->scene.get());
        return true;
    });
    return std::make_unique<fw::SceneInPieces>(std::move(pieces), [screen] {
        // Only here does the round get settled and the timeline start: begin needs the finished
        // top bar and panel, and its delays should not run while pieces are still being built.
        screen->layer->begin();
        return screen->transition.get();
    });
}

std::vector<fw::SceneInPieces::Piece> ResultScene::piecesOf(const fw::RefPtr<ResultScene>& layer) {
    std::vector<fw::SceneInPieces::Piece> pieces;
    // Keeps the order of kPieces, which matters: the fonts open before the layouts that use them,
    // the panel exists before the board that is added to it, and the texts are prepared once all
    // labels are there. Each closure holds a reference to the layer.
    for (Piece piece : kPieces)
        pieces.emplace_back([layer, piece] { return (layer.get()->*piece)(); });
    return pieces;
}

// Builds the bare layer at once, without grid, scene or transition, and starts it; the finishing
// step therefore has no scene to return.
ResultScene* ResultScene::create() {
    fw::RefPtr<ResultScene> layer = fw::create<ResultScene>();
    if (layer == nullptr) return nullptr;
    fw::SceneInPieces(piecesOf(layer), [layer] {
        layer->begin();
        return nullptr;
    }).finish();
    return layer.get();
}

// Takes the chapter as an argument instead of asking the engine, so the list can be made before
// any result layer exists. It has to follow what the build pieces load: top bar, both layouts, the
// sheet and the puzzle picture.
std::vector<std::string> ResultScene::pictures(const ChapterData* chapter) {
    std::vector<std::string> pictures = TopBar::pictures();
    for (const std::string& layout : {std::string(kPanelLayout), puzzleLayoutOf(chapter)}) {
        for (std::string& picture : fw::ui::LayoutLoader::picturesOf(layout))
            pictures.push_back(std::move(picture));
    }
    pictures.push_back(kSheetPicture);
    if (chapter != nullptr) pictures.push_back(chapter->puzzleName);
    return pictures;
}

bool ResultScene::init() {
    return Layer::init();
}

// Opening a font at a size costs up to a millisecond: one a piece, so that building the
// layouts opens none.
bool ResultScene::openFonts() {
    // The first call only gathers the list and returns false, which means not done yet. Each later
    // call opens one font and returns true with the last: three fonts take four calls.
    if (!_fontsToOpen) {
        _fontsToOpen = TopBar::fonts();
        for (const std::string& layout : {std::string(kPanelLayout), puzzleLayoutOf(chapter())}) {
            for (fw::ui::TextFont& font : fw::ui::LayoutLoader::fontsOf(layout))
                _fontsToOpen->push_back(std::move(font));
        }
        return false;
    }
    if (_fontsToOpen->empty()) return true;
    // A reference into the list, so the entry may be removed only after the font has been opened.
    const fw::ui::TextFont& font = _fontsToOpen->back();
    fw::Label::openAhead(font.file, font.size, font.outlineWidth);
    _fontsToOpen->pop_back();
    return _fontsToOpen->empty();
}

bool ResultScene::addSheet() {
    // Must be matched by the removal in the destructor; the box pictures are taken from the frame
    // cache by name.
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    return true;
}

// A label's first drawing costs from a tenth of a millisecond to over one: one a piece.
bool ResultScene::prepareTexts() {
    // _textsPrepared carries the progress from one call to the next.
    return fw::Label::prepareUnder(this, _textsPrepared, 1);
}

// The order matters. The counters are written from the profile before settleRound credits the
// payout, because the later counts start from the text shown; written afterwards, they would
// already stand at the new totals and nothing would seem to be won. The labels and the timeline
// come last, since both read the amounts that settleRound works out.
void ResultScene::begin() {
    CFunctionalManager::getInstance()->CacheVideoAds();
    CFunctionalManager::getInstance()->CacheAdvertise();
    User::Instance()->adReady = true;
    registerListeners();
    // The bar may have been built before a purchase during the time offer: it starts from the
    // profile as it is now, before the payout.
    topBar->writeCounters();
    topBar->refresh();
    // The payout is computed and credited in one save; the labels show it as it is.
    ResultAwards::settleRound(engine());
    fillPayoutLabels();
    startTimeline();
}

ResultScene::~ResultScene() {
    fw::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    // The listeners are bound to the layer; this covers a layer freed without a cleanup.
    if (fw::Director::hasInstance()) {
        // Asking for the dispatcher is skipped when the director is already gone, as it can be at
        // shutdown.
        fw::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// The completion prompt is given this same event to send when it closes, so the event is what
// resumes the payout after flushPuzzle has stopped for the prompt.
void ResultScene::registerListeners() {
    fw::EventDispatcher* dispatcher = fw::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(
        fw::EventListenerCustom::create(tidewick::kEventUpdateChips,
                                        [this](fw::EventCustom*) { tipsCallBack(); }),
        this);
}

bool ResultScene::buildTopBar() {
    topBar = TopBar::create(TopBar::Place::Away);
    addChild(topBar);
    // Without a chapter the bar keeps its own background; the set-up pieces all tolerate a missing
    // chapter in this way.
    if (chapter() != nullptr) topBar->showBackground(chapter()->bgName);
    topBar->setHomeAction([this] { backChapterBetScene(nullptr); });
    return true;
}

bool ResultScene::buildPanel() {
    resultPanel = loadLayout(kPanelLayout);
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    // The panel sits 50 points below the middle of the window. Particle targets are worked out
    // from its real position, so moving it does not break them.
    resultPanel->setPosition(window.width / 2, window.height / 2 - 50);
    addChild(resultPanel);
    if (auto* picture = dynamic_cast<fw::ui::ImageView*>(panelNode(kPuzzlePicture))) {
        if (chapter() != nullptr) picture->loadTexture(chapter()->puzzleName);
    }
    return true;
}

// Needs resultPanel from buildPanel, both for the place of the picture and as the parent of the
// board.
bool ResultScene::buildPuzzleBoard() {
    puzzleBoard = loadLayout(puzzleLayoutOf(chapter()).c_str());
    // The board covers the picture: its place, and its size when the picture is scaled.
    if (fw::Node* picture = panelNode(kPuzzlePicture)) {
        puzzleBoard->setPosition(picture->getPosition());
        puzzleBoard->setScale(picture->getScaleX(), picture->getScaleY());
    }
    resultPanel->addChild(puzzleBoard);
    if (chapter() != nullptr) {
        // The board's children are covers over the picture. Piece indices count from 0 and tags
        // from 1, so found piece 0 hides the cover with tag 1.
        for (int index : chapter()->foundPieces)
            hide(puzzleBoard->getChildByTag(index + 1));
    }
    fillPanelLabels();
    onClick(panelNode(kToBetScene), [this](fw::Ref* sender) { backChapterBetScene(sender); });
    onClick(panelNode(kToMap), [this](fw::Ref* sender) { backMainScene(sender); });
    return true;
}

void ResultScene::fillPanelLabels() {
    const ChapterData* round = chapter();
    const int count = round != nullptr ? round->puzzleCount : 0;
    const int pieces = round != nullptr ? round->puzzlepieces : 0;
    // The count may be above the number of pieces, a case flushPuzzle handles as well; 13 of 12 is
    // shown as 12.
    ResultLabels::setText(panelNode(kPiecesFound), std::to_string(std::min(count, pieces)));
    ResultLabels::setText(panelNode(kPiecesTotal), std::to_string(pieces));
    ResultLabels::setText(panelNode(kPuzzleAward),
                          ResultLabels::grouped(round != nullptr ? round->puzzleAward : 0));
    // The tallies need a written "0", since flushAward reads its starting value back from these
    // labels.
    for (int tag = kWonChips; tag <= kWonExperience; ++tag)
        ResultLabels::setText(panelNode(tag), "0");
}

// What the payout decides: the tallies count up from 0, and the bingos of every round so far.
void ResultScene::fillPayoutLabels() {
    // Requires the zeros from fillPanelLabels and the amounts from settleRound.
    flushAward();
    ResultLabels::setText(panelNode(kBingoTotal), std::to_string(engine().bingoCount));
}

// The phases follow each other only through these delays, fixed before any tally is shown.
void ResultScene::startTimeline() {
    const GameDataManager& round = engine();
    // Wraps a member function as an action, so that the phases can be listed in the sequence
    // beside their delays.
    auto phase = [this](void (ResultScene::*step)()) {
        return fw::CallFunc::create([this, step] { (this->*step)(); });
    };
    // A phase that won nothing gets no time, though its step is still called and returns by
    // itself. With chips, no coins, experience and two boxes, the steps start at 1.7 (chips), 4.2
    // (coins and experience), 6.7 (boxes) and 19.7 seconds (pieces), the last after 2 * 6.5 = 13.
    // A negative box count is taken as 0 to keep the delay from going negative.
    runAction(fw::Sequence::create(
        fw::DelayTime::create(kFirstPhaseDelay), phase(&ResultScene::showChipsAni),
        fw::DelayTime::create(round.winChips != 0 ? kPhaseSeconds : 0),
        phase(&ResultScene::showCoinsAni),
        fw::DelayTime::create(round.winCoins != 0 ? kPhaseSeconds : 0),
        phase(&ResultScene::showXpAni), fw::DelayTime::create(round.winXp != 0 ? kPhaseSeconds : 0),
        phase(&ResultScene::showBoxAni),
        fw::DelayTime::create(kBoxPhaseSeconds * static_cast<float>(std::max(0, round.winBoxes))),
        phase(&ResultScene::showPuzzlesAni)));
}

void ResultScene::flushAward() {
    const GameDataManager& round = engine();
    // Listed in the order of the tags: chips 46, coins 47, pieces 48, boxes 49, experience 50.
    const int values[] = {round.winChips, round.winCoins, std::max(0, round.winPuzzles),
                          round.winBoxes, round.winXp};
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
        ResultLabels::countTo(panelNode(kWonChips + i), values[i], kPanelCountSeconds);
}

void ResultScene::updateUserData() {
    topBar->refresh();
}

// ---- payout animations ----------------------------------------------------------------------

void ResultScene::showChipsAni() {
    // The profile already holds the round's winnings, so its current value is where the counter
    // has to end. Nothing is credited here.
    showCurrencyAni(ResultAwards::Tally::kChips, kChipsPhase, User::Instance()->chips);
}

void ResultScene::showCoinsAni() {
    showCurrencyAni(ResultAwards::Tally::kCoins, kCoinsPhase, User::Instance()->coins);
}

// The counter counts up to the profile's value while the panel's tally counts down to 0 and its
// particles fly across.
void ResultScene::showCurrencyAni(ResultAwards::Tally shown, const CurrencyPhase& phase,
                                  int total) {
    if (_leaving) return;
    // A zero tally ends the phase before anything moves; the timeline has given it no time either.
    const int tally = ResultAwards::takeShown(engine(), shown);
    if (tally == 0) return;
    ResultLabels::countTo(topBarNode(phase.counterTag), total, kCountSeconds);
    ResultLabels::dipAndCount(panelNode(phase.labelTag), tally, 0, kCountSeconds);
    CFunctionalManager::getInstance()->showParticleAni(kCountSeconds, resultPanel, phase.particle,
                                                       tally, phase.start,
                                                       screenPointIn(resultPanel, phase.counter));
}

// Each level gained sweeps the bar once; the level text changes when the sweep ends.
void ResultScene::showXpAni() {
    if (_leaving) return;
    const int tally = ResultAwards::takeShown(engine(), ResultAwards::Tally::kExperience);
    if (tally == 0) return;
    const User& user = *User::Instance();
    // Every pending level adds a full 100 to the target. With the bar due at 58 and one level
    // pending the target is 158: a bar at 40 runs up to 99, wraps to 0 and climbs to 58.
    const int target = static_cast<int>(barPercent()) + 100 * user.levelUpPending;
    if (fw::ProgressTimer* bar = topBar->experienceBar()) {
        const int from = static_cast<int>(bar->getPercentage());
        bar->runAction(fw::Sequence::create(
            fw::ActionFloat::create(kCountSeconds, from, target,
                                    [bar](double value) {
                                        // The remainder turns the running total back into a bar
                                        // position: 130 shows as 30.
                                        bar->setPercentage(
                                            static_cast<float>(static_cast<int>(value) % 100));
                                    }),
            fw::CallFunc::create([this] {
                // Runs as the step after the sweep, so the old level stays readable while the bar
                // is still filling.
                ResultLabels::setText(topBarNode(TopBar::kLevel),
                                      "Lv." + std::to_string(User::Instance()->level));
            })));
    }
    ResultLabels::dipAndCount(panelNode(kWonExperience), tally, 0, kCountSeconds);
    CFunctionalManager::getInstance()->showParticleAni(
        kCountSeconds, resultPanel, "xp_shadow.png", tally, kExperienceStart,
        screenPointIn(resultPanel, kExperienceTarget));
}

// One box per call: it grows out of the panel to the middle of the screen, opens, shows its
// prize and pays it; the next box follows 6 seconds later.
void ResultScene::showBoxAni() {
    const int boxes = engine().winBoxes;
    if (_leaving || boxes <= 0) return;
    ResultLabels::dipAndCount(panelNode(kWonBoxes), boxes, boxes - 1, kCountSeconds);
    // Drawing the box also takes it off winBoxes, which is why the label counts from the number
    // read before (3 down to 2) and the check at the end asks about the boxes that remain.
    const ResultAwards::BoxPrize prize = ResultAwards::openNextBox(engine());
    // The prize is drawn but not yet paid. Remembering it lets leave pay it if the player goes
    // before payBox runs.
    _boxOnScreen = prize;
    fw::Sprite* box = fw::Sprite::createWithSpriteFrameName("box_ani_close.png");
    box->setPosition(kBoxStart);
    box->setScale(0);
    resultPanel->addChild(box);
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    const fw::Vec2 centre = screenPointIn(resultPanel, {window.width / 2, window.height / 2});
    // The box grows for 1 second, opens and is removed at 6. Its prize grows until 2, waits until
    // 3.5 and is then paid, and the 2-second count ends at 5.5, just before the box goes.
    // Lengthening one of these steps means checking the others and kBoxInterval.
    box->runAction(
        fw::Sequence::create(fw::Spawn::create(fw::ScaleTo::create(kBoxGrowSeconds, 1),
                                               fw::MoveTo::create(kBoxGrowSeconds, centre)),
                             fw::CallFunc::create([this, box, prize] { openBox(box, prize); }),
                             fw::DelayTime::create(kBoxStaySeconds), fw::RemoveSelf::create()));
    if (engine().winBoxes > 0) {
        // Scheduled on the layer and not on the box, because the box removes itself at the same 6
        // seconds and its actions end with it.
        runAction(fw::Sequence::create(fw::DelayTime::create(kBoxInterval),
                                       fw::CallFunc::create([this] { showBoxAni(); })));
    }
}

void ResultScene::openBox(fw::Sprite* box, ResultAwards::BoxPrize prize) {
    GameSound::play("open_chest.mp3");
    box->setSpriteFrame("box_ani_open.png");
    box->setPosition(box->getPosition() + kBoxOpenShift);
    fw::Node* prizeNode = fw::Node::create();
    prizeNode->setPosition(kPrizeAt);
    fw::Sprite* light = fw::Sprite::createWithSpriteFrameName("box_light.png");
    // Half a turn per second, without end; it stops when the box is removed together with its
    // children.
    light->runAction(fw::RepeatForever::create(fw::RotateBy::create(1.0f, 180)));
    prizeNode->addChild(light);
    // A non-zero chips amount decides that the prize is chips, otherwise it is coins; payBox makes
    // the same choice, so text, icon and particles agree.
    const int amount = prize.chips != 0 ? prize.chips : prize.coins;
    fw::Label* text = fw::Label::createWithTTF(prizeText(amount), "simkai", 52);
    text->setTextColor(kPrizeTextColor);
    text->enableOutline(kPrizeOutlineColor, 4);
    text->setAnchorPoint(fw::Vec2(0, 0.5f));
    text->setPosition(-5, 40);
    prizeNode->addChild(text);
    // The icon is anchored at its right edge and the text at its left, so the two stay side by
    // side whatever the number of digits.
    fw::Sprite* icon = fw::Sprite::createWithSpriteFrameName(prize.chips != 0 ? "chips_shadow.png"
                                                                              : "coins_shadow.png");
    icon->setAnchorPoint(fw::Vec2(1, 0.5f));
    icon->setPosition(-10, 40);
    prizeNode->addChild(icon);
    prizeNode->setScale(0);
    // Behind the chest: the light shines around it and the prize rises out of it.
    box->addChild(prizeNode, -1);
    prizeNode->runAction(fw::Sequence::create(
        fw::ScaleTo::create(kBoxGrowSeconds, 1), fw::DelayTime::create(kPrizeWaitSeconds),
        fw::CallFunc::create([this, text, prize] { payBox(text, prize); })));
}

void ResultScene::payBox(fw::Node* amountText, ResultAwards::BoxPrize prize) {
    // After an exit the prize has already been paid by leave; going on would pay it a second time.
    if (_leaving) return;
    ResultAwards::payBox(prize);
    // Cleared as soon as the prize is paid, so that a later exit does not pay it again.
    _boxOnScreen.reset();
    const User& user = *User::Instance();
    // Both counters are counted to the profile read after the payment; the one whose currency was
    // not won simply runs to its own total.
    ResultLabels::countTo(topBarNode(TopBar::kChips), user.chips, kCountSeconds);
    ResultLabels::countTo(topBarNode(TopBar::kCoins), user.coins, kCountSeconds);
    const bool chips = prize.chips != 0;
    const int amount = chips ? prize.chips : prize.coins;
    // Counts the amount beside the box down in its own format, such as "x500" to "x0".
    ResultLabels::count(amountText, amount, 0, kCountSeconds, prizeText);
    CFunctionalManager::getInstance()->showParticleAni(
        kCountSeconds, this, chips ? "chips_shadow.png" : "coins_shadow.png", amount,
        kBoxPrizeStart, chips ? kBoxChipsTarget : kBoxCoinsTarget);
}

void ResultScene::showPuzzlesAni() {
    if (_leaving) return;
    const int pieces = engine().winPuzzles;
    // Three reasons to end the payout here: no pieces won, no chapter, or a puzzle award that is
    // marked as given.
    if (pieces == 0 || chapter() == nullptr || chapter()->puzzleAwardYet) {
        finishRewards(kLevelUpDelay);  // pieces still counted are dropped
        return;
    }
    // Shows one piece leaving the tally, for example 3 to 2; a negative number is shown as 0.
    ResultLabels::count(panelNode(kWonPieces), std::max(pieces, 0), pieces < 1 ? 0 : pieces - 1,
                        kCountSeconds);
    CFunctionalManager::getInstance()->showParticleAni(
        kCountSeconds, resultPanel, "puzzle_shadow.png", 1, kPieceStart, kPieceTarget);
    // The piece is laid one second after take-off, before the 2-second count is over.
    runAction(fw::Sequence::create(fw::DelayTime::create(kPieceLandSeconds),
                                   fw::CallFunc::create([this] { flushPuzzle(1.0f); })));
}

// Lays one piece; the piece that completes the puzzle opens the completion prompt, whose closing
// pays the puzzle (tipsCallBack).
void ResultScene::flushPuzzle(float /*unused*/) {
    // Called once per piece and once more for a full puzzle. With 11 of 12 laid and one piece won,
    // the first call lays the twelfth and queues a second call, which finds 12 equal to 12 and
    // opens the prompt.
    ChapterData* round = chapter();
    if (_leaving || round == nullptr) return;
    const int total = round->puzzlepieces;
    if (round->puzzleCount == total) {
        ResultAwards::markPuzzleComplete(*round);
        // The payout pauses here, with no step queued: tipsCallBack goes on when the prompt's
        // event arrives, including with pieces still to be laid.
        Navigator::showPromptTip(this, 0, tidewick::kEventUpdateChips);
        return;
    }
    if (round->puzzleCount > total) {
        finishRewards(kLevelUpDelay);
        return;
    }
    ResultAwards::layPiece(engine(), *round);
    showCollectedPieces();
    if (engine().winPuzzles != 0) {
        // Back to showPuzzlesAni for the next piece. layPiece has to lower winPuzzles, or this
        // loop between the two methods would not end.
        runNow(&ResultScene::showPuzzlesAni);
    } else if (round->puzzleCount == total) {
        runAction(fw::CallFunc::create([this] { flushPuzzle(1.0f); }));
    } else {
        finishRewards(kLevelUpDelay);
    }
}

void ResultScene::tipsCallBack() {
    ChapterData* round = chapter();
    if (_leaving || round == nullptr) return;
    // Comes before the board is redrawn, so that the covers and labels below show the chapter as
    // the payment leaves it.
    ResultAwards::payCompletedPuzzle(*round);
    // Puts every cover back first; showCollectedPieces only hides covers and could not bring back
    // those of the finished puzzle.
    for (int tag = 1; tag <= round->puzzlepieces; ++tag) {
        if (fw::Node* cover = puzzleBoard->getChildByTag(tag)) cover->setVisible(true);
    }
    showCollectedPieces();
    if (engine().winPuzzles != 0) {
        runNow(&ResultScene::showPuzzlesAni);
    } else {
        // The 2.1 seconds let the 2-second chips count below finish before a level-up is
        // announced.
        finishRewards(kLevelUpAfterPuzzle);
    }
    fw::Node* chips = topBarNode(TopBar::kChips);
    ResultLabels::countTo(chips, User::Instance()->chips, kCountSeconds);
    CFunctionalManager::getInstance()->showParticleAni(
        kCountSeconds, resultPanel, "chips_shadow.png", round->puzzleAward, kPuzzleAwardStart,
        screenPointIn(resultPanel, kChipsCounter));
}

void ResultScene::showCollectedPieces() {
    // Callers must have checked that there is a chapter; it is dereferenced here without a test.
    const ChapterData& round = *chapter();
    for (int index : round.foundPieces)
        hide(puzzleBoard->getChildByTag(index + 1));
    ResultLabels::setText(panelNode(kPiecesFound),
                          std::to_string(std::min(round.puzzleCount, round.puzzlepieces)));
    ResultLabels::setText(panelNode(kPiecesTotal), std::to_string(round.puzzlepieces));
}

// The end of the payout: the level-ups waiting are announced, and leaving settles nothing more.
void ResultScene::finishRewards(float levelUpDelay) {
    if (User::Instance()->levelUpPending > 0) {
        runAction(fw::Sequence::create(fw::DelayTime::create(levelUpDelay),
                                       fw::CallFunc::create(&Navigator::showLevelUps)));
    }
    // Tells leave that settleRemaining is no longer needed. Each path that ends the payout has to
    // come through here.
    rewardsSettled = true;
}

void ResultScene::runNow(void (ResultScene::*step)()) {
    // Queued as an action of the layer instead of called directly, so the steps do not nest inside
    // each other while many pieces are laid.
    runAction(fw::CallFunc::create([this, step] { (this->*step)(); }));
}

// ---- host results, shops and exits ----------------------------------------------------------

void ResultScene::backChapterBetScene(fw::Ref* /*sender*/) {
    leave(Navigator::betScene(chapter()));
}

void ResultScene::backMainScene(fw::Ref* /*sender*/) {
    // Without a chapter the map opens at chapter 1.
    leave(Navigator::mapScene(chapter() != nullptr ? chapter()->getSid() : 1));
}

// Both exits: settle what the animations have not paid (the chapter is saved with its pieces,
// a box already drawn pays its prize), then leave and end the round.
void ResultScene::leave(fw::Scene* next) {
    if (_leaving) return;
    // Set before anything is paid: the payout steps still queued test this flag and return, so
    // they cannot pay or show what is settled here.
    _leaving = true;
    {
        // A box whose prize is on screen is paid with the rest, in one save; the level-ups
        // waiting are announced by the next screen.
        fw::SettingsScope scope;
        // Paid separately because the box has already left winBoxes.
        if (_boxOnScreen) ResultAwards::payBox(*_boxOnScreen);
        _boxOnScreen.reset();
        if (!rewardsSettled) ResultAwards::settleRemaining(engine());
    }
    GameSound::play(GameSound::kClose);
    Navigator::show(next);
    // Comes last, since the settlement above still needs the round's data.
    engine().clearData();
}

// ---- lookups --------------------------------------------------------------------------------

fw::Node* ResultScene::topBarNode(int tag) const {
    return topBar->part(tag);
}

fw::Node* ResultScene::panelNode(int tag) const {
    // Searches the whole panel, including the puzzle board once it has been added, and may return
    // nullptr; the text helpers and onClick accept that.
    return findTag(resultPanel, tag);
}

fw::Vec2 ResultScene::screenPointIn(fw::Node* parent, fw::Vec2 screenPoint) {
    // Subtracts the parent's origin on screen, which is right for a parent that is neither scaled
    // nor rotated. With the panel's origin at (667, 325), the chips counter at (348, 704) becomes
    // (-319, 379).
    return screenPoint - parent->convertToWorldSpace(fw::Vec2(0, 0));
}

GameDataManager& ResultScene::engine() const {
    return *GameDataManager::getInstance();
}

ChapterData* ResultScene::chapter() const {
    // Null when the round has no chapter, so test it before use. The pointer is only borrowed from
    // the engine and should not be kept past clearData.
    return engine().chapterData.get();
}
