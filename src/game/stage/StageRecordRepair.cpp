/*
 * Checks a restaurant's stored record against the restaurant itself and brings values that are out
 * of range, unknown, repeated or surplus back within its limits, before the interactions are
 * switched on. Apply fetches the record, Repair runs the steps on it in place, and the steps
 * report their changes to one shared list of texts; when that list stays empty nothing was changed
 * and nothing is stored. The order counts: levels and openings come first, since the staff limits
 * are worked out from the hire levels and the open interactions. The stage script must already be
 * built, because its length limits StageLv.
 */
#include "game/stage/StageRecordRepair.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/PickupObjectType.h"
#include "game/progress/HireInteraction.h"
#include "game/progress/Interaction.h"
#include "game/progress/ObjectInteractionTable.h"
#include "game/progress/SushibarInteraction.h"
#include "game/progress/SushibarInteraction_Tuna.h"
#include "game/save/StageBuffetData.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/ChairSeat_Buffet.h"
#include "game/stacks/MoneyObjectStack.h"
#include "game/stage/Stage.h"
#include "game/stations/FishingSeat.h"

namespace sakanova {

namespace {

using Repairs = std::vector<std::string>;

// Compares enum numbers, both ends included, so it relies on the dishes standing in one unbroken
// run of PickupObjectType.
bool IsDish(int kind) {
    return kind >= static_cast<int>(PickupObjectType::Sushi01) &&
           kind <= static_cast<int>(PickupObjectType::BakedMeat);
}

// One unbroken run of the enum plus two kinds that are tested singly because they lie outside it.
bool IsIngredient(int kind) {
    return (kind >= static_cast<int>(PickupObjectType::Fish01) &&
            kind <= static_cast<int>(PickupObjectType::CowMeat)) ||
           kind == static_cast<int>(PickupObjectType::Radish) ||
           kind == static_cast<int>(PickupObjectType::Branch);
}

// Needs lo <= hi, as std::clamp does. A value already in range adds no line, which matters because
// Apply stores the record only when some line was added.
void Clamp(const char* field, int& v, int lo, int hi, Repairs& out) {
    int c = std::clamp(v, lo, hi);
    if (c == v) return;
    out.push_back(std::string(field) + " " + std::to_string(v) + " becomes " + std::to_string(c));
    v = c;
}

// Only ever shortens: a list below the limit keeps its length, and entries past the limit are lost
// from the end.
void Cut(const char* field, std::vector<int>& list, size_t most, Repairs& out) {
    if (list.size() <= most) return;
    out.push_back(std::string(field) + " holds " + std::to_string(list.size()) + " entries, kept to " +
                  std::to_string(most));
    list.resize(most);
}

// Each entry into [lo, hi]; one line for the whole list.
void ClampEach(const char* field, std::vector<int>& list, int lo, int hi, Repairs& out) {
    // Counts the changes instead of reporting each one, so a long damaged list still gives a
    // single line in the log.
    size_t changed = 0;
    for (int& v : list) {
        int c = std::clamp(v, lo, hi);
        if (c != v) ++changed;
        v = c;
    }
    if (changed)
        out.push_back(std::string(field) + ": " + std::to_string(changed) + " entries out of " +
                      std::to_string(lo) + " to " + std::to_string(hi) + " put into that range");
}

template <class Keep>
void KeepOnly(const char* field, std::vector<int>& list, Keep keep, const char* what, Repairs& out) {
    size_t before = list.size();
    // The remaining entries keep their order but move up, so this suits only lists whose positions
    // carry no meaning.
    std::erase_if(list, [&](int v) { return !keep(v); });
    if (list.size() != before)
        out.push_back(std::string(field) + ": " + std::to_string(before - list.size()) +
                      " entries that are not " + what + " dropped");
}

void Unique(const char* field, std::vector<int>& list, Repairs& out) {
    std::set<int> seen;
    size_t before = list.size();
    // insert().second is false for a number met before, so the first of each stays in its place:
    // 4, 7, 4 becomes 4, 7.
    std::erase_if(list, [&](int v) { return !seen.insert(v).second; });
    if (list.size() != before)
        out.push_back(std::string(field) + ": " + std::to_string(before - list.size()) +
                      " repeated entries dropped");
}

// Hire levels may be 0, for nobody hired, while the upgrade levels start at 1, the level
// Stage::Initialize gives every upgrade.
void RepairLevels(StageData& r, Repairs& out) {
    constexpr int kMaxLv = 99;
    // A rough limit of 990 that needs no knowledge of the script; Repair narrows it to the
    // script's length right after.
    Clamp("StageLv", r.StageLv, 1, kMaxLv * 10, out);
    Clamp("FishngHireLv", r.FishngHireLv, 0, kMaxLv, out);
    Clamp("CookingHireLv", r.CookingHireLv, 0, kMaxLv, out);
    Clamp("ServingHireLv", r.ServingHireLv, 0, kMaxLv, out);
    Clamp("CounterHireLv", r.CounterHireLv, 0, kMaxLv, out);
    Clamp("FishngSpeedUpLv", r.FishngSpeedUpLv, 1, kMaxLv, out);
    Clamp("FishngStorageLv", r.FishngStorageLv, 1, kMaxLv, out);
    Clamp("CookingSpeedUpLv", r.CookingSpeedUpLv, 1, kMaxLv, out);
    Clamp("CookingStorageLv", r.CookingStorageLv, 1, kMaxLv, out);
    Clamp("ServingSpeedUpLv", r.ServingSpeedUpLv, 1, kMaxLv, out);
    Clamp("ServingCarryLv", r.ServingCarryLv, 1, kMaxLv, out);
    // The negated test also sends a floating-point NaN to 0, since any comparison with NaN is
    // false; a plain "< 0" would let it through.
    if (!(r.StepTime >= 0)) {
        out.push_back("StepTime " + std::to_string(r.StepTime) + " becomes 0");
        r.StepTime = 0;
    }
}

void RepairMoney(const Stage& stage, StageData& r, Repairs& out) {
    // Negative counts go to 0 before anything is added up below, so a bad entry cannot take
    // bundles away from the total.
    Clamp("MoneyStackCount", r.MoneyStackCount, 0, std::numeric_limits<int>::max(), out);
    ClampEach("MoneyStackCountList", r.MoneyStackCountList, 0, std::numeric_limits<int>::max(), out);
    // Stays -1 when the restaurant has no such pile, which makes the number of piles 0 and moves
    // every listed bundle.
    int highest = -1;
    for (const auto* pile : stage.gameObject()->GetComponentsInChildren<MoneyObjectStack>(true))
        highest = std::max(highest, pile->MoneyObjectStackNo());
    size_t piles = static_cast<size_t>(highest + 1);
    if (r.MoneyStackCountList.size() <= piles) return;
    // Bundles on a pile this restaurant lacks are still the player's: the counter's pile counts them.
    long long moved = 0;
    // Summed in long long and capped at the largest int. With pile numbers up to 2, a list of 4,
    // 0, 1, 6, 2 and a MoneyStackCount of 10, the last two entries give 8, the count becomes 18
    // and the list keeps 4, 0, 1. The sum must be taken before the resize drops those entries.
    for (size_t i = piles; i < r.MoneyStackCountList.size(); ++i) moved += r.MoneyStackCountList[i];
    r.MoneyStackCount = static_cast<int>(std::min<long long>(
        static_cast<long long>(r.MoneyStackCount) + moved, std::numeric_limits<int>::max()));
    out.push_back("MoneyStackCountList holds " + std::to_string(r.MoneyStackCountList.size()) +
                  " piles, the restaurant " + std::to_string(piles) + "; " + std::to_string(moved) +
                  " bundles move to the counter's pile");
    r.MoneyStackCountList.resize(piles);
}

void RepairOpenings(const Stage& stage, StageData& r, Repairs& out) {
    // The numbers of this restaurant's interactions; both the open list and the pay-to-open pairs
    // are checked against them.
    std::set<int> numbers;
    for (const auto& ref : stage.interactionList)
        if (const Interaction* i = ref.Get()) numbers.insert(i->No());
    KeepOnly(
        "OpenInteractionList", r.OpenInteractionList, [&](int no) { return numbers.count(no) > 0; },
        "interactions of this restaurant", out);
    Unique("OpenInteractionList", r.OpenInteractionList, out);

    KeepOnly("OpenSushiMenuList", r.OpenSushiMenuList, IsDish, "dishes", out);
    Unique("OpenSushiMenuList", r.OpenSushiMenuList, out);

    // Spot numbers and their remaining prices go in pairs; a pair that cannot be whole goes.
    size_t pairs = std::min(r.PayToOpenNoList.size(), r.PayToOpenRemainMoneyList.size());
    if (r.PayToOpenNoList.size() != pairs || r.PayToOpenRemainMoneyList.size() != pairs) {
        out.push_back("PayToOpenNoList and PayToOpenRemainMoneyList differ in length; kept to " +
                      std::to_string(pairs) + " pairs");
        r.PayToOpenNoList.resize(pairs);
        r.PayToOpenRemainMoneyList.resize(pairs);
    }
    std::set<int> seen;
    std::vector<int> nos, remains;
    for (size_t i = 0; i < pairs; ++i) {
        int no = r.PayToOpenNoList[i], remain = r.PayToOpenRemainMoneyList[i];
        // The number is marked as seen last, so a pair rejected for a negative price does not
        // block a later good one: (5, -1), (5, 100) keeps 100, while (5, 100), (5, 40) keeps the
        // first.
        if (remain < 0 || numbers.count(no) == 0 || !seen.insert(no).second) continue;
        nos.push_back(no);
        remains.push_back(remain);
    }
    if (nos.size() != pairs)
        out.push_back("PayToOpen lists: " + std::to_string(pairs - nos.size()) +
                      " pairs of an unknown, repeated or negative spot dropped");
    r.PayToOpenNoList = std::move(nos);
    r.PayToOpenRemainMoneyList = std::move(remains);
}

// Each list holds its own kind's number once per worker, so its length is the head count. The
// references in the table make the edits land in the record itself.
void RepairStaff(const Stage& stage, StageData& r, Repairs& out) {
    struct Kind {
        const char* field;
        std::vector<int>& list;
        CharacterType type;
    } kinds[] = {{"FishingWorkerList", r.FishingWorkerList, CharacterType::Fishing},
                 {"CookingWorkerList", r.CookingWorkerList, CharacterType::Cooking},
                 {"CounterWorkerList", r.CounterWorkerList, CharacterType::Counter},
                 {"ServingWorkerList", r.ServingWorkerList, CharacterType::Serving}};
    for (Kind& k : kinds) {
        int value = static_cast<int>(k.type);
        // Foreign entries go before the cut, otherwise they would use up places within the limit
        // and push real workers out.
        KeepOnly(
            k.field, k.list, [&](int v) { return v == value; }, "this kind of staff", out);
        // MostPosts reads the hire levels and the open interactions, so both must have been put
        // right by now.
        Cut(k.field, k.list, static_cast<size_t>(StageRecordRepair::MostPosts(stage, r, k.type)), out);
    }
}

// The numbers of the chairs that a bar section or a table brings and that none of them has
// open in `r`. The record decides, not the scene: nothing is open in the scene yet when the
// record is put right. A chair no interaction brings stands from the start.
std::set<int> ClosedChairs(const Stage& stage, const StageData& r) {
    const auto& open = r.OpenInteractionList;
    auto isOpen = [&](const Interaction* i) {
        return std::find(open.begin(), open.end(), i->No()) != open.end();
    };
    // A chair may be brought by more than one interaction, and one open one is enough. If a closed
    // section brings chairs 3 and 4 and an open table also brings 4, only 3 is closed.
    std::set<int> brought, opened;
    auto note = [&](const ChairSeat* chair, bool on) {
        if (!chair) return;
        brought.insert(chair->No());
        if (on) opened.insert(chair->No());
    };
    // An empty reference gives a null pointer, both casts then give null, and isOpen is never
    // reached with it.
    for (const auto& ref : stage.interactionList) {
        const Interaction* i = ref.Get();
        if (const auto* section = dynamic_cast<const SushibarInteraction*>(i))
            for (const auto& c : section->Chairs()) note(c.Get(), isOpen(i));
        else if (const auto* table = dynamic_cast<const ObjectInteractionTable*>(i))
            for (const auto& c : table->Chairs()) note(c.Get(), isOpen(i));
    }
    std::set<int> closed;
    for (int no : brought)
        if (!opened.count(no)) closed.insert(no);
    return closed;
}

// No customer sits on a chair whose section or table is not open: the chair serves nothing,
// and the customer would hold a place of the customer cap for good.
void UnseatClosedChairs(const Stage& stage, StageData& r, Repairs& out) {
    int unseated = 0;
    for (int no : ClosedChairs(stage, r)) {
        // Chair n has entry n - 1; a number below 1 has no entry, and the unsigned index would
        // wrap round to a huge one.
        if (no < 1) continue;
        size_t at = static_cast<size_t>(no - 1);
        bool seated = at < r.SushibarCustomerList.size() && r.SushibarCustomerList[at] >= 0;
        // The entry is marked -1 rather than erased, because erasing would shift every later
        // customer to another chair.
        if (seated) r.SushibarCustomerList[at] = -1;
        // A buffet record also keeps a list of dishes per seat. A customer found in both places is
        // counted once, through the shared flag.
        if (auto* buffet = dynamic_cast<StageBuffetData*>(&r))
            if (std::vector<int>* dishes = buffet->BuffetSeat(no); dishes && !dishes->empty()) {
                dishes->clear();
                seated = true;
            }
        if (seated) ++unseated;
    }
    if (unseated)
        out.push_back("SushibarCustomerList: " + std::to_string(unseated) +
                      " customers on chairs that are not open leave them");
}

void RepairSeats(const Stage& stage, StageData& r, bool buffet, Repairs& out) {
    // Chair numbers: no list reaches past the chairs this restaurant has.
    int highestChair = 0;
    for (const auto& ref : stage.chairSeats)
        if (const ChairSeat* chair = ref.Get()) highestChair = std::max(highestChair, chair->No());
    // A buffet has a fixed 16 seats, the same range RepairBuffet goes through, whatever the
    // scene's chair list holds.
    size_t chairs = buffet ? 16 : stage.chairSeats.size();
    if (buffet) highestChair = 16;
    Cut("SushibarCustomerList", r.SushibarCustomerList, chairs, out);
    // -1 stays allowed as the mark of an empty chair, and anything lower becomes -1 too.
    ClampEach("SushibarCustomerList", r.SushibarCustomerList, -1, StageRecordRepair::kMaxBill, out);
    UnseatClosedChairs(stage, r, out);
    Cut("DishStackList", r.DishStackList, static_cast<size_t>(std::max(highestChair, 0)), out);
    ClampEach("DishStackList", r.DishStackList, 0, StageRecordRepair::kMaxPileCount, out);

    Clamp("WaitCustomerCount", r.WaitCustomerCount, 0, StageRecordRepair::kMaxQueue, out);
    // The queue has no mark for an empty place, so here the lowest value is 0, not -1.
    Cut("WaitCounterCustomerList", r.WaitCounterCustomerList, StageRecordRepair::kMaxQueue, out);
    ClampEach("WaitCounterCustomerList", r.WaitCounterCustomerList, 0, StageRecordRepair::kMaxBill, out);
}

void RepairGoods(const Stage& stage, StageData& r, Repairs& out) {
    KeepOnly("RailFoodList", r.RailFoodList, IsDish, "dishes", out);

    // The highest seat number, not the number of seats, sets how many entries the list may have;
    // with no seat it is cut to nothing.
    int places = 0;
    for (const auto& ref : stage.fishingSeats)
        if (const FishingSeat* seat = ref.Get()) places = std::max(places, seat->No());
    Cut("FishingStackCountList", r.FishingStackCountList, static_cast<size_t>(places), out);
    ClampEach("FishingStackCountList", r.FishingStackCountList, 0, StageRecordRepair::kMaxPileCount, out);

    Cut("TunaPieceCountList", r.TunaPieceCountList, stage.sushibarTunas.size(), out);
    ClampEach("TunaPieceCountList", r.TunaPieceCountList, -1, StageRecordRepair::kMaxPileCount, out);

    // Ingredients: pairs of a kind and its count, one pair per kind.
    auto& types = r.CookIngredientsTypeList;
    auto& counts = r.CookIngredientsCountList;
    size_t pairs = std::min(types.size(), counts.size());
    std::map<int, long long> byKind;
    // Remembers the kinds in the order first met. The map sorts by number, and rebuilding from it
    // would make a sound but unsorted record look changed and be stored again.
    std::vector<int> order;
    size_t dropped = 0;
    for (size_t i = 0; i < pairs; ++i) {
        if (!IsIngredient(types[i])) {
            ++dropped;
            continue;
        }
        if (!byKind.count(types[i])) order.push_back(types[i]);
        // Repeated kinds are added together and a negative count adds 0. Counts 3 and 4 of one
        // kind become a single pair of 7; the limit is applied only after the sum, which long long
        // keeps from overflowing.
        byKind[types[i]] += std::max(counts[i], 0);
    }
    std::vector<int> newTypes, newCounts;
    for (int t : order) {
        newTypes.push_back(t);
        newCounts.push_back(
            static_cast<int>(std::min<long long>(byKind[t], StageRecordRepair::kMaxPileCount)));
    }
    // Also true when only the lengths differed or kinds were merged, so the number of dropped
    // entries in the text can be 0. The text is made first because the moves below replace the old
    // lists.
    if (newTypes != types || newCounts != counts) {
        out.push_back("CookIngredients lists: " + std::to_string(types.size()) + " kinds and " +
                      std::to_string(counts.size()) + " counts become " + std::to_string(newTypes.size()) +
                      " pairs (" + std::to_string(dropped) + " entries that are no ingredient dropped)");
        types = std::move(newTypes);
        counts = std::move(newCounts);
    }
}

void RepairBuffet(StageBuffetData& b, Repairs& out) {
    Clamp("BuffetCustomerCount", b.BuffetCustomerCount, 0, StageRecordRepair::kMaxQueue, out);
    Cut("BuffetFoodCountList", b.BuffetFoodCountList, 64, out);
    ClampEach("BuffetFoodCountList", b.BuffetFoodCountList, 0, StageRecordRepair::kMaxPileCount, out);
    // A number without a list gives null and is passed over. Entries that are no dish go before
    // the cut, so they take no place from real ones.
    auto dishes = [&](const std::string& name, std::vector<int>* list) {
        if (!list) return;
        KeepOnly(name.c_str(), *list, IsDish, "dishes", out);
        Cut(name.c_str(), *list, StageRecordRepair::kMaxBuffetDishes, out);
    };
    // Line numbers come in two separate ranges, 1 to 14 and 101 to 104.
    for (int no = 1; no <= 14; ++no) dishes("BuffetLine" + std::to_string(no), b.BuffetLine(no));
    for (int no = 101; no <= 104; ++no) dishes("BuffetLine" + std::to_string(no), b.BuffetLine(no));
    for (int no = 1; no <= 16; ++no) dishes("BuffetSeat" + std::to_string(no), b.BuffetSeat(no));
}

}  // namespace

// The most workers of one kind the record can account for, reading only its open interactions and
// hire levels.
int StageRecordRepair::MostPosts(const Stage& stage, const StageData& record, CharacterType type) {
    const auto& open = record.OpenInteractionList;
    auto isOpen = [&](const Interaction* i) {
        return i && std::find(open.begin(), open.end(), i->No()) != open.end();
    };
    int spots = 0;
    int ownCooks = 0;  // an open tuna table brings its own cook, who sits at its chef seat
    for (const auto& ref : stage.interactionList) {
        const Interaction* i = ref.Get();
        // The upgrade type is tested as well, so a spot that raises the speed or load of the same
        // kind of staff does not count as a post.
        if (const auto* hire = dynamic_cast<const HireInteraction*>(i);
            hire && hire->NPCType() == type && hire->WorkerUpgradeType() == WorkerUpgradeType::Hire &&
            isOpen(hire))
            ++spots;
        else if (type == CharacterType::Cooking && dynamic_cast<const SushibarInteraction_Tuna*>(i) &&
                 isOpen(i))
            ++ownCooks;
    }
    // Any kind other than the first three is read as serving staff.
    int level = type == CharacterType::Fishing   ? record.FishngHireLv
                : type == CharacterType::Cooking ? record.CookingHireLv
                : type == CharacterType::Counter ? record.CounterHireLv
                                                 : record.ServingHireLv;
    // The larger of open hire spots and hire level counts, so nobody is lost when the two
    // disagree. The extra place fits the part-time worker Stage::Initialize hires for fishing,
    // cooking and serving but not for the counter. For cooks with 2 open spots, level 3 and one
    // open tuna table: 3 + 1 + 1 = 5.
    return std::max({spots, level, 0}) + ownCooks + (type == CharacterType::Counter ? 0 : 1);
}

// Changes `record` directly and returns one text per change; logging and storing are left to
// Apply.
std::vector<std::string> StageRecordRepair::Repair(const Stage& stage, StageData& record) {
    Repairs out;
    RepairLevels(record, out);
    // The step cannot pass the last one the script has.
    Clamp("StageLv", record.StageLv, 1, static_cast<int>(stage.stageProgressDataList.size()) + 1, out);
    RepairMoney(stage, record, out);
    RepairOpenings(stage, record, out);
    RepairStaff(stage, record, out);
    RepairSeats(stage, record, stage.Buffet(), out);
    RepairGoods(stage, record, out);
    // The record's own type decides here, while RepairSeats above goes by the stage's buffet
    // setting.
    if (auto* buffet = dynamic_cast<StageBuffetData*>(&record)) RepairBuffet(*buffet, out);
    return out;
}

void StageRecordRepair::Apply(Stage& stage) {
    UserDataManager* user = UserDataManager::TryInstance();
    // Without a user manager or a record there is nothing to check, and the assembly goes on as it
    // is.
    if (!user) return;
    StageData* record = user->StageRecordForRepair();
    if (!record) return;
    Repairs repairs = Repair(stage, *record);
    // A record that needed no change is not stored again.
    if (repairs.empty()) return;
    std::string why;
    for (const std::string& r : repairs) {
        engine::Log::Write("Save repaired : " + r);
        // The reasons are joined into one line with "; " between them, while the log gets each on
        // its own.
        why += (why.empty() ? "" : "; ") + r;
    }
    user->StoreRepairedStageRecord(why);
}

}  // namespace sakanova
