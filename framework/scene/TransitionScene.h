// A scene that leads from the running scene to the next one over a duration. While it runs, the
// outgoing scene has been told its exit transition started and the incoming one has entered; at
// the end the director makes the incoming scene the running one and the outgoing one exits.
#pragma once

#include "framework/base/RefPtr.h"
#include "framework/scene/Scene.h"

namespace fw {

class TransitionScene : public Scene {
public:
    bool initWithDuration(float duration, Scene* inScene);

    float getDuration() const { return _duration; }
    Scene* getInScene() const { return _inScene.get(); }
    Scene* getOutScene() const { return _outScene.get(); }
    // 0 when the transition starts, 1 when it ends.
    float getProgress() const;

    // Called by the director when the transition replaces the running scene.
    void setOutScene(Scene* outScene) { _outScene = outScene; }

    // Draws the outgoing scene, then the incoming one over it; effects override this.
    void visit(DrawContext& context, const AffineTransform& parentToWorld) override;

    void onEnter() override;
    void update(float dt) override;
    void onExit() override;
    void cleanup() override;

private:
    void finish();

    float _duration = 0;
    float _elapsed = 0;
    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
};

}  // namespace fw
