/*
 * Runs a floor spot where the player pays to open an Interaction. OpenCheck decides whether the
 * spot is finished, shown for sale or hidden until its conditions open. While the player stands on
 * it, Update waits, then takes money tick by tick or, on a staff spot he cannot afford, counts a
 * hold towards a reward video. PayTick saves each payment at once, and PayMoney follows when the
 * effect lands; the last landing opens the interaction and runs OpenCheck again. Initialize must
 * come before OpenCheck, whose panel shows the remaining price.
 */
#include "game/progress/PayToOpen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

// The carried pile is complete before the figures that hold one.
#include "game/stacks/Stack.h"

#include "engine/Engine.h"
#include "engine/physics/TriggerBody.h"
#include "engine/physics/TriggerZone.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/characters/BuildStageNavMesh.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/effects/EffectManager.h"
#include "game/progress/HireInteraction.h"
#include "game/progress/ObjectInteraction.h"
#include "game/save/SaveWriteGroup.h"
#include "game/save/UserDataManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/StackFeedback.h"
#include "game/stage/Stage.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPayController.h"
#include "game/ui/UIPayInteraction.h"
#include "game/ui/UIPayWorker.h"

namespace sakanova {

void PayToOpen::Reflect(engine::FieldTable<PayToOpen>& t) {
    t.Field("m_no", &PayToOpen::m_no);
    t.Field("m_interaction", &PayToOpen::m_interaction);
    t.Field("m_tutorialPass", &PayToOpen::m_tutorialPass);
    t.Field("m_conditionList", &PayToOpen::m_conditionList);
    t.Field("m_price", &PayToOpen::m_price);
}

SAKANOVA_REGISTER_COMPONENT(PayToOpen)

namespace {

// Pads with zeros and does not cut: 7 at width 3 gives 007, and 1234 stays 1234.
std::string Digits(int v, int width) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

// The spot's tick is felt only with the vibration option on, like every other tick.
void HapticTick() {
    StackFeedback::LightTick();
}

VariableManager* Vars() {
    return VariableManager::instance();
}

}  // namespace

bool PayToOpen::InteractionOpen() const {
    sakanova::Interaction* i = m_interaction.Get();
    return i && i->Open;
}

// A remainder of zero or less stands for no part payment, so the full price applies: a price of
// 500 with 0 gives 500, with 120 gives 120.
void PayToOpen::Initialize(int m_remain) {
    m_time = 0;
    m_tickTime = 0;
    m_remainPrice = m_remain <= 0 ? m_price : m_remain;
}

bool PayToOpen::ConditionCheck() const {
    return std::all_of(m_conditionList.begin(), m_conditionList.end(),
                       [](const engine::ObjectRef<PayToOpen>& c) {
                           const PayToOpen* p = c.Get();
                           return !p || p->Open;  // a missing condition holds nothing up
                       });
}

// Repeats are dropped because a waiting spot registers again each time OpenCheck leaves it hidden.
// This also keeps the list unchanged while OpenCheck walks it and a spot in it calls back here;
// growing the vector would break that loop.
void PayToOpen::AddNextOpenList(PayToOpen* spot) {
    if (!spot) return;
    for (const auto& n : m_nextOpenList)
        if (n.Get() == spot) return;
    m_nextOpenList.emplace_back(spot);
}

void PayToOpen::SetShown(bool shown) {
    SetEnabled(shown);
    if (auto* zone = GetComponent<engine::TriggerZone>()) zone->SetEnabled(shown);
    gameObject()->SetActive(shown);
}

UIPay* PayToOpen::Panel() const {
    return m_uIPay.Get();
}

// Null without a panel or with one of another kind, which is how the methods below tell a staff
// spot from the rest.
UIPayWorker* PayToOpen::WorkerPanel() const {
    return dynamic_cast<UIPayWorker*>(m_uIPay.Get());
}

// The panel kind follows the interaction: a HireInteraction gets the worker panel, one whose tag
// has an image gets the picture panel, and others get the plain one.
void PayToOpen::MakePanel() {
    UIPayController* panels = UIPayController::instance();
    if (!panels) return;
    sakanova::Interaction* interaction = m_interaction.Get();
    if (auto* hire = dynamic_cast<HireInteraction*>(interaction)) {
        UIPayWorker* panel = panels->GenerateUIPayWorkerIndicator(transform());
        panel->SetUpgradeType(hire->WorkerUpgradeType());
        panel->SetImage(hire->NPCType(), hire->WorkerUpgradeType());
        m_uIPay = panel;
    } else {
        std::string tag = interaction ? interaction->gameObject()->tag() : std::string();
        if (UIPayInteraction::HasImage(tag)) {
            UIPayInteraction* panel = panels->GenerateUIPayInteractionIndicator(transform());
            panel->SetImage(tag);
            m_uIPay = panel;
        } else {
            m_uIPay = panels->GenerateUIPayIndicator(transform());
        }
    }
    if (UIPay* panel = m_uIPay.Get()) panel->SetValue(m_remainPrice);
}

void PayToOpen::ReturnPanel() {
    UIPay* panel = m_uIPay.Get();
    // Cleared before the early return, so the spot lets go of its panel even when the controller
    // is gone.
    m_uIPay.Reset(nullptr);
    UIPayController* panels = UIPayController::TryInstance();
    if (!panel || !panels) return;
    if (dynamic_cast<UIPayWorker*>(panel))
        panels->ReturnUIPayWorkerIndicator(transform());
    else if (dynamic_cast<UIPayInteraction*>(panel))
        panels->ReturnUIPayInteractionIndicator(transform());
    else
        panels->ReturnIndicator(transform());
}

// With conditions A and B still closed, the spot registers with both. When A opens it is checked
// again, B holds it back and it stays hidden; when B opens it is shown with a panel.
void PayToOpen::OpenCheck() {
    if (InteractionOpen()) {
        // Set before the loop, so spots that wait on each other do not recurse without end: one
        // already open is skipped.
        Open = true;
        SetShown(false);
        ReturnPanel();
        m_waitEnter = m_playerEnter = false;
        for (const auto& n : m_nextOpenList)
            if (PayToOpen* next = n.Get(); next && !next->Open) next->OpenCheck();
        return;
    }
    if (ConditionCheck()) {
        Open = false;
        SetShown(true);
        MakePanel();
        return;
    }
    // Waits, hidden, for the last of its conditions to open.
    for (const auto& c : m_conditionList)
        if (PayToOpen* condition = c.Get()) condition->AddNextOpenList(this);
    SetShown(false);
}

// money is what remains to be paid after this payment, not the sum that arrived; zero or less
// opens the spot.
void PayToOpen::PayMoney(int money) {
    HapticTick();
    if (money > 0) {
        if (UIPay* panel = m_uIPay.Get()) panel->SetValue(money);
        return;
    }
    sakanova::Interaction* interaction = m_interaction.Get();
    // Must come before OpenCheck, which reads the Open flag set here, and before the navigation
    // mesh is rebuilt, since it also switches on the station's object.
    if (interaction) interaction->OpenAnimation(false);
    // A bought station brings its furniture (and a bar section grows the bar): figures must walk
    // round what now stands there. Hires and upgrades change nothing on the floor.
    if (dynamic_cast<ObjectInteraction*>(interaction))
        if (Stage* stage = Stage::Of(this)) BuildStageNavMesh(stage);
    OpenCheck();
    if (!m_tutorialPass)
        if (Stage* stage = Stage::Of(this)) stage->CheckStageProgress();
}

// ---------------------------------------------------------------------------------------
// The boss on the spot

void PayToOpen::OnTriggerEnter(engine::TriggerBody* body) {
    auto* player = body ? body->GetComponent<PlayerController>() : nullptr;
    if (!player || Open) return;
    m_player = player;
    m_waitEnter = true;
    m_playerEnter = true;
    m_tickTime = 0;
    // PayTick takes its shares from this figure, fixed for the visit, and not from the shrinking
    // remainder.
    m_targetPrice = m_remainPrice;
    // A staff spot he cannot afford skips the wait: he holds still for a free video instead.
    if (UIPayWorker* panel = WorkerPanel(); panel && !panel->EnableBuy()) {
        m_waitEnter = false;
        panel->SetInteractionGauge(0);
    }
}

// Leaving stops further payments, but those already in flight still land through PayMoney.
void PayToOpen::OnTriggerExit(engine::TriggerBody* body) {
    if (!body || !body->GetComponent<PlayerController>()) return;
    m_tickTime = 0;
    m_waitEnter = false;
    m_playerEnter = false;
    if (UIPayWorker* panel = WorkerPanel()) panel->SetInteractionGauge(0);
}

// While the camera is on something else or still moving, Update lets no time pass for the spot. A
// missing camera or player counts as yes, so neither holds up the timer.
bool PayToOpen::CameraOnPlayer() const {
    CameraFollow* camera = CameraFollow::TryInstance();
    PlayerController* player = m_player.Get();
    if (!camera || !player) return true;
    return camera->Target() == player->transform() && camera->cameraState == CameraState::Lock;
}

void PayToOpen::Update() {
    float dt = engine::FrameTime::Delta();
    if (m_playerEnter && CameraOnPlayer()) {
        // One timer serves the entry wait, the video hold and the pay ticks, so the end of the
        // wait sets it back to zero.
        m_tickTime += dt;
        UIPayWorker* staff = WorkerPanel();
        if (m_waitEnter) {
            if (m_tickTime > Vars()->PayTime) {
                m_waitEnter = false;
                m_tickTime = 0;
            }
        } else if (staff && !staff->EnableBuy()) {
            HoldForVideo(dt);
        } else if (m_tickTime > Vars()->InteractionPayMoneyCurveTick) {
            PayTick();
        }
    }
    // The staff panel says at every moment whether the player could pay the rest outright.
    if (UIPayWorker* staff = WorkerPanel())
        if (UserDataManager* user = UserDataManager::TryInstance())
            staff->SetBuyType(user->Money() >= m_remainPrice);
}

void PayToOpen::HoldForVideo(float dt) {
    UIPayWorker* staff = WorkerPanel();
    float needed = Vars()->InteractionFreeAdsTime;
    if (m_tickTime > needed) {
        // Ends the visit before the request, so Update does not ask for another video while this
        // one is pending.
        m_playerEnter = false;
        auto* hire = dynamic_cast<HireInteraction*>(m_interaction.Get());
        RewardVideo kind =
            hire ? FreeRewardVideo(hire->NPCType(), hire->WorkerUpgradeType()) : RewardVideo::FreeHireFish;
        engine::ObjectRef<PayToOpen> self(this);
        AdsManager::instance()->ShowReward(kind, [self](bool rewarded) {
            PayToOpen* spot = self.Get();
            // A refused or failed video leaves the spot as it was; he steps off and on again.
            if (!rewarded || !spot || spot->Open) return;
            spot->m_waitEnter = false;
            spot->m_playerEnter = false;
            // No PayTick runs for a video, so the opening is saved here; PayMoney with 0 then
            // opens the spot as a final payment would.
            if (sakanova::Interaction* i = spot->Interaction())
                UserDataManager::instance()->SetOpenInteraction(i->No());
            ++PlayStats::Current().spotsOpened;
            ++PlayStats::Current().videoOpens;
            spot->PayMoney(0);
        });
        return;
    }
    PlayerController* player = m_player.Get();
    // Update has already added dt for this frame, so taking it off again freezes the hold without
    // losing its progress.
    if (player && player->CharacterState() != CharacterState::Idle) {
        m_tickTime -= dt;  // holding counts only while he stands still
        return;
    }
    HapticTick();
    // The gauge runs from 0 to 1: 1 second held of 4 gives 0.25. A needed time of zero shows it
    // full instead of dividing by zero.
    if (staff) staff->SetInteractionGauge(needed > 0 ? m_tickTime / needed : 1.0f);
}

void PayToOpen::PayTick() {
    VariableManager* vars = Vars();
    m_time += 0.1f;
    // Subtracting keeps the overshoot: with a tick of 0.05 and 0.06 on the timer, 0.01 carries
    // into the next.
    m_tickTime -= vars->InteractionPayMoneyCurveTick;

    UserDataManager* user = UserDataManager::instance();
    // The share is worked out in single precision: a tenth of 1000 is 100, not 101.
    float share = std::ceil(vars->GetPayMoneyRatio(m_time) * static_cast<float>(m_targetPrice));
    // 2147483520 is the largest float below 2^31. From there up the whole remainder is taken, as
    // converting a float too large for int is undefined.
    int amount = share >= 2147483520.0f ? m_remainPrice : static_cast<int>(std::max(share, 0.0f));
    // Capped by the remainder, then by the player's money: a share of 100 with 250 left to pay and
    // 60 in hand takes 60 and leaves 190.
    amount = std::min(amount, m_remainPrice);
    amount = std::min(amount, std::max(user->Money(), 0));

    // The money leaves the player record and enters the spot's record in one store write, so a
    // crash between the two never loses what was paid.
    SaveWriteGroup oneWrite(user);
    // Money and remainder fall by the same amount, so a payment does not change the answer Update
    // gives on whether he can afford the rest.
    user->SetMoney(user->Money() - amount);
    PlayStats::Current().paidIntoSpots += amount;
    m_remainPrice -= amount;
    // While paying the counter shows the exact sum at every tick, without counting.
    if (UIManager* ui = UIManager::TryInstance())
        if (UIGlobal* global = ui->uIGlobal()) global->RefreshGold(true);

    if (m_remainPrice > 0) {
        user->SetRemainMoney(m_no, m_remainPrice);
        // With his money gone the visit ends, and he has to step on again to go on paying.
        if (user->Money() <= 0) {
            m_waitEnter = false;
            m_playerEnter = false;
        }
    } else {
        m_waitEnter = false;
        m_playerEnter = false;
        int no = m_interaction.Get() ? m_interaction.Get()->No() : m_no;
        // Saved as open as soon as the last sum is taken; on the floor it opens when PayMoney gets
        // the 0 from Fly.
        user->SetOpenInteraction(no);
        ++PlayStats::Current().spotsOpened;
        GameManager* gm = GameManager::TryInstance();
        int stageNo = gm ? gm->CurrentStageNo : 1;
        Mode mode = user->ABTest();
        // Stage 1 with number 12 is reported as Open:Stage001:012; another mode puts its name
        // between Stage and the digits.
        if (mode == Mode::Default)
            AnalyticsManager::instance()->DesignEvent("Open:Stage" + Digits(stageNo, 3) + ":" +
                                                      Digits(no, 3));
        else
            AnalyticsManager::instance()->DesignEvent(std::string("AB:Open:Stage") + ModeName(mode) +
                                                      Digits(stageNo, 3) + ":" + Digits(no, 3));
    }
    Fly(amount, m_remainPrice);
}

// Each launch carries its own remainder, so the panel shows the sum that belongs to the payment
// landing. When an effect cannot be made, break leads to the direct arrive at the end, as with
// PayType::None; without it the last payment would not open the spot.
void PayToOpen::Fly(int amount, int remain) {
    engine::ObjectRef<PayToOpen> self(this);
    auto arrive = [self, remain] {
        if (PayToOpen* spot = self.Get()) spot->PayMoney(remain);
    };
    PlayerController* player = m_player.Get();
    UIPay* panel = m_uIPay.Get();
    switch (Vars()->payType) {
        case PayType::None:
            break;
        case PayType::BodyToUi:
        case PayType::UiToUi: {
            UIManager* ui = UIManager::TryInstance();
            UIGlobal* global = ui ? ui->uIGlobal() : nullptr;
            // From the boss in the restaurant, or from the money counter on the interface.
            bool fromBody = Vars()->payType == PayType::BodyToUi;
            engine::Transform* from = fromBody ? (player ? player->transform() : nullptr)
                                               : (global ? global->MoneyTarget() : nullptr);
            if (!global || !from || !panel) break;
            global->GenerateMoneyEffect(
                amount, from, panel->MoneyTarget(), [arrive](int) { arrive(); }, fromBody);
            return;
        }
        case PayType::BodyToRenderer: {
            PickupObjectManager* pool = PickupObjectManager::TryInstance();
            PickupObject* bill =
                pool && player ? pool->CreatePickupObject(PickupObjectType::MoneyPayType) : nullptr;
            if (!bill) break;
            engine::Transform* from = player->transform();
            // A quarter turn about the player's right axis, multiplied on the left so that it is
            // applied on top of his own rotation.
            engine::Quat turn = glm::angleAxis(glm::radians(90.0f), from->right()) * from->rotation();
            bill->transform()->SetPositionAndRotation(from->position() + engine::Vec3(0, 2, 0), turn);
            bill->SetTargetTransform(transform());
            bill->SetCallback([arrive](PickupObject* item) {
                if (PickupObjectManager* p = PickupObjectManager::TryInstance())
                    p->ReturnPickupObject(item, true);
                arrive();
            });
            bill->SetFly(true, 0, 1, 0.2f);
            return;
        }
    }
    arrive();
}

// Pairs without a video of their own end in FreeHireFish, and so does a fisher's hire: Fishing
// with Hire matches neither test, breaks and reaches the last return.
RewardVideo PayToOpen::FreeRewardVideo(CharacterType staff, WorkerUpgradeType upgrade) {
    using C = CharacterType;
    using U = WorkerUpgradeType;
    using R = RewardVideo;
    switch (staff) {
        case C::Normal:
            if (upgrade == U::PlayerSpeedUp) return R::FreeUpgradePlayerSpeed;
            if (upgrade == U::PlayerCarryUp) return R::FreeUpgradePlayerCarry;
            break;
        case C::Fishing:
            if (upgrade == U::FishingSpeedUp) return R::FreeUpgradeFishSpeed;
            if (upgrade == U::FishingStorageUp) return R::FreeUpgradeFishStorage;
            break;
        case C::Cooking:
            if (upgrade == U::Hire) return R::FreeHireCook;
            if (upgrade == U::CookSpeedUp) return R::FreeUpgradeCookSpeed;
            if (upgrade == U::CookStorageUp) return R::FreeUpgradeCookStorage;
            break;
        case C::Counter:
            // The cashier's hire reports the cook's video kind.
            if (upgrade == U::Hire) return R::FreeHireCook;
            break;
        case C::Serving:
            if (upgrade == U::Hire) return R::FreeHireServer;
            if (upgrade == U::ServingSpeedUp) return R::FreeUpgradeServingSpeed;
            if (upgrade == U::ServingCarryUp) return R::FreeUpgradeServingCarry;
            break;
        default:
            break;
    }
    return R::FreeHireFish;
}

}  // namespace sakanova
