/*
 * Runs a cooking seat: a worker takes a raw piece from the pile to the board, a timer counts down,
 * and the finished dish is handed to a free food slot. InteractionStay starts or resumes the work
 * through CookSetting, Update advances it, and CookComplete clears the board before CookSetting
 * fetches the next piece. m_cookedFish, m_cookTime and cookingComplete carry the state between
 * these calls and outlive a change of worker. With nothing to cook, the worker dozes and the
 * cleaver goes back to its rack.
 */
#include "game/stations/ChefSeat.h"
#include "engine/time/FrameTime.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "game/characters/BodyPartController.h"
#include "game/characters/HumanController.h"
#include "game/characters/PlayerController.h"
#include "game/core/PlayStats.h"
#include "game/data/DataManager.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/StationSound.h"
#include "game/stacks/TunaStack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChefSeat)

void ChefSeat::Reflect(engine::FieldTable<ChefSeat>& t) {
    t.Inherit<WorkerSeat>();
    t.Field("m_fishParent", &ChefSeat::m_fishParent);
    t.Field("m_cleaverParent", &ChefSeat::m_cleaverParent);
    t.Field("m_cleaver", &ChefSeat::m_cleaver);
    t.Field("m_audio", &ChefSeat::m_audio);
}

void ChefSeat::Initialize() {
    if (engine::GameObject* knife = m_cleaver.Get()) {
        // The rack pose has to be read while the knife still hangs there; KnifeToRack puts it back
        // with these values.
        m_cleaverPosition = knife->transform()->localPosition();
        m_cleaverRotation = knife->transform()->localRotation();
        // The knife the cooks use is the one on the rack: it leaves the rack while cooking.
        m_cleaverCopy = knife;
    }
}

PickupObjectType ChefSeat::DishOf(PickupObjectType raw) const {
    DataManager* data = DataManager::TryInstance();
    const FishData* fish = data ? data->GetFishData(raw) : nullptr;
    return fish ? fish->SushiType : PickupObjectType::None;
}

// The time must be above zero: Update sets cookingComplete only when it brings a positive timer
// down to zero. The fallback of 1 for unknown fish keeps to that.
float ChefSeat::CookTimeOf(PickupObjectType raw) {
    DataManager* data = DataManager::TryInstance();
    const FishData* fish = data ? data->GetFishData(raw) : nullptr;
    return fish ? fish->CoolTime : 1.0f;
}

// A query that was never set looks the same as having no free slot, so a finished dish then stays
// on the board.
Sushibar_FoodObject* ChefSeat::GetBlank() {
    return m_blankQuery ? m_blankQuery() : nullptr;
}

// ---- knives and sleep ----

void ChefSeat::KnifeToRack(engine::GameObject* knife, engine::Transform* rack, engine::Vec3 pos,
                           engine::Quat rot) {
    if (!knife) return;
    // The people in the seat's area are searched as well as Worker, because InteractionStayOut
    // calls this after the base class has handled the leaving, when Worker may no longer name the
    // holder.
    for (const auto& ref : enterHumanList)
        if (HumanController* h = ref.Get()) h->Unequip(knife);
    if (HumanController* w = Worker.Get()) w->Unequip(knife);
    engine::Transform* t = knife->transform();
    t->SetParent(rack ? rack : transform(), false);
    t->SetLocalPosition(pos);
    t->SetLocalRotation(rot);
}

void ChefSeat::KnifeToHand(engine::GameObject* knife, BodyPart hand) {
    HumanController* w = Worker.Get();
    if (!knife || !w) return;
    // CookSetting runs again after each dish, so a knife already in hand is left alone instead of
    // being equipped a second time.
    bool held = std::any_of(w->EquipList().begin(), w->EquipList().end(),
                            [&](const auto& r) { return r.Get() == knife; });
    if (held) return;
    knife->transform()->SetLocalPosition(engine::Vec3(0));
    knife->transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    w->Equip(knife, hand);
}

void ChefSeat::EqupCleaver(bool equip) {
    // This fallback sets the knife but records no rack pose; that is done only in Initialize.
    if (!m_cleaverCopy.Get()) m_cleaverCopy = m_cleaver.Get();
    if (equip)
        KnifeToHand(m_cleaverCopy.Get(), BodyPart::LeftWrist);
    else
        KnifeToRack(m_cleaverCopy.Get(), m_cleaverParent.Get(), m_cleaverPosition, m_cleaverRotation);
}

void ChefSeat::Sleep() {
    ShowSleep();
    if (HumanController* w = Worker.Get()) w->SetState(CharacterState::Daze);
    EqupCleaver(false);
}

void ChefSeat::StartCooking() {
    if (HumanController* w = Worker.Get()) w->SetState(CharacterState::Cook);
    EqupCleaver(true);
    RemoveSleep();
}

// ---- cooking ----

void ChefSeat::CookSetting() {
    sakanova::ObjectStack* pile = ObjectStack();
    // A piece already on the board skips the whole block and keeps its remaining time, so a new
    // cook goes on where the last one stopped.
    if (!m_cookedFish.Get()) {
        PickupObject* raw = pile ? pile->GetFish() : nullptr;
        if (!raw) {
            Sleep();
            return;
        }
        m_cookedFish = raw;
        raw->SetTargetTransform(m_fishParent.Get() ? m_fishParent.Get() : transform());
        raw->SetFly(FlyPreset::HandOver());
        m_cookTime = m_cookMaxTime = CookTimeOf(raw->PickupObjectType());
    }
    StartCooking();
}

// Puts a restored piece straight on the board, without the flight and without waking anyone;
// cooking begins when a worker sits down and CookSetting finds the board taken. The timer starts
// at its full length. False means the piece was not taken, and RestoreIngredients lowers its
// counts only on true.
bool ChefSeat::Load_CookedFish(PickupObject* raw) {
    if (!raw || m_cookedFish.Get()) return false;
    engine::Transform* board = m_fishParent.Get() ? m_fishParent.Get() : transform();
    raw->transform()->SetParent(board, false);
    raw->transform()->SetLocalPosition(engine::Vec3(0));
    m_cookedFish = raw;
    m_cookTime = m_cookMaxTime = CookTimeOf(raw->PickupObjectType());
    return true;
}

void ChefSeat::CookComplete() {
    cookingComplete = false;
    PickupObject* raw = m_cookedFish.Get();
    if (raw) {
        // The save counts a raw piece until this moment, which is why RestoreIngredients may find
        // more pieces than the piles can hold. The type is read before the piece goes back to the
        // pool.
        if (UserDataManager* user = UserDataManager::TryInstance())
            user->RemoveCookIngredientsCount(static_cast<int>(raw->PickupObjectType()));
        PickupObjectManager::instance()->ReturnPickupObject(raw, true);
        ++PlayStats::Current().dishesCooked;
    }
    m_cookedFish = nullptr;
    m_cookTime = -1;
    if (IsPlayerWorker()) StationSound::Vibrate();
}

void ChefSeat::TunaCookSetting() {
    auto* pile = dynamic_cast<TunaStack*>(ObjectStack());
    // The pile must be full even to resume a tuna that is already on the board; otherwise the
    // worker dozes and the cut waits.
    if (!pile || !pile->Max()) {
        Sleep();
        return;
    }
    // A tuna left half cut by the last cook keeps its time.
    if (!m_cookedFish.Get()) {
        m_cookedFish = pile->GetTuna();
        m_cookTime = m_cookMaxTime = CookTimeOf(PickupObjectType::Tuna);
    }
    StartCooking();
}

void ChefSeat::TunaCookComplete() {
    // The seat's own state is reset before the pile hears of the finished tuna, so whatever the
    // pile does next meets an empty board.
    m_cookedFish = nullptr;
    cookingComplete = false;
    m_cookTime = -1;
    if (IsPlayerWorker()) StationSound::Vibrate();
    if (auto* pile = dynamic_cast<TunaStack*>(ObjectStack())) pile->CookComplete();
}

// Initialize has to come before CookSetting. EqupCleaver fills m_cleaverCopy by itself, and after
// that the test below would no longer lead to Initialize, leaving the rack pose unrecorded.
void ChefSeat::InteractionStay() {
    // A seat nobody built yet still keeps its knife's rack pose.
    if (!m_cleaverCopy.Get() && m_cleaver.Get()) Initialize();
    WorkerSeat::InteractionStay();
    CookSetting();
    DressSeatedWorker(CharacterType::Cooking);
}

void ChefSeat::InteractionStayOut() {
    // Both are read before the base call, so the undressing at the end deals with the one who was
    // seated, whatever the base call does to Worker.
    HumanController* w = Worker.Get();
    bool player = IsPlayerWorker();
    WorkerSeat::InteractionStayOut();
    EqupCleaver(false);
    RemoveSleep();
    UndressLeavingWorker(w, player, CharacterType::Cooking);
    // Whatever is on the board stays there with its time left, for the next cook.
}

void ChefSeat::AnimatorReceive(const std::string& eventName) {
    HumanController* w = Worker.Get();
    // The state test silences sound events that still arrive from the animation after the worker
    // has stopped cooking.
    if (eventName == "CookSound" && w && w->CharacterState() == CharacterState::Cook)
        StationSound::Play(m_audio);
}

void ChefSeat::Update() {
    WorkerSeat::Update();
    HumanController* w = Worker.Get();
    if (state != ObjectInteractionStayState::Stay || !w) return;
    if (m_cookTime > 0) {
        DataManager* data = DataManager::TryInstance();
        float ability = data ? data->GetWorkerAbility(WorkerUpgradeType::CookSpeedUp, CookSpeedLv) : 1.0f;
        float hand = IsPlayerWorker() ? 2.0f : 1.0f;
        // A piece with a cook time of 3, at ability 1 and m_speed 1, takes 3 with a hired worker
        // and 1.5 with the player, whose hand factor is 2.
        m_cookTime -= engine::FrameTime::Delta() * ability * hand * m_speed;
        if (IsPlayerWorker()) ShowGauge((m_cookMaxTime - m_cookTime) / m_cookMaxTime);
        if (m_cookTime <= 0) {
            cookingComplete = true;
            if (IsPlayerWorker()) HideGauge();
        }
        // The dish is handed over in a later update at the earliest, even when the timer has just
        // run out.
        return;
    }
    if (cookingComplete) {
        // cookingComplete stays set until a slot turns up, so the query is repeated on later
        // updates while someone is seated.
        Sushibar_FoodObject* slot = GetBlank();
        if (!slot) return;  // the dish waits on the board for a free slot
        PickupObject* raw = m_cookedFish.Get();
        engine::Transform* board = m_fishParent.Get() ? m_fishParent.Get() : transform();
        // The dish type comes from the raw piece, so this must run before CookComplete, which
        // returns the piece to the pool and clears the board.
        if (m_cookAction)
            m_cookAction(DishOf(raw ? raw->PickupObjectType() : PickupObjectType::None), slot,
                         board->position());
        CookComplete();
        CookSetting();
        return;
    }
    // Reached with no timer running and no dish waiting, usually while the worker dozes. Testing
    // the count first wakes the worker once something lies on the pile, and keeps CookSetting from
    // calling Sleep again on every update of an empty one.
    sakanova::ObjectStack* pile = ObjectStack();
    if (pile && pile->StackCount() > 0) CookSetting();
}

}  // namespace sakanova
