#pragma once
// A chef seat: the worker there turns one raw item from the seat's pile into one dish and
// hands it to the bar or table the seat serves.
#include "engine/scene/GameObject.h"
#include "game/stations/WorkerSeat.h"

namespace sakanova {

class ChefSeat : public WorkerSeat {
    SAKANOVA_COMPONENT(ChefSeat)
  public:
    // ---- editor values ----
    engine::ObjectRef<engine::Transform> m_fishParent;     // the chopping board
    engine::ObjectRef<engine::Transform> m_cleaverParent;  // the knife rack
    engine::ObjectRef<engine::GameObject> m_cleaver;       // the knife as placed

    // Upgrade levels shared by every chef seat, set by the stage from the save.
    static inline int CookSpeedLv = 1;
    static inline int CookStorageLv = 1;

    // The knife copy joins with cooking.
    void Initialize() override {}

    static void Reflect(engine::FieldTable<ChefSeat>& t) {
        t.Inherit<WorkerSeat>();
        t.Field("m_fishParent", &ChefSeat::m_fishParent);
        t.Field("m_cleaverParent", &ChefSeat::m_cleaverParent);
        t.Field("m_cleaver", &ChefSeat::m_cleaver);
    }
};

}  // namespace sakanova
