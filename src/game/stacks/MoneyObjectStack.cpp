/*
 * Shows a saved bundle count as a grid of money and lets a player in its zone collect it. PayMoney
 * fills the grid, or flies bundles over a full one, and raises the saved count; LoadMoneyStack
 * rebuilds the grid from that count. The trigger methods set two clocks, which Update advances
 * until it calls Take to send bundles to the player. stackList holds the bundles that have grid
 * slots, overStackList those in flight without one. BuildGrid has to run before transformList is
 * indexed.
 */
#include "game/stacks/MoneyObjectStack.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/TriggerBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/time/FrameTime.h"
#include "game/characters/BodyPartController.h"
#include "game/characters/PlayerController.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/ColumnRowGrid.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/StackFeedback.h"
#include "game/ui/UIManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(MoneyObjectStack)

namespace {
const engine::Quat kIdentity(1, 0, 0, 0);
}  // namespace

void MoneyObjectStack::Reflect(engine::FieldTable<MoneyObjectStack>& t) {
    t.Inherit<ObjectStack>();
    t.Field("m_direction", &MoneyObjectStack::m_direction);
    t.Field("m_direction2", &MoneyObjectStack::m_direction2);
    t.Field("m_height2", &MoneyObjectStack::m_height2);
    t.Field("m_direction3", &MoneyObjectStack::m_direction3);
    t.Field("m_height3", &MoneyObjectStack::m_height3);
    t.Field("m_stackColumRow", &MoneyObjectStack::m_stackColumRow);
    t.Field("m_moneyStackHeight", &MoneyObjectStack::m_moneyStackHeight);
    t.Field("m_moneyObjectStackNo", &MoneyObjectStack::m_moneyObjectStackNo);
}

void MoneyObjectStack::Awake() {
    BuildGrid();
}

void MoneyObjectStack::BuildGrid() {
    // Once the grid has a size, later calls end here, so the methods that index slots can call
    // this first without relying on Awake.
    if (m_stackCount > 0) return;
    int columns = std::max(0, m_stackColumRow.x), rows = std::max(0, m_stackColumRow.y);
    // 3 columns, 2 rows and 10 layers give 60 slots. Negative editor values count as 0, which
    // leaves a pile with no slots, a case AddStack and Take check for.
    m_stackCount = columns * rows * std::max(0, m_moneyStackHeight);
    engine::Transform* base = StackBase();
    transformList.reserve(static_cast<size_t>(m_stackCount));
    for (int n = static_cast<int>(transformList.size()); n < m_stackCount; ++n) {
        engine::Transform* t = scene()->CreateObject("OT", base)->transform();
        t->SetLocalScale(engine::Vec3(1));
        t->SetLocalRotation(kIdentity);
        // SlotPosition answers in world space, so the world setter is used although the slot is a
        // child of the base.
        t->SetPosition(SlotPosition(n));
        transformList.push_back(t);
    }
}

engine::Vec3 MoneyObjectStack::SlotPosition(int n) const {
    ColumnRowGrid grid{m_direction,  m_height,  m_direction2,   m_height2,
                       m_direction3, m_height3, m_stackColumRow};
    return grid.Point(*StackBase(), n);
}

int MoneyObjectStack::RemainCount() const {
    // Counts the bundles shown, not those saved: a full grid of 60 gives 0 even with 500 in the
    // save.
    return m_stackCount - StackCount();
}

void MoneyObjectStack::AddStack(PickupObject* item, bool direct) {
    if (!item) return;
    BuildGrid();
    int before = StackCount();
    if (m_stackCount <= 0 || (direct && before >= m_stackCount)) {
        // Beyond the grid: counted in the save, but nothing to show.
        if (PickupObjectManager* pool = PickupObjectManager::TryInstance())
            pool->ReturnPickupObject(item, true);
        return;
    }
    stackList.push_back(item);
    int count = before + 1;
    // The modulo keeps the index in range. With 60 slots the 60th bundle gets slot 59; a 61st,
    // accepted only without direct, would share slot 0.
    PutInSlot(item, transformList[static_cast<size_t>((count - 1) % m_stackCount)], direct);
    if (direct) item->gameObject()->SetActive(true);
}

void MoneyObjectStack::SetTargetObject(PickupObject* item, int i) {
    if (!item) return;
    BuildGrid();
    // Counts down from the top and wraps: with 60 slots, i = 0 aims at slot 59, i = 1 at slot 58
    // and i = 60 at slot 59 again.
    if (m_stackCount > 0)
        item->SetTargetTransform(transformList[static_cast<size_t>(m_stackCount - 1 - (i % m_stackCount))]);
    overStackList.push_back(item);
    // The callback runs later, when the bundle lands, and the pile may be gone by then; the
    // reference lets it check, and the bundle still returns to the pool.
    engine::ObjectRef<MoneyObjectStack> self(this);
    item->SetCallback([self](PickupObject* landed) {
        if (MoneyObjectStack* pile = self.Get()) std::erase(pile->overStackList, landed);
        if (PickupObjectManager* pool = PickupObjectManager::TryInstance())
            pool->ReturnPickupObject(landed, true);
    });
}

int MoneyObjectStack::SavedCount() const {
    UserDataManager* user = UserDataManager::TryInstance();
    return user ? user->GetMoneyStack(m_moneyObjectStackNo) : 0;
}

void MoneyObjectStack::LoadMoneyStack() {
    BuildGrid();
    PickupObjectManager* pool = PickupObjectManager::TryInstance();
    if (!pool) return;
    // Expects an empty pile: the saved count is not reduced by bundles already shown. A save of
    // 500 on an empty grid of 60 shows 60.
    int count = std::min(SavedCount(), RemainCount());
    for (int i = 0; i < count; ++i)
        if (PickupObject* bundle = pool->CreatePickupObject(PickupObjectType::Money)) AddStack(bundle, true);
}

int MoneyObjectStack::PayMoney(int payment, const engine::Vec3& from) {
    BuildGrid();
    int perBundle = VariableManager::instance()->MoneyPerBundle;
    // Whole bundles only: 57 money at 10 per bundle makes 5. A negative payment gives 0, and so
    // does a bundle value of 0, which must not reach the division.
    int bundles = perBundle > 0 ? std::max(0, payment) / perBundle : 0;
    PickupObjectManager* pool = PickupObjectManager::TryInstance();
    // A bill far beyond what the pile shows is counted, not made into bundles one by one: the
    // pile and a handful flying over it are all the player could see.
    constexpr int kMaxFlyingOver = 200;
    // With 40 free slots, a payment of 500 bundles makes 240 objects, while the save still gains
    // 500.
    int made = std::min(bundles, std::max(RemainCount(), 0) + kMaxFlyingOver);
    for (int i = 0; i < made && pool; ++i) {
        PickupObject* bundle = pool->CreatePickupObject(PickupObjectType::Money);
        if (!bundle) break;
        // Asked again for each bundle because AddStack uses up a slot: with 2 free slots and 5
        // bundles, the first two get slots and the other three fly over the grid.
        if (RemainCount() > 0)
            AddStack(bundle, false);
        else
            SetTargetObject(bundle, i);
        bundle->transform()->SetPosition(from);
        bundle->SetFly(FlyPreset::HandOver());
    }
    // The whole payment is counted even when bundles could not be made or shown.
    if (bundles > 0)
        if (UserDataManager* user = UserDataManager::TryInstance())
            user->AddMoneyToStack(bundles, m_moneyObjectStackNo);
    return bundles;
}

void MoneyObjectStack::OnTriggerEnter(engine::TriggerBody* body) {
    auto* player = body ? body->gameObject()->GetComponentInParent<PlayerController>() : nullptr;
    // A repeated entry by a player already registered must not restart his wait or shrink his
    // takes.
    if (!player || IsInZone(player)) return;
    float interval = VariableManager::instance()->MoneyPickupInterval;
    RegisterWorker(player, interval);
    // Starts one interval below zero while the timer starts one interval above. Update moves both
    // by the same step, so the first take comes as this clock passes 0 and begins at the low end
    // of the curve.
    m_curMoneyPickupIncreaseTime = -interval;
}

void MoneyObjectStack::OnTriggerExit(engine::TriggerBody* body) {
    auto* player = body ? body->gameObject()->GetComponentInParent<PlayerController>() : nullptr;
    if (!player) return;
    UnregisterWorker(player);
    m_curMoneyPickupIncreaseTime = 0;
}

engine::Transform* MoneyObjectStack::HeadOf(PlayerController* player) {
    // Without body parts or a head, bundles fly to the player's own transform.
    if (BodyPartController* parts = player->BodyPartController())
        if (engine::Transform* head = parts->GetBodyPart(BodyPart::Head)) return head;
    return player->transform();
}

void MoneyObjectStack::FlyToPlayer(PickupObject* item, engine::Transform* head) {
    item->gameObject()->SetActive(true);
    if (item->PickupObjectState() == PickupObjectState::Fly) {
        // Still flying in: it goes on to the boss when it lands.
        engine::ObjectRef<engine::Transform> target(head);
        item->SetCallback([target](PickupObject* landed) {
            landed->SetTargetTransform(target.Get());
            landed->GetMoney();
        });
    } else {
        item->SetCallback(nullptr);
        item->SetTargetTransform(head);
        item->GetMoney();
    }
}

int MoneyObjectStack::Take(PlayerController* player) {
    const VariableManager& vm = *VariableManager::instance();
    // Without a ramp time, progress is 1 from the first take.
    float progress = vm.MoneyPickupCountIncreaseTime > 0
                         ? m_curMoneyPickupIncreaseTime / vm.MoneyPickupCountIncreaseTime
                         : 1.0f;
    // The clamp keeps a take between the two bounds even if the curve overshoots. With bounds 1
    // and 10, a curve value of 0.5 gives 5.5, rounded to 6.
    float curve = std::clamp(vm.MoneyPickupAnimationCurve.Evaluate(progress), 0.0f, 1.0f);
    // Halves to even, as the game always rounded its takes.
    int k = static_cast<int>(
        std::nearbyint(vm.MoneyPickupCount.x + (vm.MoneyPickupCount.y - vm.MoneyPickupCount.x) * curve));
    int f = SavedCount();
    int n = std::min(f, k);
    engine::Transform* head = HeadOf(player);

    if (!overStackList.empty()) {
        int flying = static_cast<int>(overStackList.size());
        int m = std::min(n, flying);
        for (int i = 0; i < m; ++i) {
            PickupObject* item = overStackList[static_cast<size_t>(i)];
            // Drops the landing callback from SetTargetObject, which would return the bundle to
            // the pool instead of letting it go on to the player.
            item->SetCallback(nullptr);
            item->SetTargetTransform(head);
            item->GetMoney();
        }
        if (flying > n) {
            overStackList.erase(overStackList.begin(), overStackList.begin() + m);
            RefreshMoneyDisplay();
            StackFeedback::LightTick();
            return 0;
        }
        overStackList.clear();
        n -= flying;
    }

    PickupObjectManager* pool = PickupObjectManager::TryInstance();
    int taken = 0, made = 0;
    for (int j = 0; j < n; ++j) {
        // f - j is what the save would still hold at this step; visible bundles go only once that
        // fits the grid. With 70 saved, 60 slots and a take of 15, steps 0 to 9 use the surplus
        // and steps 10 to 14 pop the top five.
        if (m_stackCount >= f - j) {
            if (stackList.empty()) break;
            PickupObject* top = stackList.back();
            stackList.pop_back();
            if (top) FlyToPlayer(top, head);
        } else if (made < vm.MoneyFlyCount && pool && m_stackCount > 0) {
            // More saved than the grid shows: extra bundles rise from the top slots.
            if (PickupObject* extra = pool->CreatePickupObject(PickupObjectType::Money)) {
                ++made;
                // Starts at the top slot and moves down one per step, stopping at slot 0 when the
                // surplus is larger than the grid.
                int slot = std::max(0, m_stackCount - 1 - j);
                extra->transform()->SetPosition(transformList[static_cast<size_t>(slot)]->position());
                FlyToPlayer(extra, head);
            }
        }
        // Counts a surplus bundle even when no object was made for it, so MoneyFlyCount limits
        // what is seen flying, not what is collected.
        ++taken;
    }
    if (taken > 0)
        if (UserDataManager* user = UserDataManager::TryInstance())
            user->RemoveMoneyToStack(taken, m_moneyObjectStackNo);
    RefreshMoneyDisplay();
    StackFeedback::LightTick();
    return taken;
}

void MoneyObjectStack::Update() {
    std::erase_if(enterHumanDictionary, [](const Entry& e) { return !e.worker.Get(); });
    if (enterHumanDictionary.empty()) return;
    // Returns before the clocks move, so a player waiting at an empty pile keeps his full wait and
    // small first take until money arrives.
    if (StackCount() == 0 && overStackList.empty() && SavedCount() <= 0) return;
    float dt = engine::FrameTime::Delta();
    // Serves the player who entered first; another one in the zone waits until that entry is gone.
    Entry& e = enterHumanDictionary.front();
    auto* player = dynamic_cast<PlayerController*>(e.worker.Get());
    if (!player) return;
    e.timer -= dt;
    m_curMoneyPickupIncreaseTime += dt;
    if (e.timer < 0) {
        Take(player);
        // Adding the interval keeps the overshoot: with 0.1, a timer at -0.02 becomes 0.08, so the
        // pace does not depend on the frame rate.
        e.timer += VariableManager::instance()->MoneyPickupInterval;
        if (StackCount() == 0 && overStackList.empty() && SavedCount() <= 0) RefreshMoneyDisplay();
    }
}

void MoneyObjectStack::RefreshMoneyDisplay() {
    // The counter counts up to what was collected rather than jumping.
    if (UIManager* ui = UIManager::TryInstance())
        if (UIGlobal* global = ui->uIGlobal()) global->RefreshGold(false);
}

}  // namespace sakanova
