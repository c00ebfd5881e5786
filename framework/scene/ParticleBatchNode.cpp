// Particle systems that draw from one texture in one batch.
#include "framework/scene/ParticleBatchNode.h"

#include "framework/resources/TextureCache.h"
#include "framework/scene/ParticleSystem.h"

namespace fw {

ParticleBatchNode* ParticleBatchNode::create(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    return texture != nullptr ? createWithTexture(texture) : nullptr;
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture) {
    return texture != nullptr ? fw::create<ParticleBatchNode>(texture) : nullptr;
}

bool ParticleBatchNode::init(Texture2D* texture) {
    _texture = texture;
    return true;
}

void ParticleBatchNode::addChild(ParticleSystem* system) {
    addChild(system, system != nullptr ? system->getLocalZOrder() : 0);
}

void ParticleBatchNode::addChild(ParticleSystem* system, int localZOrder) {
    if (system == nullptr) return;
    // Consecutive draws of one texture go to the renderer as one batch.
    if (system->getTexture() != _texture.get()) system->setTexture(_texture.get());
    Node::addChild(system, localZOrder);
}

void ParticleBatchNode::addChild(ParticleSystem* system, int localZOrder, int tag) {
    if (system != nullptr) system->setTag(tag);
    addChild(system, localZOrder);
}

}  // namespace fw
