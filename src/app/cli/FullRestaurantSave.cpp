#include "app/cli/FullRestaurantSave.h"

#include <algorithm>
#include <map>

#include "game/characters/PathController.h"
#include "game/data/DataManager.h"
#include "game/progress/HireInteraction.h"
#include "game/progress/Interaction.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/WaitingLine.h"
#include "game/stacks/MoneyObjectStack.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat_Buffet.h"
#include "game/stations/FishingSeat.h"

namespace sakanova::cli {

bool FullRestaurantSave::Write(Stage& stage, std::string* error) {
    UserDataManager* user = UserDataManager::TryInstance();
    DataManager* data = DataManager::TryInstance();
    if (!user || !data) {
        *error = "the game has no save or tables loaded";
        return false;
    }

    // Every spot bought; hires and upgrades at the highest level a spot of this stage sells.
    std::map<CharacterType, int> hires;
    std::map<WorkerUpgradeType, int> upgrades;
    for (const auto& ref : stage.interactionList) {
        Interaction* i = ref.Get();
        if (!i) continue;
        user->SetOpenInteraction(i->No());
        if (auto* hire = dynamic_cast<HireInteraction*>(i)) {
            if (hire->WorkerUpgradeType() == WorkerUpgradeType::Hire)
                hires[hire->NPCType()] = std::max(hires[hire->NPCType()], hire->WorkerUpgradeLv());
            else if (hire->WorkerUpgradeType() != WorkerUpgradeType::None)
                upgrades[hire->WorkerUpgradeType()] =
                    std::max(upgrades[hire->WorkerUpgradeType()], hire->WorkerUpgradeLv());
        }
    }
    if (stage.interactionList.empty()) {
        *error = "the restaurant has no interactions to open";
        return false;
    }
    for (auto [type, lv] : hires) user->SetWorkerHireLv(type, lv);
    for (auto [type, lv] : upgrades) user->SetWorkerUpgradeLv(type, lv);
    user->SetStageLv(static_cast<int>(stage.stageProgressDataList.size()) + 1);

    // Every chair taken by a customer who has not eaten yet.
    int chairs = 0;
    for (const auto& ref : stage.chairSeats)
        if (ChairSeat* chair = ref.Get()) {
            user->AddSushibarCustomer(chair->No(), 0);
            ++chairs;
        }
    // The rest of the cap waits in line, as far as the line reaches.
    const CustomerCount* row = data->GetStageData(chairs);
    // The table's maximum is never drawn: the highest cap is one below it.
    int cap = row ? std::max(row->MinCustomerCount, row->MaxCustomerCount - 1) : chairs;
    int slots = 0;
    if (PathController* path = stage.PathManager())
        for (WaitingLine* w = path->FirstWaitingList(); w; w = w->Next()) ++slots;
    user->SetWaitCustomerCount(std::clamp(cap - chairs, 0, slots));

    // Goods: full fish piles, a dish on the bar per fish kind and seat, a few plates per chair,
    // money on every pile.
    float capacity = data->GetWorkerAbility(WorkerUpgradeType::FishingStorageUp,
                                            upgrades.count(WorkerUpgradeType::FishingStorageUp)
                                                ? upgrades[WorkerUpgradeType::FishingStorageUp]
                                                : 1);
    for (const auto& ref : stage.fishingSeats) {
        FishingSeat* seat = ref.Get();
        if (!seat) continue;
        for (int n = 0; n < static_cast<int>(capacity); ++n) user->AddFishingObject(seat->No());
        if (const FishData* fish = data->GetFishData(seat->FishType()); fish && !stage.Buffet())
            for (int n = 0; n < 3; ++n) user->AddFood(static_cast<int>(fish->SushiType));
    }
    // A buffet's dishes wait on its cooks' counters, three each.
    if (stage.Buffet())
        for (const auto& ref : stage.chefSeats)
            if (auto* chef = dynamic_cast<ChefSeat_Buffet*>(ref.Get()))
                if (const FishData* fish = data->GetFishData(chef->FishType()))
                    for (int n = 0; n < 3; ++n) {
                        user->AddFood(static_cast<int>(fish->SushiType));
                        user->SetBuffetFoodCount(chef->BuffetChefNo(), 1);
                    }
    for (const auto& ref : stage.chairSeats)
        if (ChairSeat* chair = ref.Get()) user->SetDishCount(chair->No(), 2);
    for (MoneyObjectStack* pile : stage.gameObject()->GetComponentsInChildren<MoneyObjectStack>(true))
        user->AddMoneyToStack(20, pile->MoneyObjectStackNo());

    user->Save();
    user->SaveStageData(true);
    return true;
}

}  // namespace sakanova::cli
