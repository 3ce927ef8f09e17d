// Every shipped restaurant, fully built, walked by the stick as a player walks it: along each
// wall, round each obstacle, and on the self-playing pilot's paths from working place to working
// place. A boss held still for over a second while the stick is pushed has found a stuck spot.
// Also: a station not bought yet stands in nobody's way, and with every seat taken he keeps out
// of the seated figures and still gets into every zone he works in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/PlayerMover.h"
#include "engine/physics/TriggerZone.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/scene/GameObject.h"
#include "game/autoplay/AutoplayPilot.h"
#include "game/characters/BuildStageNavMesh.h"
#include "game/progress/Interaction.h"
#include "game/progress/PayToOpen.h"
#include "game/seating/ChairSeat.h"
#include "game/stage/Stage.h"
#include "game/stations/WorkerSeat.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpeed = 5.0f;          // the boss at level 1, unboosted
constexpr int kHeldFrames = 60;         // a second
constexpr float kHeldDistance = 0.25f;  // covered less than this in a second: held
constexpr float kWallLane = 0.75f;      // how far from a wall a player walks along it
constexpr float kCornerGap = 1.5f;      // wall walks end this far before the next wall
constexpr float kRing = 0.6f;           // how far from an obstacle a walk round it goes

Vec3 Flat(Vec3 v) {
    return Vec3(v.x, 0, v.z);
}

class Walker {
  public:
    Walker(engine::Scene& scene, const engine::NavMesh* mesh, std::string stage)
        : m_mesh(mesh), m_stage(std::move(stage)), m_pilot(1) {
        m_object = scene.CreateObject("WalkingBoss");
        m_mover = m_object->AddComponent<engine::PlayerMover>();
        m_mover->SetMesh(mesh);
    }
    Vec3 at() const { return m_object->transform()->position(); }
    void Put(Vec3 p) {
        auto on = m_mesh->NearestPoint(p);
        m_object->transform()->SetPosition(on ? *on : p);
        m_steps.clear();
    }

    // The stick pushed straight at `to` until he is there. False (with the failure added) when
    // he is held on the way.
    bool Straight(Vec3 to, const std::string& walk) {
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Vec3 d = Flat(to - at());
            if (glm::length(d) < 0.15f) return true;
            if (!Step(Vec2(d.x, d.z) / glm::length(d), walk)) return false;
        }
        ADD_FAILURE() << m_stage << ", " << walk << ": never got to " << to.x << ", " << to.z;
        return false;
    }
    // The stick held one way, along a wall and a little into it as a player hugs a wall, until
    // he has gone `length` along it.
    bool Hug(Vec2 along, Vec2 into, float length, const std::string& walk) {
        const Vec3 start = at();
        const Vec2 stick = glm::normalize(along + 0.3f * into);
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Vec3 d = Flat(at() - start);
            if (glm::dot(Vec2(d.x, d.z), along) >= length) return true;
            if (!Step(stick, walk)) return false;
        }
        ADD_FAILURE() << m_stage << ", " << walk << ": never got " << length << " along the wall";
        return false;
    }
    // The stick pushed by the self-playing pilot along its path to `to`.
    bool Piloted(Vec3 place, const std::string& walk) {
        // Places inside a station (a seat at a bar) are walked up to.
        auto on = m_mesh->NearestPoint(place);
        if (!on) {
            ADD_FAILURE() << m_stage << ", " << walk << ": no floor near " << place.x << ", " << place.z;
            return false;
        }
        const Vec3 to = *on;
        if (m_mesh->FindPath(at(), to).status != engine::NavPathStatus::Complete) {
            ADD_FAILURE() << m_stage << ", " << walk << ": " << to.x << ", " << to.z
                          << " cannot be reached from " << at().x << ", " << at().z;
            return false;
        }
        m_pilot.Reset();
        for (int frame = 0; frame < 60 * 60; ++frame) {
            engine::JoystickState stick;
            float left = m_pilot.Steer(at(), to, m_mesh, stick);
            if (left <= 0.3f) return true;
            if (!stick.held || glm::length(stick.direction) < 0.01f) continue;
            if (!Step(stick.direction, walk)) return false;
        }
        ADD_FAILURE() << m_stage << ", " << walk << ": the pilot never got him to " << to.x << ", " << to.z;
        return false;
    }
    // On the pilot's path to `place` until `there` says he has arrived.
    bool PilotedInto(Vec3 place, const std::function<bool()>& there, const std::string& walk) {
        m_pilot.Reset();
        for (int frame = 0; frame < 60 * 60; ++frame) {
            if (there()) return true;
            engine::JoystickState stick;
            m_pilot.Steer(at(), place, m_mesh, stick);
            if (!stick.held || glm::length(stick.direction) < 0.01f) continue;
            if (!Step(stick.direction, walk)) return false;
        }
        ADD_FAILURE() << m_stage << ", " << walk << ": the pilot never got him in";
        return false;
    }
    // Figures seated there, of this radius: he must never stand inside one (theirs and his).
    void KeepOutOf(std::vector<Vec3> seated, float reach) {
        m_seated = std::move(seated);
        m_reach = reach;
    }
    // Straight where nothing stands between, else on the pilot's path.
    bool Walk(Vec3 to, const std::string& walk) {
        return m_mesh->Raycast(at(), to).hit ? Piloted(to, walk) : Straight(to, walk);
    }

  private:
    // One frame of the boss's walk as his controller does it: the stick's direction times his
    // speed, over the navmesh.
    bool Step(Vec2 stick, const std::string& walk) {
        float m = std::min(1.0f, glm::length(stick));
        Vec2 dir = stick / std::max(glm::length(stick), 1e-6f);
        const Vec3 before = at();
        m_mover->Move(Vec3(dir.x, 0, dir.y) * kSpeed * m * kFrame);
        for (const Vec3& p : m_seated)
            if (glm::length(Flat(at() - p)) < m_reach - 1e-3f) {
                ADD_FAILURE() << m_stage << ", " << walk << ": inside the figure seated at " << p.x << ", "
                              << p.z << " (he is at " << at().x << ", " << at().z << ")";
                return false;
            }
        // Held: over the last second he covered next to nothing, however he shuffled.
        m_steps.push_back(glm::length(Flat(at() - before)));
        if (m_steps.size() > kHeldFrames) m_steps.erase(m_steps.begin());
        float covered = 0;
        for (float s : m_steps) covered += s;
        if (m_steps.size() == kHeldFrames && covered < kHeldDistance) {
            ADD_FAILURE() << m_stage << ", " << walk << ": held for a second with the stick pushed at "
                          << at().x << ", " << at().z << " (stick " << dir.x << ", " << dir.y << ")";
            return false;
        }
        return true;
    }

    const engine::NavMesh* m_mesh;
    std::string m_stage;
    AutoplayPilot m_pilot;
    engine::GameObject* m_object = nullptr;
    engine::PlayerMover* m_mover = nullptr;
    std::vector<float> m_steps;  // how far each of the last frames took him
    std::vector<Vec3> m_seated;
    float m_reach = 0;
};

// The floor-plane box of an obstacle in world space.
struct Footprint {
    std::string name;
    Vec2 min, max;
};

Footprint FootprintOf(const engine::NavObstacle& o) {
    const engine::Mat4 world = o.transform()->localToWorldMatrix();
    Vec2 lo(1e9f), hi(-1e9f);
    for (float sx : {-0.5f, 0.5f})
        for (float sz : {-0.5f, 0.5f}) {
            Vec3 p = Vec3(world * engine::Vec4(o.center + Vec3(sx * o.size.x, 0, sz * o.size.z), 1));
            lo = glm::min(lo, Vec2(p.x, p.z));
            hi = glm::max(hi, Vec2(p.x, p.z));
        }
    return {o.gameObject()->name(), lo, hi};
}

bool UnderNamed(const engine::GameObject* o, const std::string& name) {
    for (const engine::Transform* t = o->transform(); t; t = t->parent())
        if (t->gameObject()->name() == name) return true;
    return false;
}

class StuckSpots : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        engine::TemplateLoader loader(f.engine.scene(), f.engine.templates());
        std::string error;
        instance = loader.Instantiate(GetParam(), nullptr, &error);
        ASSERT_TRUE(instance) << error;
        stage = instance->Find<Stage>();
        ASSERT_NE(stage, nullptr);
        // The template stands fully built: every station's open form is active.
        ASSERT_TRUE(BuildStageNavMesh(stage));
        mesh = stage->GetComponent<engine::NavWorld>()->mesh();
        ASSERT_NE(mesh, nullptr);
    }
    // The restaurant's main floor: the largest walkable surface.
    std::pair<Vec2, Vec2> Floor() const {
        Vec2 lo(0), hi(0);
        float best = -1;
        for (auto* s : stage->gameObject()->GetComponentsInChildren<engine::NavSurface>()) {
            const engine::Mat4 w = s->transform()->localToWorldMatrix();
            Vec3 a = Vec3(w * engine::Vec4(s->center - s->size * 0.5f, 1));
            Vec3 b = Vec3(w * engine::Vec4(s->center + s->size * 0.5f, 1));
            Vec2 l(std::min(a.x, b.x), std::min(a.z, b.z)), h(std::max(a.x, b.x), std::max(a.z, b.z));
            float area = (h.x - l.x) * (h.y - l.y);
            if (area > best) best = area, lo = l, hi = h;
        }
        return {lo, hi};
    }

    test::EngineFixture f;
    std::optional<engine::TemplateInstance> instance;
    Stage* stage = nullptr;
    const engine::NavMesh* mesh = nullptr;
};

TEST_P(StuckSpots, AlongEveryWallTheStickNeverHoldsHim) {
    auto [lo, hi] = Floor();
    lo += Vec2(kWallLane), hi -= Vec2(kWallLane);
    const float g = kCornerGap - kWallLane;
    struct Lane {
        const char* wall;
        Vec3 from, to;
        Vec2 into;  // towards the wall
        bool hug;   // leaning into the front wall walks him out of the door, into the porch's corner
    };
    // Both ways along each wall: a plant in the lane pins him whichever way he comes.
    const Lane lanes[] = {
        {"east wall, walking up", Vec3(hi.x, 0, lo.y + g), Vec3(hi.x, 0, hi.y - g), {1, 0}, true},
        {"east wall, walking down", Vec3(hi.x, 0, hi.y - g), Vec3(hi.x, 0, lo.y + g), {1, 0}, true},
        {"west wall, walking up", Vec3(lo.x, 0, lo.y + g), Vec3(lo.x, 0, hi.y - g), {-1, 0}, true},
        {"west wall, walking down", Vec3(lo.x, 0, hi.y - g), Vec3(lo.x, 0, lo.y + g), {-1, 0}, true},
        {"front wall, walking right", Vec3(lo.x + g, 0, lo.y), Vec3(hi.x - g, 0, lo.y), {0, -1}, false},
        {"front wall, walking left", Vec3(hi.x - g, 0, lo.y), Vec3(lo.x + g, 0, lo.y), {0, -1}, false},
        {"back rail, walking right", Vec3(lo.x + g, 0, hi.y), Vec3(hi.x - g, 0, hi.y), {0, 1}, true},
        {"back rail, walking left", Vec3(hi.x - g, 0, hi.y), Vec3(lo.x + g, 0, hi.y), {0, 1}, true},
    };
    Walker boss(f.engine.scene(), mesh, GetParam());
    for (const Lane& lane : lanes) {
        boss.Put(lane.from);
        EXPECT_LT(glm::length(Flat(boss.at() - lane.from)), 0.05f)
            << GetParam() << ", " << lane.wall << ": the walk starts off the floor at " << lane.from.x << ", "
            << lane.from.z << " (something stands in the lane)";
        boss.Straight(lane.to, lane.wall);
        if (!lane.hug) continue;
        // Again with the stick leaning into the wall: he slides along it and round what stands by it.
        boss.Put(lane.from);
        const Vec3 span = Flat(lane.to - lane.from);
        const Vec2 along = glm::normalize(Vec2(span.x, span.z));
        boss.Hug(along, lane.into, glm::length(span), std::string(lane.wall) + ", hugging it");
    }
}

TEST_P(StuckSpots, RoundEveryObstacleTheStickNeverHoldsHim) {
    auto [flo, fhi] = Floor();
    Walker boss(f.engine.scene(), mesh, GetParam());
    int rounded = 0;
    for (auto* o : stage->gameObject()->GetComponentsInChildren<engine::NavObstacle>()) {
        Footprint fp = FootprintOf(*o);
        // Walls and rails are walked along, not round.
        if (fp.max.x - fp.min.x > 0.8f * (fhi.x - flo.x) || fp.max.y - fp.min.y > 0.8f * (fhi.y - flo.y))
            continue;
        if (fp.max.x - fp.min.x < 0.5f && fp.max.y - fp.min.y > 5.0f) continue;
        const Vec2 a = fp.min - Vec2(kRing), b = fp.max + Vec2(kRing);
        const Vec3 ring[] = {Vec3(a.x, 0, a.y), Vec3(b.x, 0, a.y), Vec3(b.x, 0, b.y), Vec3(a.x, 0, b.y)};
        // Corners against a wall or another obstacle move to the nearest place he can stand.
        std::vector<Vec3> corners;
        for (const Vec3& c : ring)
            if (auto on = mesh->NearestPoint(c)) corners.push_back(*on);
        ASSERT_FALSE(corners.empty()) << GetParam() << ": nothing walkable round " << fp.name;
        boss.Put(corners[0]);
        const std::string walk = "round " + fp.name;
        for (size_t i = 1; i <= corners.size(); ++i)
            if (!boss.Walk(corners[i % corners.size()], walk)) break;
        ++rounded;
    }
    EXPECT_GT(rounded, 5) << GetParam() << ": the stage's obstacles were not found";
}

TEST_P(StuckSpots, OnThePilotsPathsBetweenWorkingPlacesTheStickNeverHoldsHim) {
    std::vector<std::pair<std::string, Vec3>> places;
    for (auto* i : stage->gameObject()->GetComponentsInChildren<Interaction>())
        places.emplace_back(i->gameObject()->name(), i->transform()->position());
    for (auto* p : stage->gameObject()->GetComponentsInChildren<PayToOpen>())
        places.emplace_back(p->gameObject()->name(), p->transform()->position());
    ASSERT_GT(places.size(), 5u);
    Walker boss(f.engine.scene(), mesh, GetParam());
    boss.Put(places[0].second);
    // There and back across the restaurant: each place, then the one half the list away.
    const size_t n = places.size();
    for (size_t k = 0; k < n; ++k) {
        const auto& [name, to] = places[(k % 2 == 0) ? k / 2 : (k / 2 + n / 2) % n];
        if (!boss.Piloted(to, "on the way to " + name)) boss.Put(to);
    }
}

TEST_P(StuckSpots, AStationNotBoughtYetBlocksNobody) {
    // Its preview is what shows until then; the station's solid parts come with its open form.
    for (auto* o : stage->gameObject()->GetComponentsInChildren<engine::NavObstacle>(true))
        EXPECT_FALSE(UnderNamed(o->gameObject(), "Closed"))
            << GetParam() << ": " << o->gameObject()->name()
            << " blocks the floor while its station is not built";
}

// Every chair has its customer and every station its worker, as in a busy hour: the pilot still
// takes the boss into every zone he works in (a pile, a station's own zone beside its worker, a
// spot), never held and never inside a seated figure.
TEST_P(StuckSpots, WithEverySeatTakenHeStillGetsIntoEveryZone) {
    std::vector<Vec3> seated;
    for (auto* c : stage->gameObject()->GetComponentsInChildren<ChairSeat>())
        seated.push_back(c->SeatTransform() ? c->SeatTransform()->position() : c->transform()->position());
    for (auto* w : stage->gameObject()->GetComponentsInChildren<WorkerSeat>())
        seated.push_back(w->WorkerTransform() ? w->WorkerTransform()->position()
                                              : w->transform()->position());
    ASSERT_GT(seated.size(), 3u);
    float reach = 0;
    for (const Vec3& p : seated) {
        auto* a = f.engine.scene().CreateObject("Seated")->AddComponent<engine::NavAgent>();
        a->transform()->SetPosition(p);
        a->SetCanMove(false);
        a->blocksWhileStopped = true;
        reach = a->radius;
    }
    Walker boss(f.engine.scene(), mesh, GetParam());
    reach += 0.35f;  // the boss's shoulders
    boss.KeepOutOf(seated, reach);

    const int player = engine::NameToLayer("Player");
    std::vector<engine::TriggerZone*> zones;
    for (auto* z : stage->gameObject()->GetComponentsInChildren<engine::TriggerZone>())
        if (z->DetectMask() & (1u << player)) zones.push_back(z);
    ASSERT_GT(zones.size(), 5u);
    auto walkTo = [&](engine::TriggerZone* z) {
        const engine::TriggerZone::WorldShape shape = z->ComputeWorldShape();
        const Vec3 body(0, 0.5f, 0);  // the boss's body, as zones notice him
        boss.PilotedInto(
            Flat(shape.center), [&] { return engine::TriggerZone::Touches(shape, boss.at() + body, 0.35f); },
            "into " + z->gameObject()->name() + "'s zone");
    };
    // He starts in a zone clear of everyone.
    auto clear = [&](Vec3 p) {
        auto on = mesh->NearestPoint(p);
        return on && std::all_of(seated.begin(), seated.end(),
                                 [&](const Vec3& q) { return glm::length(Flat(*on - q)) > reach; });
    };
    auto start = std::find_if(zones.begin(), zones.end(),
                              [&](engine::TriggerZone* z) { return clear(z->ComputeWorldShape().center); });
    ASSERT_NE(start, zones.end());
    boss.Put(Flat((*start)->ComputeWorldShape().center));
    // There and back across the restaurant, as on the pilot's paths above.
    const size_t n = zones.size();
    for (size_t k = 0; k < n; ++k) walkTo(zones[(k % 2 == 0) ? k / 2 : (k / 2 + n / 2) % n]);
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, StuckSpots,
                         testing::Values("Stage/Stage01", "Stage/Stage02", "Stage/Stage03"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string("Stage0") + std::to_string(info.index + 1);
                         });

}  // namespace
}  // namespace sakanova
