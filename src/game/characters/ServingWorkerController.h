#pragma once
// A serving staff member: carries fish from the catches to the cooks and dirty plates from the
// chairs to the washer. It asks the stage's ServingController where to take items (Pull) and
// where to bring them (Push), walks there and lets the piles hand items over while it stands
// at their stand points; with nothing to do it waits at home, on its corner by the hire spot.
#include "engine/math/MathTypes.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/characters/WorkerController.h"
#include "game/core/EmployState.h"
#include "game/core/PickupObjectType.h"

namespace sakanova::engine {
class NavAgent;
}

namespace sakanova {

class ServingController;

class ServingWorkerController : public WorkerController {
    SAKANOVA_COMPONENT(ServingWorkerController)
  public:
    enum class ServerState : int32_t { Idle = 0, Pull = 1, Push = 2 };

    engine::ObjectRef<engine::NavAgent> m_ai;
    float m_researchTime = 0;  // since the last search
    float m_waitTime = 1;      // pause at home before searching
    engine::ObjectRef<sakanova::Stack> m_targetStack;
    engine::Vec3 m_targetPosition{0};
    engine::Vec3 m_originPosition{0};  // home
    engine::Vec3 m_prevPosition{0};
    float m_prevRemainDistance = 0;                            // squared distance moved in the previous frame
    engine::ObjectRef<engine::Transform> m_originIntecration;  // the hire spot that made it
    engine::ObjectRef<sakanova::ServingController> m_servingController;
    ServerState m_serverState = ServerState::Idle;
    int m_enableMoveServingNeedCount = 2;  // fish a catch must hold before this worker goes for it
    bool m_returnVisitLine = false;        // walking out, back into the pool
    CharacterType NPCType = CharacterType::Serving;
    // What the worker carries now: Fish, Farm, Dish, a specific fish, or None while undecided.
    PickupObjectType ServingType = PickupObjectType::None;
    sakanova::EmployState EmployState = sakanova::EmployState::Hire;

    // Upgrade levels shared by every serving worker, set by the stage from the save.
    static inline int ServingSpeedLv = 1;
    static inline int ServingCarryLv = 1;

    static void Reflect(engine::FieldTable<ServingWorkerController>& t);
    void Awake() override;

    void Initialize() override;
    // `origin` is the hire spot (its rotation is the facing at home), `originPosition` home.
    void Initialize(engine::Transform* origin, const engine::Vec3& originPosition);
    // Puts the figure there with nothing left to walk.
    void SetPosition(const engine::Vec3& position, const engine::Quat& rotation);

    void SetState(sakanova::CharacterState state) override;
    void SetSpeed(float boostSpeed) override;
    void SetCharacter(CharacterType type) override;

    // Walks to the pile's stand point (the pile itself without one).
    void SetMove(sakanova::Stack* stack);
    void SetMove(const engine::Vec3& position);
    // Looks for a pile to take from; on success the worker walks there in Pull.
    void SearchTarget();
    // Dismissed: it finishes delivering what it carries, then walks out by a worker route.
    void Fire();

    // How many items a server carries: the serving carry upgrade, rounded half to even.
    static int CarryCapacity();
    // The kind its load counts as: any fish (the very fish on buffet stages), else produce,
    // else plates; None when it carries nothing.
    PickupObjectType CarriedKind() const;
    bool Carries(PickupObjectType kind) const;
    int CarriedCount() const;
    sakanova::ServingController* Controller() const;
    engine::Transform* Origin() const { return m_originIntecration.Get(); }

    void Update() override;

  private:
    void UpdateIdle();
    void UpdateMove();
    void ToIdle();
    // Delivered everything: heads nowhere, kind undecided, a new fish threshold drawn.
    void Unload();
    void WalkHome();
    void WalkOut();
    void SetPushMove(sakanova::Stack* stack);
    engine::Vec3 Position() const;
    int m_stillFrames = 0;  // frames in a row the walker has not moved
};

}  // namespace sakanova
