#pragma once
// The camera glides to a customer at a bar's chairs, the stick held still meanwhile. Success
// when the camera is there, or as soon as something else takes the camera from that customer;
// the stick is left held for the moves that follow. The entries differ only in which customer
// they wait for.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/tutorial/Tutorial.h"

namespace sakanova {

class ChairSeat;
class CustomerContoller;
class Sushibar;

class Tutorial_CameraMove_ChairNpc : public Tutorial {
    SAKANOVA_COMPONENT(Tutorial_CameraMove_ChairNpc)
  public:
    engine::ObjectRef<Sushibar> m_sushibar;
    std::vector<ChairSeat*> m_chairSeatList;
    engine::ObjectRef<engine::Transform> m_target;

    void Execute() override;
    void Update() override;
    void StepEnded() override;

    static void Reflect(engine::FieldTable<Tutorial_CameraMove_ChairNpc>& t);

  protected:
    // At the start, once the chairs are copied: what the entry remembers of them.
    virtual void Begin() {}
    // Each frame until one is found: the customer to show, or nullptr to wait on.
    virtual CustomerContoller* FindCustomer() = 0;

  private:
    // The camera glides to `target` while the boss's stick is held; when it is there the entry,
    // if it still waits, stops and succeeds.
    void FollowThenSucceed(engine::Transform* target);
};

}  // namespace sakanova
