#pragma once
// A fishing seat: the worker there catches fish of its place's kind onto the seat's pile.
#include "engine/math/MathTypes.h"
#include "engine/scene/GameObject.h"
#include "game/stations/WorkerSeat.h"

namespace sakanova {

class ObjectInteractionFishingPlace;

class FishingSeat : public WorkerSeat {
    SAKANOVA_COMPONENT(FishingSeat)
  public:
    // ---- editor values ----
    int m_no = 0;  // key of the seat's saved catch
    engine::ObjectRef<ObjectInteractionFishingPlace> m_fishingPlace;
    engine::Vec3 borderPosition01{0, 0, 0};  // corners of the water where the float lands, local axes
    engine::Vec3 borderPosition02{0, 0, 0};
    engine::ObjectRef<engine::GameObject> m_fishingLod;       // the rod as placed
    engine::ObjectRef<engine::Transform> m_fishingRodParent;  // the rod rack

    // Upgrade levels shared by every fishing seat, set by the stage from the save.
    static inline int FishingSpeedLv = 1;
    static inline int FishingStorageLv = 1;

    int No() const { return m_no; }

    // The rod copy and the catch restored from the save join with fishing.
    void Initialize() override {}

    static void Reflect(engine::FieldTable<FishingSeat>& t);
};

}  // namespace sakanova
