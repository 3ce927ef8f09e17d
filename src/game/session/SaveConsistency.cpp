/*
 * Compares the restaurant standing in the scene with save records and turns each mismatch into a
 * sentence. CheckInPlay takes the records from memory, while CheckStored decodes them afresh from
 * the preference store; both end in Compare, which hands one shared list through the helpers for
 * progress, piles, customers, buffet and staff. The helpers only append to that list and change
 * neither the stage nor the record. Places are looked up by number or by kind, and an entry the
 * save does not have reads as nothing saved, so a short list is compared rather than refused.
 */
#include "game/session/SaveConsistency.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SaveCipherKey.h"
#include "engine/scene/GameObject.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/PathController.h"
#include "game/characters/PathController_Buffet.h"
#include "game/core/GameManager.h"
#include "game/progress/Interaction.h"
#include "game/save/SaveCodec.h"
#include "game/save/StageBuffetData.h"
#include "game/save/UserDataManager.h"
#include "game/seating/BuffetLine.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/ChairSeat_Buffet.h"
#include "game/seating/CounterWaitingLine.h"
#include "game/seating/WaitingLine.h"
#include "game/stacks/BuffetStack.h"
#include "game/stacks/CookObjectStack.h"
#include "game/stacks/CustomerStack.h"
#include "game/stacks/MoneyObjectStack.h"
#include "game/stacks/PickupObject.h"
#include "game/stage/Stage.h"
#include "game/stage/StageRecordRepair.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/ChefSeat_Buffet.h"
#include "game/stations/FishingSeat.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

namespace {

using Differences = std::vector<std::string>;

// Entry `no` of a numbered list (1-based); `fill` where the list does not reach.
int Numbered(const std::vector<int>& list, int no, int fill) {
    // With {4, 7}, number 2 gives 7, while 0 and 3 give `fill`. Counts are read with a fill of 0,
    // but bills with -1, because a bill of 0 still means a seated customer.
    return no >= 1 && no <= static_cast<int>(list.size()) ? list[static_cast<size_t>(no - 1)] : fill;
}

// The map is ordered by kind, so equal counts give equal text: {1:2, 3:0, 5:1} becomes "2 of kind
// 1, 1 of kind 5".
std::string Counts(const std::map<int, int>& byType) {
    std::string s;
    for (auto [type, n] : byType) {
        if (n == 0) continue;
        s += (s.empty() ? "" : ", ") + std::to_string(n) + " of kind " + std::to_string(type);
    }
    return s.empty() ? "none" : s;
}

void CompareByKind(const char* what, const std::map<int, int>& saved, const std::map<int, int>& standing,
                   Differences& out) {
    // Map equality looks at the keys too, so {3:0} and an empty map would differ although both
    // mean nothing is there. The map is taken by value, which leaves the caller's counts, used
    // again for the message, as they were.
    auto clean = [](std::map<int, int> m) {
        std::erase_if(m, [](const auto& e) { return e.second == 0; });
        return m;
    };
    if (clean(saved) != clean(standing))
        out.push_back(std::string(what) + ": the save holds " + Counts(saved) + ", the game has " +
                      Counts(standing));
}

// The customers on a waiting line, standing on its slots or walking to one; each once.
std::vector<CustomerContoller*> LineCustomers(WaitingLine* head) {
    // The list keeps the order of the line and the set turns away repeats, so a customer who is on
    // one slot and still listed as coming to another is counted once. A null head gives an empty
    // list; the walk ends only when Next() returns null.
    std::vector<CustomerContoller*> out;
    std::set<const CustomerContoller*> seen;
    auto add = [&](CustomerContoller* c) {
        if (c && seen.insert(c).second) out.push_back(c);
    };
    for (WaitingLine* slot = head; slot; slot = slot->Next()) {
        add(slot->Customer.Get());
        for (const auto& ref : slot->m_incommingCustomerList) add(ref.Get());
    }
    return out;
}

void CompareProgress(const Stage& stage, const StageData& record, Differences& out) {
    for (const auto& ref : stage.interactionList) {
        const Interaction* i = ref.Get();
        // A reference whose interaction is gone is passed over. The loop goes by the stage's
        // interactions, so a saved number that no interaction here carries is not reported.
        if (!i) continue;
        const auto& open = record.OpenInteractionList;
        // The record lists only the numbers that are open; a number that is not found counts as
        // closed.
        bool saved = std::find(open.begin(), open.end(), i->No()) != open.end();
        if (saved != i->Open)
            out.push_back("interaction " + std::to_string(i->No()) + " is " + (i->Open ? "open" : "closed") +
                          " in the game but " + (saved ? "open" : "closed") + " in the save");
    }
    if (stage.StageLv != record.StageLv)
        out.push_back("the script is at step " + std::to_string(stage.StageLv) + " in the game but at step " +
                      std::to_string(record.StageLv) + " in the save");
}

void ComparePiles(const Stage& stage, const StageData& record, Differences& out) {
    for (const auto& ref : stage.fishingSeats) {
        const FishingSeat* seat = ref.Get();
        // A fishing place that is not active in the scene is left out, whatever count the save has
        // for it.
        if (!seat || !seat->gameObject()->activeInHierarchy()) continue;
        const ObjectStack* pile = seat->ObjectStack();
        // A place without a pile counts as holding 0 fish, so a saved count above 0 still shows up
        // as a difference.
        int standing = pile ? pile->StackCount() : 0;
        int saved = Numbered(record.FishingStackCountList, seat->No(), 0);
        if (standing != saved)
            out.push_back("fishing place " + std::to_string(seat->No()) + " has " + std::to_string(standing) +
                          " fish on its pile, the save " + std::to_string(saved));
    }

    // Ingredients are compared as totals per kind over the whole restaurant, so the same fish
    // lying at a different chef is no difference.
    std::map<int, int> savedIngredients, standingIngredients;
    record.CookIngredients().ForEach([&](int type, int count) { savedIngredients[type] += count; });
    for (const auto* pile : stage.gameObject()->GetComponentsInChildren<CookObjectStack>())
        for (const PickupObject* item : pile->stackList)
            if (item) ++standingIngredients[static_cast<int>(item->PickupObjectType())];
    // The item on a chopping board is still counted until its dish is done; a tuna chef's
    // tuna is the table's, kept by its slices left, not an ingredient.
    for (const auto* chef : stage.gameObject()->GetComponentsInChildren<ChefSeat>())
        if (const PickupObject* board = chef->CookedFish();
            board && board->PickupObjectType() != PickupObjectType::Tuna)
            ++standingIngredients[static_cast<int>(board->PickupObjectType())];
    CompareByKind("ingredients at the chefs", savedIngredients, standingIngredients, out);

    std::map<int, int> savedDishes, standingDishes;
    // The list has one entry per dish, so repeats add up: {2, 2, 5} is two dishes of kind 2 and
    // one of kind 5.
    for (int type : record.RailFoodList) ++savedDishes[type];
    if (stage.Buffet()) {
        // A buffet's stored dishes are those still on the cooks' counters; once on a tray or a
        // table they are the customer's (the buffet records keep them).
        for (const auto* counter : stage.gameObject()->GetComponentsInChildren<BuffetStack>())
            for (const Sushibar_FoodObject* slot : counter->foodObjectList)
                if (slot && slot->SushiType != PickupObjectType::None)
                    ++standingDishes[static_cast<int>(slot->SushiType)];
    } else {
        for (const auto* slot : stage.gameObject()->GetComponentsInChildren<Sushibar_FoodObject>())
            if (slot->SushiType != PickupObjectType::None)
                ++standingDishes[static_cast<int>(slot->SushiType)];
        // The dish being eaten at a chair is added to those on the bar's slots, so a dish that
        // passes from a slot to a chair leaves the total unchanged.
        for (const auto* chair : stage.gameObject()->GetComponentsInChildren<ChairSeat>())
            if (chair->EatingSushiType != PickupObjectType::None)
                ++standingDishes[static_cast<int>(chair->EatingSushiType)];
    }
    CompareByKind("dishes on the bar", savedDishes, standingDishes, out);

    for (const auto& ref : stage.chairSeats) {
        const ChairSeat* chair = ref.Get();
        // Plates are checked at active chairs only; CompareCustomers makes no such exception for
        // the customers.
        if (!chair || !chair->gameObject()->activeInHierarchy()) continue;
        const ObjectStack* plates = chair->ObjectStack();
        int standing = plates ? plates->StackCount() : 0;
        int saved = Numbered(record.DishStackList, chair->No(), 0);
        if (standing != saved)
            out.push_back("chair " + std::to_string(chair->No()) + " has " + std::to_string(standing) +
                          " plates, the save " + std::to_string(saved));
    }

    // The grid shows as many bundles as it holds; the save counts them all.
    for (const auto* pile : stage.gameObject()->GetComponentsInChildren<MoneyObjectStack>()) {
        // A negative number stands for the counter's pile, which has a count of its own. Other
        // piles index their list from 0, unlike chairs and fishing places, which count from 1 and
        // go through Numbered.
        int no = pile->MoneyObjectStackNo();
        int saved = no < 0 ? record.MoneyStackCount
                           : (no < static_cast<int>(record.MoneyStackCountList.size())
                                  ? record.MoneyStackCountList[static_cast<size_t>(no)]
                                  : 0);
        // With 120 bundles saved and room for 50, the pile should show 50; with 30 saved it should
        // show 30. The inner max keeps the upper bound from dropping below 0, since std::clamp is
        // undefined when its bounds cross.
        int expected = std::clamp(saved, 0, std::max(pile->m_stackCount, 0));
        int standing = pile->StackCount();
        if (standing != expected)
            out.push_back(
                std::string(no < 0 ? "the counter's money pile" : "money pile " + std::to_string(no)) +
                " shows " + std::to_string(standing) + " bundles, the save counts " + std::to_string(saved) +
                " (the pile shows up to " + std::to_string(pile->m_stackCount) + ")");
    }
}

void CompareCustomers(const Stage& stage, const StageData& record, Differences& out) {
    // A buffet's chairs are left to CompareBuffet, which checks their bills together with the
    // dishes on the table.
    if (!stage.Buffet()) {
        for (const auto& ref : stage.chairSeats) {
            const ChairSeat* chair = ref.Get();
            if (!chair) continue;
            // Here -1 means nobody is seated, and 0 or more is the bill of a seated customer. A
            // list too short for this chair therefore reads as an empty chair.
            int saved = Numbered(record.SushibarCustomerList, chair->No(), -1);
            const CustomerContoller* c = chair->Customer.Get();
            std::string name = "chair " + std::to_string(chair->No());
            // The bills are compared only in the last branch, once the first two have dealt with a
            // customer present on one side alone; when both sides are empty no branch applies.
            if (saved >= 0 && !c)
                out.push_back(name + " is empty, the save seats a customer owing " + std::to_string(saved));
            else if (saved < 0 && c)
                out.push_back(name + " has a customer the save does not seat");
            else if (c && c->PayMoney() != saved)
                out.push_back(name + ": the customer owes " + std::to_string(c->PayMoney()) + ", the save " +
                              std::to_string(saved));
        }
    }
    PathController* path = stage.PathManager();
    // Both waiting lines hang on the path manager, so without one there is nothing to count and
    // the rest is skipped.
    if (!path) return;
    int waiting = static_cast<int>(LineCustomers(path->FirstWaitingList()).size());
    if (waiting != record.WaitCustomerCount)
        out.push_back(std::to_string(waiting) + " customers wait in line for the bar, the save counts " +
                      std::to_string(record.WaitCustomerCount));

    // Bills are sorted on both sides because only the set of bills matters, not the order of the
    // queue: 30, 10 in the game agrees with 10, 30 in the save. Repeats still count, so two bills
    // of 10 do not match a single one.
    std::vector<int> standingBills;
    for (const CustomerContoller* c : LineCustomers(path->FirstCounterWaitingList()))
        standingBills.push_back(c->PayMoney());
    // Sorted as a copy, since the record is const and its own order must stay.
    std::vector<int> savedBills = record.WaitCounterCustomerList;
    std::sort(standingBills.begin(), standingBills.end());
    std::sort(savedBills.begin(), savedBills.end());
    if (standingBills != savedBills) {
        auto list = [](const std::vector<int>& v) {
            std::string s;
            for (int b : v) s += (s.empty() ? "" : ", ") + std::to_string(b);
            return "[" + s + "]";
        };
        out.push_back("the counter line's bills are " + list(standingBills) + " in the game, " +
                      list(savedBills) + " in the save");
    }
}

// Turns a list with one entry per dish into counts: {4, 4, 7} becomes two of kind 4 and one of
// kind 7. This makes the order of dishes on a tray or table irrelevant.
std::map<int, int> ByKind(const std::vector<int>& types) {
    std::map<int, int> m;
    for (int t : types) ++m[t];
    return m;
}

// The buffet: dishes on each cook's counter, the trays of the customers in the line by slot,
// the dishes left at each dining chair with its bill, and the count of customers in the line.
void CompareBuffet(const Stage& stage, const StageData& stored, Differences& out) {
    // The buffet lists exist only in StageBuffetData. With a plain StageData the cast gives null
    // and the buffet checks are skipped without a sentence, so callers must pass the derived
    // record for a buffet.
    const auto* buffet = dynamic_cast<const StageBuffetData*>(&stored);
    if (!stage.Buffet() || !buffet) return;
    // BuffetLine and BuffetSeat return pointers to lists that could be changed, so they are called
    // on a copy and the const record stays out of reach. Those pointers lead into this copy and
    // must not be kept after the function returns.
    StageBuffetData record = *buffet;
    for (const auto* chef : stage.gameObject()->GetComponentsInChildren<ChefSeat_Buffet>()) {
        const BuffetStack* counter = chef->BuffetStack();
        int standing = 0;
        if (counter)
            for (const Sushibar_FoodObject* slot : counter->foodObjectList)
                if (slot && slot->SushiType != PickupObjectType::None) ++standing;
        int no = chef->BuffetChefNo();
        int saved = Numbered(record.BuffetFoodCountList, no, 0);
        if (standing != saved)
            out.push_back("buffet cook " + std::to_string(no) + " has " + std::to_string(standing) +
                          " dishes on his counter, the save " + std::to_string(saved));
    }

    // Collects customers over all slots as a set, so that one found at two slots counts once
    // against the saved number.
    std::set<const CustomerContoller*> inLine;
    std::vector<BuffetLine*> lines;
    // Slots come from two places: up to two at each cook, and the last ones held by the buffet's
    // path controller. Both are needed, or customers at the end of the line would be missing from
    // the count.
    for (const auto* chef : stage.gameObject()->GetComponentsInChildren<ChefSeat_Buffet>())
        for (int i = 0; i < 2; ++i)
            if (BuffetLine* l = chef->GetBuffetLine(i)) lines.push_back(l);
    if (const auto* path = dynamic_cast<const PathController_Buffet*>(stage.PathManager()))
        for (const auto& ref : path->m_lastBuffetLines)
            if (BuffetLine* l = ref.Get()) lines.push_back(l);
    for (BuffetLine* line : lines) {
        const CustomerContoller* c = line->Customer.Get();
        // A customer still walking to the slot stands for it only when nobody is on it yet, so
        // each slot is compared with one tray.
        if (!c) c = line->IncommingCustomer.Get();
        if (c) inLine.insert(c);
        std::vector<int>* saved = record.BuffetLine(line->BuffetLineNo());
        std::map<int, int> standing;
        // With no customer, or one without a stack, the tray is taken as empty, so dishes the save
        // still keeps for the slot are reported.
        if (c && c->CustomerStack()) standing = ByKind(c->CustomerStack()->FoodTypeList());
        CompareByKind(("the tray at buffet slot " + std::to_string(line->BuffetLineNo())).c_str(),
                      saved ? ByKind(*saved) : std::map<int, int>{}, standing, out);
    }
    if (static_cast<int>(inLine.size()) != record.BuffetCustomerCount)
        out.push_back(std::to_string(inLine.size()) + " customers are in the buffet line, the save counts " +
                      std::to_string(record.BuffetCustomerCount));

    for (const auto& ref : stage.chairSeats) {
        // The cast also gives null for a cleared reference, so one test skips missing chairs and
        // chairs of another type.
        const auto* chair = dynamic_cast<const ChairSeat_Buffet*>(ref.Get());
        if (!chair) continue;
        std::vector<int>* saved = record.BuffetSeat(chair->No());
        const CustomerContoller* c = chair->Customer.Get();
        std::string name = "buffet chair " + std::to_string(chair->No());
        // The chair's own dish list counts only while a customer sits there; without one the table
        // is taken as empty.
        CompareByKind((name + "'s dishes").c_str(), saved ? ByKind(*saved) : std::map<int, int>{},
                      c ? ByKind(chair->m_foodTypeList) : std::map<int, int>{}, out);
        // A bill missing from the list reads as -1 and so differs from any customer who owes 0 or
        // more.
        int bill = Numbered(record.SushibarCustomerList, chair->No(), -1);
        if (c && bill != c->PayMoney())
            out.push_back(name + ": the customer owes " + std::to_string(c->PayMoney()) + ", the save " +
                          std::to_string(bill));
        else if (!c && saved && !saved->empty())
            out.push_back(name + " is empty, the save has dishes on its table");
    }
}

// A post is counted while a hired worker sits at it, so no list counts more posts than the
// restaurant has staff of that kind.
void CompareStaff(const Stage& stage, const StageData& record, Differences& out) {
    // `posts` refers to a list inside the record instead of copying it, so these entries are good
    // only while the record lives.
    struct Kind {
        const char* name;
        CharacterType type;
        const std::vector<int>& posts;
    };
    const Kind kinds[] = {
        {"fishing", CharacterType::Fishing, record.FishingWorkerList},
        {"cooking", CharacterType::Cooking, record.CookingWorkerList},
        {"counter", CharacterType::Counter, record.CounterWorkerList},
    };
    for (const Kind& k : kinds) {
        // The number of staff is only an upper limit: with three hired, two saved posts are no
        // difference but four are.
        int most = StageRecordRepair::MostPosts(stage, record, k.type);
        // Widened to a signed type because comparing size_t with int would turn a negative limit
        // into a huge one.
        if (static_cast<long long>(k.posts.size()) > most)
            out.push_back("the save counts " + std::to_string(k.posts.size()) + " " + k.name +
                          " staff at their posts, the restaurant has at most " + std::to_string(most));
    }
}

}  // namespace

// The money in play is passed separately, which lets CheckStored set a decoded record against the
// live amount. The order of the calls below is the order of the sentences in the result.
std::vector<std::string> SaveConsistency::Compare(const Stage& stage, const UserData& user,
                                                  const StageData& record, int shownMoney) {
    Differences out;
    if (user.Money != shownMoney)
        out.push_back("the game has " + std::to_string(shownMoney) + " money, the save " +
                      std::to_string(user.Money));
    CompareProgress(stage, record, out);
    ComparePiles(stage, record, out);
    CompareCustomers(stage, record, out);
    CompareBuffet(stage, record, out);
    CompareStaff(stage, record, out);
    return out;
}

std::vector<std::string> SaveConsistency::CheckInPlay() {
    GameManager* gm = GameManager::TryInstance();
    UserDataManager* user = UserDataManager::TryInstance();
    Stage* stage = gm ? gm->CurrentStage : nullptr;
    // An empty result means agreement, so having nothing to compare must return a sentence of its
    // own.
    if (!stage || !user) return {"no restaurant is in play"};
    const StageData* record = user->GetStageData(gm->CurrentStageNo_ForSave());
    if (!record) return {"the save has no record of the restaurant in play"};
    return Compare(*stage, user->GetUserData(), *record, user->Money());
}

std::vector<std::string> SaveConsistency::CheckStored(const engine::PrefsStore& prefs) {
    GameManager* gm = GameManager::TryInstance();
    UserDataManager* live = UserDataManager::TryInstance();
    Stage* stage = gm ? gm->CurrentStage : nullptr;
    if (!stage || !live) return {"no restaurant is in play"};
    // The same key serves both records. The checks stop at the first record that is missing or
    // cannot be decoded, because Compare needs both.
    std::string key = engine::SaveCipherKey::Get(), error;
    UserData user;
    auto userText = prefs.Get(UserDataManager::kGameDataKey);
    if (!userText) return {std::string("the store has no ") + UserDataManager::kGameDataKey + " record"};
    if (!SaveCodec::Decode(*userText, key, user, &error))
        return {std::string("the stored ") + UserDataManager::kGameDataKey + " cannot be read: " + error};
    std::string stageKey = UserDataManager::StageKey(gm->CurrentStageNo_ForSave());
    // The type follows the restaurant in play: decoding a buffet's record into a plain StageData
    // would make CompareBuffet skip its checks.
    std::unique_ptr<StageData> record =
        stage->Buffet() ? std::make_unique<StageBuffetData>() : std::make_unique<StageData>();
    auto stageText = prefs.Get(stageKey);
    if (!stageText) return {"the store has no " + stageKey + " record"};
    if (!SaveCodec::Decode(*stageText, key, *record, &error))
        return {"the stored " + stageKey + " cannot be read: " + error};
    // The records here are local and freshly decoded; only the stage and the money come from the
    // running game.
    return Compare(*stage, user, *record, live->Money());
}

}  // namespace sakanova
