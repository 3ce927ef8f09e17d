/*
 * Runs the cycle of cast, wait and catch for one seat, with the animation clip and Update handing
 * over to each other. The event "FishGetStart" loads m_fishGetWait, Update counts it down and sets
 * the "FishGet" trigger, and the event of that name leads to CatchFish. FishingSetting chooses
 * between fishing and dozing by the room on the pile, and moves the rod to the hand or the rack to
 * match. Initialize has to come first, because it stores the rack pose that RodToRack restores and
 * rebuilds the pile from the count saved under m_no.
 */
#include "game/stations/FishingSeat.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/characters/BodyPartController.h"
#include "game/characters/HumanController.h"
#include "game/characters/PlayerController.h"
#include "game/core/PlayStats.h"
#include "game/data/DataManager.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectManager.h"
#include "game/progress/ObjectInteractionFishingPlace.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/FishObjectStack.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/StationSound.h"
#include "game/ui/UIIndicatorController.h"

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
    t.Field("m_audio", &FishingSeat::m_audio);
}

PickupObjectType FishingSeat::FishType() const {
    const ObjectInteractionFishingPlace* place = m_fishingPlace.Get();
    return place ? place->FishType() : PickupObjectType::Fish01;
}

float FishingSeat::StorageCapacity() {
    DataManager* data = DataManager::TryInstance();
    // Without the data manager the capacity is 0, so PileHasRoom is false and a worker dozes
    // instead of fishing.
    return data ? data->GetWorkerAbility(WorkerUpgradeType::FishingStorageUp, FishingStorageLv) : 0.0f;
}

bool FishingSeat::PileHasRoom() const {
    // The comparison is strict: a capacity of 5 has room at 4 fish and none at 5.
    return StorageCapacity() > static_cast<float>(StackCount());
}

engine::Vec3 FishingSeat::GetBobberPosition() const {
    engine::Random& rng = engine::Engine::Current()->random();
    const engine::Transform* t = transform();
    float z = rng.Range(borderPosition01.z, borderPosition02.z);
    float x = rng.Range(borderPosition01.x, borderPosition02.x);
    // The offsets run along the seat's own axes, so the water area turns with the seat. The height
    // comes from the first corner alone, which keeps the float on one level.
    return t->position() + t->forward() * z + t->right() * x + t->up() * borderPosition01.y;
}

void FishingSeat::Initialize() {
    if (engine::GameObject* rod = m_fishingLod.Get()) {
        m_fishingLodPos = rod->transform()->localPosition();
        m_fishingLodRot = rod->transform()->localRotation();
        // The rod the workers use is the one on the rack: it leaves the rack while fishing.
        m_fishingLodCopy = rod;
    }
    auto* pile = dynamic_cast<FishObjectStack*>(ObjectStack());
    if (pile) pile->m_parentSeat = this;
    UserDataManager* user = UserDataManager::TryInstance();
    sakanova::ObjectStack* stack = ObjectStack();
    if (!user || !stack) return;
    user->EnsureFishingObjectEntry(m_no);
    int saved = user->GetFishingObjectCount(m_no);
    PickupObjectManager* pool = PickupObjectManager::instance();
    // Restored fish go straight onto the stack and not through CatchFish, which would count them
    // in the save a second time.
    for (int i = 0; i < saved; ++i)
        if (PickupObject* fish = pool->CreatePickupObject(FishType())) stack->AddStack(fish, true);
}

void FishingSeat::RodToRack() {
    engine::GameObject* rod = m_fishingLodCopy.Get();
    if (!rod) rod = m_fishingLod.Get();
    if (!rod) return;
    m_fishingLodCopy = rod;
    // Everyone in enterHumanList is asked to let go as well as the worker, so the rod comes free
    // whichever of them holds it.
    for (const auto& ref : enterHumanList)
        if (HumanController* h = ref.Get()) h->Unequip(rod);
    if (HumanController* w = Worker.Get()) w->Unequip(rod);
    engine::Transform* t = rod->transform();
    // The stored pose is local, so it is applied after the parent is set. Without a rack the seat
    // itself becomes the parent.
    t->SetParent(m_fishingRodParent.Get() ? m_fishingRodParent.Get() : transform(), false);
    t->SetLocalPosition(m_fishingLodPos);
    t->SetLocalRotation(m_fishingLodRot);
}

void FishingSeat::FishingSetting() {
    HumanController* w = Worker.Get();
    if (!w) return;
    if (!m_fishingLodCopy.Get()) m_fishingLodCopy = m_fishingLod.Get();
    engine::GameObject* rod = m_fishingLodCopy.Get();
    if (PileHasRoom()) {
        m_daze = false;
        RemoveSleep();
        w->SetState(CharacterState::Fishing);
        // This method also runs when fishing resumes, so the rod is equipped only if the worker
        // does not hold it yet.
        bool held = rod && std::any_of(w->EquipList().begin(), w->EquipList().end(),
                                       [&](const auto& r) { return r.Get() == rod; });
        if (rod && !held) {
            rod->transform()->SetLocalPosition(engine::Vec3(0));
            rod->transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
            w->Equip(rod, BodyPart::RightWrist);
        }
    } else {
        m_daze = true;
        ShowSleep();
        w->SetState(CharacterState::Daze);
        RodToRack();
    }
}

void FishingSeat::InteractionStay() {
    WorkerSeat::InteractionStay();
    // Drops a countdown left from an earlier stay; the next one starts with "FishGetStart".
    m_fishGetWait = -1;
    FishingSetting();
    DressSeatedWorker(CharacterType::Fishing);
}

void FishingSeat::InteractionStayOut() {
    // Both values are read before the base call, so that clearing the seat there cannot change
    // whom UndressLeavingWorker gets.
    HumanController* w = Worker.Get();
    bool player = IsPlayerWorker();
    WorkerSeat::InteractionStayOut();
    RodToRack();
    RemoveSleep();
    UndressLeavingWorker(w, player, CharacterType::Fishing);
}

void FishingSeat::AnimatorReceive(const std::string& eventName) {
    if (eventName == "FishGetStart") {
        DataManager* data = DataManager::TryInstance();
        const FishData* fish = data ? data->GetFishData(FishType()) : nullptr;
        // m_fishGetMax keeps the full time for the gauge while m_fishGetWait runs down. A missing
        // fish record gives one second.
        m_fishGetWait = m_fishGetMax = fish ? fish->CoolTime : 1.0f;
        m_bobberPos = GetBobberPosition();
    } else if (eventName == "FishGet") {
        // The clip can still raise its event after the worker has left, and then no fish is made.
        if (state == ObjectInteractionStayState::Stay && Worker.Get()) CatchFish();
    }
}

void FishingSeat::CatchFish() {
    sakanova::ObjectStack* pile = ObjectStack();
    PickupObject* fish = pile ? PickupObjectManager::instance()->CreatePickupObject(FishType()) : nullptr;
    if (!fish) return;
    pile->AddStack(fish, false);
    if (UserDataManager* user = UserDataManager::TryInstance()) user->AddFishingObject(m_no);
    ++PlayStats::Current().fishCaught;
    // The fish already belongs to the pile; placing it at the float makes the flight start from
    // the water.
    fish->transform()->SetPosition(m_bobberPos);
    fish->SetFly(FlyPreset::HandOver());
    if (EffectManager* effects = EffectManager::TryInstance())
        if (Effect* splash = effects->GenerateEffect(EffectType::WaterExplosion)) {
            splash->transform()->SetPosition(m_bobberPos);
            splash->Initialize({});
        }
    // The catch that fills the pile puts the worker to sleep and the rod on the rack at once.
    if (!PileHasRoom()) FishingSetting();
    if (IsPlayerWorker()) StationSound::Vibrate();
    StationSound::Play(m_audio);
}

void FishingSeat::Update() {
    WorkerSeat::Update();
    HumanController* w = Worker.Get();
    if (state != ObjectInteractionStayState::Stay || !w) {
        // With nobody fishing, a bubble left over from the last worker still goes away as soon as
        // the pile has room.
        if (!m_think.empty() && PileHasRoom()) SetThink(false);
        return;
    }
    if (m_fishGetWait > 0) {
        DataManager* data = DataManager::TryInstance();
        float ability =
            data ? data->GetWorkerAbility(WorkerUpgradeType::FishingSpeedUp, FishingSpeedLv) : 1.0f;
        float hand = IsPlayerWorker() ? 2.0f : 1.0f;
        // With a wait of 6 s, an ability of 1.5, the player's factor of 2 and m_speed 1, the wait
        // falls by 3 a second and the bite comes after 2 s.
        m_fishGetWait -= engine::FrameTime::Delta() * ability * hand * m_speed;
        // The gauge fills from 0 to 1: with 1.5 s left of 6 s it stands at 0.75.
        if (IsPlayerWorker()) ShowGauge((m_fishGetMax - m_fishGetWait) / m_fishGetMax);
        // From the next frame the wait is no longer above 0 and this block is skipped, so the
        // trigger is set once per cast.
        if (m_fishGetWait <= 0) {
            w->SetAnimatorTrigger("FishGet");
            if (IsPlayerWorker()) HideGauge();
        }
        return;
    }
    if (!m_daze) return;
    if (!PileHasRoom()) {
        // The test for an empty m_think asks for the bubble once and not on every frame of the
        // wait.
        if (!IsPlayerWorker() && m_think.empty()) SetThink(true);
        return;
    }
    // A carrier has made room: FishingSetting wakes the worker and hands the rod back.
    m_daze = false;
    FishingSetting();
    if (!IsPlayerWorker()) SetThink(false);
}

// m_think also records whether the bubble is up, so it has to change together with the indicator.
void FishingSeat::SetThink(bool shown) {
    if (shown)
        m_think = "FishStack";
    else
        m_think.clear();
    UIIndicatorController::ShowThink(transform(), "FishStack", shown);
}

}  // namespace sakanova
