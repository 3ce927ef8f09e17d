#pragma once
// A tuna table: a bar section whose own chef is hired with it and fixed to its seat.
#include "engine/scene/ObjectRef.h"
#include "game/progress/SushibarInteraction.h"

namespace sakanova {

class HireWorkerController;

class SushibarInteraction_Tuna : public SushibarInteraction {
    SAKANOVA_COMPONENT(SushibarInteraction_Tuna)
  public:
    // The table's chef, made at run time; not kept in the save.
    engine::ObjectRef<HireWorkerController> m_tunaChef;

    void Initialize(bool open) override;
    void OpenAnimation(bool init) override;
    // Hires the table's fixed chef once; it is made again at every stage assembly.
    void GenerateChef();

    static void Reflect(engine::FieldTable<SushibarInteraction_Tuna>& t);
};

}  // namespace sakanova
