// The fixture of the result screen's tests: the generated assets and the shipped chapters, the
// offscreen renderer when a test draws, a finished round's tallies left in the engine as the play
// scene leaves them, and the result layer run in a scene of its own.
#pragma once

#include <initializer_list>
#include <string>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "scenes/result/ResultScene.h"
#include "support/FrameworkTest.h"

class ResultSceneTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override;

    // The round's tallies: chapter `sid` at `bet`, one entry of `bingos` per card.
    void finishRound(int sid, int bet, std::initializer_list<int> bingos);
    // Runs a new result layer as the running scene (one frame stepped) and answers it.
    ResultScene* showResult();
    // The text the node at tag shows in the panel (or in the top bar).
    std::string panelText(int tag) const;
    std::string topBarText(int tag) const;
    // Draws every frame from now on with the offscreen renderer (the timing tests draw nothing).
    void drawFrames();
    // Writes the frame as `name`.png in the data directory, and in $TIDEWICK_SHOTS_DIR when set.
    void shoot(const std::string& name);

    GameDataManager* engine = nullptr;
    ChapterData* chapter = nullptr;
    ResultScene* layer = nullptr;
};
