// The play screen's small shared animations: shakes, rising labels and pictures, and the
// popups' entrance and exit.
#include "scenes/play/PlayEffects.h"

#include "framework/actions/CallFunc.h"
#include "framework/actions/EaseBackIn.h"
#include "framework/actions/EaseBackOut.h"
#include "framework/actions/FadeTo.h"
#include "framework/actions/MoveBy.h"
#include "framework/actions/RemoveSelf.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/actions/Spawn.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Label.h"
#include "framework/scene/Sprite.h"

// Runs short action sequences on scene nodes, so each call returns at once and the motion plays
// over later frames. The label and the rising picture remove themselves at the end, while shaken
// nodes and popups stay in the tree. Shake offsets are relative and sum to zero: x goes -10, +10,
// -10, +10, 0, ending after 0.25 s where it began.
void PlayEffects::shake(fw::Node* node) {
    constexpr float kStep = 0.05f;
    node->runAction(fw::Sequence::create(
        fw::MoveBy::create(kStep, fw::Vec2(-10, 0)), fw::MoveBy::create(kStep, fw::Vec2(20, 0)),
        fw::MoveBy::create(kStep, fw::Vec2(-20, 0)), fw::MoveBy::create(kStep, fw::Vec2(20, 0)),
        fw::MoveBy::create(kStep, fw::Vec2(-10, 0))));
}

void PlayEffects::floatLabel(fw::Node* parent, const std::string& text, fw::Vec2 position,
                             int zOrder) {
    fw::Label* label = fw::Label::createWithBMFont(kLabelFont, text);
    label->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    label->setPosition(position);
    label->setScale(0.1f);
    parent->addChild(label, zOrder);
    // Growth and rise both last 0.5 s, so the removal follows as they finish and the caller has
    // nothing to clean up.
    label->runAction(
        fw::Sequence::create(fw::Spawn::create(fw::ScaleTo::create(0.5f, 0.8f),
                                               fw::MoveBy::create(0.5f, fw::Vec2(0, kRise))),
                             fw::RemoveSelf::create()));
}

// The caller places the node and adds it to a parent first; the rise is relative to that position.
void PlayEffects::riseAndVanish(fw::Node* node) {
    node->setOpacity(kMarkOpacity);
    node->runAction(
        fw::Sequence::create(fw::Spawn::create(fw::MoveBy::create(0.5f, fw::Vec2(0, kRise)),
                                               fw::FadeTo::create(0.5f, 255)),
                             fw::RemoveSelf::create()));
}

void PlayEffects::popIn(fw::Node* node) {
    node->setScale(0.1f);
    // The back-out ease overshoots scale 1 briefly before settling on it.
    node->runAction(fw::EaseBackOut::create(fw::ScaleTo::create(0.5f, 1.0f)));
}

// The node is only shrunk, not removed, so any removal is up to `then`.
void PlayEffects::popOut(fw::Node* node, std::function<void()> then) {
    node->runAction(fw::Sequence::create(fw::EaseBackIn::create(fw::ScaleTo::create(0.5f, 0.0f)),
                                         fw::CallFunc::create(std::move(then))));
}

fw::Sprite* PlayEffects::picture(const std::string& name) {
    // The frame cache is asked first, so one name works for both sheet frames and loose files.
    if (fw::SpriteFrameCache::getInstance()->findSpriteFrame(name))
        return fw::Sprite::createWithSpriteFrameName(name);
    return fw::Sprite::create(name);
}
