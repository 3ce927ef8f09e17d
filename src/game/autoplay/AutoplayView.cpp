/*
 * Answers the self-playing boss's questions about the restaurant by reading the stage, the player
 * and the game's managers at the moment of each call. The only thing kept is the stage pointer, so
 * nothing goes stale between frames, and the pointers handed out belong to the game. Small tests
 * feed larger ones: the shown spots, the guide arrow and the running script entry together decide
 * which spot may be paid, and the player's carried stack decides what he can bring or pick up. A
 * missing player or manager gives a neutral answer such as 0, null or false, but the questions
 * that walk the stage's lists need a real stage.
 */
#include "game/autoplay/AutoplayView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PlayerController.h"
#include "game/characters/VIPController.h"
#include "game/core/GameManager.h"
#include "game/core/VariableManager.h"
#include "game/data/DataManager.h"
#include "game/progress/HireInteraction.h"
#include "game/progress/PayToOpen.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/ChairSeat_TableTuna.h"
#include "game/stacks/CookObjectStack.h"
#include "game/stacks/DishObjectStack.h"
#include "game/stacks/MoneyObjectStack.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/Stack.h"
#include "game/stacks/TunaStack.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/CounterSeat.h"
#include "game/stations/FishingSeat.h"
#include "game/stations/Sushibar_TableTuna.h"
#include "game/travel/PortController.h"
#include "game/travel/Ship.h"
#include "game/travel/Travel.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/Tutorial_GuideArrow_PayToOpen.h"
#include "game/tutorial/Tutorial_OpenCheck.h"
#include "game/ui/UIGuideController.h"
#include "game/ui/UIIndicator.h"
#include "game/ui/UIPopup_StageSelect.h"

namespace sakanova {

namespace {
// Takes null, so a handle's Get() can be passed straight in. Both tests matter: an active object
// may still have this component switched off.
bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy() && c->enabled();
}
}  // namespace

AutoplayView::AutoplayView(Stage* stage) : m_stage(stage) {}

PlayerController* AutoplayView::Player() const {
    return m_stage ? m_stage->PlayerController() : nullptr;
}

// Without a player this is the world origin, which looks like any real position, so check Player()
// first where the difference matters.
engine::Vec3 AutoplayView::PlayerPosition() const {
    PlayerController* p = Player();
    return p ? p->transform()->position() : engine::Vec3(0);
}

int AutoplayView::Money() const {
    UserDataManager* user = UserDataManager::TryInstance();
    return user ? user->Money() : 0;
}

// Keeps the stage's list order, which FreeVideoSpot relies on when it takes the first match and
// CheapestSpot when prices tie.
std::vector<PayToOpen*> AutoplayView::ShownSpots() const {
    std::vector<PayToOpen*> out;
    for (const auto& ref : m_stage->payToOpenList)
        if (PayToOpen* spot = ref.Get(); spot && !spot->Open && Shown(spot)) out.push_back(spot);
    return out;
}

Tutorial* AutoplayView::RunningEntry() const {
    // StageLv counts from 1 while the list counts from 0. With five steps, StageLv 1 reads entry 0
    // and StageLv 5 reads entry 4; StageLv 6 gives index 5, past the end, so a finished script has
    // no running entry.
    int index = m_stage->StageLv - 1;
    if (index < 0 || index >= static_cast<int>(m_stage->stageProgressDataList.size())) return nullptr;
    // A step can hold several components. Those that are not a Tutorial are passed over, and the
    // first one with m_success set is the entry being waited on.
    for (engine::Component* c : m_stage->stageProgressDataList[static_cast<size_t>(index)])
        if (auto* entry = dynamic_cast<Tutorial*>(c); entry && entry->m_success) return entry;
    return nullptr;
}

bool AutoplayView::ScriptFinished() const {
    // Strictly greater, because StageLv equal to the list's size means the last step is still
    // being played.
    return m_stage && m_stage->StageLv > static_cast<int>(m_stage->stageProgressDataList.size());
}

Travel* AutoplayView::TravelSpot() const {
    Travel* t = m_stage ? m_stage->travel.Get() : nullptr;
    return t && t->gameObject()->activeInHierarchy() ? t : nullptr;
}

// 0 stands for nowhere to go: either there is no game manager or the next restaurant in number
// order cannot be travelled to yet.
int AutoplayView::NextStage() const {
    GameManager* gm = GameManager::TryInstance();
    if (!gm) return 0;
    int next = gm->CurrentStageNo + 1;
    return UIPopup_StageSelect::CanTravelTo(next) ? next : 0;
}

AutoplayView::Arrow AutoplayView::GuideArrow() const {
    Arrow arrow;
    UIGuideController* guide = UIGuideController::TryInstance();
    UIIndicator* shown = guide ? guide->CurrentArrow() : nullptr;
    if (!shown) return arrow;
    // Set before the search, so an arrow over something unrecognised still counts as shown.
    // SpotWaitsForScript then finds no spot in it and holds every spot back.
    arrow.shown = true;
    // The arrow stands over a spot, a seat's guide mark, or a pile (its base or its top item):
    // the first of them up the followed object's parents.
    for (engine::Transform* t = shown->Target(); t; t = t->parent()) {
        engine::GameObject* go = t->gameObject();
        if ((arrow.spot = go->GetComponent<PayToOpen>())) return arrow;
        if ((arrow.pile = go->GetComponent<ObjectStack>())) return arrow;
        // A seat is matched by its guide mark's transform rather than by a component on the
        // followed object. The climb therefore has to compare each parent with the mark of each
        // seat.
        auto marks = [&](WorkerSeat* seat) {
            if (seat && seat->GuideTargetTransform() == t) arrow.seat = seat;
            return arrow.seat != nullptr;
        };
        for (const auto& ref : m_stage->fishingSeats)
            if (marks(ref.Get())) return arrow;
        for (const auto& ref : m_stage->chefSeats)
            if (marks(ref.Get())) return arrow;
        for (const auto& [no, seat] : m_stage->counterSeatDictionary) {
            (void)no;
            if (marks(seat)) return arrow;
        }
    }
    return arrow;
}

bool AutoplayView::SpotWaitsForScript(const PayToOpen* spot) const {
    // A player who follows the arrows pays the spot it points at and leaves the others alone
    // while it points elsewhere; with no arrow up, while an entry of the current step still
    // waits for something.
    if (Arrow arrow = GuideArrow(); arrow.shown) return arrow.spot != spot;
    Tutorial* entry = RunningEntry();
    if (!entry) return false;
    // An entry that names a spot to pay releases that spot even while no arrow is up; any other
    // running entry holds all of them.
    if (auto* arrow = dynamic_cast<Tutorial_GuideArrow_PayToOpen*>(entry))
        return arrow->m_payToOpen.Get() != spot;
    return true;
}

// Gives the cheapest spot he may pay, while `cheapest` receives the lowest price among all shown
// spots, held back or not. With a held spot at 50 and a free one at 80 it returns the second and
// reports 50. With nothing shown the price is -1 and the result null.
PayToOpen* AutoplayView::CheapestSpot(int* cheapest, bool followScript) const {
    PayToOpen* best = nullptr;
    int low = -1;
    for (PayToOpen* spot : ShownSpots()) {
        if (low < 0 || spot->m_remainPrice < low) low = spot->m_remainPrice;
        if (followScript && SpotWaitsForScript(spot)) continue;
        if (!best || spot->m_remainPrice < best->m_remainPrice) best = spot;
    }
    if (cheapest) *cheapest = low;
    return best;
}

// Takes the first hire spot in stage order that costs more than he has, not the cheapest. With 100
// in hand a spot at 100 is left out, since he can pay it. An empty `skip` excludes nothing.
PayToOpen* AutoplayView::FreeVideoSpot(const std::function<bool(const PayToOpen*)>& skip) const {
    int money = Money();
    for (PayToOpen* spot : ShownSpots())
        if (dynamic_cast<HireInteraction*>(spot->Interaction()) && spot->m_remainPrice > money &&
            !SpotWaitsForScript(spot) && !(skip && skip(spot)))
            return spot;
    return nullptr;
}

std::vector<FishingSeat*> AutoplayView::FishingSeats() const {
    std::vector<FishingSeat*> out;
    for (const auto& ref : m_stage->fishingSeats)
        if (FishingSeat* s = ref.Get(); Shown(s)) out.push_back(s);
    return out;
}

std::vector<ChefSeat*> AutoplayView::ChefSeats() const {
    std::vector<ChefSeat*> out;
    for (const auto& ref : m_stage->chefSeats)
        if (ChefSeat* s = ref.Get(); Shown(s)) out.push_back(s);
    return out;
}

// Unlike the fishing and chef seats, a chair is listed even when its component is disabled; only
// its object has to be active.
std::vector<ChairSeat*> AutoplayView::Chairs() const {
    std::vector<ChairSeat*> out;
    for (const auto& ref : m_stage->chairSeats)
        if (ChairSeat* s = ref.Get(); s && s->gameObject()->activeInHierarchy()) out.push_back(s);
    return out;
}

CounterSeat* AutoplayView::Counter() const {
    for (const auto& [no, seat] : m_stage->counterSeatDictionary) {
        (void)no;
        if (Shown(seat)) return seat;
    }
    return nullptr;
}

DishObjectStack* AutoplayView::Washer() const {
    for (const auto& [no, spot] : m_stage->dishWasherDictionary) {
        (void)no;
        if (!spot || !spot->Open || !spot->Interaction()) continue;
        // The plate stack is looked for beneath the object the spot opened, not on the spot
        // itself. An open spot without one does not end the search.
        if (auto* w = spot->Interaction()->gameObject()->GetComponentInChildren<DishObjectStack>()) return w;
    }
    return nullptr;
}

// The counter's bundles are saved under key -1. They count as 0 while no counter is shown, as
// there is nowhere to pick them up.
int AutoplayView::CounterBundles() const {
    UserDataManager* user = UserDataManager::TryInstance();
    return user && Counter() ? user->GetMoneyStack(-1) : 0;
}

std::vector<ObjectStack*> AutoplayView::EmptyTunaPiles() const {
    std::vector<ObjectStack*> out;
    for (const auto& ref : m_stage->sushibarTunas) {
        Sushibar_TableTuna* table = ref.Get();
        TunaStack* pile = table ? table->m_tunaStack.Get() : nullptr;
        // A pile qualifies as long as it is below its maximum, so one that already holds something
        // can be listed too.
        if (pile && pile->gameObject()->activeInHierarchy() && !pile->Max()) out.push_back(pile);
    }
    return out;
}

std::vector<ObjectStack*> AutoplayView::TableMoneyPiles() const {
    std::vector<ObjectStack*> out;
    for (ChairSeat* c : Chairs())
        if (auto* tuna = dynamic_cast<ChairSeat_TableTuna*>(c))
            if (MoneyObjectStack* pile = tuna->MoneyStack(); pile && pile->StackCount() > 0)
                out.push_back(pile);
    return out;
}

// `standPoint` is written only when the answer is true. The ship must be staying in port and full,
// and a ship that wants a video counts only if `videoOffered` is set.
bool AutoplayView::DockedTuna(engine::Vec3* standPoint, bool videoOffered) const {
    PortController* port = m_stage->PortController();
    Ship* ship = port ? port->Ship() : nullptr;
    if (!ship || ship->ShipState != ShipState::PortStay || !ship->Max() || !port->NPCTransform())
        return false;
    // The ship's indicator says which: the free tuna, or one for a video.
    if (!ship->UI().shown || (!ship->UI().free && !videoOffered)) return false;
    *standPoint = port->NPCTransform()->position();
    return true;
}

VIPController* AutoplayView::WaitingVip() const {
    NPCGenerateManager* generator = NPCGenerateManager::TryInstance();
    if (!generator) return nullptr;
    for (const auto& ref : generator->m_useNpcList) {
        auto* vip = dynamic_cast<VIPController*>(ref.Get());
        // The indicator over the guest shows from the moment it sits until it gets up.
        if (vip && vip->gameObject()->activeInHierarchy() && vip->UI().shown && vip->UI().money > 0 &&
            Stage::Of(vip) == m_stage)
            return vip;
    }
    return nullptr;
}

// The gauge is read as the share of the wait already used: at 0.25 with a wait of 20, 15 is left.
// Without the variable manager no time is left. `vip` must not be null.
float AutoplayView::VipTimeLeft(const VIPController* vip) {
    const VariableManager* v = VariableManager::TryInstance();
    float wait = v ? v->VIPWaitTime : 0;
    return (1.0f - vip->UI().waitGauge) * wait;
}

bool AutoplayView::BossByVip(const VIPController* vip) {
    return vip && vip->m_playerEnter;
}

// Estimates from the straight floor distance, ignoring height: 10 units at a pace of 5 give 10 ×
// 1.35 / 5 = 2.7 seconds. A result of 0 can also mean there is no player or no pace, not just that
// he has arrived.
float AutoplayView::WalkSeconds(const engine::Vec3& to) const {
    const PlayerController* p = Player();
    if (!p) return 0;
    float pace = std::max(p->speed, p->moveSpeed);
    engine::Vec3 from = PlayerPosition();
    // Paths bend round counters and tables: a third more than the straight line.
    constexpr float kDetour = 1.35f;
    return pace > 0 ? std::hypot(to.x - from.x, to.z - from.z) * kDetour / pace : 0;
}

bool AutoplayView::CarriesTuna() const {
    const PlayerController* p = Player();
    const Stack* pile = p ? p->Stack() : nullptr;
    if (!pile) return false;
    for (const PickupObject* item : pile->stackList)
        if (item && item->PickupObjectType() == PickupObjectType::Tuna) return true;
    return false;
}

// The cast drops any fraction of the ability's value; 4 is used when there is no data manager.
int AutoplayView::FishingCapacity() const {
    DataManager* data = DataManager::TryInstance();
    return data ? static_cast<int>(data->GetWorkerAbility(WorkerUpgradeType::FishingStorageUp,
                                                          FishingSeat::FishingStorageLv))
                : 4;
}

bool AutoplayView::BossWorks(const WorkerSeat* seat) const {
    // Player() is tested first, since otherwise an empty seat's null worker would equal a missing
    // player.
    return seat && Player() && seat->Worker.Get() == Player();
}

// Being in the zone is not the same as working there: he can be on the enter list while the seat's
// worker is someone else or nobody.
bool AutoplayView::BossInSeatZone(const WorkerSeat* seat) const {
    if (!seat || !Player()) return false;
    for (const auto& h : seat->enterHumanList)
        if (h.Get() == Player()) return true;
    return false;
}

// The boss's own presence never blocks a seat, so the one he is working at stays free for him.
// Another figure blocks it as soon as it is on the enter list, before it becomes the worker.
bool AutoplayView::SeatFreeForBoss(const WorkerSeat* seat) const {
    if (!seat || seat->m_fixSeat) return false;
    HumanController* worker = seat->Worker.Get();
    if (worker && worker != Player()) return false;
    for (const auto& h : seat->enterHumanList)
        if (h.Get() && h.Get() != Player()) return false;
    return true;
}

bool AutoplayView::BossSeated() const {
    PlayerController* p = Player();
    if (!p) return false;
    CharacterState s = p->CharacterState();
    // Every state but standing and walking counts as seated.
    return s != CharacterState::Idle && s != CharacterState::Move;
}

// A pile that is no cook pile, or one with no set fish type, accepts anything, so this is true
// even when he carries nothing. Otherwise his stack must hold that type.
bool AutoplayView::TakesCarried(const ObjectStack* cookPile) const {
    const auto* cook = dynamic_cast<const CookObjectStack*>(cookPile);
    if (!cook || cook->m_fishType == PickupObjectType::None) return true;
    PlayerController* p = Player();
    const Stack* pile = p ? p->Stack() : nullptr;
    return pile && pile->IsGetFish(cook->m_fishType);
}

int AutoplayView::CarriedFish() const {
    PlayerController* p = Player();
    Stack* pile = p ? p->Stack() : nullptr;
    if (!pile) return 0;
    return static_cast<int>(
        std::count_if(pile->stackList.begin(), pile->stackList.end(), [](PickupObject* i) {
            // Types 0 to 49 count as fish; negative ones and those from 50 up do not.
            return i && static_cast<int>(i->PickupObjectType()) >= 0 &&
                   static_cast<int>(i->PickupObjectType()) < 50;
        }));
}

int AutoplayView::CarriedPlates() const {
    PlayerController* p = Player();
    Stack* pile = p ? p->Stack() : nullptr;
    if (!pile) return 0;
    return static_cast<int>(
        std::count_if(pile->stackList.begin(), pile->stackList.end(),
                      [](PickupObject* i) { return i && i->PickupObjectType() == PickupObjectType::Dish; }));
}

// With no player or no stack he counts as full, which agrees with CarryRoom's 0 and keeps him from
// being sent to pick things up.
bool AutoplayView::CarryFull() const {
    PlayerController* p = Player();
    Stack* pile = p ? p->Stack() : nullptr;
    return !pile || pile->Max();
}

int AutoplayView::CarryRoom() const {
    PlayerController* p = Player();
    Stack* pile = p ? p->Stack() : nullptr;
    return pile ? std::max(0, pile->RemainCount()) : 0;
}

// Prefers the spot marked for figures to stand on, and falls back to the pile's own position when
// it has none. `pile` must not be null.
engine::Vec3 AutoplayView::StandPoint(const ObjectStack* pile) {
    if (engine::Transform* t = pile->NPCTargetTransform()) return t->position();
    return pile->transform()->position();
}

engine::Vec3 AutoplayView::StandPoint(const WorkerSeat* seat) {
    if (engine::Transform* t = seat->NPCTransform()) return t->position();
    return seat->transform()->position();
}

}  // namespace sakanova
