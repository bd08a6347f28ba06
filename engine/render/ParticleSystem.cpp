/*
 * Emits particles over time and draws each from its age and a random seed. `start` begins
 * emission, `advance` moves the clock and adds births, and `draw` works out every living particle
 * afresh, so no position is stored or stepped. A particle keeps only its birth, lifetime, seed and
 * the emitter's transform.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/Painter.h"

#include <algorithm>

namespace scrapline {
namespace {

// Visits the object's own systems before those of its children, at any depth.
template <class Action>
void forEachSystem(SceneObject& object, Action action) {
    for (const auto& component : object.components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()))
            action(*system);
    for (const auto& child : object.children())
        forEachSystem(*child, action);
}

float within(Vec2 range, RandomSource& chance) {
    return lerp(range.x, range.y, chance.range(0.0f, 1.0f));
}

template <class T>
T oneOf(const std::vector<T>& list, T otherwise, RandomSource& chance) {
    // An empty list takes no number from `chance`.
    return list.empty() ? otherwise : list[chance.range(0, static_cast<int>(list.size()))];
}

struct Flight {
    Vec2 offset, velocity;
};

Flight flightAfter(float seconds, Vec2 velocity, Vec2 gravity, float drag) {
    constexpr float negligibleDrag = 0.01f;
    if (drag < negligibleDrag)
        return {velocity * seconds + gravity * (seconds * seconds / 2), velocity + gravity * seconds};
    const Vec2 terminal = gravity / drag;
    const float remaining = std::exp(-drag * seconds);
    return {terminal * seconds + (velocity - terminal) * ((1 - remaining) / drag),
            terminal + (velocity - terminal) * remaining};
}

float degreesOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) / radiansPerDegree;
}

} // namespace

void ParticleSystem::describe(Description& description) {
    Renderer::describe(description);
    description.field("sprite", _sprite);
    description.field("sprites", _sprites);
    description.field("playAutomatically", _playAutomatically);
    description.field("delay", _delay);
    description.field("duration", _duration);
    description.field("loop", _loop);
    description.field("burst", _burst);
    description.field("rate", _rate);
    description.field("maxParticles", _maxParticles);
    description.field("radius", _radius);
    description.field("area", _area);
    description.field("direction", _direction);
    description.field("spread", _spread);
    description.field("lifetime", _lifetime);
    description.field("speed", _speed);
    description.field("size", _size);
    description.field("rotation", _rotation);
    description.field("spin", _spin);
    description.field("faceMotion", _faceMotion);
    description.field("stretch", _stretch);
    description.field("gravity", _gravity);
    description.field("drag", _drag);
    description.field("colors", _colors);
    description.field("endColor", _endColor);
    description.field("sizeOverLife", _sizeOverLife);
    description.field("alphaOverLife", _alphaOverLife);
    description.field("worldSpace", _worldSpace);
    description.method("play", [this] { play(); });
    description.method("stop", [this] { stop(); });
}

void ParticleSystem::OnEnable() {
    if (_playAutomatically)
        start();
}

void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
    // With the particles gone, no later death is left to wait for.
    _lastDeath = _clock;
}

void ParticleSystem::play() {
    forEachSystem(*object(), [](ParticleSystem& system) { system.start(); });
}

// Ends emission only; living particles finish their flight.
void ParticleSystem::stop() {
    forEachSystem(*object(), [](ParticleSystem& system) { system._emitting = false; });
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(std::ranges::count_if(_particles, [this](const Particle& p) { return isAlive(p); }));
}

// Starting again restarts the emission but keeps the particles in the air.
void ParticleSystem::start() {
    if (!enabled() || !object()->activeInScene())
        return;
    _emitting = _burstDue = true;
    // Time below zero is the delay still to wait.
    _emissionTime = -_delay;
    _owed = 0;
    startAdvancing();
}

bool ParticleSystem::advance(float seconds) {
    _clock += seconds;
    // Cleared before emission, so that particles born in this step are kept.
    if (_clock >= _lastDeath)
        _particles.clear();
    if (_emitting)
        advanceEmission(seconds);
    return isPlaying();
}

void ParticleSystem::advanceEmission(float seconds) {
    // Leaves out the part of the step that falls within the delay: from -0.1, a step of 0.3 at a
    // rate of 10 owes 2 particles, not 3.
    const float before = std::max(_emissionTime, 0.0f);
    _emissionTime += seconds;
    if (_emissionTime < 0)
        return;

    _owed += _rate * ((_loop ? _emissionTime : std::min(_emissionTime, _duration)) - before);
    // The fraction is carried over, so a low rate still emits: of 2.7 owed, 2 are born and 0.7
    // waits.
    const int steady = static_cast<int>(_owed);
    _owed -= static_cast<float>(steady);
    emit(steady + (std::exchange(_burstDue, false) ? _burst : 0));

    // A loop makes the burst due again and goes on from the overshoot. With a duration of 1, a
    // step from 0.9 to 1.2 has already paid for all 0.3, and the next one begins at 0.2.
    if (_emissionTime >= _duration) {
        _emitting = _burstDue = _loop;
        _emissionTime = _duration > 0 ? std::fmod(_emissionTime, _duration) : 0;
    }
}

void ParticleSystem::emit(int count) {
    if (count <= 0)
        return;
    // The dead must go first, or they would take up room under `_maxParticles`.
    std::erase_if(_particles, [this](const Particle& particle) { return !isAlive(particle); });
    // In world space the particle keeps the emitter's transform at birth, relative to the stage;
    // otherwise it is the identity and the particle moves with the object.
    const Affine emitter = _worldSpace ? stage().inverse() * object()->worldMatrix() : Affine();
    RandomSource& chance = Random::cosmetic();
    for (; count > 0 && std::ssize(_particles) < _maxParticles; --count) {
        const float lifetime = within(_lifetime, chance);
        _particles.push_back({_clock, lifetime, chance.next(), emitter});
        _lastDeath = std::max(_lastDeath, _clock + lifetime);
    }
}

void ParticleSystem::draw(Painter& painter) {
    if (_particles.empty())
        return;
    // Must match the choice made in `emit`, as it completes the transform stored there.
    const Affine toWorld = _worldSpace ? stage() : object()->worldMatrix();
    for (const Particle& particle : _particles)
        if (isAlive(particle))
            drawParticle(painter, toWorld, particle);
}

void ParticleSystem::drawParticle(Painter& painter, const Affine& toWorld, const Particle& particle) const {
    // The same seed gives the same numbers in each frame. The order of the draws below is
    // therefore part of a particle's look, and none may depend on its age, or it would jump about
    // in flight.
    RandomSource chance(particle.seed);
    const float age = static_cast<float>(_clock - particle.birth);
    const float life = age / particle.lifetime;
    // The mean scale of the emitter: 2 by 2 has a determinant of 4 and gives 2.
    const float scale = std::sqrt(std::abs(particle.emitter.determinant()));

    // The root spreads the starts evenly over the disc; without it they would crowd towards the
    // centre.
    const float reach = _radius * std::sqrt(chance.range(0.0f, 1.0f));
    Vec2 start = rotated({reach, 0}, chance.range(0.0f, 360.0f));
    start.x += _area.x * chance.range(-0.5f, 0.5f);
    start.y += _area.y * chance.range(-0.5f, 0.5f);
    const float heading = _direction + _spread * chance.range(-0.5f, 0.5f);
    // Speed turns and scales with the emitter, while gravity is only scaled and keeps its
    // direction.
    const Vec2 velocity = particle.emitter.vector(rotated({within(_speed, chance), 0}, heading));
    const Flight flight = flightAfter(age, velocity, _gravity * scale, _drag);

    float degrees = within(_rotation, chance);
    degrees += within(_spin, chance) * age;
    if (_faceMotion)
        degrees += degreesOf(flight.velocity);

    const Sprite* sprite = oneOf(_sprites, _sprite, chance);
    const float width = within(_size, chance) * _sizeOverLife.evaluate(life) * scale;
    // The height follows from the width before stretching, so `_stretch` changes the sprite's
    // proportions: a width of 1 and a sprite of 64 by 32 give 0.5 at any stretch.
    const Vec2 size(width * _stretch, sprite ? width * sprite->pixels.height / sprite->pixels.width : width);
    const Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);

    Color tint = oneOf(_colors, Color(), chance) * color();
    // A negative alpha means that there is no end colour. Otherwise the renderer's alpha is
    // applied to it too, so that a faded system stays faded.
    if (_endColor.a >= 0)
        tint = lerp(tint, _endColor.withAlpha(_endColor.a * color().a), life);
    tint.a *= _alphaOverLife.evaluate(life);

    // The offset is added after the emitter's transform, because the velocity has already been
    // through it.
    const Affine place = Affine::from(particle.emitter.point(start) + flight.offset, degrees, size);
    // The unit square is shifted by the pivot, so the particle turns and grows about that point.
    painter.quad(toWorld * place, {-pivot.x, -pivot.y, 1, 1}, sprite, tint, paint());
}

} // namespace scrapline
