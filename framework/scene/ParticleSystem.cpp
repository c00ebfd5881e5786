// Particles from a particle description.
#include "framework/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/base/Clock.h"
#include "framework/base/Log.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/PropertyList.h"
#include "framework/resources/TextureCache.h"

namespace fw {
namespace {

// Turns a property list into a Description and runs a pool of particles from it. Loading or
// re-describing ends in resetSystem, so emission starts over with an empty pool. Each update then
// births particles through emit, which fixes their random values and their rates of change per
// second, moves them with step, and erases the expired ones. The draw method only reads the pool,
// so what it shows is the state left by the last update. Positions are stored relative to each
// particle's birth point, which lets draw decide whether particles follow the emitter.
constexpr float kRadians = std::numbers::pi_v<float> / 180;

ParticleSystem::Varied variedOf(const PropertyList& plist, const char* key, const char* varianceKey,
                                ParticleSystem::Varied fallback) {
    return {static_cast<float>(plist[key].asDouble(fallback.value)),
            static_cast<float>(plist[varianceKey].asDouble(fallback.variance))};
}

// The channel names are appended to the prefix, so "startColor" reads "startColorRed",
// "startColorGreen" and so on, each with its own fallback.
Color4F colorOf(const PropertyList& plist, const std::string& prefix, Color4F fallback) {
    return {static_cast<float>(plist[prefix + "Red"].asDouble(fallback.r)),
            static_cast<float>(plist[prefix + "Green"].asDouble(fallback.g)),
            static_cast<float>(plist[prefix + "Blue"].asDouble(fallback.b)),
            static_cast<float>(plist[prefix + "Alpha"].asDouble(fallback.a))};
}

// Clamping comes first because step adds to colours without limiting them, and a float outside the
// byte's range must not reach the cast. Adding 0.5 rounds to nearest: 0.5 gives 128, and 1.0 gives
// 255.5, cut to 255.
uint8_t channel(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

// Only an unusable description gives nullptr here; a texture that fails to load still yields a
// system.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = fw::create<ParticleSystem>();
    if (system != nullptr && !system->initWithFile(plistFile)) return nullptr;
    return system;
}

// Only the pool limit changes. With the default rate of 10 per second and life of 1 second, about
// 10 particles are alive even for a count of 200, until the rate or life is raised.
ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    auto* system = fw::create<ParticleSystem>();
    system->setTotalParticles(count);
    return system;
}

bool ParticleSystem::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Seeding from the clock lets systems with the same description scatter their particles
    // differently.
    _random.seed(static_cast<unsigned>(Clock::nowMicros()));
    scheduleUpdate();
    return true;
}

ParticleSystem::~ParticleSystem() = default;

// A failed parse returns before anything is changed, so the system keeps its previous description
// and particles.
bool ParticleSystem::initWithFile(const std::string& plistFile) {
    PropertyList plist;
    if (!plist.parse(FileUtils::getInstance()->getStringFromFile(plistFile)) || !plist.isDict()) {
        Log::warning("particles", "missing or unreadable particle file \"" + plistFile + "\"");
        return false;
    }
    readDescription(plist);
    const std::string textureName = plist["textureFileName"].asString();
    if (!textureName.empty()) {
        const size_t slash = plistFile.rfind('/');
        // The picture is looked for beside the description first: "fx/fire.plist" naming
        // "fire.png" tries "fx/fire.png". If that does not exist, the name is used as written.
        const std::string besidePlist =
            slash == std::string::npos ? textureName : plistFile.substr(0, slash + 1) + textureName;
        auto* cache = TextureCache::getInstance();
        Texture2D* texture = FileUtils::getInstance()->isFileExist(besidePlist)
                                 ? cache->addImage(besidePlist)
                                 : cache->addImage(textureName);
        if (texture != nullptr) setTexture(texture);
    }
    return true;
}

// The pool is allocated whole, so a count beyond kMaxParticles is clamped (with a warning).
int ParticleSystem::particleCountOf(const PropertyList& value, int fallback) {
    // Read as a double so that a number too large for int is compared with the limit before it is
    // cast.
    const double count = value.asDouble(fallback);
    if (count < 0) return 0;
    if (count <= kMaxParticles) return static_cast<int>(count);
    Log::warning("particles", "maxParticles " + value.asString() + " is beyond " +
                                  std::to_string(kMaxParticles) + "; clamped");
    return kMaxParticles;
}

// Starts from a fresh Description, so a key absent from the list falls back to the struct's
// default and not to what the system held before.
void ParticleSystem::readDescription(const PropertyList& p) {
    Description d;
    d.maxParticles = particleCountOf(p["maxParticles"], d.maxParticles);
    d.duration = static_cast<float>(p["duration"].asDouble(d.duration));
    d.mode = p["emitterType"].asInt(0) == 1 ? Mode::RADIUS : Mode::GRAVITY;
    d.life = variedOf(p, "particleLifespan", "particleLifespanVariance", d.life);
    d.angle = variedOf(p, "angle", "angleVariance", d.angle);
    d.speed = variedOf(p, "speed", "speedVariance", d.speed);
    d.startSize = variedOf(p, "startParticleSize", "startParticleSizeVariance", d.startSize);
    d.endSize = variedOf(p, "finishParticleSize", "finishParticleSizeVariance", d.endSize);
    d.startSpin = variedOf(p, "rotationStart", "rotationStartVariance", d.startSpin);
    d.endSpin = variedOf(p, "rotationEnd", "rotationEndVariance", d.endSpin);
    d.gravity = Vec2(static_cast<float>(p["gravityx"].asDouble()),
                     static_cast<float>(p["gravityy"].asDouble()));
    d.radialAcceleration = variedOf(p, "radialAcceleration", "radialAccelVariance", {});
    d.tangentialAcceleration = variedOf(p, "tangentialAcceleration", "tangentialAccelVariance", {});
    // A radial particle starts at maxRadius and ends at minRadius, so with the defaults it travels
    // inwards from 100 to 0.
    d.startRadius = variedOf(p, "maxRadius", "maxRadiusVariance", d.startRadius);
    d.endRadius = variedOf(p, "minRadius", "minRadiusVariance", d.endRadius);
    d.rotatePerSecond = variedOf(p, "rotatePerSecond", "rotatePerSecondVariance", {});
    d.sourcePositionVariance = Vec2(static_cast<float>(p["sourcePositionVariancex"].asDouble()),
                                    static_cast<float>(p["sourcePositionVariancey"].asDouble()));
    d.startColor = colorOf(p, "startColor", d.startColor);
    d.startColorVariance = colorOf(p, "startColorVariance", d.startColorVariance);
    d.endColor = colorOf(p, "finishColor", d.endColor);
    d.endColorVariance = colorOf(p, "finishColorVariance", d.endColorVariance);
    // The description gives no rate: as many particles are born as die, the pool stays full.
    d.emissionRate = d.life.value > 0 ? d.maxParticles / d.life.value : 0;
    // Values other than 1 and 2, and a missing key, mean FREE.
    const int positionType = p["positionType"].asInt(0);
    _positionType = positionType == 2   ? PositionType::GROUPED
                    : positionType == 1 ? PositionType::RELATIVE
                                        : PositionType::FREE;
    initWithDescription(d);
}

// Takes the description as given, emission rate included; only readDescription derives the rate
// from count and life. Texture and position type are left alone.
bool ParticleSystem::initWithDescription(const Description& description) {
    _description = description;
    resetSystem();
    return true;
}

// Selects the whole texture, replacing any frame set earlier. This is why ParticleBatchNode calls
// it only when the texture differs. With nullptr the old rectangle and coordinates stay, and draw
// passes kNoTexture.
void ParticleSystem::setTexture(Texture2D* texture) {
    markDirty();
    _texture = texture;
    if (texture == nullptr) return;
    _textureRect = Rect(Vec2(), texture->getContentSize());
    _uv = DrawContext::uvForRect(_textureRect, texture->getPixelsWide(), texture->getPixelsHigh(),
                                 false);
}

void ParticleSystem::setDisplayFrame(SpriteFrame* frame) {
    if (frame == nullptr) return;
    markDirty();
    _texture = frame->getTexture();
    _textureRect = frame->getRect();
    _uv = DrawContext::uvForRect(_textureRect, _texture->getPixelsWide(), _texture->getPixelsHigh(),
                                 frame->isRotated());
}

// Lowering the count drops particles from the end of the pool, which are the youngest, since emit
// appends and erasing keeps the order. The emission rate is not adjusted.
void ParticleSystem::setTotalParticles(int count) {
    _description.maxParticles = std::max(0, count);
    markDirty();
    if (_particles.size() > static_cast<size_t>(_description.maxParticles)) {
        _particles.resize(static_cast<size_t>(_description.maxParticles));
    }
}

// Discards living particles at once, unlike stopSystem, and is what makes a stopped system emit
// again.
void ParticleSystem::resetSystem() {
    markDirty();
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

// Ends emission only; particles already born are still stepped and drawn until their life runs
// out.
void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _description.duration;
    _emitCounter = 0;
}

// Spreads evenly around the value: 90 with variance 10 gives 80 to 100.
float ParticleSystem::vary(const Varied& value) {
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    return value.value + value.variance * spread(_random);
}

Vec2 ParticleSystem::emitterOrigin() const {
    // Free particles are kept in the parent's space, so that moving the emitter leaves them be.
    return _positionType == PositionType::FREE ? getPosition() : Vec2();
}

void ParticleSystem::emit() {
    const Description& d = _description;
    Particle p;
    p.timeToLive = std::max(0.0f, vary(d.life));
    // No particle is born without a positive life, because the changes per second below divide by
    // it. The caller still counts the attempt, so its loop goes on to finish.
    if (p.timeToLive <= 0) return;
    p.start = emitterOrigin();
    // An offset from p.start, not a place in the parent. In RADIUS mode the first step replaces it
    // with a point on the circle.
    p.position = Vec2(vary({0, d.sourcePositionVariance.x}), vary({0, d.sourcePositionVariance.y}));
    setLooks(p);
    const float angle = vary(d.angle) * kRadians;
    if (d.mode == Mode::GRAVITY) {
        p.direction = Vec2(std::cos(angle), std::sin(angle)) * vary(d.speed);
        p.radialAcceleration = vary(d.radialAcceleration);
        p.tangentialAcceleration = vary(d.tangentialAcceleration);
    } else {
        p.radius = vary(d.startRadius);
        // Change per second: from radius 100 to 0 over 2 seconds is -50.
        p.deltaRadius = (vary(d.endRadius) - p.radius) / p.timeToLive;
        p.angle = angle;
        // Holds radians per second despite the field's name, matching p.angle, to which step adds
        // it.
        p.degreesPerSecond = vary(d.rotatePerSecond) * kRadians;
    }
    _particles.push_back(p);
}

// Needs p.timeToLive set and positive, so emit calls it only after its life check. Each colour
// channel strays on its own, and both ends are clamped, which keeps the path between them within 0
// to 1.
void ParticleSystem::setLooks(Particle& p) {
    const Description& d = _description;
    auto variedColor = [this](Color4F base, Color4F variance) {
        return Color4F{std::clamp(vary({base.r, variance.r}), 0.0f, 1.0f),
                       std::clamp(vary({base.g, variance.g}), 0.0f, 1.0f),
                       std::clamp(vary({base.b, variance.b}), 0.0f, 1.0f),
                       std::clamp(vary({base.a, variance.a}), 0.0f, 1.0f)};
    };
    p.color = variedColor(d.startColor, d.startColorVariance);
    const Color4F end = variedColor(d.endColor, d.endColorVariance);
    const float life = p.timeToLive;
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life,
                    (end.b - p.color.b) / life, (end.a - p.color.a) / life};
    p.size = std::max(0.0f, vary(d.startSize));
    p.deltaSize = (std::max(0.0f, vary(d.endSize)) - p.size) / life;
    p.rotation = vary(d.startSpin);
    p.deltaRotation = (vary(d.endSpin) - p.rotation) / life;
}

void ParticleSystem::step(Particle& p, float dt) const {
    if (_description.mode == Mode::GRAVITY) {
        const float length = p.position.length();
        // A particle exactly at its birth point has no outward direction; the zero vector avoids
        // dividing by zero and leaves only gravity acting.
        const Vec2 radial = length > 0 ? p.position / length : Vec2();
        // The radial direction turned a quarter: (1, 0) becomes (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration = radial * p.radialAcceleration +
                                  tangential * p.tangentialAcceleration + _description.gravity;
        // Velocity changes before position, so this step's acceleration already affects this
        // step's movement.
        p.direction += acceleration * dt;
        p.position += p.direction * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Recomputed from angle and radius each time, so nothing accumulates in position itself.
        p.position = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
               p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    p.timeToLive -= dt;
}

void ParticleSystem::update(float dt) {
    if (_active && _description.emissionRate > 0) {
        // Despite its name this is the interval between births: 10 per second gives 0.1 seconds. A
        // dt of 0.25 then emits two particles and carries 0.05 over.
        const float rate = 1.0f / _description.emissionRate;
        _emitCounter += dt;
        while (_emitCounter > rate &&
               _particles.size() < static_cast<size_t>(_description.maxParticles)) {
            emit();
            _emitCounter -= rate;
        }
        // A full pool drops the backlog; otherwise the time saved up would burst out as soon as
        // places came free.
        if (_particles.size() >= static_cast<size_t>(_description.maxParticles)) _emitCounter = 0;
        _elapsed += dt;
        // A negative duration never stops by itself. Zero stops at the end of the first emitting
        // update, after its births.
        if (_description.duration >= 0 && _elapsed >= _description.duration) stopSystem();
    }
    // Living particles move every step; an idle emitter with none left changes nothing.
    if (!_particles.empty() || _active) markDirty();
    for (Particle& particle : _particles)
        step(particle, dt);
    // Runs after stepping, so draw does not meet a particle whose life ended in this update.
    std::erase_if(_particles, [](const Particle& p) { return p.timeToLive <= 0; });
    if (!_active && _particles.empty() && _autoRemoveOnFinish) {
        // Removed from inside its own update: it lives on until the end of the frame.
        retain();
        autorelease();
        unscheduleUpdate();
        removeFromParent();
    }
}

void ParticleSystem::draw(DrawContext& context, const AffineTransform& toWorld) {
    const TextureHandle texture = _texture ? _texture->getHandle() : kNoTexture;
    // For FREE particles, an emitter that moved from x 10 to x 30 gives an offset of -20,
    // cancelling the move contained in toWorld. For the other types both origins are zero.
    const Vec2 here = emitterOrigin();
    for (const Particle& p : _particles) {
        // Free particles keep their place in the parent's space however the emitter moved.
        const Vec2 centre = p.position + (p.start - here);
        const float half = p.size / 2;
        const AffineTransform spin = AffineTransform::translation(centre.x, centre.y)
                                         .after(AffineTransform::rotationClockwise(p.rotation));
        // The node's opacity scales only alpha: 128 at opacity 128 gives 64.
        const Color4B color{channel(p.color.r), channel(p.color.g), channel(p.color.b),
                            static_cast<uint8_t>(channel(p.color.a) * getDisplayedOpacity() / 255)};
        context.drawQuad(texture, Rect(-half, -half, p.size, p.size), _uv, toWorld.after(spin),
                         color);
    }
}

}  // namespace fw
