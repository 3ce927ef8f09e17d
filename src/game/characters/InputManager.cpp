#include "game/characters/InputManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Reflect.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(InputManager)

void InputManager::AddListener(Touch kind, int id, TouchCallback callback) {
    Listeners(kind)[id] = std::move(callback);
    // A listener put back in the frame it was taken out stays: the pending removal was meant for
    // the old callback, not for this one.
    std::erase_if(m_pendingRemovals, [&](const Removal& r) { return r.kind == kind && r.id == id; });
}

void InputManager::RemoveListener(Touch kind, int id) {
    engine::Engine* e = engine::Engine::Current();
    m_pendingRemovals.push_back({kind, id, e ? static_cast<int64_t>(e->time().frameCount) : 0});
}

void InputManager::ClearAllListener() {
    for (auto& m : touchCallbackDictionary) m.clear();
    m_pendingRemovals.clear();
}

void InputManager::Update() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    ApplyRemovals(static_cast<int64_t>(e->time().frameCount));
    // Copied: a listener may start something that touches the input model.
    std::vector<engine::PointerEvent> events = e->input().pointerEvents;
    for (const engine::PointerEvent& ev : events) Dispatch(ev);
}

void InputManager::LateUpdate() {
    ApplyRemovals(INT64_MAX);
}

void InputManager::ApplyRemovals(int64_t beforeFrame) {
    std::erase_if(m_pendingRemovals, [&](const Removal& r) {
        if (r.frame >= beforeFrame) return false;
        auto& listeners = Listeners(r.kind);
        if (auto it = listeners.find(r.id); it != listeners.end()) it->second = nullptr;
        return true;
    });
}

void InputManager::Dispatch(const engine::PointerEvent& ev) {
    // A second finger never takes over: while one touch is dispatched, only its own changes count.
    if (touch && ev.fingerId != m_finger) return;
    switch (ev.phase) {
        case engine::PointerPhase::Began:
            if (touch || ev.overUI) return;
            touch = true;
            m_finger = ev.fingerId;
            Invoke(Touch::Down, ev.position);
            return;
        case engine::PointerPhase::Moved:
        case engine::PointerPhase::Stationary:
            if (touch) Invoke(Touch::Press, ev.position);
            return;
        case engine::PointerPhase::Ended:
        case engine::PointerPhase::Cancelled:
            if (!touch) return;
            touch = false;
            m_finger = -1;
            Invoke(Touch::Up, ev.position);
            return;
    }
}

void InputManager::Invoke(Touch kind, engine::Vec2 position) {
    // Ids, not iterators: a callback may add or clear listeners.
    std::vector<int> ids;
    for (auto& [id, cb] : Listeners(kind))
        if (cb) ids.push_back(id);
    for (int id : ids) {
        auto& listeners = Listeners(kind);
        auto it = listeners.find(id);
        if (it == listeners.end() || !it->second) continue;
        TouchCallback cb = it->second;
        cb(position);
    }
}

}  // namespace sakanova
