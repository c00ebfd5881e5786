// The game's application delegate: the one instance the host talks to.
#include "framework/base/Application.h"

namespace fw {

namespace {

Application* current = nullptr;

}  // namespace

Application* Application::getInstance() {
    return current;
}

Application::Application() {
    current = this;
}

Application::~Application() {
    if (current == this) current = nullptr;
}

}  // namespace fw
