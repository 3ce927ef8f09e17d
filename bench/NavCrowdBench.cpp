// The walking figures of a busy restaurant: 100 agents on a 30 × 20 floor with tables,
// counters and pillars, each walking to a seeded random point and picking a new one when it
// arrives. One iteration is one 1/60 s crowd step (goal: under 1 ms). The navmesh build of the
// same stage, done when a stage loads or an area opens, is measured too.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Range.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"

namespace {

using namespace sakanova::engine;

NavGeometry Restaurant() {
    NavGeometry g;
    g.AddFloorBox(Mat4(1), Vec3(0, -0.1f, 0), Vec3(30, 0.2f, 20));
    for (int row = 0; row < 3; ++row)  // tables
        for (int col = 0; col < 5; ++col)
            g.AddObstacleBox(Mat4(1), Vec3(-10 + col * 5.0f, 0.4f, -5 + row * 5.0f), Vec3(1.6f, 0.8f, 1.6f));
    g.AddObstacleBox(Mat4(1), Vec3(-6, 0.5f, 8.5f), Vec3(12, 1, 1));     // the sushi bar
    g.AddObstacleBox(Mat4(1), Vec3(11, 0.5f, 7), Vec3(1, 1, 4));         // the pay counter
    g.AddObstacleBox(Mat4(1), Vec3(0, 1.5f, -9.8f), Vec3(20, 3, 0.4f));  // a back wall section
    for (float x : {-12.5f, 12.5f})
        for (float z : {-7.5f, 2.5f}) g.AddObstacleCylinder(Mat4(1), Vec3(x, 1.5f, z), 0.4f, 3);
    return g;
}

void BM_NavMeshBuildRestaurant(benchmark::State& state) {
    NavGeometry g = Restaurant();
    int polys = 0;
    for (auto _ : state) {
        auto mesh = NavMesh::Build(g);
        if (!mesh) {
            state.SkipWithError("navmesh not built");
            return;
        }
        polys = mesh->PolygonCount();
        benchmark::DoNotOptimize(mesh.get());
    }
    state.counters["polygons"] = polys;
}
BENCHMARK(BM_NavMeshBuildRestaurant)->Unit(benchmark::kMillisecond);

void BM_NavCrowdStep(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    const int count = static_cast<int>(state.range(0));
    auto mesh = NavMesh::Build(Restaurant());
    if (!mesh) {
        state.SkipWithError("navmesh not built");
        return;
    }
    Random random(7);
    auto randomPoint = [&] {
        for (;;) {
            Vec3 p(random.Range(-14.5f, 14.5f), 0, random.Range(-9.5f, 9.5f));
            if (mesh->IsWalkable(p)) return p;
        }
    };
    Scene scene;
    NavCrowd crowd;
    crowd.SetMesh(mesh.get());
    std::vector<NavAgent*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject* g = scene.CreateObject("Customer");
        g->transform()->SetPosition(randomPoint());
        NavAgent* a = g->AddComponent<NavAgent>();
        a->speed = 3.5f;
        a->SetDestination(randomPoint());
        crowd.Add(a);
        agents.push_back(a);
    }
    for (int i = 0; i < 60; ++i) crowd.Step(1.0f / 60.0f);  // past the first round of path plans

    long long arrivals = 0;
    for (auto _ : state) {
        crowd.Step(1.0f / 60.0f);
        // What the figures' own updates do each frame: check for arrival, walk on.
        for (NavAgent* a : agents)
            if (a->HasArrived()) {
                a->SetDestination(randomPoint());
                ++arrivals;
            }
    }
    state.counters["agents"] = count;
    state.counters["arrivals"] = static_cast<double>(arrivals);
    crowd.RemoveAll();
}
BENCHMARK(BM_NavCrowdStep)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(128)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
