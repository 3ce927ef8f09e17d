/*
 * Answers a component's questions about its owner and switches it on and off, telling the scene
 * before running OnEnable or OnDisable.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace sakanova::engine {

Transform* Component::transform() const {
    return m_gameObject ? m_gameObject->transform() : nullptr;
}
Scene* Component::scene() const {
    return m_gameObject ? m_gameObject->scene() : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && !m_destroyed && m_gameObject && m_gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool e) {
    if (m_enabled == e) return;
    m_enabled = e;
    // On an inactive object only the flag changes; no hook runs.
    if (!m_gameObject || m_destroyed || !m_gameObject->activeInHierarchy()) return;
    // m_enabledCalled keeps the hooks paired, and is set before OnEnable so that a nested call
    // sees the new state.
    if (e && !m_enabledCalled) {
        m_enabledCalled = true;
        m_gameObject->scene()->BecameActive(this);
        OnEnable();
    } else if (!e && m_enabledCalled) {
        m_enabledCalled = false;
        m_gameObject->scene()->BecameInactive(this);
        OnDisable();
    }
}

}  // namespace sakanova::engine
