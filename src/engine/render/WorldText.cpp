/*
 * Ages a rising, fading text frame by frame and derives its offset and opacity from the age; the
 * component disables itself when the age reaches the lifetime, and Restart wakes it.
 */
#include "engine/render/WorldText.h"

#include "engine/Engine.h"
#include "engine/scene/Reflect.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(WorldText)

void WorldText::Reflect(FieldTable<WorldText>& t) {
    t.Field("text", &WorldText::text);
    t.Field("color", &WorldText::color);
    t.Field("fontSize", &WorldText::fontSize);
    t.Field("offset", &WorldText::offset);
    t.Field("lifetime", &WorldText::lifetime);
    t.Field("rise", &WorldText::rise);
    t.Field("visible", &WorldText::visible);
}

void WorldText::Awake() {
    if (lifetime <= 0) SetEnabled(false);  // a still text needs no frames
}

void WorldText::Restart() {
    m_age = 0;
    if (lifetime > 0) SetEnabled(true);
}

void WorldText::Update() {
    Engine* e = Engine::Current();
    m_age += e ? e->time().deltaTime : 0.0f;
    if (lifetime <= 0 || m_age >= lifetime) {
        m_age = std::max(m_age, lifetime);
        SetEnabled(false);
    }
}

Vec3 WorldText::CurrentOffset() const {
    if (lifetime <= 0) return offset;
    // With a lifetime of 2, a rise of 0.5 and an age of 0.5, the text is a quarter through: 0.125
    // up and at 0.75 of its alpha.
    return offset + Vec3(0, rise * Clamp01(m_age / lifetime), 0);
}

float WorldText::CurrentAlpha() const {
    if (lifetime <= 0) return color.a;
    return color.a * (1.0f - Clamp01(m_age / lifetime));
}

}  // namespace sakanova::engine
