#include "game/stage/Stage.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController_Buffet.h"
#include "game/progress/PayToOpen.h"
#include "game/save/UserDataManager.h"
#include "game/seating/BuffetLine.h"
#include "game/seating/ChairSeat_Buffet.h"
#include "game/seating/CounterWaitingLine.h"
#include "game/seating/WaitingLine.h"
#include "game/stacks/BuffetStack.h"
#include "game/stacks/CookObjectStack.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stage/StageHelpers.h"
#include "game/stations/ChefSeat_Buffet.h"
#include "game/stations/Menu.h"
#include "game/stations/Sushibar_FoodObject.h"
#include "game/stations/Sushibar_TableTuna.h"
#include "game/tutorial/Tutorial_AdsOn.h"
#include "game/tutorial/Tutorial_OpenPort.h"
#include "game/tutorial/Tutorial_OpenSushibar.h"
#include "game/tutorial/Tutorial_OpenTravel.h"

namespace sakanova {

namespace {

using engine::Log;
using stage_helpers::Rng;

}  // namespace

// ---------------------------------------------------------------------------------------
// Restoring the restaurant from the save

bool Stage::RestorePeopleAndGoods() {
    UserDataManager* user = UserDataManager::instance();
    NPCGenerateManager* generator = NPCGenerateManager::instance();
    sakanova::PathController* path = pathController.Get();
    auto newCustomer = [&]() -> CustomerContoller* {
        CustomerContoller* c = generator->CreateCustomerContoller();
        if (c) c->Initialize();
        return c;
    };

    // The bar's waiting line; a saved line longer than the places is cut to them.
    int waiting = user->WaitCustomerCount();
    WaitingLine* place = path ? path->FirstWaitingList() : nullptr;
    for (int i = 0; i < waiting && place; ++i) {
        CustomerContoller* c = newCustomer();
        if (!c) return false;
        c->Load_SetSeat(place, 0);
        if (!place->Next()) {
            if (i + 1 != waiting) user->SetWaitCustomerCount(i + 1);
            break;
        }
        place = place->Next();
    }

    // The counter queue: these customers have eaten and no longer count against the cap.
    std::vector<int> bills = user->GetWaitCounterCustomerList();
    WaitingLine* counterPlace = path ? path->FirstCounterWaitingList() : nullptr;
    for (size_t i = 0; i < bills.size() && counterPlace; ++i) {
        CustomerContoller* c = newCustomer();
        if (!c) return false;
        c->Load_SetSeat(counterPlace, bills[i]);
        generator->LeaveRestaurant(c);
        if (!counterPlace->Next()) {
            if (i + 1 < bills.size()) user->RemoveWaitCounterCutsomerList(static_cast<int>(i + 1));
            break;
        }
        counterPlace = counterPlace->Next();
    }

    if (m_buffet) {
        if (!RestoreBuffetCustomers()) return false;
    } else {
        // Seated customers, by chair order; −1 marks an empty chair.
        std::vector<int> seated = user->GetSushibarCustomerList();
        for (size_t i = 0; i < seated.size() && i < chairSeats.size(); ++i) {
            if (seated[i] < 0) continue;
            ChairSeat* chair = chairSeats[i].Get();
            if (!chair) return false;
            CustomerContoller* c = newCustomer();
            if (!c) return false;
            c->Load_SetSeat(chair, seated[i]);
        }
    }

    // Food: one shared copy of the saved dishes, each bar taking what it can place.
    if (m_buffet) {
        // The counters are the truth of a buffet's dishes: a game stopped between storing a
        // cooked dish and counting it at its cook (or a count above the counter's room) would
        // otherwise leave the stored dishes and counts at odds with the counters for good.
        std::map<int, int> onCounters;
        for (const auto& ref : chefSeats) {
            auto* chef = dynamic_cast<ChefSeat_Buffet*>(ref.Get());
            if (!chef) continue;
            int saved = user->GetBuffetFoodCount(chef->BuffetChefNo());
            chef->Load_Food(saved);
            int placed = 0;
            if (const BuffetStack* counter = chef->BuffetStack())
                for (const Sushibar_FoodObject* slot : counter->foodObjectList)
                    if (slot && !slot->IsEmpty()) {
                        ++placed;
                        ++onCounters[static_cast<int>(slot->SushiType)];
                    }
            if (placed != saved && (saved > 0 || placed > 0))
                user->SetBuffetFoodCount(chef->BuffetChefNo(), placed - saved);
        }
        std::vector<int> unplaced;
        const std::vector<int> stored = user->GetFoodList();
        for (int type : stored) {
            if (onCounters[type] > 0)
                --onCounters[type];
            else
                unplaced.push_back(type);
        }
        user->RemoveFoods(unplaced);
        for (const auto& [type, missing] : onCounters)
            for (int i = 0; i < missing; ++i) user->AddFood(type);
    } else {
        std::vector<int> foods = user->GetFoodList();
        for (const auto& ref : sushibarTunas)
            if (Sushibar_TableTuna* tuna = ref.Get()) tuna->Load_SetFood(foods);
        for (const auto& ref : sushibars)
            if (Sushibar* bar = ref.Get()) bar->Load_SetFood(foods);
        user->RemoveFoods(foods);  // what no slot took is gone from the restaurant
    }

    // The tuna pieces on each tuna bar. A table the save has no entry for never had a tuna:
    // it stays bare rather than showing the remains of one.
    const std::vector<int>& pieces = user->GetTunaPieceList();
    for (size_t i = 0; i < sushibarTunas.size(); ++i)
        if (Sushibar_TableTuna* tuna = sushibarTunas[i].Get())
            tuna->SetTunaPiece(i < pieces.size() ? pieces[i] : -1);

    // Ingredients waiting at the chefs.
    RestoreIngredients();
    return true;
}

bool Stage::RestoreBuffetCustomers() {
    UserDataManager* user = UserDataManager::instance();
    NPCGenerateManager* generator = NPCGenerateManager::instance();
    auto* path = dynamic_cast<PathController_Buffet*>(pathController.Get());
    std::vector<ChefSeat_Buffet*> buffetChefs;
    for (const auto& ref : chefSeats)
        if (auto* chef = dynamic_cast<ChefSeat_Buffet*>(ref.Get());
            chef && chef->gameObject()->activeInHierarchy())
            buffetChefs.push_back(chef);

    // Customers in the buffet lines.
    int wanted = user->BuffetCustomerCount();
    if (wanted > 0) {
        std::vector<int> lineNos;
        for (int no = 1; no <= 14; ++no) lineNos.push_back(no);
        for (int no = 101; no <= 104; ++no) lineNos.push_back(no);
        int restored = 0;
        std::vector<BuffetLine*> freeLines;
        for (int no : lineNos) {
            BuffetLine* line = nullptr;
            if (no <= 99) {
                for (ChefSeat_Buffet* chef : buffetChefs)
                    if (chef->BuffetChefNo() == (no + 1) / 2) {
                        line = chef->GetBuffetLine(no % 2);
                        break;
                    }
            } else if (path) {
                line = path->GetLastBuffetLine(no);
            }
            if (!line) continue;
            const std::vector<int>* foods = user->GetBuffetLineFoodList(no);
            if (foods && !foods->empty()) {
                CustomerContoller* c = generator->CreateCustomerContoller();
                if (!c) return false;
                c->Initialize();
                c->Load_BuffetStack(line, *foods);
                ++restored;
            } else if (no <= 99) {
                freeLines.push_back(line);
            }
        }
        for (size_t i = 0; restored < wanted && i < freeLines.size(); ++i, ++restored) {
            CustomerContoller* c = generator->CreateCustomerContoller();
            if (!c) return false;
            c->Initialize();
            c->Load_BuffetStack(freeLines[i], {});
        }
        // More were counted than the free slots can take back (one with an empty tray on its
        // way out, say): the count is of the customers really in the line again, as the bar's
        // waiting line does, or it would stay too high for good.
        if (restored < wanted) user->SetBuffetCustomerCount(restored);
    }

    // Customers at the buffet tables.
    std::vector<int> seated = user->GetSushibarCustomerList();
    for (int s = 1; s <= 16 && static_cast<int>(seated.size()) >= s; ++s) {
        const std::vector<int>* foods = user->GetBuffetTableFoodList(s);
        if (!foods || foods->empty()) continue;
        ChairSeat_Buffet* chair = nullptr;
        for (const auto& ref : chairSeats)
            if (auto* c = dynamic_cast<ChairSeat_Buffet*>(ref.Get());
                c && c->No() == s && c->gameObject()->activeInHierarchy()) {
                chair = c;
                break;
            }
        if (!chair) continue;
        CustomerContoller* c = generator->CreateCustomerContoller();
        if (!c) return false;
        c->Initialize();
        c->Load_BuffetTable(chair, seated[static_cast<size_t>(s - 1)], *foods);
    }
    return true;
}

void Stage::RestoreIngredients() {
    UserDataManager* user = UserDataManager::instance();
    PickupObjectManager* pool = PickupObjectManager::instance();
    std::vector<int> types = user->GetCookIngredientsTypeList();
    std::vector<int> counts = user->GetCookIngredientsTypeCount();
    // A damaged save may hold lists of different lengths or negative counts: only what
    // pairs up, and never fewer than nothing.
    size_t n = std::min(types.size(), counts.size());
    types.resize(n);
    counts.resize(n);
    for (int& c : counts) c = std::max(c, 0);
    auto addItems = [&](Stack* pile, int type, int count) {
        for (int i = 0; i < count; ++i)
            if (PickupObject* item = pool->CreatePickupObject(static_cast<PickupObjectType>(type))) {
                // Items coming back from the save are counted there already.
                if (auto* cook = dynamic_cast<CookObjectStack*>(pile))
                    cook->AddStack_OnLoad(item, true);
                else
                    pile->AddStack(item, true);
            }
    };

    if (m_buffet) {
        for (size_t t = 0; t < types.size(); ++t)
            for (const auto& ref : chefSeats)
                if (auto* chef = dynamic_cast<ChefSeat_Buffet*>(ref.Get());
                    chef && static_cast<int>(chef->FishType()) == types[t])
                    if (Stack* pile = chef->ObjectStack()) addItems(pile, types[t], counts[t]);
        return;
    }

    // Spread at random over the cooking piles of the open chef seats.
    std::vector<Stack*> piles;
    for (const auto& ref : chefSeats)
        if (ChefSeat* chef = ref.Get(); chef && chef->gameObject()->activeInHierarchy())
            if (Stack* pile = chef->ObjectStack()) piles.push_back(pile);
    int64_t total = 0;
    for (int c : counts) total += c;
    engine::Random& rng = Rng();
    while (total > 0 && !piles.empty() && !types.empty()) {
        int ti = rng.Range(0, static_cast<int>(types.size()));
        int pi = rng.Range(0, static_cast<int>(piles.size()));
        Stack* pile = piles[static_cast<size_t>(pi)];
        // A pile with no room left leaves the candidates, or the spreading would never end.
        if (pile->Max() || pile->RemainCount() <= 0) {
            piles.erase(piles.begin() + pi);
            continue;
        }
        int take = rng.Range(0, pile->RemainCount() + 1);
        int type = types[static_cast<size_t>(ti)];
        if (counts[static_cast<size_t>(ti)] < take) {
            take = counts[static_cast<size_t>(ti)];
            types.erase(types.begin() + ti);
            counts.erase(counts.begin() + ti);
        } else {
            counts[static_cast<size_t>(ti)] -= take;
        }
        addItems(pile, type, take);
        if (pile->Max()) piles.erase(piles.begin() + pi);
        total -= take;
    }

    // What the full piles cannot take was on a chopping board when the last session ended:
    // the save counts an item until it is cooked. It goes back on a free board, or it would
    // be gone from the restaurant and counted in the save for good.
    for (const auto& ref : chefSeats) {
        ChefSeat* chef = ref.Get();
        if (total <= 0) break;
        if (!chef || !chef->gameObject()->activeInHierarchy() || chef->IsCooking()) continue;
        for (size_t t = 0; t < types.size(); ++t) {
            if (counts[t] <= 0) continue;
            PickupObject* item = pool->CreatePickupObject(static_cast<PickupObjectType>(types[t]));
            if (item && chef->Load_CookedFish(item)) {
                --counts[t];
                --total;
            }
            break;
        }
    }
}

void Stage::RestoreProgress() {
    StageLv = UserDataManager::instance()->StageLv();
    Log::Write("StageLv : " + std::to_string(StageLv));
    for (size_t j = 0; j < stageProgressDataList.size(); ++j) {
        bool passed = static_cast<int>(j) < StageLv - 1;
        for (engine::Component* c : stageProgressDataList[j]) {
            if (auto* spot = dynamic_cast<PayToOpen*>(c)) {
                if (passed)
                    spot->OpenCheck();
                else
                    spot->gameObject()->SetActive(false);
            } else if (passed &&
                       (dynamic_cast<Tutorial_OpenSushibar*>(c) || dynamic_cast<Tutorial_OpenTravel*>(c) ||
                        dynamic_cast<Tutorial_OpenPort*>(c) || dynamic_cast<Tutorial_AdsOn*>(c))) {
                // Switched on again without running: it applies its effect on the next frame.
                c->SetEnabled(true);
            }
        }
    }
}

void Stage::RestoreMenus() {
    UserDataManager* user = UserDataManager::instance();
    int k = user->GetOpenSushiMenuCount();
    for (size_t i = 0; i < menus.size(); ++i) {
        Menu* menu = menus[i].Get();
        if (!menu) continue;
        bool shown = static_cast<int>(i) < k;
        menu->gameObject()->SetActive(shown);
        if (shown) menu->SetMenu(static_cast<PickupObjectType>(user->GetOpenSushiMenu(static_cast<int>(i))));
    }
}

}  // namespace sakanova
