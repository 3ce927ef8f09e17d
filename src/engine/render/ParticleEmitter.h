#pragma once
// A particle system as data: what it emits and the particles alive now. The simulation is
// deterministic (its own seeded generator, stepped by frame time); the desktop draws each
// particle as a small shape. It costs nothing per frame once it has stopped and emptied.
#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Range.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Component.h"

namespace sakanova::engine {

template <class T>
class FieldTable;

struct Particle {
    Vec3 position{0};  // world space, or the emitter's local space when not worldSpace
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    Vec4 ColorAt(const Vec4& start, const Vec4& end) const {
        return glm::mix(start, end, Clamp01(age / lifetime));
    }
};

class ParticleEmitter : public Component {
    SAKANOVA_COMPONENT(ParticleEmitter)
  public:
    float duration = 1;        // seconds of one cycle of emission
    bool looping = false;      // start a new cycle when one ends
    bool playOnAwake = false;  // start playing when the object first wakes
    float rateOverTime = 10;   // particles per second while emitting
    int burstCount = 0;        // particles emitted at once at the start of every cycle
    int maxParticles = 200;
    Range lifetime{0.5f, 1.0f};
    Range speed{1, 2};
    Range size{0.05f, 0.1f};
    Vec3 direction{0, 1, 0};  // in the emitter's local space
    float spreadAngle = 30;   // degrees around `direction`
    Vec3 gravity{0, -9.8f, 0};
    Vec4 startColor{1, 1, 1, 1};
    Vec4 endColor{1, 1, 1, 0};
    engine::Shape shape = engine::Shape::Sphere;  // how the desktop draws a particle
    bool worldSpace = true;
    uint32_t seed = 0;  // 0: drawn from the engine's random source at each Play

    static void Reflect(FieldTable<ParticleEmitter>& t);

    // Starts a cycle from the beginning (emission on).
    void Play();
    // Stops emitting; particles already out live on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    // Switches emission on or off without stopping playback (a fire that is banked).
    void SetEmission(bool on);
    bool emissionEnabled() const { return m_emission; }
    void Emit(int count);

    bool isPlaying() const { return m_playing; }
    // Playing or with particles still out.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    const std::vector<Particle>& particles() const { return m_particles; }
    float playTime() const { return m_time; }

    // Advances the system by `dt` seconds.
    void Simulate(float dt);

    void Awake() override;
    void Update() override;

  private:
    uint32_t Next();
    float Uniform(float lo, float hi);
    void Wake();

    std::vector<Particle> m_particles;
    bool m_playing = false;
    bool m_emission = true;
    float m_time = 0;
    float m_emitCarry = 0;
    uint32_t m_state = 1;
};

}  // namespace sakanova::engine
