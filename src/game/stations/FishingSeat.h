#pragma once
// A fishing seat: the worker there catches fish of its place's kind onto the seat's pile.
//
// Each cast raises "FishGetStart" in the fishing clip; the bite comes after the fish's catch
// time, shortened by the fishing speed upgrade, the boost, and twice as fast for the boss.
// The seat then sets "FishGet", the clip reels in and raises "FishGet", and the fish flies
// from the float onto the pile. A full pile (the storage upgrade) puts the worker to sleep
// until a carrier takes a fish.
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/GameObject.h"
#include "game/core/PickupObjectType.h"
#include "game/stations/WorkerSeat.h"

namespace sakanova {

class ObjectInteractionFishingPlace;
class Effect;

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
    std::string m_audio = "Catch";

    // ---- state ----
    bool m_daze = false;
    float m_fishGetWait = -1;  // seconds to the bite; −1 when no cast runs
    float m_fishGetMax = 0;
    std::string m_think;  // "FishStack" while a hired worker waits on a full pile
    engine::Vec3 m_bobberPos{0};
    engine::Vec3 m_fishingLodPos{0};
    engine::Quat m_fishingLodRot{1, 0, 0, 0};
    engine::ObjectRef<engine::GameObject> m_fishingLodCopy;

    // Upgrade levels shared by every fishing seat, set by the stage from the save.
    static inline int FishingSpeedLv = 1;
    static inline int FishingStorageLv = 1;

    int No() const { return m_no; }
    // The kind of fish the place yields.
    PickupObjectType FishType() const;
    // How many fish the pile may hold before the worker stops.
    static float StorageCapacity();
    // A random point of the water area in front of the seat.
    engine::Vec3 GetBobberPosition() const;

    // The rod's rack pose, and the catch restored from the save.
    void Initialize() override;
    void Update() override;

    static void Reflect(engine::FieldTable<FishingSeat>& t);

  protected:
    void InteractionStay() override;
    void InteractionStayOut() override;
    void AnimatorReceive(const std::string& eventName) override;

  private:
    void FishingSetting();
    void CatchFish();
    bool PileHasRoom() const;
    void RodToRack();
    // The "FishStack" bubble over the seat, shown or taken away.
    void SetThink(bool shown);
};

}  // namespace sakanova
