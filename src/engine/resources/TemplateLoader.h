#pragma once
// Builds scene objects from templates. A template either builds whole or not at all: on any
// fault nothing of it stays in the scene and the message names the file, the object and the
// field. Components wake (Awake, OnEnable) only after every field and reference is in place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/TemplateInstance.h"
#include "engine/resources/TemplateLibrary.h"
#include "engine/scene/Scene.h"

namespace sakanova::engine {

class TemplateLoader {
  public:
    TemplateLoader(Scene& scene, TemplateLibrary& library) : m_scene(scene), m_library(library) {}

    // Instantiates `path` ("Stage/Stage01") under `parent`, or at the scene's root when null.
    // On failure returns none with a one-line message in `error`.
    std::optional<TemplateInstance> Instantiate(std::string_view path, Transform* parent, std::string* error);

    // Builds `path` in a scene of its own without waking anything and returns every problem
    // found (empty when the template is sound). Used by check-content and at start-up.
    static std::vector<std::string> Validate(TemplateLibrary& library, std::string_view path);

  private:
    Scene& m_scene;
    TemplateLibrary& m_library;
};

}  // namespace sakanova::engine
