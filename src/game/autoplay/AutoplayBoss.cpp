#include "game/autoplay/AutoplayBoss.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/GameObject.h"
#include "game/autoplay/AutoplayView.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/PlayerController.h"
#include "game/characters/VIPController.h"
#include "game/core/BuffManager.h"
#include "game/core/Enums.h"
#include "game/core/GameManager.h"
#include "game/progress/PayToOpen.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/services/AdsManager.h"
#include "game/stacks/DishObjectStack.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/TunaStack.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/CounterSeat.h"
#include "game/stations/FishingSeat.h"
#include "game/travel/Travel.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPull.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPullSushibar.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPopup_OfflineEarning.h"
#include "game/ui/UIPopup_StageSelect.h"

namespace sakanova {

namespace {
using K = AutoplayGoalKind;
constexpr int kDecideEvery = 6;       // frames between fresh looks at the restaurant
constexpr int kCounterLinger = 150;   // frames at the till with nobody to serve
constexpr int kWalkGiveUp = 60 * 40;  // frames before a walk that never arrives is dropped
constexpr int kCollectUrgentBundles = 20;
constexpr int kTableBundles = 6;          // a tuna chair's pile this big is worth a walk
constexpr int kPierPatience = 60 * 15;    // frames on the pier waiting for a tuna
constexpr int kScriptPatience = 60 * 90;  // frames  // a pile this big is worth a walk at once
constexpr float kSpotStand = 0.3f;
// Money he takes along to the next restaurant: it starts with nothing open that earns, so he
// leaves only once he can pay its first spots.
constexpr int kTravelPurse = 500;
constexpr int kFreeSpotPatience = 60 * 10;    // frames on a free spot before he gives up on it
constexpr uint64_t kFreeSpotRest = 60 * 120;  // frames before he tries a spot he gave up on again
constexpr float kHover = 0.05f;               // stick tilt that keeps him walking on the spot, never sitting
constexpr float kVipSpare = 2.0f;             // seconds of the guest's patience he keeps in hand on the way
constexpr float kVipDetour = 6.0f;            // the longest walk to a guest while the script has work for him
constexpr int kVipPatience = 60 * 25;         // frames on one guest: the walk and a couple of gauges
constexpr uint64_t kGiveUpRest = 60 * 5;      // frames before he tries a guest or the pier again

AutoplayGoal SeatGoal(K kind, WorkerSeat* seat) {
    AutoplayGoal g;
    g.kind = kind;
    g.seat = seat;
    return g;
}
AutoplayGoal PileGoal(K kind, ObjectStack* pile) {
    AutoplayGoal g;
    g.kind = kind;
    g.pile = pile;
    return g;
}
float FlatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return std::hypot(b.x - a.x, b.z - a.z);
}
bool WaitingToPay(const CounterSeat* counter) {
    return counter && (counter->m_currentPayCustomer.Get() || counter->m_counterTime > 0);
}
}  // namespace

AutoplayBoss::AutoplayBoss(uint64_t seed) : m_pilot(seed) {}

AutoplayGoal AutoplayBoss::ArrowGoal(const AutoplayView& view) const {
    AutoplayView::Arrow arrow = view.GuideArrow();
    if (ObjectStack* pile = arrow.pile) {
        CounterSeat* counter = view.Counter();
        if (counter && pile == counter->ObjectStack())
            return view.CounterBundles() > 0 ? PileGoal(K::CollectMoney, pile) : AutoplayGoal{};
        for (ChefSeat* c : view.ChefSeats())
            if (pile == c->ObjectStack())
                return view.CarriedFish() > 0 && !pile->Max() ? PileGoal(K::DeliverFish, pile)
                                                              : AutoplayGoal{};
        if (pile->StackCount() > 0 && !view.CarryFull()) {
            for (FishingSeat* f : view.FishingSeats())
                if (pile == f->ObjectStack()) return PileGoal(K::TakeFish, pile);
            for (ChairSeat* c : view.Chairs())
                if (pile == c->ObjectStack()) return PileGoal(K::TakePlates, pile);
        }
        return AutoplayGoal{};
    }
    if (WorkerSeat* seat = arrow.seat; seat && view.SeatFreeForBoss(seat)) {
        if (seat == view.Counter()) return SeatGoal(K::WorkCounter, seat);
        for (ChefSeat* c : view.ChefSeats())
            if (seat == c) return SeatGoal(K::Cook, seat);
        for (FishingSeat* f : view.FishingSeats())
            if (seat == f) return SeatGoal(K::Fish, seat);
    }
    return AutoplayGoal{};
}

AutoplayGoal AutoplayBoss::ScriptGoal(const AutoplayView& view) const {
    // What the arrow shows first, as a player sees it.
    if (AutoplayGoal g = ArrowGoal(view); g.kind != K::None) return g;
    Tutorial* entry = view.RunningEntry();
    if (dynamic_cast<Tutorial_GuideArrow_StackPullSushibar*>(entry) && !view.CarryFull()) {
        // The arrow asks for a chair's plates, washer or not.
        for (ChairSeat* c : view.Chairs())
            if (c->ObjectStack() && c->ObjectStack()->StackCount() > 0)
                return PileGoal(K::TakePlates, c->ObjectStack());
    }
    if (auto* pull = dynamic_cast<Tutorial_GuideArrow_StackPull*>(entry)) {
        CounterSeat* counter = view.Counter();
        if (counter && pull->m_stack.Get() == counter->ObjectStack() && view.CounterBundles() > 0)
            return PileGoal(K::CollectMoney, counter->ObjectStack());
    }
    return AutoplayGoal{};
}

AutoplayGoal AutoplayBoss::VipGoal(const AutoplayView& view) const {
    VIPController* vip = view.WaitingVip();
    if (!vip || !VideoOffered() || (m_vipGaveUp && m_frame - m_vipGaveUp < kGiveUpRest))
        return AutoplayGoal{};
    if (!AutoplayView::BossByVip(vip)) {
        float walk = view.WalkSeconds(vip->transform()->position());
        if (walk + kVipSpare > AutoplayView::VipTimeLeft(vip)) return AutoplayGoal{};
        // The script's next move waits only for a short walk; with nothing on the arrow he can
        // do now, the guest's money is the quickest way on.
        if (walk > kVipDetour && ScriptGoal(view).kind != K::None) return AutoplayGoal{};
    }
    AutoplayGoal g;
    g.kind = K::ServeVip;
    return g;
}

AutoplayGoal AutoplayBoss::PlatesGoal(const AutoplayView& view, bool onlyFull) {
    DishObjectStack* washer = view.Washer();
    if (!washer || washer->Max() || view.CarryFull()) return AutoplayGoal{};
    // Full piles first, as their customers cannot eat; among equals the nearest, or the first
    // chairs would be cleared for ever while the others stay full.
    auto rank = [](ChairSeat* c) {
        const ObjectStack* pile = c->ObjectStack();
        return std::make_pair(pile->Max() ? 1 : 0, pile->StackCount());
    };
    auto far = [&](ChairSeat* c) {
        return FlatDistance(view.PlayerPosition(), AutoplayView::StandPoint(c->ObjectStack()));
    };
    ChairSeat* best = nullptr;
    for (ChairSeat* c : view.Chairs()) {
        const ObjectStack* pile = c->ObjectStack();
        if (!pile || pile->StackCount() == 0 || (onlyFull && !pile->Max())) continue;
        if (!best || rank(c) > rank(best) || (rank(c) == rank(best) && far(c) < far(best))) best = c;
    }
    if (!best) return AutoplayGoal{};
    AutoplayGoal g = PileGoal(K::TakePlates, best->ObjectStack());
    g.pressing = best->ObjectStack()->Max();
    return g;
}

bool AutoplayBoss::AnswerPopup(const AutoplayView* view) {
    UIManager* ui = UIManager::TryInstance();
    if (!ui) return false;
    switch (ui->OpenedPopup()) {
        case PopupType::None:
            return false;
        case PopupType::Income:
            // The triple claim when a video is there to watch; the plain one otherwise.
            if (auto* income = ui->GetPopup<UIPopup_OfflineEarning>(); income && !income->WaitingForVideo()) {
                if (VideoOffered())
                    income->AdsClaim();
                else
                    income->OnClickExit();
            }
            break;
        case PopupType::StageSelect:
            if (int next =
                    view && view->ScriptFinished() && view->Money() >= kTravelPurse ? view->NextStage() : 0;
                next > 0) {
                if (auto* list = ui->GetPopup<UIPopup_StageSelect>()) list->SelectStage(next);
            } else if (UIPopup* list = ui->Popup(PopupType::StageSelect)) {
                list->OnClickExit();
            }
            break;
        default:
            // The back key closes anything else: the rating request, the quit question.
            ui->BackKey();
            break;
    }
    return true;
}

AutoplayGoal AutoplayBoss::Pick(const AutoplayView& view) {
    if (view.ScriptFinished() && view.TravelSpot() && view.NextStage() > 0 && view.Money() >= kTravelPurse) {
        AutoplayGoal g;
        g.kind = K::Travel;
        return g;
    }
    int money = view.Money();
    int cheapest = -1;
    PayToOpen* spot = view.CheapestSpot(&cheapest);
    if (PayToOpen* any = view.CheapestSpot(nullptr, false);
        any && any->m_remainPrice <= money && any != spot) {
        // A spot he could buy waits for the script; if the script never lets go, buy it anyway.
        if (++m_blockedFrames > kScriptPatience / kDecideEvery) spot = any;
    } else {
        m_blockedFrames = 0;
    }
    if (spot && spot->m_remainPrice <= money) {
        AutoplayGoal g;
        g.kind = K::PaySpot;
        g.spot = spot;
        return g;
    }
    if (AutoplayGoal g = VipGoal(view); g.kind != K::None) return g;
    auto gaveUp = [this](const PayToOpen* spot) {
        auto it = m_freeSpotGaveUp.find(spot->id());
        return it != m_freeSpotGaveUp.end() && m_frame - it->second < kFreeSpotRest;
    };
    if (PayToOpen* free = VideoOffered() ? view.FreeVideoSpot(gaveUp) : nullptr) {
        AutoplayGoal g;
        g.kind = K::FreeSpot;
        g.spot = free;
        return g;
    }
    if (AutoplayGoal g = ScriptGoal(view); g.kind != K::None) return g;
    CounterSeat* counter = view.Counter();
    if (WaitingToPay(counter) && view.SeatFreeForBoss(counter)) return SeatGoal(K::WorkCounter, counter);

    // The tuna: to an empty tuna table if he carries one, else off the docked ship.
    std::vector<ObjectStack*> tunaPiles = view.EmptyTunaPiles();
    if (!tunaPiles.empty()) {
        if (view.CarriesTuna()) return PileGoal(K::DeliverTuna, tunaPiles.front());
        engine::Vec3 pier;
        if (view.DockedTuna(&pier, VideoOffered()) &&
            (!m_pierGaveUp || m_frame - m_pierGaveUp >= kGiveUpRest)) {
            AutoplayGoal g;
            g.kind = K::TakeTuna;
            return g;
        }
    }
    for (ObjectStack* pile : view.TableMoneyPiles())
        if (pile->StackCount() >= kTableBundles ||
            (cheapest > 0 && money + pile->StackCount() * 10 >= cheapest))
            return PileGoal(K::CollectMoney, pile);

    std::vector<ChefSeat*> chefs = view.ChefSeats();
    // Tuna chefs cut the tuna on their table: fish is no use to them.
    std::erase_if(chefs, [](ChefSeat* c) { return dynamic_cast<TunaStack*>(c->ObjectStack()) != nullptr; });
    int fish = view.CarriedFish();
    if (fish > 0) {
        ChefSeat* best = nullptr;
        for (ChefSeat* c : chefs) {
            ObjectStack* pile = c->ObjectStack();
            if (pile && !pile->Max() && view.TakesCarried(pile) &&
                (!best ||
                 FlatDistance(view.PlayerPosition(), AutoplayView::StandPoint(pile)) <
                     FlatDistance(view.PlayerPosition(), AutoplayView::StandPoint(best->ObjectStack()))))
                best = c;
        }
        if (best) return PileGoal(K::DeliverFish, best->ObjectStack());
    }
    DishObjectStack* washer = view.Washer();
    if (view.CarriedPlates() > 0 && washer && !washer->Max()) return PileGoal(K::DeliverPlates, washer);

    int bundles = view.CounterBundles();
    if (bundles > 0 && counter && counter->ObjectStack() &&
        (bundles >= kCollectUrgentBundles || (cheapest > 0 && money + bundles * 10 >= cheapest)))
        return PileGoal(K::CollectMoney, counter->ObjectStack());

    if (AutoplayGoal g = PlatesGoal(view, true); g.kind != K::None) return g;

    for (ChefSeat* c : chefs)
        if (view.SeatFreeForBoss(c) && (c->StackCount() > 0 || c->IsCooking()) &&
            (!c->Worker.Get() || view.BossWorks(c)))
            return SeatGoal(K::Cook, c);

    int chefRoom = 0;
    for (ChefSeat* c : chefs)
        if (ObjectStack* pile = c->ObjectStack()) chefRoom += std::max(0, pile->RemainCount());
    std::vector<FishingSeat*> places = view.FishingSeats();
    bool chefIdle = false;
    for (ChefSeat* c : chefs) chefIdle = chefIdle || (c->StackCount() == 0 && !c->IsCooking());
    if (!view.CarryFull() && (fish < chefRoom || chefs.empty())) {
        FishingSeat* best = nullptr;
        for (FishingSeat* f : places)
            if (f->StackCount() > 0 && (!best || f->StackCount() > best->StackCount())) best = f;
        // A walk for a single fish is worth it only when a chef has nothing to cut.
        int worth = std::min({3, chefRoom - fish, view.CarryRoom()});
        if (best && best->ObjectStack() && (best->StackCount() >= worth || chefIdle || chefs.empty()))
            return PileGoal(K::TakeFish, best->ObjectStack());
    }
    if (AutoplayGoal g = PlatesGoal(view, false); g.kind != K::None) return g;
    int waitingFish = fish;
    for (FishingSeat* f : places) waitingFish += f->StackCount();
    if (waitingFish < std::max(4, chefRoom)) {
        int capacity = view.FishingCapacity();
        // The latest place catches the dearest fish.
        for (auto it = places.rbegin(); it != places.rend(); ++it)
            if (view.SeatFreeForBoss(*it) && (*it)->StackCount() < capacity) return SeatGoal(K::Fish, *it);
    }
    if (bundles > 0 && counter && counter->ObjectStack())
        return PileGoal(K::CollectMoney, counter->ObjectStack());
    for (ObjectStack* pile : view.TableMoneyPiles()) return PileGoal(K::CollectMoney, pile);
    AutoplayGoal wait;
    wait.kind = K::Wait;
    return wait;
}

bool AutoplayBoss::VideoOffered() {
    AdsManager* ads = AdsManager::TryInstance();
    return ads && ads->IsRewardedAdReady();
}

void AutoplayBoss::TakeBoost(const AutoplayView& view) {
    GameManager* gm = GameManager::TryInstance();
    UserDataManager* user = UserDataManager::TryInstance();
    BuffManager* buffs = BuffManager::TryInstance();
    AdsManager* ads = AdsManager::TryInstance();
    if (!gm || !user || !buffs || !ads || user->Boost() || buffs->BoostVideoPending()) return;
    // The button shows on stage 1 once the script has switched ads on, everywhere else always.
    bool shown = gm->CurrentStageNo != 1 || ads->EnableAds();
    if (shown && view.Player() && VideoOffered()) buffs->RequestBoost();
}

bool AutoplayBoss::StillWorthIt(const AutoplayView& view, const AutoplayGoal& g) const {
    if (m_goalFrames > kWalkGiveUp && !view.BossSeated() && g.kind != K::PaySpot) return false;
    switch (g.kind) {
        case K::PaySpot:
            return g.spot && !g.spot->Open && g.spot->gameObject()->activeInHierarchy() && view.Money() > 0;
        case K::FreeSpot:
            // A video that did not come leaves him standing there: step off and think again.
            return g.spot && !g.spot->Open && g.spot->gameObject()->activeInHierarchy() &&
                   (VideoOffered() || g.spot->m_playerEnter) && m_goalFrames < kFreeSpotPatience;
        case K::WorkCounter:
            return view.SeatFreeForBoss(g.seat) && m_idleFrames < kCounterLinger;
        case K::DeliverFish:
            return view.CarriedFish() > 0 && !g.pile->Max() && view.TakesCarried(g.pile);
        case K::DeliverPlates:
            return view.CarriedPlates() > 0 && !g.pile->Max();
        case K::CollectMoney: {
            CounterSeat* counter = view.Counter();
            if (counter && g.pile == counter->ObjectStack()) return view.CounterBundles() > 0;
            return g.pile->StackCount() > 0;
        }
        case K::DeliverTuna:
            return view.CarriesTuna() && !g.pile->Max();
        case K::ServeVip: {
            // Gone, or no video to pay it: step off and think again. He stays while its video runs.
            VIPController* vip = view.WaitingVip();
            if (!vip) return false;
            if (vip->m_ads) return true;
            return VideoOffered() && m_goalFrames < kVipPatience &&
                   (AutoplayView::BossByVip(vip) || AutoplayView::VipTimeLeft(vip) > 0);
        }
        case K::TakeTuna: {
            // A video refused on the pier leaves the ship waiting: he gives up after a while.
            engine::Vec3 pier;
            return view.DockedTuna(&pier, VideoOffered()) && !view.CarriesTuna() &&
                   m_goalFrames < kPierPatience;
        }
        case K::Cook: {
            auto* chef = static_cast<ChefSeat*>(g.seat);
            if (!view.SeatFreeForBoss(chef)) return false;
            if (view.BossWorks(chef) && view.Player()->CharacterState() == CharacterState::Daze) return false;
            return chef->StackCount() > 0 || chef->IsCooking();
        }
        case K::TakeFish:
        case K::TakePlates:
            return g.pile->StackCount() > 0 && !view.CarryFull();
        case K::Travel:
            return view.TravelSpot() && view.NextStage() > 0 && view.Money() >= kTravelPurse;
        case K::Fish:
            if (!view.SeatFreeForBoss(g.seat)) return false;
            if (view.BossWorks(g.seat)) return view.Player()->CharacterState() != CharacterState::Daze;
            return g.seat->StackCount() < view.FishingCapacity();
        default:
            return false;
    }
}

void AutoplayBoss::Steer(engine::Engine& engine) {
    engine::JoystickState& stick = engine.input().joystick;
    GameManager* gm = GameManager::TryInstance();
    Stage* stage = gm && gm->gameStep == GameStep::InGame ? gm->CurrentStage : nullptr;
    if (!stage || !stage->PlayerController() || !stick.enabled) {
        // Loading, or the camera is showing something: the stick does nothing now.
        AnswerPopup(nullptr);
        AutoplayPilot::Release(stick);
        return;
    }
    AutoplayView view(stage);
    AnswerPopup(&view);
    if (GameManager::TryInstance()->gameStep != GameStep::InGame || !stage->PlayerController() ||
        !stage->PlayerController()->gameObject()->activeInHierarchy()) {
        // His choice sent him off to another restaurant.
        AutoplayPilot::Release(stick);
        return;
    }
    ++m_frame;
    if (m_frame % kDecideEvery == 0) TakeBoost(view);
    ++m_goalFrames;
    if (m_goal.kind == K::WorkCounter) m_idleFrames = WaitingToPay(view.Counter()) ? 0 : m_idleFrames + 1;

    bool keep = m_goal.kind != K::None && StillWorthIt(view, m_goal);
    // A spot no video opened (none came, or its panel takes none) is left alone for a while.
    if (!keep && m_goal.kind == K::FreeSpot && m_goal.spot && !m_goal.spot->Open)
        m_freeSpotGaveUp[m_goal.spot->id()] = m_frame;
    engine::Vec3 pier;
    if (!keep && m_goal.kind == K::ServeVip && view.WaitingVip()) m_vipGaveUp = m_frame;
    if (!keep && m_goal.kind == K::TakeTuna && view.DockedTuna(&pier, true) && !view.CarriesTuna())
        m_pierGaveUp = m_frame;
    if (!keep || m_frame % kDecideEvery == 0) {
        AutoplayGoal next = Pick(view);
        bool interrupt = keep && ((AutoplayGoal::Urgent(next.kind) && next.kind < m_goal.kind) ||
                                  (next.pressing && !m_goal.pressing && !AutoplayGoal::Urgent(m_goal.kind)));
        if ((!keep || interrupt) && !next.Same(m_goal)) {
            m_goal = next;
            m_goalFrames = 0;
            m_idleFrames = 0;
            m_pilot.Reset();
        } else if (!keep) {
            m_goal = next;
        }
    }
    Act(view, engine, stick);
}

void AutoplayBoss::Act(const AutoplayView& view, engine::Engine& engine, engine::JoystickState& stick) {
    engine::NavWorld* nav = engine::NavWorld::Find(&engine.scene());
    const engine::NavMesh* mesh = nav ? nav->mesh() : nullptr;
    engine::Vec3 at = view.PlayerPosition();
    PlayerController* player = view.Player();
    switch (m_goal.kind) {
        case K::PaySpot:
        case K::FreeSpot: {
            engine::Vec3 to = m_goal.spot->transform()->position();
            if (FlatDistance(at, to) < kSpotStand && !view.BossSeated())
                AutoplayPilot::Release(stick);
            else
                m_pilot.Steer(at, to, mesh, stick);
            return;
        }
        case K::Travel: {
            Travel* spot = view.TravelSpot();
            if (!spot) return AutoplayPilot::Release(stick);
            if (view.BossSeated()) return AutoplayPilot::Push(stick, engine::Vec2(0, -1));
            // Walking onto the spot opens the stage list; he answers it above.
            m_pilot.Steer(at, spot->transform()->position(), mesh, stick);
            return;
        }
        case K::WorkCounter:
        case K::Cook:
        case K::Fish: {
            WorkerSeat* seat = m_goal.seat;
            if (view.BossWorks(seat) || (view.BossInSeatZone(seat) && !view.BossSeated()))
                AutoplayPilot::Release(stick);  // standing still takes the seat; seated he works
            else
                m_pilot.Steer(at, AutoplayView::StandPoint(seat), mesh, stick);
            return;
        }
        case K::ServeVip: {
            VIPController* vip = view.WaitingVip();
            if (!vip) return AutoplayPilot::Release(stick);
            if (AutoplayView::BossByVip(vip) && !view.BossSeated())
                AutoplayPilot::Release(stick);  // standing by the guest fills its gauge
            else
                m_pilot.Steer(at, vip->transform()->position(), mesh, stick);
            return;
        }
        case K::TakeTuna: {
            engine::Vec3 pier;
            if (!view.DockedTuna(&pier, true)) return;
            if (FlatDistance(at, pier) < kSpotStand && !view.BossSeated())
                AutoplayPilot::Release(stick);  // standing in the ship's zone hands the tuna over
            else
                m_pilot.Steer(at, pier, mesh, stick);
            return;
        }
        case K::DeliverTuna:
        case K::DeliverFish:
        case K::DeliverPlates:
        case K::CollectMoney:
        case K::TakeFish:
        case K::TakePlates: {
            ObjectStack* pile = m_goal.pile;
            engine::Vec3 to = AutoplayView::StandPoint(pile);
            if (pile->IsInZone(player) && !view.BossSeated()) {
                // In the zone: keep a slight push so he counts as walking and never takes the
                // seat whose zone the pile may share.
                engine::Vec2 d(to.x - at.x, to.z - at.z);
                if (std::hypot(d.x, d.y) < 0.05f) d = engine::Vec2((m_frame / 20) % 2 ? 1.0f : -1.0f, 0);
                AutoplayPilot::Push(stick, d);
                stick.direction *= kHover;
            } else {
                m_pilot.Steer(at, to, mesh, stick);
            }
            return;
        }
        default:
            if (view.BossSeated()) {
                // Nothing to do here any more: get up.
                AutoplayPilot::Push(stick, engine::Vec2(0, -1));
            } else {
                AutoplayPilot::Release(stick);
            }
            return;
    }
}

}  // namespace sakanova
