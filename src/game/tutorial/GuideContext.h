#pragma once
// What a guide maker gets from the stage building its script: the holder the entry goes on,
// the entry's Variable and the stage that resolves target keys.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sakanova {

class Stage;

struct GuideContext {
    engine::GameObject* script;   // the stage's "GuideScript" object
    const std::string& variable;  // a target key, a number of seconds, or unused
    Stage& stage;

    // The object the Variable names as a target key; a key that fails is logged by the stage.
    engine::Transform* Target() const;
    // The target's component of type T, or nullptr.
    template <class T>
    T* TargetComponent() const {
        engine::Transform* t = Target();
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // The pile the target holds: the worker seat's there, else (unless `seatOnly`) the first
    // pile among the target's children. nullptr when there is none.
    engine::Transform* TargetPile(bool seatOnly) const;
};

}  // namespace sakanova
