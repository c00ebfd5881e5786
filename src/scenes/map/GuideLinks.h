// The guide's ways into the screens it hands the player over to: the bet scene of the first
// chapter and the guided first round.
//
// SEAM: while the bet and play scenes have not landed on main, both answer nullptr and the guide
// replaces nothing; each names the call it becomes.
#pragma once

class ChapterData;

namespace fw {
class Scene;
}

class GuideLinks {
public:
    // The bet scene of `chapter`, wrapped in its entering transition
    // (ChapterBetScene::createScene).
    static fw::Scene* betScene(ChapterData* chapter);
    // The round of `chapter`, wrapped in its entering transition (PlayGameScene::createScene).
    static fw::Scene* playScene(ChapterData* chapter);
};
