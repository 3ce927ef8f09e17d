#include "game/characters/BuildStageNavMesh.h"

#include "engine/nav/NavWorld.h"
#include "engine/scene/GameObject.h"
#include "game/stage/Stage.h"

namespace sakanova {

bool BuildStageNavMesh(Stage* stage) {
    if (!stage || !stage->gameObject()) return false;
    engine::GameObject* root = stage->gameObject();
    auto* world = root->GetComponent<engine::NavWorld>();
    if (!world) world = root->AddComponent<engine::NavWorld>();
    return world->Build(root->transform());
}

}  // namespace sakanova
