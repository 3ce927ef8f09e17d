#pragma once
// Builds a copy of a content template (an item, an effect, a food slot) during play. Pools
// use it when they have no idle copy left.
#include <string>

#include "engine/scene/GameObject.h"

namespace sakanova {

class TemplateSpawner {
  public:
    // The root object of a new copy of `path` ("Item/Fish01") under `parent`; nullptr with
    // the reason in `error` when the template is missing or broken (nothing is left behind).
    static engine::GameObject* Spawn(const std::string& path, engine::Transform* parent, std::string* error);
};

}  // namespace sakanova
