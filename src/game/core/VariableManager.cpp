#include "game/core/VariableManager.h"

namespace sakanova {

namespace {
float Draw(const engine::Range& r) {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->random().Range(r.x, r.y) : r.x;
}
}  // namespace

VariableManager::VariableManager() {
    // Fallback curves for a scene that sets none; the main scene's editor values replace them.
    InteractionPayMoneyCurve = engine::AnimationCurve({{0, 0.02f, 0, 0.1f}, {1, 0.15f, 0.1f, 0}});
    FishFlyAnimationCurve = engine::AnimationCurve({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}});
    MoneyPickupAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
}

float VariableManager::GetPayMoneyRatio(float time) const {
    float max = InteractionPayMoneyCurveMaxTime > 0 ? InteractionPayMoneyCurveMaxTime : 1.0f;
    return InteractionPayMoneyCurve.Evaluate(time / max);
}

float VariableManager::GetRandomShipGenerateTime() const { return Draw(ShipGenerateTime); }
float VariableManager::GetRandomBuffetWaitFoodTime01() const { return Draw(BuffetWaitFoodTime01); }
float VariableManager::GetRandomBuffetWaitFoodTime02() const { return Draw(BuffetWaitFoodTime02); }

}  // namespace sakanova
