/*
 * Walks agents over a small floor with a wall in it and checks where they end up, how close they
 * come to each other and what the crowd counts. The fixture builds an engine, a stage and a
 * navigation world anew for each test; a test then places agents, gives them destinations and
 * steps the engine in frames of a sixtieth of a second. Paths and movement come out of those
 * frames, so most expectations follow a run of them, while a few check what must hold before a
 * frame has passed. The last two tests build their own engine: one compares two whole runs sample
 * by sample, the other walks an agent with no navigation world at all.
 */
#include "engine/nav/NavAgent.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavTestStage.h"
#include "engine/nav/NavWorld.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace sakanova::engine {
namespace {

using navtest::InWall;

// Holds raw pointers into a scene that the engine owns. A test that destroys the root must not use
// root or world again until it has assigned them anew.
class NavStage : public ::testing::Test {
  protected:
    // The echo setting is shared by the whole process, so it is turned off here and put back in
    // the destructor. The stage goes up before the world component is added to its root.
    NavStage()
        : engine(EngineConfig{}, std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>()) {
        Log::SetEchoToStderr(false);
        root = navtest::BuildStage(engine.scene());
        world = root->AddComponent<NavWorld>();
    }
    ~NavStage() override { Log::SetEchoToStderr(true); }

    // The position is set before the component is added, so the agent is already at its starting
    // place when it comes into being. The name matters where a test looks for it in the log.
    NavAgent* MakeAgent(const Vec3& at, const std::string& name = "Figure") {
        GameObject* g = engine.scene().CreateObject(name);
        g->transform()->SetPosition(at);
        return g->AddComponent<NavAgent>();
    }
    void Run(float seconds, const std::function<void()>& eachFrame = {}) {
        // Adding a half rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one: 0.5 seconds gives 30 frames, and a sixtieth of a second gives
        // exactly one.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            engine.Frame(1.0f / 60.0f);
            if (eachFrame) eachFrame();
        }
    }
    // Asks the condition after each frame, not before the first, and stops at the first yes.
    // Conditions can therefore also gather measurements, such as the smallest distance so far,
    // over each frame up to arrival. False means the time ran out.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine.Frame(1.0f / 60.0f);
            if (done()) return true;
        }
        return false;
    }

    Engine engine;
    GameObject* root = nullptr;
    NavWorld* world = nullptr;
};

TEST_F(NavStage, AgentWalksRoundTheWallFacingTheWayItGoesAndArrives) {
    NavAgent* a = MakeAgent(Vec3(0, 0, -3));
    a->SetDestination(Vec3(0, 0, 3));
    // No frame has run yet, so the path is still to be found, and an agent in that state must not
    // count as arrived.
    EXPECT_TRUE(a->pathPending());
    EXPECT_FALSE(a->HasArrived());
    bool everInWall = false;
    int facingChecks = 0, facingGood = 0;
    bool arrived = RunUntil(
        [&] {
            Vec3 p = a->transform()->position();
            everInWall |= InWall(p, 0.25f);
            Vec3 v = a->velocity();
            // Height is left out of the speed. Below 1 the direction of travel says little, and a
            // standing agent would have no direction to normalize.
            if (glm::length(Vec3(v.x, 0, v.z)) > 1.0f) {
                ++facingChecks;
                // A dot product above 0.9 means facing within about 26 degrees of the way it
                // moves.
                facingGood += glm::dot(a->transform()->forward(), glm::normalize(Vec3(v.x, 0, v.z))) > 0.9f;
            }
            return a->HasArrived();
        },
        10.0f);
    ASSERT_TRUE(arrived) << "remaining " << a->remainingDistance();
    EXPECT_FALSE(everInWall);
    Vec3 p = a->transform()->position();
    EXPECT_NEAR(p.x, 0, a->stoppingDistance + 0.01f);
    EXPECT_NEAR(p.z, 3, a->stoppingDistance + 0.01f);
    EXPECT_NEAR(p.y, 0, 0.05f);
    EXPECT_LE(a->remainingDistance(), a->stoppingDistance);
    // Guards the next check: with few samples the share would prove nothing. Four in five is
    // enough, since an agent needs some frames to turn at a corner.
    ASSERT_GT(facingChecks, 30);
    EXPECT_GT(facingGood, facingChecks * 8 / 10);
}

TEST_F(NavStage, RemainingDistanceFollowsThePathAndSpeedLimitsTheWalk) {
    NavAgent* a = MakeAgent(Vec3(0, 0, -3));
    a->speed = 2.0f;
    a->SetDestination(Vec3(0, 0, 3));
    // One frame lets the path be found, so that the remaining distance is measured along it.
    Run(1.0f / 60.0f);
    float planned = a->remainingDistance();
    // Two legs of hypot(3.3, 3.0), about 4.46 each, make 8.92, so the bound is about 8.72;
    // straight through the wall it would be only 6.
    EXPECT_GT(planned, 2 * std::hypot(3.3f, 3.0f) - 0.2f);  // round the wall, not straight through
    Vec3 before = a->transform()->position();
    Run(1.0f);
    // This is the straight distance between two places, not the length walked. The two agree here
    // because two units at most are covered, well within the first leg of about 4.46.
    float walked = glm::length(a->transform()->position() - before);
    EXPECT_LE(walked, 2.0f + 1e-3f);
    EXPECT_GT(walked, 1.5f);
    EXPECT_NEAR(a->remainingDistance(), planned - walked, 0.3f);
}

TEST_F(NavStage, StoppedAgentStaysWhereItIsPutAndCarriesOnFromThere) {
    NavAgent* a = MakeAgent(Vec3(-4, 0, -3));
    a->SetDestination(Vec3(4, 0, -3));
    Run(0.5f);
    a->isStopped = true;
    // A short run lets the stop take effect before the place is noted; after that the position
    // must not change at all, hence the exact comparison.
    Run(0.1f);
    Vec3 held = a->transform()->position();
    Run(1.0f);
    EXPECT_EQ(a->transform()->position(), held);
    EXPECT_FALSE(world->crowd().PlacedCount());  // others walk past it
    EXPECT_FALSE(a->HasArrived());
    // A chair (say) puts it somewhere while it may not move; it carries on from there.
    a->transform()->SetPosition(Vec3(2, 0, -4));
    Run(0.5f);
    EXPECT_EQ(a->transform()->position(), Vec3(2, 0, -4));
    a->isStopped = false;
    // From (2, -4) to (4, -3) is about 2.24 units, so three seconds suffice if it starts from
    // where it was put.
    ASSERT_TRUE(RunUntil([&] { return a->HasArrived(); }, 3.0f));
    EXPECT_NEAR(a->transform()->position().x, 4, 0.15f);
}

TEST_F(NavStage, MovedByHandWhileWalkingItContinuesFromTheNewPlace) {
    NavAgent* a = MakeAgent(Vec3(-4, 0, -3));
    a->SetDestination(Vec3(-4, 0, 3));
    Run(0.3f);
    a->transform()->SetPosition(Vec3(4, 0, -3));  // the other end of the wall
    Run(1.0f / 60.0f);
    // A single frame is enough to show whether the agent was pulled back to its old place near x =
    // -4; it may only have walked a little from x = 4.
    EXPECT_GT(a->transform()->position().x, 3.5f);
    ASSERT_TRUE(RunUntil([&] { return a->HasArrived(); }, 8.0f));
    EXPECT_NEAR(a->transform()->position().z, 3, 0.15f);
}

TEST_F(NavStage, WarpPutsItThereWithNothingLeftToWalk) {
    NavAgent* a = MakeAgent(Vec3(-4, 0, -3));
    a->SetDestination(Vec3(4, 0, 3));
    Run(0.5f);
    a->Warp(Vec3(3, 0, -2), QuatFromEuler(Vec3(0, 90, 0)));
    // Checked before any frame runs: the warp itself moves the agent and ends the walk. The second
    // round of checks shows that later frames neither resume the old walk nor turn it away.
    EXPECT_EQ(a->transform()->position(), Vec3(3, 0, -2));
    EXPECT_TRUE(a->HasArrived());
    EXPECT_EQ(a->remainingDistance(), 0);
    Run(1.0f);
    EXPECT_NEAR(glm::length(a->transform()->position() - Vec3(3, 0, -2)), 0, 0.05f);
    EXPECT_NEAR(a->transform()->eulerAngles().y, 90, 1);
    EXPECT_TRUE(a->HasArrived());
    EXPECT_EQ(a->destination(), Vec3(3, 0, -2));
}

TEST_F(NavStage, DestinationsThatCannotBeReachedEndAsCloseAsPossible) {
    // The text serves both as the trace label and as the agent's name, which is why it turns up
    // inside the log line checked at the end.
    struct Case {
        const char* what;
        Vec3 destination;
        Vec3 expectNear;
        float tolerance;
    };
    const Case cases[] = {
        {"inside the wall", Vec3(1, 0, 0.1f), Vec3(1, 0, 0.6f), 0.2f},
        {"past the floor's edge", Vec3(7, 0, 2), Vec3(4.6f, 0, 2), 0.2f},
        {"nowhere near the floor: stays put", Vec3(100, 0, 100), Vec3(-4, 0, 2), 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavAgent* a = MakeAgent(Vec3(-4, 0, 2), c.what);
        a->SetDestination(c.destination);
        // Arriving means having ended the walk, not having reached the requested point. In the
        // last case the agent arrives at its starting place, over 140 units from what was asked.
        ASSERT_TRUE(RunUntil([&] { return a->HasArrived(); }, 8.0f)) << a->remainingDistance();
        EXPECT_NEAR(glm::length(a->transform()->position() - c.expectNear), 0, c.tolerance);
        // Cleared away before the next case, which starts at the same spot.
        engine.scene().Destroy(a->gameObject());
        Run(0.1f);
    }
    EXPECT_TRUE(
        Log::Contains("NavAgent nowhere near the floor: stays put: destination (100.000000, 0.000000, "
                      "100.000000) is not near any "
                      "walkable floor; stays where it is"));
}

TEST_F(NavStage, AskingAgainForTheSameDestinationKeepsTheWalkGoing) {
    NavAgent* a = MakeAgent(Vec3(-4, 0, -3));
    a->SetDestination(Vec3(4, 0, -3));
    ASSERT_TRUE(RunUntil(
        [&] {
            // Runs after each frame, so the request is repeated up to 300 times during the walk
            // and must not keep it from getting there.
            a->SetDestination(Vec3(4, 0, -3));  // a figure re-sending it every frame
            return a->HasArrived();
        },
        5.0f));
}

TEST_F(NavStage, DestroyedAndDeactivatedAgentsLeaveTheCrowd) {
    NavAgent* a = MakeAgent(Vec3(-4, 0, -3), "A");
    NavAgent* b = MakeAgent(Vec3(4, 0, -3), "B");
    a->SetDestination(Vec3(4, 0, 3));
    b->SetDestination(Vec3(-4, 0, 3));
    Run(0.2f);
    NavCrowd& crowd = world->crowd();
    EXPECT_EQ(crowd.AgentCount(), 2u);
    EXPECT_EQ(crowd.PlacedCount(), 2);

    engine.scene().Destroy(a->gameObject());
    // Destroying is followed by a frame before the counts are read, whereas deactivating further
    // down must show in the count at once, with no frame between.
    Run(1.0f / 60.0f);
    EXPECT_EQ(crowd.AgentCount(), 1u);
    EXPECT_EQ(crowd.PlacedCount(), 1);

    b->gameObject()->SetActive(false);
    EXPECT_EQ(crowd.AgentCount(), 0u);
    Vec3 held = b->transform()->position();
    Run(0.5f);
    EXPECT_EQ(b->transform()->position(), held);
    // Back from the pool, it walks on.
    b->gameObject()->SetActive(true);
    EXPECT_EQ(crowd.AgentCount(), 1u);
    ASSERT_TRUE(RunUntil([&] { return b->HasArrived(); }, 8.0f));
}

TEST_F(NavStage, TheWorldGoingAwayLeavesAgentsSafe) {
    NavAgent* a = MakeAgent(Vec3(-4, 0, -3));
    a->SetDestination(Vec3(4, 0, -3));
    Run(0.2f);
    engine.scene().Destroy(root);
    // From here world points to a destroyed component and must not be used.
    Run(0.5f);  // no crowd: it walks straight on
    EXPECT_GT(a->transform()->position().x, -3.0f);
    // Destroying the agent after its world covers the other order of teardown: leaving must work
    // with no crowd to leave.
    engine.scene().Destroy(a->gameObject());
    Run(0.1f);
}

TEST_F(NavStage, WorldsArrivingLateTakeInAgentsAlreadyThere) {
    // Removed at once rather than at a later frame, so that no world exists when the agent is
    // made.
    engine.scene().DestroyImmediate(root);
    NavAgent* a = MakeAgent(Vec3(0, 0, -3));
    a->SetDestination(Vec3(0, 0, 3));
    root = navtest::BuildStage(engine.scene());
    world = root->AddComponent<NavWorld>();
    // Read before a frame has run: adding the world is itself enough to take in the agent that was
    // waiting.
    EXPECT_EQ(world->crowd().AgentCount(), 1u);
    ASSERT_TRUE(RunUntil([&] { return a->HasArrived(); }, 8.0f));
    EXPECT_GT(a->transform()->position().z, 2.8f);
}

TEST_F(NavStage, RebuildingTheNavmeshKeepsAgentsWalking) {
    NavAgent* a = MakeAgent(Vec3(0, 0, -3));
    a->SetDestination(Vec3(0, 0, 3));
    Run(0.3f);
    // The wall must be inactive before the build, and the agent is already under way, so its
    // current path was made on the old mesh.
    root->FindChild("Wall")->SetActive(false);  // an area opens
    ASSERT_TRUE(world->Build());
    ASSERT_TRUE(RunUntil([&] { return a->HasArrived(); }, 8.0f));
}

TEST_F(NavStage, TheCrowdMakesRoomForMoreFiguresThanItWasBuiltFor) {
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 140; ++i) {
        // Fourteen columns and ten rows: x runs from -4.5 to 3.95 and z from -4.5 to -0.9. With
        // avoidance off the tightly set agents do not steer round each other, and the tiny walk
        // gives each a destination without really moving it.
        agents.push_back(MakeAgent(Vec3(-4.5f + (i % 14) * 0.65f, 0, -4.5f + (i / 14) * 0.4f)));
        agents.back()->avoidance = false;
        agents.back()->SetDestination(agents.back()->transform()->position() + Vec3(0, 0, 0.01f));
    }
    Run(0.1f);
    EXPECT_GE(world->crowd().capacity(), 140);
    int outside = 0;
    for (NavAgent* a : agents)
        outside += a->transform()->position().z < -5.0f || InWall(a->transform()->position());
    EXPECT_EQ(outside, 0);
    EXPECT_GT(world->crowd().PlacedCount(), 100);
}

// A figure sitting on the way: walkers go round the seat it takes, and only while it sits
// there; a figure merely told to wait does not block the way.
TEST_F(NavStage, AWalkerGoesRoundASeatedFigureNotThroughIt) {
    struct Case {
        const char* what;
        bool seated;
        float closest;  // at least (seated) or at most (not)
    };
    // Both agents share the line z = -3, so a walker that takes no notice passes right over the
    // sitter at x = 0 and its closest distance drops towards zero. The waiting case shows that it
    // is the blocking flag, not the mere stopping, that makes the walker go round.
    const Case cases[] = {{"seated", true, 0.5f}, {"waiting", false, 0.3f}};
    for (const Case& c : cases) {
        NavAgent* sitter = MakeAgent(Vec3(0, 0, -3), "Sitter");
        sitter->SetCanMove(false);
        sitter->blocksWhileStopped = c.seated;
        NavAgent* walker = MakeAgent(Vec3(-4, 0, -3), "Walker");
        walker->SetDestination(Vec3(4, 0, -3));
        float closest = 100;
        ASSERT_TRUE(RunUntil(
            [&] {
                closest = std::min(
                    closest, glm::length(walker->transform()->position() - sitter->transform()->position()));
                return walker->HasArrived();
            },
            10.0f))
            << c.what;
        // Compared exactly, since a figure that may not move must not give way even slightly.
        EXPECT_EQ(sitter->transform()->position(), Vec3(0, 0, -3)) << c.what << ": the sitter was pushed";
        if (c.seated)
            EXPECT_GT(closest, c.closest) << "the walker stood inside the seated figure";
        else
            EXPECT_LT(closest, c.closest) << "a figure that only waits took room on the floor";
        engine.scene().Destroy(sitter->gameObject());
        engine.scene().Destroy(walker->gameObject());
        // Both must be gone from the floor before the next case puts its own pair in the same
        // places.
        Run(0.1f);
    }
}

TEST_F(NavStage, TwoAgentsSwappingPlacesBothArrive) {
    NavAgent* a = MakeAgent(Vec3(-4, 0, -3), "A");
    NavAgent* b = MakeAgent(Vec3(4, 0, -3), "B");
    a->SetDestination(Vec3(4, 0, -3));
    b->SetDestination(Vec3(-4, 0, -3));
    // Starts above any distance the floor allows, so the first frame replaces it. Both walk the
    // same line head-on, and without stepping aside it would fall close to zero.
    float closest = 100;
    ASSERT_TRUE(RunUntil(
        [&] {
            closest = std::min(closest, glm::length(a->transform()->position() - b->transform()->position()));
            return a->HasArrived() && b->HasArrived();
        },
        10.0f));
    EXPECT_GT(closest, 0.4f);  // they stepped round each other
}

// Two packed groups squeezing past the wall's ends in opposite directions: every figure sees
// the most neighbours it can and steers on a smaller budget, yet nobody walks through anybody
// and everyone gets where it goes.
TEST_F(NavStage, PackedGroupsCrossingKeepApartAndAllArrive) {
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 32; ++i) {
        // Each group is two rows of eight, 1.0 apart in x and 0.8 in z. Figure 9, for example, has
        // x = -2.5 and row = 0.8, so it starts at z = -3.4 and heads for (2.5, 4.2). Mirroring x
        // makes paths cross within a group, and the front row goes deepest, leaving room for the
        // one behind.
        float x = -3.5f + (i % 8) * 1.0f, row = static_cast<float>((i / 8) % 2) * 0.8f;
        bool north = i < 16;
        agents.push_back(MakeAgent(Vec3(x, 0, north ? -4.2f + row : 4.2f - row)));
        agents.back()->SetDestination(Vec3(-x, 0, north ? 3.4f + row : -3.4f - row));
    }
    float closest = 100;
    int crowded = 0;
    bool arrived = RunUntil(
        [&] {
            for (size_t i = 0; i < agents.size(); ++i) {
                // Close to its spot a figure walks straight in; the rest must keep apart.
                if (!agents[i]->canMove() || agents[i]->remainingDistance() < 1.5f) continue;
                int near = 0;
                for (size_t j = 0; j < agents.size(); ++j) {
                    if (i == j) continue;
                    float d =
                        glm::length(agents[i]->transform()->position() - agents[j]->transform()->position());
                    // Counts all neighbours within 2, standing ones too, since they add to the
                    // crush. The closest distance takes only pairs still walking at least 1.5 from
                    // their goals.
                    near += d < 2.0f;
                    if (agents[j]->canMove() && agents[j]->remainingDistance() >= 1.5f)
                        closest = std::min(closest, d);
                }
                // Adds one per figure per frame, so the total measures how long the crush lasted
                // as well as its size.
                crowded += near >= 6;
            }
            // Figures stop on their spot, as customers and staff do.
            bool all = true;
            for (NavAgent* a : agents) {
                if (a->HasArrived()) a->SetCanMove(false);
                all &= a->HasArrived();
            }
            return all;
        },
        30.0f);
    int left = 0;
    for (NavAgent* a : agents) left += !a->HasArrived();
    EXPECT_TRUE(arrived) << left << " figures never arrived";
    EXPECT_GT(crowded, 100) << "the groups never packed together";
    EXPECT_GT(closest, 0.4f) << "figures walked through each other";
}

// Figures reaching one point at the same moment (the door customers leave by, the head of a
// line), each taken away on arrival as the pool takes a customer who got out. Near the point
// they must not push each other off it: they used to stop a radius either side of it, none of
// them ever arriving, and every later figure joined the knot.
TEST_F(NavStage, FiguresReachingOnePointTogetherAllGetThereInTurn) {
    struct Case {
        const char* where;
        Vec3 point;
        // At most three, the number of starting places listed below.
        int figures;
    };
    const Case cases[] = {
        {"by the floor's edge, two", Vec3(3, 0, -4.5f), 2},
        {"by the floor's edge, three", Vec3(3, 0, -4.5f), 3},
        {"in the open, two", Vec3(3, 0, -3.5f), 2},
        {"in the open, three", Vec3(3, 0, -3.5f), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // West, east and north of the point, the same walk away.
        const Vec3 from[] = {c.point + Vec3(-2, 0, 0.5f), c.point + Vec3(2, 0, 0.5f),
                             c.point + Vec3(0, 0, 2)};
        std::vector<NavAgent*> agents;
        for (int i = 0; i < c.figures; ++i) {
            agents.push_back(MakeAgent(from[i]));
            agents.back()->speed = 2.0f;  // a customer's pace
            agents.back()->SetDestination(c.point);
        }
        int gone = 0;
        RunUntil(
            [&] {
                // The active check keeps a figure from being counted again in later frames.
                // Deactivating takes it out of the crowd, which frees the point for the next one.
                for (NavAgent* a : agents)
                    if (a->gameObject()->activeSelf() && a->HasArrived()) {
                        a->gameObject()->SetActive(false);
                        ++gone;
                    }
                return gone == c.figures;
            },
            10.0f);
        // The result of the wait is not used, because the count says more on failure: how many got
        // there rather than just that some did not.
        EXPECT_EQ(gone, c.figures);
        for (NavAgent* a : agents) engine.scene().Destroy(a->gameObject());
        Run(1.0f / 60.0f);
    }
}

// The same inputs give the same walk, frame for frame.
TEST(NavCrowdRuns, AreRepeatable) {
    auto run = [] {
        Log::SetEchoToStderr(false);
        // Each run has its own engine, scene and agents, so nothing of the first walk carries over
        // into the second. The clock is fixed for the same reason.
        Engine engine(EngineConfig{}, std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>());
        GameObject* root = navtest::BuildStage(engine.scene());
        root->AddComponent<NavWorld>();
        std::vector<NavAgent*> agents;
        for (int i = 0; i < 12; ++i) {
            GameObject* g = engine.scene().CreateObject("F");
            g->transform()->SetPosition(Vec3(-4 + (i % 6) * 1.5f, 0, i < 6 ? -4.0f : 4.0f));
            agents.push_back(g->AddComponent<NavAgent>());
            agents.back()->SetDestination(Vec3(4 - (i % 6) * 1.5f, 0, i < 6 ? 4.0f : -4.0f));
        }
        std::vector<Vec3> trace;
        for (int f = 0; f < 240; ++f) {
            engine.Frame(1.0f / 60.0f);
            // Twelve positions per frame over 240 frames make 2880 samples. A failing sample i is
            // frame i / 12 and agent i % 12: sample 100 is frame 8, agent 4.
            for (NavAgent* a : agents) trace.push_back(a->transform()->position());
        }
        Log::SetEchoToStderr(true);
        return trace;
    };
    std::vector<Vec3> first = run();
    std::vector<Vec3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "sample " << i;
}

TEST(NavAgentWithoutWorld, WalksStraightToItsDestination) {
    Engine engine(EngineConfig{}, std::make_unique<MemoryPrefsStore>(), std::make_unique<FixedClock>());
    GameObject* g = engine.scene().CreateObject("F");
    auto* a = g->AddComponent<NavAgent>();
    a->speed = 2;
    // A 3-4-5 triangle, so the walk is 5 units. At speed 2, sixty frames cover 2 and leave 3, with
    // the agent turned about 36.9 degrees.
    a->SetDestination(Vec3(3, 0, 4));
    EXPECT_FALSE(a->HasArrived());
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60.0f);
    EXPECT_NEAR(glm::length(g->transform()->position()), 2.0f, 0.01f);
    EXPECT_NEAR(a->remainingDistance(), 3.0f, 0.01f);
    EXPECT_NEAR(a->transform()->eulerAngles().y, std::atan2(3.0f, 4.0f) * kRad2Deg, 1.0f);
    // Three seconds in all would cover 6 units, more than the 5 needed. The exact comparison shows
    // that the agent neither overshoots nor stops a little short.
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60.0f);
    EXPECT_TRUE(a->HasArrived());
    EXPECT_EQ(g->transform()->position(), Vec3(3, 0, 4));
}

}  // namespace
}  // namespace sakanova::engine
