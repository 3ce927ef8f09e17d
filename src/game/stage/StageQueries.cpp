/*
 * Answers what the restaurant pays, which dish boards it shows and where staff and customers find
 * a place. RefreshSushibarLv sums the levels of the bars into SushibarLv, and the money methods
 * turn that number into a table row through LevelIndex. The seat methods remember nothing between
 * calls: they look through the bars, tables and seat dictionaries anew, and hand out a seat
 * without reserving it.
 */
#include "game/stage/Stage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "game/characters/HumanController.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/stage/StageHelpers.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/CounterSeat.h"
#include "game/stations/FishingSeat.h"
#include "game/stations/Menu.h"
#include "game/stations/Sushibar_TableTuna.h"
#include "game/stations/Table_Buffet.h"

namespace sakanova {

namespace {

using stage_helpers::Rng;

}  // namespace

// ---------------------------------------------------------------------------------------
// Money by bar level

int Stage::LevelIndex(size_t size) const {
    // An empty table gives -1, which callers must test before they use the result as an index.
    if (size == 0) return -1;
    if (SushibarLv < 1) return 0;
    // Levels past the end of a table stay on its last row: level 7 with 5 rows gives min(7, 5) - 1
    // = 4.
    return static_cast<int>(std::min(static_cast<size_t>(SushibarLv), size)) - 1;
}

int Stage::GetRandomEatFoodCount() {
    if (SushibarLv <= 0) return 1;
    int i = LevelIndex(eatFoodCount.size());
    // A stage without the table still feeds its customers one dish each.
    if (i < 0) return 1;
    const engine::IntRange& r = eatFoodCount[static_cast<size_t>(i)];
    return Rng().Range(r.x, r.y);
}

int Stage::GetVipMoney() {
    // Level 0 still draws from the first row here, because LevelIndex answers 0 for it;
    // GetRandomEatFoodCount and GetIncome leave before that.
    int i = LevelIndex(vipMoneyList.size());
    if (i < 0) return 0;
    const engine::IntRange& r = vipMoneyList[static_cast<size_t>(i)];
    return Rng().Range(r.x, r.y);
}

int Stage::GetTunaMoney() const {
    int i = LevelIndex(tunaMoneyList.size());
    return i < 0 ? 0 : tunaMoneyList[static_cast<size_t>(i)];
}

int Stage::GetIncome(int minute) const {
    if (SushibarLv < 1) return 0;
    int i = LevelIndex(incomeDatas.size());
    if (i < 0) return 0;
    const IncomeData& d = incomeDatas[static_cast<size_t>(i)];
    // Worked out in double and clamped before it becomes an int, so a long absence cannot
    // overflow into a negative amount.
    double income = std::floor(static_cast<double>(d.IncomePerMinute) * static_cast<double>(minute));
    // A negative IncomeMax counts as 0, since std::clamp needs its upper bound no lower than the 0
    // below it. At 50 a minute and a maximum of 3000, 100 minutes come to 5000 and pay 3000; a
    // negative minute count pays 0.
    double cap = std::max(0, d.IncomeMax);
    return static_cast<int>(std::clamp(income, 0.0, cap));
}

// ---------------------------------------------------------------------------------------
// Bar level and menu

void Stage::RefreshSushibarLv() {
    int sum = 0;
    for (const auto& ref : sushibars)
        if (const Sushibar* bar = ref.Get()) sum += bar->SushibarLv();
    SushibarLv = sum;
    // Has to follow the new sum, so that the Tunadish board is set again with the current level in
    // place.
    RefreshMenuValue();
}

void Stage::RefreshMenuValue() {
    int p = UserDataManager::instance()->GetOpenSushiIndex(static_cast<int>(PickupObjectType::Tunadish));
    if (p < 0 || p >= static_cast<int>(menus.size())) return;
    if (Menu* menu = menus[static_cast<size_t>(p)].Get()) menu->SetMenu(PickupObjectType::Tunadish);
}

void Stage::SetMenu(PickupObjectType sushiType) {
    UserDataManager* user = UserDataManager::instance();
    int type = static_cast<int>(sushiType);
    if (user->IsOpenSushiMenu(type)) return;
    user->SetOpenSushiMenu(type);
    // Asked only after the dish is recorded as open, so the answer already takes it into account.
    // With more open dishes than boards the dish stays open and simply gets no board.
    int p = user->GetOpenSushiIndex(type);
    if (p < 0 || p >= static_cast<int>(menus.size())) return;
    Menu* menu = menus[static_cast<size_t>(p)].Get();
    if (!menu) return;
    menu->gameObject()->SetActive(true);
    menu->SetMenu(sushiType);
    if (Effect* dust = EffectManager::instance()->GenerateEffect(EffectType::BuildDust)) {
        engine::Transform* t = dust->transform();
        engine::Transform* board = menu->transform();
        // The dust rises sideways, against the board's right.
        t->SetPositionAndRotation(board->position(), engine::LookRotation(board->forward(), -board->right()));
        t->SetLocalScale(engine::Vec3(1));
        dust->Initialize({});
    }
}

// ---------------------------------------------------------------------------------------
// Places and chairs

FishingSeat* Stage::GetBlankFishing(int no) const {
    // `no` is the upgrade level the seat was filed under by RegisterPayToOpens. Neither a worker
    // on the seat nor an inactive object is looked at here, unlike in the overload without a
    // number.
    FishingSeat* const* seat = fishingSeatDictionary.Find(no);
    return seat ? *seat : nullptr;
}

FishingSeat* Stage::GetBlankFishing() const {
    for (const auto& [lv, seat] : fishingSeatDictionary)
        if (seat && seat->gameObject()->activeInHierarchy() && !seat->Worker.Get()) return seat;
    return nullptr;
}

CounterSeat* Stage::GetCounterSeat(int no) const {
    CounterSeat* const* seat = counterSeatDictionary.Find(no);
    return seat ? *seat : nullptr;
}

CounterSeat* Stage::GetCounterSeat() const {
    for (const auto& [lv, seat] : counterSeatDictionary)
        if (seat && seat->gameObject()->activeInHierarchy() && !seat->Worker.Get()) return seat;
    return nullptr;
}

ChefSeat* Stage::GetBlankChefSeat(int no) const {
    std::vector<ChefSeat*> blank;
    for (const auto& ref : sushibars)
        if (const Sushibar* bar = ref.Get()) bar->GetBlankChef(blank);
    // `no` counts from 1 among the seats blank right now, not among the bars: with three blank
    // seats, 2 means blank[1], and the same number can mean another seat once one is taken.
    if (no < 1 || no > static_cast<int>(blank.size())) return nullptr;
    return blank[static_cast<size_t>(no - 1)];
}

ChefSeat* Stage::GetBlankChefSeat() const {
    std::vector<ChefSeat*> blank;
    for (const auto& ref : sushibars)
        if (const Sushibar* bar = ref.Get()) bar->GetBlankChef(blank);
    ChefSeat* best = nullptr;
    // The fullest stack wins, and the strict comparison leaves a tie with the earlier seat: counts
    // 3, 5, 5 give the second.
    for (ChefSeat* c : blank)
        if (!best || c->StackCount() > best->StackCount()) best = c;
    return best;
}

ChairSeat* Stage::GetSushibarChair() {
    std::vector<ChairSeat*> blank;
    for (const auto& ref : sushibars)
        if (const Sushibar* bar = ref.Get()) bar->GetBlankChair(blank);
    for (const auto& ref : sushibarTunas)
        if (const Sushibar_TableTuna* tuna = ref.Get()) tuna->GetBlankChair(blank);
    for (const auto& ref : buffetTables)
        if (const Table_Buffet* table = ref.Get()) table->GetBlankChair(blank);
    if (blank.empty()) return nullptr;
    // The upper bound must stay outside the draw, as the size itself is no valid index. The chairs
    // of bars, tuna tables and buffet tables share one list, so a place with more blank chairs is
    // picked more often.
    return blank[static_cast<size_t>(Rng().Range(0, static_cast<int>(blank.size())))];
}

int Stage::GetChairCount() const {
    int count = 0;
    for (const auto& ref : sushibars)
        if (const Sushibar* bar = ref.Get()) count += bar->ChairCount();
    for (const auto& ref : buffetTables)
        if (const Table_Buffet* table = ref.Get()) count += table->ChairCount();
    return count;
}

}  // namespace sakanova
