// Text helpers of the result screen: text nodes read and written, numbers counted.
#include "scenes/result/ResultLabels.h"

#include "framework/actions/ActionFloat.h"
#include "framework/actions/MoveBy.h"
#include "framework/actions/Sequence.h"
#include "framework/scene/Label.h"
#include "framework/ui/Text.h"
#include "profile/StringKit.h"

namespace {

constexpr float kDipSeconds = 0.1f;
constexpr float kDipPoints = 5.0f;

}  // namespace

// A null node, like a node of neither text class, fails both casts and reads as empty.
std::string ResultLabels::text(const fw::Node* node) {
    if (const auto* text = dynamic_cast<const fw::ui::Text*>(node)) return text->getString();
    if (const auto* label = dynamic_cast<const fw::Label*>(node)) return label->getString();
    return {};
}

// Null fails both casts too, so the result of a failed lookup can be passed straight in and
// nothing happens.
void ResultLabels::setText(fw::Node* node, const std::string& value) {
    if (auto* text = dynamic_cast<fw::ui::Text*>(node)) text->setString(value);
    if (auto* label = dynamic_cast<fw::Label*>(node)) label->setString(value);
}

std::string ResultLabels::grouped(int value) {
    return StringKit::getNumString(value);
}

void ResultLabels::countTo(fw::Node* node, int to, float seconds) {
    if (node == nullptr) return;
    // The start is whatever the text says now, so a label must be written before it is counted up
    // or down from there.
    count(node, StringKit::getIntFromString(text(node)), to, seconds);
}

void ResultLabels::count(fw::Node* node, double from, double to, float seconds,
                         const Format& format) {
    if (node == nullptr) return;
    node->runAction(fw::ActionFloat::create(seconds, from, to, [node, format](double value) {
        // The cast drops the fraction: 12.9 shows as 12.
        setText(node, format(static_cast<int>(value)));
    }));
}

void ResultLabels::dipAndCount(fw::Node* node, double from, double to, float seconds) {
    if (node == nullptr) return;
    // Takes 0.2 seconds longer than the count itself, so a 2-second tally lasts 2.2. The two moves
    // are relative and cancel out, which leaves the node where the layout put it.
    node->runAction(fw::Sequence::create(
        fw::MoveBy::create(kDipSeconds, fw::Vec2(0, -kDipPoints)),
        fw::ActionFloat::create(
            seconds, from, to,
            [node](double value) { setText(node, grouped(static_cast<int>(value))); }),
        fw::MoveBy::create(kDipSeconds, fw::Vec2(0, kDipPoints))));
}
