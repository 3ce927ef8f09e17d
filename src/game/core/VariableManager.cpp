/*
 * Holds the game's tuning values in one component that other code reads. The constructor puts in
 * fallback curves, Reflect ties field names to members so that scene values can replace them, and
 * the getters turn raw settings into usable numbers. One getter reads a curve; the others draw at
 * random from a range.
 */
#include "game/core/VariableManager.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(VariableManager)

namespace {
// Takes the number from the engine's shared generator, so an added or removed call shifts the
// draws that follow it. With no engine running the result is the first bound: a range of 3 to 7
// gives 3.
float Draw(const engine::Range& r) {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->random().Range(r.x, r.y) : r.x;
}
}  // namespace

// These curves stay in force when the component is created in code instead of being read from a
// scene.
VariableManager::VariableManager() {
    // Fallback curves for a scene that sets none; the main scene's editor values replace them.
    InteractionPayMoneyCurve = engine::AnimationCurve({{0, 0.02f, 0, 0.1f}, {1, 0.15f, 0.1f, 0}});
    // Read with 2t on the way up and 2(1 - t) on the way down, so a rising ease-out curve gives one
    // smooth symmetric arc.
    FishFlyAnimationCurve = engine::AnimationCurve({{0, 0, 2, 2}, {1, 1, 0, 0}});
    // A straight line from 0 to 1, so progress 0.25 reads as 0.25.
    MoneyPickupAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
}

// The string is the name a value is looked up by and the pointer is where it goes. A new setting
// needs a row here before scene data can reach it.
void VariableManager::Reflect(engine::FieldTable<VariableManager>& t) {
    t.Field("payType", &VariableManager::payType);
    t.Field("PayTime", &VariableManager::PayTime);
    // Works as a pair with InteractionPayMoneyCurveMaxTime: the curve is read over 0 to 1, and the
    // maximum time says how long that stretch lasts.
    t.Field("InteractionPayMoneyCurve", &VariableManager::InteractionPayMoneyCurve);
    t.Field("InteractionPayMoneyCurveTick", &VariableManager::InteractionPayMoneyCurveTick);
    t.Field("InteractionPayMoneyCurveMaxTime", &VariableManager::InteractionPayMoneyCurveMaxTime);
    t.Field("InteractionFreeAdsTime", &VariableManager::InteractionFreeAdsTime);
    t.Field("InteractionTime", &VariableManager::InteractionTime);
    t.Field("InteractionOutMagnitude", &VariableManager::InteractionOutMagnitude);
    t.Field("StealWorkerSeatTime", &VariableManager::StealWorkerSeatTime);
    t.Field("FishingFlyMoveSpeed", &VariableManager::FishingFlyMoveSpeed);
    t.Field("FishingFlyRotSpeed", &VariableManager::FishingFlyRotSpeed);
    t.Field("FishFlyAnimationCurve", &VariableManager::FishFlyAnimationCurve);
    t.Field("MoneyFlyMoveSpeed", &VariableManager::MoneyFlyMoveSpeed);
    t.Field("ObjectPickupWaitTime", &VariableManager::ObjectPickupWaitTime);
    t.Field("ObjectPickupInterval", &VariableManager::ObjectPickupInterval);
    t.Field("ObjectPushupInterval", &VariableManager::ObjectPushupInterval);
    t.Field("SushibarOpen", &VariableManager::SushibarOpen);
    t.Field("DishDistance", &VariableManager::DishDistance);
    t.Field("RailSpace", &VariableManager::RailSpace);
    t.Field("RailCornerDistance", &VariableManager::RailCornerDistance);
    t.Field("RailSpeed", &VariableManager::RailSpeed);
    t.Field("BuffetChairSearchTime", &VariableManager::BuffetChairSearchTime);
    t.Field("BuffetFoodPickupTime", &VariableManager::BuffetFoodPickupTime);
    t.Field("FoodObject", &VariableManager::FoodObject);
    // A range and not a single number, as are BuffetWaitFoodTime02 and ShipGenerateTime; the
    // GetRandom methods below draw from them.
    t.Field("BuffetWaitFoodTime01", &VariableManager::BuffetWaitFoodTime01);
    t.Field("BuffetWaitFoodTime02", &VariableManager::BuffetWaitFoodTime02);
    t.Field("ChairDishMaxCount", &VariableManager::ChairDishMaxCount);
    t.Field("EatTime", &VariableManager::EatTime);
    t.Field("TunaEatTime", &VariableManager::TunaEatTime);
    t.Field("WaitingDistance", &VariableManager::WaitingDistance);
    t.Field("MoveSpeed", &VariableManager::MoveSpeed);
    t.Field("RotateSpeed", &VariableManager::RotateSpeed);
    t.Field("CounterTime", &VariableManager::CounterTime);
    t.Field("MoneyPerBundle", &VariableManager::MoneyPerBundle);
    t.Field("MoneyFlyCount", &VariableManager::MoneyFlyCount);
    t.Field("MoneyPickupCount", &VariableManager::MoneyPickupCount);
    t.Field("MoneyPickupAnimationCurve", &VariableManager::MoneyPickupAnimationCurve);
    t.Field("MoneyPickupCountIncreaseTime", &VariableManager::MoneyPickupCountIncreaseTime);
    t.Field("MoneyPickupInterval", &VariableManager::MoneyPickupInterval);
    t.Field("WasherTime", &VariableManager::WasherTime);
    t.Field("WorkerMoveSpeed", &VariableManager::WorkerMoveSpeed);
    t.Field("WorkerMoveMaxSpeed", &VariableManager::WorkerMoveMaxSpeed);
    t.Field("WorkerMoveRotateSpeed", &VariableManager::WorkerMoveRotateSpeed);
    t.Field("WorkerMoveMaxRotateSpeed", &VariableManager::WorkerMoveMaxRotateSpeed);
    t.Field("GenerateOnSeat", &VariableManager::GenerateOnSeat);
    t.Field("ResearchTime", &VariableManager::ResearchTime);
    t.Field("EnableServingFishNeedCount", &VariableManager::EnableServingFishNeedCount);
    t.Field("EnableServingStackCount", &VariableManager::EnableServingStackCount);
    t.Field("VIPWaitTime", &VariableManager::VIPWaitTime);
    t.Field("VIPInteractionTime", &VariableManager::VIPInteractionTime);
    t.Field("TunaPieceCount", &VariableManager::TunaPieceCount);
    t.Field("ShipSpeed", &VariableManager::ShipSpeed);
    t.Field("ShipInteractionTime", &VariableManager::ShipInteractionTime);
    t.Field("ShipGenerateTime", &VariableManager::ShipGenerateTime);
    // The threshold for offline earnings, in minutes. Set to 10, an absence of 9 minutes offers
    // nothing and one of 10 is reckoned.
    t.Field("IncomeTimeMinMinute", &VariableManager::IncomeTimeMinMinute);
    t.Field("BoostTime", &VariableManager::BoostTime);
    t.Field("BoostEffect", &VariableManager::BoostEffect);
}

// With a maximum time of 4 and the fallback curve, time 0 gives 0.02 and time 4 gives 0.15. Time
// past the maximum is not clamped here, so the result then depends on how the curve treats input
// beyond its last key.
float VariableManager::GetPayMoneyRatio(float time) const {
    // A zero or negative maximum counts as 1, which avoids dividing by zero and reads the curve at
    // the plain time.
    float max = InteractionPayMoneyCurveMaxTime > 0 ? InteractionPayMoneyCurveMaxTime : 1.0f;
    return InteractionPayMoneyCurve.Evaluate(time / max);
}

// Each call draws afresh, so a caller that waits for this time has to keep the result and not ask
// again while waiting.
float VariableManager::GetRandomShipGenerateTime() const {
    return Draw(ShipGenerateTime);
}
float VariableManager::GetRandomBuffetWaitFoodTime01() const {
    return Draw(BuffetWaitFoodTime01);
}
// Drawn independently of the first wait, even when both ranges are the same.
float VariableManager::GetRandomBuffetWaitFoodTime02() const {
    return Draw(BuffetWaitFoodTime02);
}

}  // namespace sakanova
