#include "game/progress/SushibarInteraction_Tuna.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(SushibarInteraction_Tuna)

void SushibarInteraction_Tuna::Initialize(bool open) {
    SushibarInteraction::Initialize(open);
    if (open) GenerateChef();
}

void SushibarInteraction_Tuna::OpenAnimation(bool init) {
    SushibarInteraction::OpenAnimation(init);
    GenerateChef();
}

// The fixed tuna chef joins with the hired staff figures.
void SushibarInteraction_Tuna::GenerateChef() {}

}  // namespace sakanova
