// Particles from a particle description (property-list file): an emitter that sends particles
// out at an emission rate, each living its life while it moves with a speed along an angle under
// gravity (or circles in radial mode), grows or shrinks from its start to its end size, and turns
// from its start to its end colour. Each particle is drawn with the texture or sprite frame.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "framework/base/Color.h"
#include "framework/base/RefPtr.h"
#include "framework/render/DrawContext.h"
#include "framework/resources/SpriteFrame.h"
#include "framework/resources/Texture2D.h"
#include "framework/scene/Node.h"

namespace fw {

class PropertyList;

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;
    // The most particles a description may ask for.
    static constexpr int kMaxParticles = 10000;
    enum class Mode { GRAVITY, RADIUS };
    // FREE: particles stay where they were emitted when the emitter moves; GROUPED: they move
    // with it.
    enum class PositionType { FREE, RELATIVE, GROUPED };

    // Numbers of the description: a value and how far each particle may stray from it.
    struct Varied {
        float value = 0, variance = 0;
    };
    struct Description {
        int maxParticles = 100;
        float duration = kDurationInfinity;
        float emissionRate = 10;
        Mode mode = Mode::GRAVITY;
        Varied life{1, 0}, angle{90, 0}, speed{100, 0};
        Varied startSize{10, 0}, endSize{10, 0}, startSpin, endSpin;
        Vec2 gravity;
        Varied radialAcceleration, tangentialAcceleration;
        Varied startRadius{100, 0}, endRadius{0, 0}, rotatePerSecond;
        Vec2 sourcePositionVariance;
        Color4F startColor, startColorVariance{0, 0, 0, 0}, endColor, endColorVariance{0, 0, 0, 0};
    };

    // A missing or unreadable file is warned about and gives nullptr.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int count);
    bool init() override;
    bool initWithFile(const std::string& plistFile);
    bool initWithDescription(const Description& description);
    ~ParticleSystem() override;

    Description& description() { return _description; }
    const Description& description() const { return _description; }
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture.get(); }
    // Draws each particle with this frame of a sheet (so that a batch of the sheet draws them).
    void setDisplayFrame(SpriteFrame* frame) override;
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    void setEmissionRate(float rate) { _description.emissionRate = rate; }
    float getEmissionRate() const { return _description.emissionRate; }
    void setDuration(float duration) { _description.duration = duration; }
    void setLife(float life) { _description.life.value = life; }
    void setSpeed(float speed) { _description.speed.value = speed; }
    void setAngle(float angle) { _description.angle.value = angle; }
    void setGravity(const Vec2& gravity) { _description.gravity = gravity; }
    void setStartSize(float size) { _description.startSize.value = size; }
    void setEndSize(float size) { _description.endSize.value = size; }
    void setStartColor(const Color4F& color) { _description.startColor = color; }
    void setEndColor(const Color4F& color) { _description.endColor = color; }
    void setTotalParticles(int count);
    int getTotalParticles() const { return _description.maxParticles; }

    void resetSystem();
    void stopSystem();
    bool isActive() const { return _active; }
    size_t getParticleCount() const { return _particles.size(); }

    void update(float dt) override;
    void draw(DrawContext& context, const AffineTransform& toWorld) override;

private:
    struct Particle {
        Vec2 position, start, direction;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0, rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
    };

    void readDescription(const PropertyList& plist);
    static int particleCountOf(const PropertyList& value, int fallback);
    float vary(const Varied& value);
    void emit();
    // Colour, size and spin at birth and their change over the particle's life.
    void setLooks(Particle& particle);
    void step(Particle& particle, float dt) const;
    Vec2 emitterOrigin() const;

    Description _description;
    PositionType _positionType = PositionType::FREE;
    RefPtr<Texture2D> _texture;
    Rect _textureRect;
    QuadUv _uv{};
    std::vector<Particle> _particles;
    float _emitCounter = 0;
    float _elapsed = 0;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
    std::minstd_rand _random;
};

}  // namespace fw
