// A busy restaurant's walking figures as the game runs them: 100 figures built from the staff
// figure template (body of simple shapes, animator with the figures' clip timeline, walking
// agent, a body the zones notice) wandering a 30 × 20 floor with tables and counters, each
// walking to a seeded random point and standing a moment when it arrives, plus the boss
// steered by the stick. One iteration is one whole 1/60 s engine frame: the crowd step, every
// animator, the state changes and the trigger bodies (goal: under 1 ms for 100 figures).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/resources/Paths.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/time/WallClock.h"
#include "game/characters/BuildStageNavMesh.h"
#include "game/characters/HumanController.h"
#include "game/characters/PlayerController.h"
#include "game/stage/Stage.h"

namespace {

using namespace sakanova;
using engine::Vec3;

// Walks to a random point, stands for a second, walks on: what customers and staff do between
// their stations, without the stations.
class Wanderer : public engine::Component {
  public:
    HumanController* figure = nullptr;
    engine::NavAgent* agent = nullptr;
    engine::Random* random = nullptr;
    const engine::NavMesh* mesh = nullptr;
    float wait = 0;

    Vec3 RandomPoint() {
        for (;;) {
            Vec3 p(random->Range(-14.5f, 14.5f), 0, random->Range(-9.5f, 9.5f));
            if (mesh->IsWalkable(p)) return p;
        }
    }
    void Go() {
        agent->SetDestination(RandomPoint());
        agent->SetCanMove(true);
        figure->SetState(CharacterState::Move);
    }
    void Update() override {
        if (figure->CharacterState() == CharacterState::Move) {
            if (!agent->HasArrived()) return;
            figure->SetState(CharacterState::Idle);
            agent->SetCanMove(false);
            wait = 1.0f;
            return;
        }
        wait -= engine::Engine::Current()->time().deltaTime;
        if (wait <= 0) Go();
    }
};

Stage* BuildRestaurant(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("Restaurant");
    Stage* stage = root->AddComponent<Stage>();
    auto box = [&](const char* name, Vec3 at, Vec3 size, bool floor) {
        engine::GameObject* g = scene.CreateObject(name, root->transform());
        g->transform()->SetPosition(at);
        if (floor) {
            auto* s = g->AddComponent<engine::NavSurface>();
            s->size = size;
        } else {
            auto* o = g->AddComponent<engine::NavObstacle>();
            o->center = Vec3(0);
            o->size = size;
        }
    };
    box("Floor", Vec3(0, -0.1f, 0), Vec3(30, 0.2f, 20), true);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            box("Table", Vec3(-10 + col * 5.0f, 0.4f, -5 + row * 5.0f), Vec3(1.6f, 0.8f, 1.6f), false);
    box("Bar", Vec3(-6, 0.5f, 8.5f), Vec3(12, 1, 1), false);
    box("Counter", Vec3(11, 0.5f, 7), Vec3(1, 1, 4), false);
    return stage;
}

void BM_FigureCrowdFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const int count = static_cast<int>(state.range(0));
    engine::EngineConfig config;
    config.contentDir = engine::Paths::FindContentDir("/proc/self/exe");
    engine::Engine engine(config, std::make_unique<engine::MemoryPrefsStore>(),
                          std::make_unique<engine::FixedClock>());
    engine::Scene& scene = engine.scene();
    Stage* stage = BuildRestaurant(scene);
    if (!BuildStageNavMesh(stage)) {
        state.SkipWithError("navmesh not built");
        return;
    }
    const engine::NavMesh* mesh = stage->GetComponent<engine::NavWorld>()->mesh();
    engine::TemplateLoader loader(scene, engine.templates());
    std::string error;
    engine::Random random(11);
    for (int i = 0; i < count; ++i) {
        auto inst = loader.Instantiate("Prefab/Worker", stage->transform(), &error);
        if (!inst) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::GameObject* go = inst->root();
        auto* figure = go->AddComponent<HumanController>();
        auto* w = go->AddComponent<Wanderer>();
        w->figure = figure;
        w->agent = go->GetComponent<engine::NavAgent>();
        w->random = &random;
        w->mesh = mesh;
        go->transform()->SetPosition(w->RandomPoint());
        figure->SetSpeed(1);
        w->Go();
    }
    auto boss = loader.Instantiate("Prefab/Player", stage->transform(), &error);
    if (!boss) {
        state.SkipWithError(error.c_str());
        return;
    }
    boss->root()->GetComponent<PlayerController>()->Initialize();
    engine.input().joystick.held = true;
    engine.input().joystick.direction = {0.6f, 0.8f};
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60.0f);  // paths planned, everyone walking

    for (auto _ : state) engine.Frame(1.0f / 60.0f);
    state.counters["figures"] = count;
    state.counters["on_navmesh"] = stage->GetComponent<engine::NavWorld>()->crowd().PlacedCount();
}
BENCHMARK(BM_FigureCrowdFrame)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
