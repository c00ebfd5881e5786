// The fixture of the shell's tests.
#include "ShellTest.h"

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameSettings.h"

namespace fwtest {

// Connects the game to the host once the framework is up, and starts each test with
// adVideoIsVisible false because that static flag outlives a test. The listeners then fill _heard
// as events are dispatched.
void ShellTest::SetUp() {
    FrameworkTest::SetUp();
    CFunctionalManager::getInstance()->connectToHost();
    CFunctionalManager::adVideoIsVisible = false;
}

void ShellTest::TearDown() {
    tidewick::GameSettings::reset();
    FrameworkTest::TearDown();
}

void ShellTest::listen(const std::vector<std::string>& names) {
    auto* events = fw::Director::getInstance()->getEventDispatcher();
    for (const std::string& name : names) {
        events->addCustomEventListener(name, [this, name](fw::EventCustom* event) {
            HeardEvent heard;
            heard.name = name;
            // The cast from an untyped pointer is unchecked, so listen only to events that carry
            // an OperationResult or nothing.
            if (auto* record = static_cast<OperationResult*>(event->getUserData())) {
                heard.record = *record;
                heard.hadRecord = true;
            }
            _heard.push_back(heard);
        });
    }
}

}  // namespace fwtest
