/*
 * Assigns serving workers the pile to take from and the pile to deliver to. Initialize turns the
 * authored entries into tables of piles per kind, plus a list per pile of the workers heading
 * there. GetServingPullTarget scores piles with Worth, which reads those lists, so each worker's
 * choice affects the next one's; it also fixes the kind that GetServingPushTarget later delivers.
 * Both target methods drop the worker's earlier heading in their own table before choosing. Piles
 * inactive in the hierarchy are left out of choices and room counts.
 */
#include "game/characters/ServingController.h"

#include <algorithm>
#include <climits>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/characters/ServingWorkerController.h"
#include "game/core/Function.h"
#include "game/core/VariableManager.h"
#include "game/seating/ChairSeat.h"
#include "game/stacks/ChairDishObjectStack.h"
#include "game/stacks/Stack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ServingController)

namespace {

engine::Random* Rng() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->random() : nullptr;
}

// The result is used directly as an index, so callers pass the size of a list that is not empty.
// Without a random source the first element is taken.
int RandomIndex(int count) {
    if (count <= 1) return 0;
    engine::Random* rng = Rng();
    return rng ? rng->Range(0, count) : 0;
}

bool IsActive(const Stack* pile) {
    return pile && pile->gameObject()->activeInHierarchy();
}

// Values 0 to 49 are the kinds that GetServingPullTarget and EnablePickup treat as one single fish
// or produce.
bool SpecificFish(PickupObjectType type) {
    int v = static_cast<int>(type);
    return v >= 0 && v < 50;
}

}  // namespace

void ServingController::Reflect(engine::FieldTable<ServingController>& t) {
    t.StructList("servingDatas", &ServingController::servingDatas, [](engine::FieldTable<ServingData>& s) {
        s.Field("Type", &ServingData::Type);
        s.Field("PullStacks", &ServingData::PullStacks);
        s.Field("PushStacks", &ServingData::PushStacks);
    });
}

// Clearing all four tables lets this run again without doubling piles, but it also forgets every
// worker's current heading.
void ServingController::Initialize() {
    m_pullStackDictionary.clear();
    m_pushStackDictionary.clear();
    m_servingPullTargetDictionary.clear();
    m_servingPushTargetDictionary.clear();
    for (const ServingData& data : servingDatas) {
        if (m_pullStackDictionary.count(data.Type)) {
            engine::Log::Write(
                std::string("ServingController : kind authored twice, the first entry is kept : ") +
                Function::GetEnumName(data.Type));
            continue;
        }
        PileList& pull = m_pullStackDictionary[data.Type];
        PileList& push = m_pushStackDictionary[data.Type];
        for (const auto& ref : data.PullStacks)
            if (Stack* pile = ref.Get()) {
                pull.push_back(pile);
                // Indexing alone creates the pile's empty heading list. A pile listed under two
                // kinds gets one shared list, so workers of both kinds count against it.
                m_servingPullTargetDictionary[pile];
            }
        for (const auto& ref : data.PushStacks)
            if (Stack* pile = ref.Get()) {
                push.push_back(pile);
                m_servingPushTargetDictionary[pile];
            }
    }
}

// ---- heading lists ----

void ServingController::Remove(std::map<const Stack*, HeadingList>& table,
                               const ServingWorkerController* serving) {
    // Goes through every pile's list, so the caller need not know where the worker was heading.
    // References that no longer resolve are swept out on the way.
    for (auto& [pile, heading] : table)
        std::erase_if(heading, [&](const engine::ObjectRef<ServingWorkerController>& w) {
            ServingWorkerController* worker = w.Get();
            return !worker || worker == serving;
        });
}

void ServingController::Add(std::map<const Stack*, HeadingList>& table, const Stack* pile,
                            ServingWorkerController* serving) {
    HeadingList& heading = table[pile];
    // A worker is listed once per pile; a second entry would make Worth subtract his share twice.
    for (const auto& w : heading)
        if (w.Get() == serving) return;
    heading.emplace_back(serving);
}

void ServingController::Forget(const ServingWorkerController* serving) {
    Remove(m_servingPullTargetDictionary, serving);
    Remove(m_servingPushTargetDictionary, serving);
}

int ServingController::PullHeadingCount(const Stack* pile) const {
    auto it = m_servingPullTargetDictionary.find(pile);
    return it == m_servingPullTargetDictionary.end() ? 0 : static_cast<int>(it->second.size());
}

int ServingController::PushHeadingCount(const Stack* pile) const {
    auto it = m_servingPushTargetDictionary.find(pile);
    return it == m_servingPushTargetDictionary.end() ? 0 : static_cast<int>(it->second.size());
}

// ---- tables ----

ServingController::PileList ServingController::Active(const std::map<PickupObjectType, PileList>& table,
                                                      PickupObjectType type) {
    PileList active;
    auto it = table.find(type);
    if (it == table.end()) return active;  // a kind the stage does not serve has no piles
    for (Stack* pile : it->second)
        if (IsActive(pile)) active.push_back(pile);
    return active;
}

ServingController::PileList ServingController::ActivePullStacks(PickupObjectType type) const {
    return Active(m_pullStackDictionary, type);
}

ServingController::PileList ServingController::ActivePushStacks(PickupObjectType type) const {
    return Active(m_pushStackDictionary, type);
}

int ServingController::PushRoom(PickupObjectType type) const {
    long room = 0;
    // An overfilled pile counts as 0 rather than using up its neighbours' room: remaining counts
    // of 3, -2 and 4 give 7.
    for (const Stack* pile : ActivePushStacks(type)) room += std::max(0, pile->RemainCount());
    return static_cast<int>(std::min<long>(room, INT_MAX));
}

// Each worker heading here is expected to take his capacity less what he carries. With 10 items, a
// capacity of 6 and one worker carrying 2, the worth is 10 + 2 - 6 = 6. The result goes negative
// when more is spoken for than the pile holds.
int ServingController::Worth(const Stack* pile) const {
    if (!pile) return 0;
    long worth = pile->StackCount();
    auto it = m_servingPullTargetDictionary.find(pile);
    if (it != m_servingPullTargetDictionary.end()) {
        int capacity = ServingWorkerController::CarryCapacity();
        for (const auto& w : it->second)
            if (const ServingWorkerController* worker = w.Get()) worth += worker->CarriedCount() - capacity;
    }
    return static_cast<int>(std::clamp<long>(worth, INT_MIN, INT_MAX));
}

// ---- targets ----

Stack* ServingController::GetServingPullTarget(ServingWorkerController* serving) {
    if (!serving) return nullptr;
    // Must come before the scoring, or the worker's own earlier heading would lower the worth of
    // the pile he is already going to.
    Remove(m_servingPullTargetDictionary, serving);
    Stack* chosen = nullptr;

    if (serving->ServingType == PickupObjectType::None) {
        int best = 0;
        PickupObjectType chosenKind = PickupObjectType::None;
        bool done = false;
        for (const ServingData& data : servingDatas) {
            if (done) break;
            PickupObjectType kind = data.Type;
            PileList piles = ActivePullStacks(kind);
            if (kind == PickupObjectType::Farm) {
                // Farm piles compete as a group with their summed worth, and a random filled pile
                // then stands for them. Piles worth 4 and -1 enter as 3, and either may be drawn
                // if it holds items.
                long worth = 0;
                PileList filled;
                for (Stack* pile : piles) {
                    worth += Worth(pile);
                    if (pile->StackCount() > 0) filled.push_back(pile);
                }
                if (worth > best && !filled.empty()) {
                    best = static_cast<int>(std::min<long>(worth, INT_MAX));
                    chosen = filled[static_cast<size_t>(RandomIndex(static_cast<int>(filled.size())))];
                    chosenKind = kind;
                }
                continue;
            }
            for (Stack* pile : piles) {
                int worth = Worth(pile);
                // A full plate pile stops its chair being served: it goes first, unless the
                // servers already on their way will clear it.
                if (auto* plates = dynamic_cast<ChairDishObjectStack*>(pile);
                    plates && plates->StackCount() >= ChairDishObjectStack::MaxCount() && worth > 0) {
                    chosen = pile;
                    chosenKind = kind;
                    // Ends the whole search, even if an earlier pile scored higher or later
                    // entries have not been looked at.
                    done = true;
                    break;
                }
                // For these kinds the cooks' free room replaces the item count, while the share of
                // workers on their way stays subtracted. With 8 items, 5 of them spoken for, and
                // room for 20, the worth goes from 3 to 3 - 8 + 20 = 15.
                if (SpecificFish(kind) && pile->StackCount() > 0)
                    worth = worth - pile->StackCount() + PushRoom(kind);
                // Starting from 0 with a strict comparison means a pile worth nothing is never
                // chosen, and a tie stays with the earlier pile.
                if (worth > best) {
                    best = worth;
                    chosen = pile;
                    chosenKind = kind;
                }
            }
        }
        // The kind is fixed only when a pile was found; otherwise it stays None and the next call
        // searches all kinds again.
        if (chosen) serving->ServingType = chosenKind;
    } else {
        // With the kind already set, plain worth decides: the full plate, farm group and cook room
        // rules above do not apply.
        int best = 0;
        for (Stack* pile : ActivePullStacks(serving->ServingType)) {
            int worth = Worth(pile);
            if (worth > best) {
                best = worth;
                chosen = pile;
            }
        }
    }
    if (chosen) Add(m_servingPullTargetDictionary, chosen, serving);
    return chosen;
}

// Compares item counts, not free room: piles holding 4, 2 and 2 leave a draw between the last two.
// The heading is recorded but does not influence the choice. If no pile is open, the worker's old
// heading is already gone when nullptr is returned.
Stack* ServingController::GetServingPushTarget(ServingWorkerController* serving, Stack* current) {
    (void)current;
    if (!serving) return nullptr;
    Remove(m_servingPushTargetDictionary, serving);
    PileList piles = ActivePushStacks(serving->ServingType);
    if (piles.empty()) return nullptr;
    int fewest = INT_MAX;
    for (const Stack* pile : piles) fewest = std::min(fewest, pile->StackCount());
    PileList candidates;
    for (Stack* pile : piles)
        if (pile->StackCount() == fewest) candidates.push_back(pile);
    Stack* chosen = candidates[static_cast<size_t>(RandomIndex(static_cast<int>(candidates.size())))];
    Add(m_servingPushTargetDictionary, chosen, serving);
    return chosen;
}

// The needed room is drawn anew on each call, so the answer can change while the piles stay the
// same. Without a random source the lower bound is used.
bool ServingController::EnablePickup() {
    const engine::IntRange& range = VariableManager::instance()->EnableServingFishNeedCount;
    engine::Random* rng = Rng();
    int need = rng ? rng->Range(range.x, range.y) : range.x;
    // Each cook pile's own free room: the fish and farm entries, and on buffet stages the
    // entries of one fish or produce each (their cooks take only that kind).
    long room = 0;
    for (const ServingData& data : servingDatas)
        if (data.Type == PickupObjectType::Fish || data.Type == PickupObjectType::Farm ||
            SpecificFish(data.Type))
            room += PushRoom(data.Type);
    return room >= need;
}

// The room is summed over the open piles, so true does not mean that one pile can take the whole
// load.
bool ServingController::IsEnablePush(PickupObjectType servingType, int count) const {
    return PushRoom(servingType) >= count;
}

}  // namespace sakanova
