#pragma once
// The stage's navigation: its navmesh and the crowd of figures walking on it. Put one on the
// stage's root; at Start it builds the navmesh from the NavSurface and NavObstacle components
// below it (unless one was built or set already), and every frame it moves the crowd. Agents
// anywhere in the scene join the first active NavWorld.
//
// When an area of the stage opens or closes, call Build() again: only the navmesh tiles the
// change covers are rebuilt, up to `tilesPerFrame` at once and the rest over the next frames
// (a count, not a time, so a run is the same on every machine). Figures whose way crosses a
// rebuilt tile plan it again; the others carry on.
//
// A stage that loads builds its first navmesh with BuildOverFrames, `loadTilesPerFrame` tiles
// a frame behind the loading screen. Until its last tile is in, nobody walks: figures stay
// where they are put with their destinations kept (their paths pending), and the boss's mover
// holds him, so no figure walks over a floor that is not there yet or through furniture whose
// tile is still to come.
#include <memory>
#include <string>

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace sakanova::engine {

class Scene;

class NavWorld : public Component {
    SAKANOVA_COMPONENT(NavWorld)
  public:
    NavWorld();
    ~NavWorld() override;

    bool buildOnStart = true;
    int tilesPerFrame = 32;
    int loadTilesPerFrame = 2;
    NavMeshSettings settings;

    static void Reflect(FieldTable<NavWorld>& t);

    // The first active, enabled NavWorld of the scene, or nullptr.
    static NavWorld* Find(const Scene* scene);

    // Builds from the shapes under `root` (this object when nullptr): the whole navmesh the
    // first time (or when the settings or the floor's heights change), the changed tiles after.
    // On failure the old navmesh stays, the reason is logged and returned, and false is returned.
    bool Build(Transform* root = nullptr, std::string* error = nullptr);
    // Builds the whole navmesh anew from the shapes under `root`, its tiles from the next frame
    // on, `loadTilesPerFrame` a frame. False, with the old navmesh kept, when the shapes or
    // settings cannot give one.
    bool BuildOverFrames(Transform* root = nullptr, std::string* error = nullptr);
    // A navmesh begun by BuildOverFrames still has tiles to build: figures wait.
    bool loading() const { return m_loading; }
    void SetMesh(std::unique_ptr<NavMesh> mesh);
    NavMesh* mesh() const { return m_mesh.get(); }
    NavCrowd& crowd() { return *m_crowd; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    void FinishLoading();

    std::unique_ptr<NavMesh> m_mesh;
    bool m_loading = false;
    std::unique_ptr<NavCrowd> m_crowd;
};

}  // namespace sakanova::engine
