// The keyboard's focus over the controls of the topmost screen or popup.
#include "framework/scene/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerKeyboard.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/render/DrawContext.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"

namespace fw {
namespace {

// Before every other touch listener: it only hides the ring and claims nothing.
constexpr int kTouchPriority = -1000000;
constexpr int kKeyPriority = 1;

// The ring: a bright band round the control with a dark edge outside it, seen on any colour.
constexpr float kRingWidth = 4;
constexpr float kEdgeWidth = 2;
constexpr Color4B kRingColor{255, 214, 10, 255};
constexpr Color4B kEdgeColor{13, 27, 42, 255};

// The arrows' directions in design space (y grows upwards).
struct Arrow {
    KeyCode key;
    Vec2 direction;
};
constexpr Arrow kArrows[] = {{KeyCode::Left, {-1, 0}},
                             {KeyCode::Right, {1, 0}},
                             {KeyCode::Up, {0, 1}},
                             {KeyCode::Down, {0, -1}}};

Vec2 centreOf(const Node* node) {
    const Rect box = node->getWorldBoundingBox();
    return Vec2(box.getMidX(), box.getMidY());
}

bool contains(const std::vector<Node*>& controls, const Node* node) {
    return std::find(controls.begin(), controls.end(), node) != controls.end();
}

int depthOf(const Node* node) {
    int depth = 0;
    for (; node != nullptr; node = node->getParent())
        ++depth;
    return depth;
}

// How deep the nearest ancestor that `a` and `b` share lies in the tree (0: none).
int sharedDepth(const Node* a, const Node* b) {
    for (; a != nullptr; a = a->getParent()) {
        for (const Node* n = b; n != nullptr; n = n->getParent()) {
            if (n == a) return depthOf(a);
        }
    }
    return 0;
}

// How an arrow from a control reaches another whose centre lies past the start's: in line
// with the start across the arrow, within 45 degrees of it, or only somewhere on that side;
// how far along the arrow and how far across it.
struct Reach {
    enum Band { kInLine, kWithin45, kOnThatSide, kBehind };
    Band band = kBehind;
    float along = 0;
    float across = 0;

    // The nearer band first; in line the nearer along the arrow, then across; elsewhere the
    // nearer with the distance across counting twice.
    bool isCloserThan(const Reach& other) const {
        if (band != other.band) return band < other.band;
        if (band != kInLine) return along + 2 * across < other.along + 2 * other.across;
        return along != other.along ? along < other.along : across < other.across;
    }
};

Reach reachOf(const Rect& from, Vec2 start, const Rect& to, Vec2 direction) {
    const Vec2 offset = Vec2(to.getMidX(), to.getMidY()) - start;
    Reach reach;
    reach.along = offset.x * direction.x + offset.y * direction.y;
    reach.across = std::fabs(offset.x * direction.y - offset.y * direction.x);
    if (reach.along < 1) return reach;
    const bool inLine = direction.y == 0
                            ? to.getMinY() < from.getMaxY() && from.getMinY() < to.getMaxY()
                            : to.getMinX() < from.getMaxX() && from.getMinX() < to.getMaxX();
    reach.band = inLine                        ? Reach::kInLine
                 : reach.across <= reach.along ? Reach::kWithin45
                                               : Reach::kOnThatSide;
    return reach;
}

bool isLeftOf(const Node* a, const Node* b) {
    return centreOf(a).x < centreOf(b).x;
}

// Rows from the top: a control joins the row of the one above it when their centres are closer
// than half the smaller height; then each row runs from the left.
void sortIntoRows(std::vector<Node*>& controls) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Node* a, const Node* b) { return centreOf(a).y > centreOf(b).y; });
    auto rowStart = controls.begin();
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        const float gap = centreOf(*rowStart).y - centreOf(*it).y;
        const float height = std::min((*rowStart)->getWorldBoundingBox().size.height,
                                      (*it)->getWorldBoundingBox().size.height);
        if (gap <= height / 2) continue;
        std::stable_sort(rowStart, it, isLeftOf);
        rowStart = it;
    }
    std::stable_sort(rowStart, controls.end(), isLeftOf);
}

bool isNavigationKey(KeyCode key) {
    return key == KeyCode::Tab || key == KeyCode::Enter || key == KeyCode::Space ||
           std::any_of(std::begin(kArrows), std::end(kArrows),
                       [key](const Arrow& arrow) { return arrow.key == key; });
}

// Of the controls with a shortcut for the key, the one nearest the focus in the tree (a card's
// BINGO button for a cell of that card), then on screen, then first in reading order.
Node* shortcutTarget(KeyCode key, const std::vector<Node*>& controls, const Node* focus) {
    Node* best = nullptr;
    int bestDepth = -1;
    float bestDistance = 0;
    for (Node* control : controls) {
        if (control->keyShortcut(key) == nullptr) continue;
        const int depth = focus != nullptr ? sharedDepth(control, focus) : 0;
        const float distance = focus != nullptr ? centreOf(control).distance(centreOf(focus)) : 0;
        if (depth > bestDepth || (depth == bestDepth && distance < bestDistance)) {
            best = control;
            bestDepth = depth;
            bestDistance = distance;
        }
    }
    return best;
}

// A press may remove the control (a popup's close): it is kept alive until the press returns.
void press(Node* control, const std::function<void()>* action = nullptr) {
    RefPtr<Node> pressed(control);
    if (action != nullptr && *action) {
        (*action)();
    } else {
        pressed->pressByKey();
    }
    Node::markDirty();
}

void strokeRect(DrawContext& context, const Rect& box, float width, Color4B color) {
    const float x = box.getMinX(), y = box.getMinY(), w = box.size.width, h = box.size.height;
    const AffineTransform world = AffineTransform::identity();
    context.fillRect(Rect(x - width, y - width, w + 2 * width, width), world, color);
    context.fillRect(Rect(x - width, y + h, w + 2 * width, width), world, color);
    context.fillRect(Rect(x - width, y, width, h), world, color);
    context.fillRect(Rect(x + w, y, width, h), world, color);
}

}  // namespace

void FocusNavigator::listenTo(EventDispatcher& dispatcher) {
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode key, Event*) { handleKey(key); };
    dispatcher.addEventListenerWithFixedPriority(keys, kKeyPriority);
    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch*, Event*) {
        hideRing();
        return false;
    };
    dispatcher.addEventListenerWithFixedPriority(touches, kTouchPriority);
}

void FocusNavigator::forget() {
    _memories.clear();
}

Node* FocusNavigator::currentScope() {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    if (scene == nullptr || director->isInTransition()) return nullptr;
    std::vector<Node*> drawn;
    Node::collectInDrawOrder(scene, drawn);
    const auto top = std::find_if(drawn.rbegin(), drawn.rend(), [](const Node* node) {
        return node->isFocusScope() && node->isVisibleOnScreen();
    });
    return top == drawn.rend() ? scene : *top;
}

std::vector<Node*> FocusNavigator::controlsInReadingOrder(Node* scope) {
    std::vector<Node*> drawn;
    if (scope != nullptr) Node::collectInDrawOrder(scope, drawn);
    std::vector<Node*> controls;
    std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(controls),
                 [](const Node* node) { return node->isFocusable(); });
    sortIntoRows(controls);
    return controls;
}

Node* FocusNavigator::neighbour(const std::vector<Node*>& controls, const Node* from,
                                Vec2 direction) {
    if (from == nullptr) return nullptr;
    const Vec2 start = centreOf(from);
    const Rect box = from->getWorldBoundingBox();
    Node* best = nullptr;
    Reach bestReach;
    for (Node* control : controls) {
        if (control == from) continue;
        const Reach reach = reachOf(box, start, control->getWorldBoundingBox(), direction);
        if (reach.band != Reach::kBehind && (best == nullptr || reach.isCloserThan(bestReach))) {
            best = control;
            bestReach = reach;
        }
    }
    return best;
}

const FocusNavigator::Memory* FocusNavigator::memoryOf(const Node* scope) const {
    for (const Memory& memory : _memories) {
        if (memory.scope == scope) return &memory;
    }
    return nullptr;
}

// The remembered focus while it is still a control; else the control nearest to where it was
// (a daubed cell's touch area goes, its neighbour takes the focus); else the first control.
Node* FocusNavigator::resolve(const Node* scope, const std::vector<Node*>& controls) const {
    if (controls.empty()) return nullptr;
    const Memory* memory = memoryOf(scope);
    if (memory == nullptr) return controls.front();
    if (contains(controls, memory->focus.get())) return memory->focus.get();
    return *std::min_element(controls.begin(), controls.end(), [&](const Node* a, const Node* b) {
        return centreOf(a).distance(memory->centre) < centreOf(b).distance(memory->centre);
    });
}

void FocusNavigator::remember(const Node* scope, Node* focus) {
    if (focus == nullptr) return;
    Node::markDirty();
    for (Memory& memory : _memories) {
        if (memory.scope != scope) continue;
        memory.focus = focus;
        memory.centre = centreOf(focus);
        return;
    }
    _memories.push_back({scope, focus, centreOf(focus)});
}

// A scope that left the stage (a closed popup) is forgotten; the scopes under it keep theirs.
void FocusNavigator::forgetScopesOffStage() {
    std::vector<const Node*> onStage;
    Scene* scene = Director::getInstance()->getRunningScene();
    std::vector<Node*> drawn;
    if (scene != nullptr) Node::collectInDrawOrder(scene, drawn);
    for (const Node* node : drawn) {
        if (node == scene || node->isFocusScope()) onStage.push_back(node);
    }
    std::erase_if(_memories, [&](const Memory& memory) {
        return std::find(onStage.begin(), onStage.end(), memory.scope) == onStage.end();
    });
}

Node* FocusNavigator::focusedControl() const {
    Node* scope = currentScope();
    return scope == nullptr ? nullptr : resolve(scope, controlsInReadingOrder(scope));
}

bool FocusNavigator::handleKey(KeyCode key) {
    Node* scope = currentScope();
    if (scope == nullptr) return false;
    forgetScopesOffStage();
    const std::vector<Node*> controls = controlsInReadingOrder(scope);
    Node* focus = resolve(scope, controls);
    if (Node* target = shortcutTarget(key, controls, focus)) {
        press(target, target->keyShortcut(key));
        return true;
    }
    if (focus == nullptr || !isNavigationKey(key)) return false;
    // The first key shows where the focus is before it moves or presses anything.
    if (!_ringShown) {
        showRing();
        remember(scope, focus);
    } else if (key == KeyCode::Enter || key == KeyCode::Space) {
        press(focus);
    } else {
        return moveFocus(key, scope, controls, focus);
    }
    return true;
}

bool FocusNavigator::moveFocus(KeyCode key, const Node* scope, const std::vector<Node*>& controls,
                               Node* focus) {
    if (key == KeyCode::Tab) {
        const auto at = std::find(controls.begin(), controls.end(), focus);
        remember(scope, std::next(at) == controls.end() ? controls.front() : *std::next(at));
        return true;
    }
    for (const Arrow& arrow : kArrows) {
        if (arrow.key != key) continue;
        if (arrow.direction.y == 0 && focus->stepByKey(static_cast<int>(arrow.direction.x))) {
            return true;
        }
        Node* next = neighbour(controls, focus, arrow.direction);
        remember(scope, next);
        return next != nullptr;
    }
    return false;
}

void FocusNavigator::showRing() {
    _ringShown = true;
    Node::markDirty();
}

void FocusNavigator::hideRing() {
    if (!_ringShown) return;
    _ringShown = false;
    Node::markDirty();
}

void FocusNavigator::drawRing(DrawContext& context) const {
    if (!_ringShown) return;
    const Node* focus = focusedControl();
    if (focus == nullptr) return;
    const Rect box = focus->getWorldBoundingBox();
    strokeRect(context, box, kRingWidth, kRingColor);
    const Rect outer(box.getMinX() - kRingWidth, box.getMinY() - kRingWidth,
                     box.size.width + 2 * kRingWidth, box.size.height + 2 * kRingWidth);
    strokeRect(context, outer, kEdgeWidth, kEdgeColor);
}

}  // namespace fw
