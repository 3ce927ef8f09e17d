#pragma once
// Every fixed number of the game's feel: hand-over and payment timings, speeds, belt
// geometry, money handling, staff and ship timings, the boost. Gameplay reads these fields
// instead of carrying constants; the main scene may override any of them.
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Range.h"
#include "engine/scene/ReflectDecl.h"
#include "game/core/PayType.h"
#include "game/core/SingletonComponent.h"

namespace sakanova {

class VariableManager : public SingletonComponent<VariableManager> {
    SAKANOVA_COMPONENT(VariableManager)
  public:
    VariableManager();
    static void Reflect(engine::FieldTable<VariableManager>& t);

    PayType payType = PayType::None;
    float PayTime = 0.5f;
    engine::AnimationCurve InteractionPayMoneyCurve;
    float InteractionPayMoneyCurveTick = 0.05f;
    float InteractionPayMoneyCurveMaxTime = 2.0f;
    float InteractionFreeAdsTime = 2;
    float InteractionTime = 0.5f;
    float InteractionOutMagnitude = 1;
    float StealWorkerSeatTime = 1;
    float FishingFlyMoveSpeed = 80;
    float FishingFlyRotSpeed = 10;
    engine::AnimationCurve FishFlyAnimationCurve;
    float MoneyFlyMoveSpeed = 10;
    float ObjectPickupWaitTime = 1;
    float ObjectPickupInterval = 0.2f;
    float ObjectPushupInterval = 0.2f;
    bool SushibarOpen = true;
    float DishDistance = 0.5f;
    float RailSpace = 0.6f;
    float RailCornerDistance = 0.85f;
    float RailSpeed = 1.25f;
    float BuffetChairSearchTime = 0.5f;
    float BuffetFoodPickupTime = 1;
    std::string FoodObject = "Prefab/FoodObject";  // the food slot template of buffet piles and trays
    engine::Range BuffetWaitFoodTime01{2, 5};
    engine::Range BuffetWaitFoodTime02{5, 15};
    int ChairDishMaxCount = 10;
    float EatTime = 4;
    float TunaEatTime = 6;
    float WaitingDistance = 1;
    float MoveSpeed = 2;
    float RotateSpeed = 540;
    float CounterTime = 2;
    int MoneyPerBundle = 10;
    int MoneyFlyCount = 20;
    engine::Range MoneyPickupCount{9, 20};
    engine::AnimationCurve MoneyPickupAnimationCurve;
    float MoneyPickupCountIncreaseTime = 5;
    float MoneyPickupInterval = 0.02f;
    float WasherTime = 4;
    float WorkerMoveSpeed = 4;
    float WorkerMoveMaxSpeed = 16;
    float WorkerMoveRotateSpeed = 540;
    float WorkerMoveMaxRotateSpeed = 2160;
    bool GenerateOnSeat = false;
    float ResearchTime = 2;
    engine::IntRange EnableServingFishNeedCount{2, 5};
    engine::IntRange EnableServingStackCount{2, 4};
    float VIPWaitTime = 15;
    float VIPInteractionTime = 2;
    int TunaPieceCount = 8;
    float ShipSpeed = 3;
    float ShipInteractionTime = 2;
    engine::Range ShipGenerateTime{15, 30};
    int IncomeTimeMinMinute = 1;
    float BoostTime = 60;
    float BoostEffect = 3;

    // Share of the price paid per tick after `time` seconds of paying.
    float GetPayMoneyRatio(float time) const;
    float GetRandomShipGenerateTime() const;
    float GetRandomBuffetWaitFoodTime01() const;
    float GetRandomBuffetWaitFoodTime02() const;
};

}  // namespace sakanova
