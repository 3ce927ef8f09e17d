#pragma once
// A hired fisher, cook or cashier. It looks for a free work place of its kind, walks there and
// is then run by the place, which sets its working states; with no free place it waits at home
// (the hire spot that made it) and looks again every ResearchTime. A worker bound to one seat
// (the tuna table's chef) only ever goes to that seat.
#include "engine/math/MathTypes.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/characters/HumanController.h"
#include "game/core/EmployState.h"

namespace sakanova::engine {
class NavAgent;
}

namespace sakanova {

class WorkerSeat;

class HireWorkerController : public HumanController {
    SAKANOVA_COMPONENT(HireWorkerController)
  public:
    engine::ObjectRef<engine::NavAgent> m_ai;
    float m_time = 0;  // idle time since the last search
    engine::Vec3 m_targetPosition{0};
    engine::Vec3 m_prevPosition{0};
    engine::ObjectRef<engine::Transform> m_originInteration;  // home: the spot that hired it
    engine::ObjectRef<WorkerSeat> m_targetWorkerSeat;
    CharacterType NPCType = CharacterType::Fishing;
    sakanova::EmployState EmployState = sakanova::EmployState::Hire;
    engine::ObjectRef<WorkerSeat> FixSeat;

    static void Reflect(engine::FieldTable<HireWorkerController>& t);
    void Awake() override;

    void Initialize() override;
    void Initialize(engine::Transform* origin);
    // Binds the worker to `seat`: it goes there even when someone else sits there, and a
    // reserved seat takes nobody else.
    void SetFixSeat(WorkerSeat* seat);
    // Puts the figure there with nothing left to walk.
    void SetPosition(const engine::Vec3& position, const engine::Quat& rotation);

    void SetState(sakanova::CharacterState state) override;
    void SetSpeed(float boostSpeed) override;
    void SetCharacter(CharacterType type) override;

    // Looks for a work place (or its bound seat) and walks there; home when none is free.
    void SetMove();
    void SetMove(WorkerSeat* workerSeat);
    void SetMove(const engine::Vec3& targetPosition);
    // Dismissed: it leaves its place and walks out by a worker route, back into the pool.
    void Fire();

    WorkerSeat* TargetWorkerSeat() const { return m_targetWorkerSeat.Get(); }
    engine::Transform* Origin() const { return m_originInteration.Get(); }

    void Update() override;

  private:
    void UpdateMove();
    // The place records this worker as the one taking or working it.
    bool AtWork() const;
    WorkerSeat* FindSeat() const;
    engine::Vec3 Position() const;
};

}  // namespace sakanova
