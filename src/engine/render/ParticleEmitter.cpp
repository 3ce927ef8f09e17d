/*
 * Simulates a bounded set of particles. Play resets the clock, seeds the generator and fires the
 * first burst; Update then feeds the frame time to Simulate, which moves and expires the particles
 * before it emits new ones through Emit. The component's enabled flag serves as the sleep switch:
 * Simulate clears it once nothing plays and no particle is left, and Wake sets it again.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(ParticleEmitter)

void ParticleEmitter::Reflect(FieldTable<ParticleEmitter>& t) {
    t.Field("duration", &ParticleEmitter::duration);
    t.Field("looping", &ParticleEmitter::looping);
    t.Field("playOnAwake", &ParticleEmitter::playOnAwake);
    t.Field("rateOverTime", &ParticleEmitter::rateOverTime);
    t.Field("burstCount", &ParticleEmitter::burstCount);
    t.Field("maxParticles", &ParticleEmitter::maxParticles);
    t.Field("lifetime", &ParticleEmitter::lifetime);
    t.Field("speed", &ParticleEmitter::speed);
    t.Field("size", &ParticleEmitter::size);
    t.Field("direction", &ParticleEmitter::direction);
    t.Field("spreadAngle", &ParticleEmitter::spreadAngle);
    t.Field("gravity", &ParticleEmitter::gravity);
    t.Field("startColor", &ParticleEmitter::startColor);
    t.Field("endColor", &ParticleEmitter::endColor);
    t.Field("shape", &ParticleEmitter::shape);
    t.Field("worldSpace", &ParticleEmitter::worldSpace);
}

void ParticleEmitter::Awake() {
    if (playOnAwake)
        Play();
    else
        SetEnabled(false);  // nothing to simulate until played
}

void ParticleEmitter::Update() {
    Engine* e = Engine::Current();
    Simulate(e ? e->time().deltaTime : 0.0f);
}

void ParticleEmitter::Wake() {
    SetEnabled(true);
}

uint32_t ParticleEmitter::Next() {
    // xorshift32: small, fast and the same on every machine.
    uint32_t x = m_state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Zero maps to itself under these shifts, so the state must never be zero.
    m_state = x ? x : 0x9E3779B9u;
    return m_state;
}

float ParticleEmitter::Uniform(float lo, float hi) {
    // An empty, reversed or NaN range gives `lo` and draws no number.
    if (!(hi > lo)) return lo;
    // The top 24 bits fit a float exactly, so the fraction stays below 1: 8388608 / 16777216 is
    // 0.5, which turns the range 1 to 2 into 1.5.
    return lo + (hi - lo) * (static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24));
}

void ParticleEmitter::Play() {
    uint32_t s = seed;
    if (s == 0) {
        Engine* e = Engine::Current();
        s = e ? static_cast<uint32_t>(e->random().Range(1, 0x7FFFFFFF)) : 1u;
    }
    m_state = s ? s : 1u;
    m_playing = true;
    m_emission = true;
    m_time = 0;
    m_emitCarry = 0;
    Emit(burstCount);
    Wake();
}

void ParticleEmitter::Stop(bool clear) {
    m_playing = false;
    if (clear) m_particles.clear();
}

void ParticleEmitter::SetEmission(bool on) {
    m_emission = on;
    if (on && m_playing) Wake();
}

void ParticleEmitter::Emit(int count) {
    if (count <= 0) return;
    Wake();
    Quat rot = worldSpace ? transform()->rotation() : Quat(1, 0, 0, 0);
    Vec3 origin = worldSpace ? transform()->position() : Vec3(0);
    Vec3 dir = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vec3(0, 1, 0);
    // Any axis not parallel to the direction, to tilt around.
    Vec3 side = std::fabs(dir.y) < 0.99f ? glm::normalize(glm::cross(dir, Vec3(0, 1, 0))) : Vec3(1, 0, 0);
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i) {
        // Tilts away from `dir` first and then turns around it, which keeps each direction inside
        // a cone of spreadAngle degrees.
        float tilt = Uniform(0, std::max(0.0f, spreadAngle)) * kDeg2Rad;
        float turn = Uniform(0, 360) * kDeg2Rad;
        Vec3 d = glm::angleAxis(turn, dir) * (glm::angleAxis(tilt, side) * dir);
        Particle p;
        p.position = origin;
        p.velocity = rot * d * Uniform(speed.x, speed.y);
        // ColorAt divides by the lifetime, so it must stay above zero.
        p.lifetime = std::max(0.001f, Uniform(lifetime.x, lifetime.y));
        p.size = Uniform(size.x, size.y);
        m_particles.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (!(dt > 0)) return;
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (m_playing) {
        m_time += dt;
        if (m_emission) {
            // The fraction carries over, or a low rate would never emit: at 10 per second and
            // steps of 0.016 s the carry gains 0.16, so the seventh step reaches 1.12, emits one
            // and keeps 0.12.
            m_emitCarry += std::max(0.0f, rateOverTime) * dt;
            int n = static_cast<int>(m_emitCarry);
            m_emitCarry -= static_cast<float>(n);
            Emit(n);
        }
        if (duration > 0 && m_time >= duration) {
            if (looping) {
                // Keeps the overshoot, so 1.05 s of a 1 s cycle restarts at 0.05; a step spanning
                // several cycles still gives one burst.
                m_time = std::fmod(m_time, duration);
                if (m_emission) Emit(burstCount);
            } else {
                m_playing = false;
            }
        }
    }
    if (!IsAlive()) SetEnabled(false);
}

}  // namespace sakanova::engine
