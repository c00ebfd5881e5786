// Fuzzes the scripted-run language and its node paths: an arbitrary script against a small
// scene of tagged and named nodes (taps, presses, waits, expectations, shots and dumps), with
// the host's hooks recording nothing. Long waits are left out so every input ends quickly.
#include <sstream>

#include "FuzzSupport.h"
#include "desktop/NodeQuery.h"
#include "desktop/ScriptRunner.h"
#include "framework/base/Director.h"
#include "framework/scene/Scene.h"

namespace {

fw::Scene* g_scene = nullptr;

void buildScene() {
    g_scene = fw::Scene::create();
    g_scene->retain();
    for (int tag = 1; tag <= 3; ++tag) {
        fw::Node* node = fw::Node::create();
        node->setTag(tag);
        node->setName("node" + std::to_string(tag));
        node->setContentSize(fw::Size(100, 50));
        node->setPosition(tag * 100.0f, tag * 60.0f);
        for (int inner = 1; inner <= 2; ++inner) {
            fw::Node* child = fw::Node::create();
            child->setTag(tag * 10 + inner);
            child->setContentSize(fw::Size(20, 20));
            node->addChild(child);
        }
        g_scene->addChild(node);
    }
    fw::Director::getInstance()->runWithScene(g_scene);
    fw::Director::getInstance()->mainLoop();
}

// True when a line waits longer than a second of virtual time (a day of frames takes seconds).
bool waitsLong(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command, amount;
        words >> command >> amount;
        if (command == "wait" && std::strtod(amount.c_str(), nullptr) > 1) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    buildScene();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script = fuzz::text(data, size);
    tidewick::host::NodeQuery::findAll(g_scene, script);
    tidewick::host::NodeQuery::findTopmostVisible(g_scene, script);
    if (waitsLong(script)) return 0;
    tidewick::host::ScriptHooks hooks;
    hooks.shot = [](const std::string&) { return true; };
    hooks.hostResult = [](int, int, bool) {};
    hooks.settings = [] { return nlohmann::json::object(); };
    tidewick::host::ScriptRunner runner(hooks, fuzz::scratch());
    const int code = runner.run(script);
    fuzz::require(code >= 0 && code <= 2);
    fuzz::endFrame();
    return 0;
}
