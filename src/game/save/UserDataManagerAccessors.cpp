// The accessors: every read and change of saved state. A change of the player record writes
// it at once; a change of the stage record writes it unless within the save interval.
#include <algorithm>
#include <limits>
#include <map>

#include "engine/log/Log.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/save/SaveWriteGroup.h"
#include "game/save/UserDataManager.h"

namespace sakanova {

namespace {
// Dereferences the current engine without a check, so the accessors that read the clock through it
// may run only while an engine is current.
engine::Engine& E() {
    return *engine::Engine::Current();
}

// Money and pile counts are 32-bit in the save; a sum past the limit stops at it instead of
// wrapping round to a debt.
int SaturatingAdd(int a, long long b) {
    // The sum is taken in 64 bits because an int sum would overflow before it could be clamped:
    // 2147483000 + 1000 gives 2147484000 here and is returned as 2147483647.
    long long s = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Grows a numbered list to `count` entries with `fill`. False (nothing grown) for a count no
// caller can mean: a station number of 0 or below, or one past any stage's size.
bool Grow(std::vector<int>& list, long long count, int fill) {
    // `count` is 64-bit so that a caller can pass a zero-based position plus one even when that
    // position is the largest int. The upper limit keeps one bad number from growing the saved
    // list to a huge size.
    if (count < 1 || count > UserDataManager::kMaxListEntries) {
        engine::Log::Write("Save : list position " + std::to_string(count) + " is out of range, ignored");
        return false;
    }
    // The list never shrinks and entries already present keep their values. A list of 2 grown to 5
    // with fill -1 gains three entries of -1. The resize may move the storage, so callers take
    // references to entries only afterwards.
    if (static_cast<long long>(list.size()) < count) list.resize(static_cast<size_t>(count), fill);
    return true;
}

// Gives the first match, or -1 when there is none. The accessors that remove by value rely on this
// to take out one entry and leave other equal ones in place.
int IndexOf(const std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool Contains(const std::vector<int>& list, int value) {
    return IndexOf(list, value) >= 0;
}

// The stage record's hire level of a kind of staff; nullptr for a kind that is never hired.
int StageData::*HireLvField(CharacterType type) {
    // A pointer to member lets SetWorkerHireLv serve every kind with one assignment. A new kind of
    // hired staff needs a case here, otherwise its level is not kept.
    switch (type) {
        case CharacterType::Fishing:
            return &StageData::FishngHireLv;
        case CharacterType::Cooking:
            return &StageData::CookingHireLv;
        case CharacterType::Counter:
            return &StageData::CounterHireLv;
        case CharacterType::Serving:
            return &StageData::ServingHireLv;
        default:
            return nullptr;
    }
}

// The stage record's level of a staff upgrade; nullptr for one the record does not hold.
int StageData::*UpgradeLvField(WorkerUpgradeType type) {
    // Works like HireLvField: an upgrade without a case here yields nullptr, and
    // SetWorkerUpgradeLv then leaves the levels as they are.
    switch (type) {
        case WorkerUpgradeType::FishingSpeedUp:
            return &StageData::FishngSpeedUpLv;
        case WorkerUpgradeType::FishingStorageUp:
            return &StageData::FishngStorageLv;
        case WorkerUpgradeType::CookSpeedUp:
            return &StageData::CookingSpeedUpLv;
        case WorkerUpgradeType::CookStorageUp:
            return &StageData::CookingStorageLv;
        case WorkerUpgradeType::ServingSpeedUp:
            return &StageData::ServingSpeedUpLv;
        case WorkerUpgradeType::ServingCarryUp:
            return &StageData::ServingCarryLv;
        default:
            return nullptr;
    }
}
}  // namespace

// ---- player record ----

void UserDataManager::SetReview(bool v) {
    // The class of the member pointer selects the SetAndSave overload. A `UserData` field ends in
    // Save, which ignores the save interval, while a `StageData` or `StageBuffetData` field goes
    // through SaveStage.
    SetAndSave(&UserData::Review, v);
}
void UserDataManager::SetABTest(Mode v) {
    SetAndSave(&UserData::ABTest, v);
}
void UserDataManager::SetMoney(int v) {
    // Must come before the assignment, since it reports the change from the old amount to the new
    // one and `userData.Money` still holds the old one here.
    PlayStats::MoneyChanged(userData.Money, v);
    SetAndSave(&UserData::Money, v);
}
void UserDataManager::SetDay(int v) {
    SetAndSave(&UserData::Day, v);
}
void UserDataManager::SetPlayTime(double v) {
    SetAndSave(&UserData::PlayTime, v);
}
void UserDataManager::SetPrevRetensionPlayTime(double v) {
    SetAndSave(&UserData::PrevRetentionPlayTime, v);
}
void UserDataManager::SetRecord(int v) {
    SetAndSave(&UserData::Record, v);
}
void UserDataManager::SetSound(bool v) {
    SetAndSave(&UserData::Sound, v);
}
void UserDataManager::SetHaptic(bool v) {
    SetAndSave(&UserData::Haptic, v);
}
void UserDataManager::SetTravel(bool v) {
    SetAndSave(&UserData::Travel, v);
}
void UserDataManager::SetFirstBoost(bool v) {
    SetAndSave(&UserData::FirstBoost, v);
}
void UserDataManager::SetBoost(bool v) {
    SetAndSave(&UserData::Boost, v);
}
void UserDataManager::SetBoostStartTime(const DateTimeData& v) {
    SetAndSave(&UserData::BoostStartTime, v);
}
void UserDataManager::SetCurrentStageNo(int v) {
    SetAndSave(&UserData::CurrentStageNo, v);
}

bool UserDataManager::IsStageOpen(int no) const {
    return Contains(userData.OpenStageList, no);
}

void UserDataManager::AddOpenStage(int no) {
    // A stage already in the list is neither added twice nor written again.
    if (IsStageOpen(no)) return;
    userData.OpenStageList.push_back(no);
    Save();
}

engine::LocalDateTime UserDataManager::GetDay() const {
    // Built in a local, so this const read leaves the record untouched. The stored date has to
    // pass the validity check before it is converted.
    DateTimeData d;
    d.SetDateTime(userData.LastPlayYear, userData.LastPlayMonth, userData.LastPlayDay, 0, 0, 0);
    if (!d.IsValid()) return E().clock().Now();
    return d.GetDateTime(false);
}

void UserDataManager::SetDay() {
    // The clock is read once, so that year, month and day belong to the same moment even around
    // midnight. The three fields are set directly and share one Save instead of being written one
    // at a time.
    engine::LocalDateTime now = E().clock().Now();
    userData.LastPlayYear = now.year;
    userData.LastPlayMonth = now.month;
    userData.LastPlayDay = now.day;
    Save();
}

// ---- record of the stage in play ----

StageData& UserDataManager::Stage() {
    int index = GameManager::instance()->CurrentStageNo_ForSave();
    // A missing record is loaded or created on first use, which is why even the plain getters of
    // the stage record are not const. The bounds are tested again below before the list is
    // indexed. The records are held by pointer, so a `StageData&` stays valid when `stageDatas`
    // grows.
    if (index >= 0 && index >= static_cast<int>(stageDatas.size())) AddStageData(index);
    if (index >= 0 && index < static_cast<int>(stageDatas.size()))
        return *stageDatas[static_cast<size_t>(index)];
    // No stage number the save could hold; work on a record that is never stored.
    if (!m_detached) {
        engine::Log::Write("Save : stage " + std::to_string(index + 1) +
                           " has no record, changes are not stored");
        m_detached = std::make_unique<StageData>();
    }
    return *m_detached;
}

StageBuffetData* UserDataManager::BuffetStage() {
    auto* b = dynamic_cast<StageBuffetData*>(&Stage());
    if (!b) engine::Log::Write("Save : buffet data asked of a stage without a buffet");
    return b;
}

bool UserDataManager::InitLog() {
    return Stage().InitLog;
}
void UserDataManager::SetInitLog(bool v) {
    SetAndSave(&StageData::InitLog, v);
}
int UserDataManager::StageLv() {
    return Stage().StageLv;
}
void UserDataManager::SetStageLv(int v) {
    SetAndSave(&StageData::StageLv, v);
}
double UserDataManager::StepTime() {
    return Stage().StepTime;
}
void UserDataManager::SetStepTime(double v) {
    SetAndSave(&StageData::StepTime, v);
}
bool UserDataManager::Port() {
    return Stage().Port;
}
void UserDataManager::SetPort(bool v) {
    SetAndSave(&StageData::Port, v);
}
int UserDataManager::WaitCustomerCount() {
    return Stage().WaitCustomerCount;
}
void UserDataManager::SetWaitCustomerCount(int v) {
    SetAndSave(&StageData::WaitCustomerCount, std::max(v, 0));
}
int UserDataManager::BuffetCustomerCount() {
    auto* b = BuffetStage();
    return b ? b->BuffetCustomerCount : 0;
}
void UserDataManager::SetBuffetCustomerCount(int v) {
    SetAndSave(&StageBuffetData::BuffetCustomerCount, std::max(v, 0));
}
engine::LocalDateTime UserDataManager::LastConnectTime() {
    return Stage().LastConnectTime.GetDateTime(false);
}
void UserDataManager::SetLastConnectTime(const engine::LocalDateTime& t) {
    // Converted in place, because the record keeps a `DateTimeData` while the caller passes a
    // `LocalDateTime`.
    Stage().LastConnectTime.SetDateTime(t);
    SaveStage();
}
// Returns the list inside the record, not a copy. SetOpenInteraction appends to it, so do not call
// that while iterating over this reference.
const std::vector<int>& UserDataManager::OpenInteractionList() {
    return Stage().OpenInteractionList;
}

int UserDataManager::GetMoneyStack(int stackNo) {
    StageData& s = Stage();
    // A negative `stackNo` means the single pile kept in `MoneyStackCount`. Numbers from 0 up are
    // zero-based positions in the list, unlike the stations and seats below, which count from 1.
    // Reading past the end gives 0 and does not grow the list.
    if (stackNo < 0) return s.MoneyStackCount;
    if (stackNo >= static_cast<int>(s.MoneyStackCountList.size())) return 0;
    return s.MoneyStackCountList[static_cast<size_t>(stackNo)];
}

void UserDataManager::AddMoneyToStack(int stack, int stackNo) {
    StageData& s = Stage();
    if (stackNo < 0) {
        s.MoneyStackCount = SaturatingAdd(s.MoneyStackCount, stack);
    } else if (Grow(s.MoneyStackCountList, static_cast<long long>(stackNo) + 1, 0)) {
        // Position 2 needs a list of 3, hence the plus one above. The reference is taken after
        // Grow because growing can move the entries.
        int& e = s.MoneyStackCountList[static_cast<size_t>(stackNo)];
        e = SaturatingAdd(e, stack);
    }
    SaveStage();
}

void UserDataManager::RemoveMoneyToStack(int stack, int stackNo) {
    // The player's money and the pile's count are stored in one write: a bundle taken is
    // neither lost nor counted twice by a crash between the two records.
    SaveWriteGroup oneWrite(this);
    int perBundle = VariableManager::instance()->MoneyPerBundle;
    // Kept because the field is overwritten before the statistics are told. They then receive the
    // amount after clamping, which is what the player really holds.
    int before = userData.Money;
    // One factor is widened before multiplying, as the product can pass the int range where
    // neither factor does: 30000 bundles of 100000 make 3000000000, and the money stops at
    // 2147483647.
    userData.Money = SaturatingAdd(userData.Money, static_cast<long long>(stack) * perBundle);
    PlayStats::MoneyChanged(before, userData.Money);
    PlayStats::Current().bundlesCollected += stack;
    Save();
    StageData& s = Stage();
    if (stackNo < 0) {
        // `stack` is widened before the sign changes, since the lowest int has no positive
        // counterpart. The count stops at zero: 3 less 5 is stored as 0.
        s.MoneyStackCount = std::max(0, SaturatingAdd(s.MoneyStackCount, -static_cast<long long>(stack)));
    } else if (Grow(s.MoneyStackCountList, static_cast<long long>(stackNo) + 1, 0)) {
        int& e = s.MoneyStackCountList[static_cast<size_t>(stackNo)];
        e = std::max(0, SaturatingAdd(e, -static_cast<long long>(stack)));
    }
    SaveStage();
}

void UserDataManager::SetWorkerHireLv(CharacterType type, int lv) {
    StageData& s = Stage();
    // The pointer to member is null for a kind without a hire level, and the test keeps it from
    // being applied to the record.
    if (int StageData::*field = HireLvField(type)) s.*field = lv;
    SaveStage();
}

void UserDataManager::SetWorkerUpgradeLv(WorkerUpgradeType type, int lv) {
    StageData& s = Stage();
    if (int StageData::*field = UpgradeLvField(type)) s.*field = lv;
    SaveStage();
}

int UserDataManager::GetOpenSushiMenuCount() {
    return static_cast<int>(Stage().OpenSushiMenuList.size());
}
int UserDataManager::GetOpenSushiMenu(int index) {
    const auto& l = Stage().OpenSushiMenuList;
    if (index < 0 || index >= static_cast<int>(l.size())) return -1;
    return l[static_cast<size_t>(index)];
}
int UserDataManager::GetOpenSushiIndex(int sushiType) {
    // The reverse of GetOpenSushiMenu: the position of a kind in the list, or -1 when it is not
    // open.
    return IndexOf(Stage().OpenSushiMenuList, sushiType);
}
bool UserDataManager::IsOpenSushiMenu(int sushiType) {
    return Contains(Stage().OpenSushiMenuList, sushiType);
}
void UserDataManager::SetOpenSushiMenu(int sushiType) {
    // Appended at the end, so positions follow the order of opening and the positions of earlier
    // kinds do not change.
    Stage().OpenSushiMenuList.push_back(sushiType);
    SaveStage();
}

bool UserDataManager::IsOpenInteraction(int no) {
    return Contains(Stage().OpenInteractionList, no);
}

void UserDataManager::SetOpenInteraction(int no) {
    StageData& s = Stage();
    s.OpenInteractionList.push_back(no);
    // The amount still owed is dropped along with the opening. Both changes are made in memory
    // before the single write, so the record is not written between them.
    s.PayToOpen().Erase(no);
    SaveStage();
}

int UserDataManager::GetRemainMoney(int no) {
    // -1 stands for a spot with no stored amount, which keeps it apart from one with 0 left to
    // pay.
    return Stage().PayToOpen().Get(no, -1);
}

void UserDataManager::SetRemainMoney(int no, int remainMoney) {
    // Other spots of a damaged record left without an amount read -1, as before.
    Stage().PayToOpen().Set(no, remainMoney, -1);
    SaveStage();
}

void UserDataManager::SetDishCount(int no, int count) {
    StageData& s = Stage();
    // Station numbers start at 1: station 3 needs a list of 3 and uses entry 2. A refused number
    // returns at once, because the index below would be out of bounds.
    if (!Grow(s.DishStackList, no, 0)) return;
    s.DishStackList[static_cast<size_t>(no - 1)] = count;
    SaveStage();
}

int UserDataManager::GetDishCount(int no) {
    const auto& l = Stage().DishStackList;
    // Reads do not grow the list. A station beyond its end gives 0, the same value Grow would have
    // filled in.
    if (no < 1 || static_cast<int>(l.size()) < no) return 0;
    return l[static_cast<size_t>(no - 1)];
}

void UserDataManager::AddCookIngredientsCount(int type) {
    // `c` refers to the count inside the record, so it has to be changed before SaveStage runs.
    int& c = Stage().CookIngredients().FindOrAdd(type, 0);
    c = SaturatingAdd(c, 1);
    SaveStage();
}

void UserDataManager::RemoveCookIngredientsCount(int type) {
    int& c = Stage().CookIngredients().FindOrAdd(type, 0);
    // Counts do not go below zero. With nothing to take there is no write, and an entry just added
    // for a new kind stays in memory until the next one.
    if (c <= 0) return;
    --c;
    SaveStage();
}

const std::vector<int>& UserDataManager::GetCookIngredientsTypeList() {
    return Stage().CookIngredientsTypeList;
}
const std::vector<int>& UserDataManager::GetCookIngredientsTypeCount() {
    return Stage().CookIngredientsCountList;
}

void UserDataManager::AddFishingObject(int no) {
    StageData& s = Stage();
    if (!Grow(s.FishingStackCountList, no, 0)) return;
    int& e = s.FishingStackCountList[static_cast<size_t>(no - 1)];
    e = SaturatingAdd(e, 1);
    SaveStage();
}

void UserDataManager::RemoveFishingObject(int no) {
    StageData& s = Stage();
    if (!Grow(s.FishingStackCountList, no, 0)) return;
    int& e = s.FishingStackCountList[static_cast<size_t>(no - 1)];
    // Grow may have lengthened the list just before this. With no fish to take, those new zeros
    // wait for the next write of the record.
    if (e <= 0) return;
    --e;
    SaveStage();
}

int UserDataManager::GetFishingObjectCount(int no) {
    const auto& l = Stage().FishingStackCountList;
    if (no < 1 || static_cast<int>(l.size()) < no) return 0;
    return l[static_cast<size_t>(no - 1)];
}

void UserDataManager::EnsureFishingObjectEntry(int no) {
    // Grow leaves existing entries alone, so a place that already holds fish keeps its count.
    Grow(Stage().FishingStackCountList, no, 0);
}

void UserDataManager::AddFood(int foodNo) {
    // One entry per dish, so a kind appears as often as it lies on the rail.
    Stage().RailFoodList.push_back(foodNo);
    SaveStage();
}

void UserDataManager::RemoveFood(int foodNo) {
    auto& l = Stage().RailFoodList;
    int at = IndexOf(l, foodNo);
    if (at < 0) return;
    // Takes out a single dish; others of the same kind stay in the list.
    l.erase(l.begin() + at);
    SaveStage();
}

void UserDataManager::RemoveFoods(const std::vector<int>& foods) {
    if (foods.empty()) return;
    std::map<int, long long> drop;
    // Counts how many dishes of each kind must go. With rail {4, 7, 4, 4} and `foods` {4, 4, 9},
    // `drop` holds 4 twice and 9 once; the first two 4s go, {7, 4} is kept in its old order, and
    // the 9 matches nothing.
    for (int f : foods) ++drop[f];
    auto& l = Stage().RailFoodList;
    std::vector<int> kept;
    kept.reserve(l.size());
    for (int f : l) {
        auto it = drop.find(f);
        // A kind stays in the map after its count reaches zero, so the count is tested as well;
        // without that, every dish of the kind would be dropped.
        if (it != drop.end() && it->second > 0) {
            --it->second;
            continue;
        }
        kept.push_back(f);
    }
    // Equal sizes mean no dish was dropped, so neither the message nor the write is needed.
    if (kept.size() == l.size()) return;
    engine::Log::Write("Save : " + std::to_string(l.size() - kept.size()) +
                       " dishes found no place on the bars and leave the save");
    // `l` refers to the record's list, so this replaces the stored dishes. It comes after the
    // message, which still needs the old size.
    l = std::move(kept);
    SaveStage();
}

const std::vector<int>& UserDataManager::GetFoodList() {
    return Stage().RailFoodList;
}

void UserDataManager::SetTunaPiece(int no, int count) {
    StageData& s = Stage();
    // Skipped numbers are filled with -1, which stays distinct from a real count of 0.
    if (!Grow(s.TunaPieceCountList, no, -1)) return;
    s.TunaPieceCountList[static_cast<size_t>(no - 1)] = count;
    SaveStage();
}

const std::vector<int>& UserDataManager::GetTunaPieceList() {
    return Stage().TunaPieceCountList;
}

void UserDataManager::AddWaitCounterCustomer(int money) {
    Stage().WaitCounterCustomerList.push_back(money);
    SaveStage();
}

void UserDataManager::RemoveWaitCounterCustomer(int money) {
    auto& l = Stage().WaitCounterCustomerList;
    // Customers in this list are known only by their amount, so two with equal amounts are
    // interchangeable and the first is removed.
    int at = IndexOf(l, money);
    if (at >= 0) l.erase(l.begin() + at);
    SaveStage();
}

void UserDataManager::RemoveWaitCounterCutsomerList(int no) {
    auto& l = Stage().WaitCounterCustomerList;
    // Keeps the first `no` entries and cuts off the rest: {50, 60, 70} with 1 leaves {50}. A
    // negative number counts as 0 and empties the list; one at or past the size leaves it whole.
    if (no < static_cast<int>(l.size())) l.erase(l.begin() + std::max(no, 0), l.end());
    SaveStage();
}

const std::vector<int>& UserDataManager::GetWaitCounterCustomerList() {
    return Stage().WaitCounterCustomerList;
}

void UserDataManager::AddSushibarCustomer(int no, int money) {
    StageData& s = Stage();
    if (!Grow(s.SushibarCustomerList, no, -1)) return;
    s.SushibarCustomerList[static_cast<size_t>(no - 1)] = money;
    SaveStage();
}

void UserDataManager::RemoveSushibarCustomer(int no) {
    StageData& s = Stage();
    if (!Grow(s.SushibarCustomerList, no, -1)) return;
    // The seat is marked empty with -1, the same value Grow fills in, rather than erased. Erasing
    // would shift every later seat to a lower number.
    s.SushibarCustomerList[static_cast<size_t>(no - 1)] = -1;
    SaveStage();
}

const std::vector<int>& UserDataManager::GetSushibarCustomerList() {
    return Stage().SushibarCustomerList;
}

// The one place that ties a kind of staff to its list. The position accessors go through it and
// must handle nullptr for other kinds.
std::vector<int>* UserDataManager::WorkerList(CharacterType type) {
    StageData& s = Stage();
    switch (type) {
        case CharacterType::Fishing:
            return &s.FishingWorkerList;
        case CharacterType::Cooking:
            return &s.CookingWorkerList;
        case CharacterType::Counter:
            return &s.CounterWorkerList;
        case CharacterType::Serving:
            return &s.ServingWorkerList;
        default:
            return nullptr;
    }
}

void UserDataManager::AddWorkerPosition(CharacterType type) {
    // Every entry holds the type's own number, so the entries are alike and the length of the list
    // carries the information.
    if (auto* l = WorkerList(type)) l->push_back(static_cast<int>(type));
    SaveStage();
}

void UserDataManager::RemoveWorkerPosition(CharacterType type) {
    auto* l = WorkerList(type);
    if (!l) return;
    int at = IndexOf(*l, static_cast<int>(type));
    if (at < 0) return;
    l->erase(l->begin() + at);
    SaveStage();
}

void UserDataManager::ForgetWorkerPositions() {
    // Empties only the three kinds named here; the serving list keeps its entries. Nothing is
    // written at this point.
    for (CharacterType t : {CharacterType::Fishing, CharacterType::Cooking, CharacterType::Counter})
        if (auto* l = WorkerList(t)) l->clear();
}

bool UserDataManager::IsContainsWorkerPosition(CharacterType type, int lv) {
    auto* l = WorkerList(type);
    // Compares the number of seated workers with `lv`: two entries satisfy level 2 but not 3. A
    // level of 0 or below holds for every kind that has a list.
    return l && static_cast<int>(l->size()) >= lv;
}

const std::vector<int>* UserDataManager::GetWorkerPositionList(CharacterType type) {
    return WorkerList(type);
}

void UserDataManager::SetBuffetFoodCount(int chefNo, int add) {
    auto* b = BuffetStage();
    if (!b || !Grow(b->BuffetFoodCountList, chefNo, 0)) return;
    int& e = b->BuffetFoodCountList[static_cast<size_t>(chefNo - 1)];
    // Despite the method's name, `add` is a change and not the new total: a count of 5 with -2
    // becomes 3.
    e = SaturatingAdd(e, add);
    SaveStage();
}

int UserDataManager::GetBuffetFoodCount(int chefNo) {
    auto* b = BuffetStage();
    if (!b || chefNo < 1 || static_cast<int>(b->BuffetFoodCountList.size()) < chefNo) return 0;
    return b->BuffetFoodCountList[static_cast<size_t>(chefNo - 1)];
}

void UserDataManager::SetBuffetTableFoodList(int seatNo, const std::vector<int>& foodList) {
    // Replaces the seat's whole list with a copy of `foodList`. When the stage has no buffet or
    // the seat number has no list, the record is left as it was.
    if (auto* b = BuffetStage())
        if (auto* l = b->BuffetSeat(seatNo)) *l = foodList;
    SaveStage();
}

const std::vector<int>* UserDataManager::GetBuffetTableFoodList(int seatNo) {
    auto* b = BuffetStage();
    // Points at the list inside the record, so a later SetBuffetTableFoodList for the same seat
    // changes what the caller sees.
    return b ? b->BuffetSeat(seatNo) : nullptr;
}

void UserDataManager::SetBuffetLineFoodList(int lineNo, const std::vector<int>& foodList) {
    // Lines follow the same pattern as seats: the whole list is replaced, and an unknown line
    // number changes nothing.
    if (auto* b = BuffetStage())
        if (auto* l = b->BuffetLine(lineNo)) *l = foodList;
    SaveStage();
}

const std::vector<int>* UserDataManager::GetBuffetLineFoodList(int lineNo) {
    auto* b = BuffetStage();
    return b ? b->BuffetLine(lineNo) : nullptr;
}

}  // namespace sakanova
