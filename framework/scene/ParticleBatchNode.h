// Particle systems that draw from one texture (a sheet) in one batch: every system added takes
// the batch's texture unless it already draws a frame of it.
#pragma once

#include <string>

#include "framework/base/RefPtr.h"
#include "framework/resources/Texture2D.h"
#include "framework/scene/Node.h"

namespace fw {

class ParticleSystem;

class ParticleBatchNode : public Node {
public:
    // nullptr (warned) when the picture is missing.
    static ParticleBatchNode* create(const std::string& imageFile);
    static ParticleBatchNode* createWithTexture(Texture2D* texture);
    bool init(Texture2D* texture);

    Texture2D* getTexture() const { return _texture.get(); }
    void addChild(ParticleSystem* system);
    void addChild(ParticleSystem* system, int localZOrder);
    void addChild(ParticleSystem* system, int localZOrder, int tag);

private:
    RefPtr<Texture2D> _texture;
};

}  // namespace fw
