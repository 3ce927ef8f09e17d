#pragma once
// The game's scenes as templates: the main scene with the managers and their editor values,
// and one stage template per entry of GameManager.stageList.
#include <string>

#include "engine/Engine.h"

namespace sakanova {

class SceneTemplates {
  public:
    static constexpr const char* kMainScene = "Scene/Main";

    // Instantiates the main scene into the engine's scene. False with the loader's message.
    static bool LoadMainScene(engine::Engine& engine, std::string* error);
    // Checks that every template of the stage list builds and carries a Stage component on a
    // root object, without building anything in the game's scene. False with the first fault.
    static bool CheckStageList(engine::Engine& engine, std::string* error);
};

}  // namespace sakanova
