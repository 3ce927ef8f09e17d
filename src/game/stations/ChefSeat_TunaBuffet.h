#pragma once
// A buffet tuna chef: cuts slices off the tuna on its table onto its own buffet pile.
#include "engine/scene/ObjectRef.h"
#include "game/stations/ChefSeat_Buffet.h"

namespace sakanova {

class Sushibar_TableTuna;

class ChefSeat_TunaBuffet : public ChefSeat_Buffet {
    SAKANOVA_COMPONENT(ChefSeat_TunaBuffet)
  public:
    engine::ObjectRef<Sushibar_TableTuna> m_parentSushibar;

    void Initialize() override;

    static void Reflect(engine::FieldTable<ChefSeat_TunaBuffet>& t);

  protected:
    void CookSetting() override { TunaCookSetting(); }
    void CookComplete() override {
        TunaCookComplete();
        CountBuffetFood();
    }
};

}  // namespace sakanova
