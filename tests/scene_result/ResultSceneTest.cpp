// The fixture of the result screen's tests.
#include "ResultSceneTest.h"

#include <cstdlib>

#include "config/XmlParser.h"
#include "framework/base/Director.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/Scene.h"
#include "scenes/result/ResultLabels.h"
#include "support/BuiltAssets.h"
#include "widgets/TopBar.h"

namespace {

// Prepares the shared engine and chapter, puts the result screen in a running scene and reads its
// labels back by tag. SetUp must load the chapter configuration before the engine is first used;
// finishRound then describes a played round, and showResult builds the layer from it. The text
// readers search depth first below the panel or top bar, so they need showResult to have run.
// Pictures need drawFrames before shoot.
fw::Node* findTag(fw::Node* root, int tag) {
    if (root == nullptr) return nullptr;
    if (fw::Node* child = root->getChildByTag(tag)) return child;
    for (fw::Node* child : root->getChildren()) {
        if (fw::Node* found = findTag(child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

void ResultSceneTest::SetUp() {
    FrameworkTest::SetUp();
    fwtest::useBuiltAssets();
    ASSERT_NE(XmlParser::createWithFile(TIDEWICK_SOURCE_DIR "/assets/config/chapter.xml"), nullptr);
    engine = GameDataManager::getInstance();
    ASSERT_EQ(engine->chapterList.size(), 12u);
}

// The chapter number counts from 1, and each entry in bingos is one card. With {2, 3} two cards
// are in play: checkerBingos gets 2 and 3, and ballNum becomes twice kCellsPerCard. Entries past
// the listed cards keep their values.
void ResultSceneTest::finishRound(int sid, int bet, std::initializer_list<int> bingos) {
    chapter = engine->chapterList[sid - 1];
    engine->chapterData = chapter;
    engine->bet = bet;
    engine->ballNum = static_cast<int>(bingos.size()) * GameDataManager::kCellsPerCard;
    int card = 0;
    for (int n : bingos)
        engine->checkerBingos[card++] = n;
}

// Uses a plain scene instead of createScene, so no fade delays the timeline. The scene owns the
// layer, and the layer pointer is valid only while that scene lives.
ResultScene* ResultSceneTest::showResult() {
    fw::Scene* scene = fw::Scene::create();
    layer = ResultScene::create();
    scene->addChild(layer);
    runScene(scene);
    return layer;
}

std::string ResultSceneTest::panelText(int tag) const {
    return ResultLabels::text(findTag(layer->resultPanel, tag));
}

std::string ResultSceneTest::topBarText(int tag) const {
    return ResultLabels::text(findTag(layer->topBar, tag));
}

void ResultSceneTest::drawFrames() {
    fw::RendererOptions options;
    fw::Renderer::install(fw::Renderer::create("software", options));
    fw::SceneRenderer::install();
}

// Draws the running scene as it stands, without advancing time. A failed assertion leaves only
// this helper; the calling test goes on.
void ResultSceneTest::shoot(const std::string& name) {
    fw::SceneRenderer::drawScene(fw::Director::getInstance()->getRunningScene(),
                                 fw::Renderer::current());
    fw::Image frame;
    ASSERT_TRUE(fw::Renderer::current().capture(frame));
    ASSERT_TRUE(frame.savePng(dataDirectory().path() + "/" + name + ".png"));
    // The extra copy is written only when the variable is set, into a folder that must already
    // accept the file.
    if (const char* folder = std::getenv("TIDEWICK_SHOTS_DIR")) {
        ASSERT_TRUE(frame.savePng(std::string(folder) + "/" + name + ".png"));
    }
}
