/*
 * Builds a stage's navmesh through the NavWorld on its root object, either in one call or over
 * several frames.
 */
#include "game/characters/BuildStageNavMesh.h"

#include "engine/nav/NavWorld.h"
#include "engine/scene/GameObject.h"
#include "game/stage/Stage.h"

namespace sakanova {

namespace {
engine::NavWorld* WorldOf(Stage* stage) {
    engine::GameObject* root = stage->gameObject();
    // An existing NavWorld is reused, so a rebuild works on the one that already holds the
    // navmesh.
    auto* world = root->GetComponent<engine::NavWorld>();
    return world ? world : root->AddComponent<engine::NavWorld>();
}
}  // namespace

bool BuildStageNavMesh(Stage* stage) {
    if (!stage || !stage->gameObject()) return false;
    return WorldOf(stage)->Build(stage->transform());
}

bool BeginStageNavMesh(Stage* stage) {
    if (!stage || !stage->gameObject()) return false;
    return WorldOf(stage)->BuildOverFrames(stage->transform());
}

bool StageNavMeshLoading(const Stage* stage) {
    // Does not go through WorldOf, so asking never adds a NavWorld; a stage without one is not
    // loading.
    const engine::NavWorld* world =
        stage && stage->gameObject() ? stage->gameObject()->GetComponent<engine::NavWorld>() : nullptr;
    return world && world->loading();
}

}  // namespace sakanova
