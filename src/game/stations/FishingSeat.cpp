#include "game/stations/FishingSeat.h"

#include "game/progress/ObjectInteractionFishingPlace.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(FishingSeat)

void FishingSeat::Reflect(engine::FieldTable<FishingSeat>& t) {
    t.Inherit<WorkerSeat>();
    t.Field("m_no", &FishingSeat::m_no);
    t.Field("m_fishingPlace", &FishingSeat::m_fishingPlace);
    t.Field("borderPosition01", &FishingSeat::borderPosition01);
    t.Field("borderPosition02", &FishingSeat::borderPosition02);
    t.Field("m_fishingLod", &FishingSeat::m_fishingLod);
    t.Field("m_fishingRodParent", &FishingSeat::m_fishingRodParent);
}

}  // namespace sakanova
