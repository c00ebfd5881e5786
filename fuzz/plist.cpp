// Fuzzes the property-list readers: an arbitrary document as a sprite sheet (any of formats 0
// to 3 by its metadata) over a real picture, and as a particle description, run and drawn.
#include "FuzzSupport.h"
#include "framework/resources/PropertyList.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/ParticleSystem.h"
#include "framework/scene/Sprite.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

namespace {

void fuzzSheet() {
    auto* frames = fw::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("fuzzed.plist", "page.png");
    fw::PropertyList root;
    root.parse(fw::FileUtils::getInstance()->getStringFromFile("fuzzed.plist"));
    for (const auto& [name, entry] : root["frames"].entries()) {
        if (fw::SpriteFrame* frame = frames->findSpriteFrame(name)) {
            fw::Sprite* sprite = fw::Sprite::createWithSpriteFrame(frame);
            fuzz::draw(sprite);
        }
    }
    frames->removeSpriteFramesFromFile("fuzzed.plist");
}

void fuzzParticles() {
    fw::ParticleSystem* particles = fw::ParticleSystem::create("fuzzed.plist");
    if (particles == nullptr) return;
    for (int step = 0; step < 8; ++step)
        particles->update(0.125f);
    fuzz::draw(particles);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeFile("fuzzed.plist", fuzz::text(data, size));
    fuzzSheet();
    fuzzParticles();
    fuzz::endFrame();
    return 0;
}
