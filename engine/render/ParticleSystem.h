#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace scrapline {

/// Emits and draws particles, in its object's own units; see docs/templates.md. Costs nothing while it has none.
class ParticleSystem : public Renderer {
public:
    void describe(Description& description) override;
    void draw(Painter& painter) override;
    bool mayShowIn(Rect) const override { return !_particles.empty(); }
    void OnEnable() override;
    void OnDisable() override;

    /// Starts its emission from the beginning, and that of the systems below it.
    void play();
    /// Ends the emission, also below it; live particles play out.
    void stop();
    /// Emitting, or particles are still alive.
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    int particleCount() const;

private:
    /// Where it is and how it looks follow from its seed and its age, so only drawing has to work them out.
    struct Particle {
        double birth;
        float lifetime;
        std::uint64_t seed;
        /// From the emitter's space at its birth to the space in which it flies.
        Affine emitter;
    };

    bool advance(float seconds) override;
    void start();
    void advanceEmission(float seconds);
    void emit(int count);
    bool isAlive(const Particle& particle) const { return _clock < particle.birth + particle.lifetime; }
    void drawParticle(Painter& painter, const Affine& toWorld, const Particle& particle) const;

    const Sprite* _sprite = nullptr;
    std::vector<const Sprite*> _sprites;
    bool _playAutomatically = false, _loop = false, _faceMotion = false, _worldSpace = false;
    float _delay = 0, _duration = 1, _rate = 0;
    int _burst = 0, _maxParticles = 200;
    float _radius = 0, _direction = 90, _spread = 360, _stretch = 1, _drag = 0;
    Vec2 _area{0}, _gravity{0};
    /// Ranges.
    Vec2 _lifetime{1}, _speed{1}, _size{1}, _rotation{0}, _spin{0};
    std::vector<Color> _colors;
    /// Below zero alpha: none.
    Color _endColor{1, 1, 1, -1};
    Curve _sizeOverLife{std::vector<Curve::Key>{{0, 1}}};
    Curve _alphaOverLife{std::vector<Curve::Key>{{0.6f, 1}, {1, 0}}};

    std::vector<Particle> _particles;
    double _clock = 0, _lastDeath = 0;
    bool _emitting = false, _burstDue = false;
    /// Seconds into the emission, below zero during the delay; and the part of a particle that the rate still owes.
    float _emissionTime = 0, _owed = 0;
};

} // namespace scrapline
