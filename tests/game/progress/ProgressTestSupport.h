#pragma once
// Spots and interactions built in code: a spot with its zone and an interaction to unlock, the
// payment tunings set to round numbers, and the boss to stand on it.
#include <memory>

#include "engine/physics/TriggerBody.h"
#include "engine/physics/TriggerZone.h"
#include "engine/scene/GameObject.h"
#include "game/characters/CharacterTestSupport.h"
#include "game/core/VariableManager.h"
#include "game/progress/HireInteraction.h"
#include "game/progress/ObjectInteraction.h"
#include "game/progress/PayToOpen.h"
#include "game/save/UserDataManager.h"
#include "support/EngineFixture.h"
#include "support/FakeAdsService.h"

namespace sakanova::test {

using ScriptedAds = FakeAdsService;

class SpotFixture {
  public:
    SpotFixture() {
        VariableManager* v = VariableManager::instance();
        v->payType = PayType::None;
        // Frames of 0.05 s: the wait ends on the 11th frame, then one tick a frame; the free
        // video is asked on the 41st frame of holding. No boundary falls on a frame.
        v->PayTime = 0.52f;
        v->InteractionPayMoneyCurveTick = 0.04f;
        v->InteractionPayMoneyCurveMaxTime = 2.0f;
        v->InteractionFreeAdsTime = 2.02f;
        SetRatio(0.1f);
        auto a = std::make_unique<engine::MemoryAnalyticsService>();
        analytics = a.get();
        f.engine.services().analytics = std::move(a);
        boss = MakeBoss(f.engine.scene(), engine::Vec3(20, 0, 20), false);
    }
    // Every tick pays `ratio` of the price he found on stepping on.
    void SetRatio(float ratio) {
        VariableManager::instance()->InteractionPayMoneyCurve = engine::AnimationCurve::Constant(ratio);
    }

    template <class I = ObjectInteraction>
    PayToOpen* MakeSpot(int no, int price, I** interactionOut = nullptr,
                        engine::Transform* parent = nullptr) {
        engine::GameObject* thing = f.Make("Thing" + std::to_string(no), parent);
        I* interaction = thing->AddComponent<I>();
        interaction->NumberSetting(no);
        engine::GameObject* go = f.Make("Spot" + std::to_string(no), parent);
        auto* zone = go->AddComponent<engine::TriggerZone>();
        zone->size = engine::Vec3(1.4f, 1, 1.4f);
        PayToOpen* spot = go->AddComponent<PayToOpen>();
        spot->NumberSetting(no);
        spot->m_interaction = interaction;
        spot->Set(price);
        spot->Initialize(-1);
        if (interactionOut) *interactionOut = interaction;
        return spot;
    }
    static constexpr float kFrame = 0.05f;
    void Frames(int n) { f.Frames(n, kFrame); }
    // The wait after stepping on.
    void Wait() { Frames(11); }
    void Ticks(int n) { Frames(n); }
    engine::TriggerBody* Body() { return boss.player->GetComponent<engine::TriggerBody>(); }
    void StepOn(PayToOpen* spot) { spot->OnTriggerEnter(Body()); }
    void StepOff(PayToOpen* spot) { spot->OnTriggerExit(Body()); }
    UserDataManager& save() { return *UserDataManager::instance(); }

    EngineFixture f;
    engine::MemoryAnalyticsService* analytics = nullptr;
    Boss boss;
};

}  // namespace sakanova::test
