/*
 * Sorts the pay-to-open spots into dictionaries by what they open, keyed by number or upgrade
 * level, so other stage code can find a spot or its seat directly. The kind comes from the dynamic
 * type of the spot's interaction, and the first spot under a key wins, so the order of
 * payToOpenList decides between repeats. Seats and chairs are filed only along with a spot that
 * was accepted, which keeps both sides of a key from the same interaction. Rejected spots are
 * logged and returned, apart from farm fields.
 */
#include "game/stage/Stage.h"

#include "engine/log/Log.h"
#include "game/core/Function.h"
#include "game/progress/BuffetInteraction.h"
#include "game/progress/HireInteraction.h"
#include "game/progress/ObjectInteractionCounter.h"
#include "game/progress/ObjectInteractionDishWasher.h"
#include "game/progress/ObjectInteractionFarmBranch.h"
#include "game/progress/ObjectInteractionFarmRadish.h"
#include "game/progress/ObjectInteractionFishingPlace.h"
#include "game/progress/ObjectInteractionTable.h"
#include "game/progress/PayToOpen.h"
#include "game/progress/SushibarInteraction_Tuna.h"
#include "game/seating/ChairSeat.h"

namespace sakanova {

using engine::Log;

// ---------------------------------------------------------------------------------------
// Filing the pay-to-open spots

std::vector<Stage::DuplicateRegistration> Stage::RegisterPayToOpens() {
    // Nothing is cleared first, so this is meant to run once on empty dictionaries; on a second
    // run the keys would be taken and spots would be reported as duplicates of themselves.
    std::vector<DuplicateRegistration> duplicates;
    auto duplicate = [&](const std::string& message, PayToOpen* kept, PayToOpen* ignored) {
        Log::Write(message);
        duplicates.push_back({message, kept, ignored});
    };
    // Files `spot` under `key` of `map`, or reports the spot already there.
    auto file = [&](OrderedMap<int, PayToOpen*>& map, int key, PayToOpen* spot, const char* text) {
        if (map.Add(key, spot)) return true;
        // Reached only when Add refused the key, so Find has an entry to return and may be
        // dereferenced.
        duplicate(std::string(text) + std::to_string(key), *map.Find(key), spot);
        return false;
    };

    for (const auto& ref : payToOpenList) {
        PayToOpen* spot = ref.Get();
        sakanova::Interaction* interaction = spot ? spot->Interaction() : nullptr;
        // A spot that is gone or has no interaction offers no key to file it under and is left out
        // without a report.
        if (!interaction) continue;
        // A tuna bar is a bar too, so it is tested first.
        if (auto* hire = dynamic_cast<HireInteraction*>(interaction)) {
            // Hire spots need three keys: staff kind, kind of upgrade and level. The same level
            // may therefore appear under two kinds of upgrade without a clash, and the inner maps
            // are made the first time they are asked for.
            auto& levels = upgradeDictionary.GetOrAdd(hire->NPCType()).GetOrAdd(hire->WorkerUpgradeType());
            if (!levels.Add(hire->WorkerUpgradeLv(), spot))
                duplicate(std::string("Already contains interaction : ") +
                              Function::GetEnumName(hire->NPCType()) + " " +
                              Function::GetEnumName(hire->WorkerUpgradeType()) + " " +
                              std::to_string(hire->WorkerUpgradeLv()),
                          *levels.Find(hire->WorkerUpgradeLv()), spot);
        } else if (auto* fishing = dynamic_cast<ObjectInteractionFishingPlace*>(interaction)) {
            // The seat goes under the same level as its spot, and GetBlankFishing looks it up by
            // that level.
            int lv = fishing->FishingPlaceUpgradeLv();
            if (file(fishingDictionary, lv, spot, "Already contains fishing interaction : "))
                fishingSeatDictionary.Add(lv, fishing->FishingSeat());
        } else if (auto* tuna = dynamic_cast<SushibarInteraction_Tuna*>(interaction)) {
            // Tuna bars have dictionaries of their own, so tuna bar 1 and bar 1 can stand side by
            // side.
            int no = tuna->SushibarNo();
            if (file(sushibarTunaDictionary, no, spot, "Already contains sushibar tuna interaction : ")) {
                chefSeatTunaDictionary.Add(no, tuna->ChefSeat());
                auto& chairs = chairSeatTunaDictionary.GetOrAdd(no);
                // Empty references are left out, so positions in `chairs` need not match those in
                // the interaction's own list.
                for (const auto& c : tuna->Chairs())
                    if (ChairSeat* chair = c.Get()) chairs.push_back(chair);
            }
        } else if (auto* bar = dynamic_cast<SushibarInteraction*>(interaction)) {
            int no = bar->SushibarNo();
            if (file(sushibarDictionary, no, spot, "Already contains sushibar interaction : ")) {
                chefSeatDictionary.Add(no, bar->ChefSeat());
                auto& chairs = chairSeatDictionary.GetOrAdd(no);
                for (const auto& c : bar->Chairs())
                    if (ChairSeat* chair = c.Get()) chairs.push_back(chair);
            }
        } else if (auto* buffet = dynamic_cast<BuffetInteraction*>(interaction)) {
            // Buffets share the dictionary and the numbers of the bars: a buffet numbered 1 and a
            // bar numbered 1 clash, and the later one is reported. No chairs are filed for a
            // buffet here.
            int no = buffet->SushibarNo();
            if (file(sushibarDictionary, no, spot, "Already contains sushibar interaction : "))
                chefSeatDictionary.Add(no, buffet->ChefSeat());
        } else if (auto* table = dynamic_cast<ObjectInteractionTable*>(interaction)) {
            // Only the spot is filed for a table, so the result of `file` is not needed; the same
            // holds for dishwashers.
            file(buffetTableDictionary, table->TableNo(), spot, "Already contains table interaction : ");
        } else if (auto* counter = dynamic_cast<ObjectInteractionCounter*>(interaction)) {
            int lv = counter->CounterUpgradeLv();
            if (file(counterDictionary, lv, spot, "Already contains counter interaction : "))
                counterSeatDictionary.Add(lv, counter->CounterSeat());
        } else if (auto* washer = dynamic_cast<ObjectInteractionDishWasher*>(interaction)) {
            file(dishWasherDictionary, washer->DishWasherUpgradeLv(), spot,
                 "Already contains dishwasher interaction : ");
        } else if (auto* branch = dynamic_cast<ObjectInteractionFarmBranch*>(interaction)) {
            // Farm fields have no message of their own: a repeated level keeps the first quietly.
            if (branchDictionary.Add(branch->FarmBranchUpgradeLv(), spot))
                farmBranchDictionary.Add(branch->FarmBranchUpgradeLv(), branch->FarmBranch());
        } else if (auto* radish = dynamic_cast<ObjectInteractionFarmRadish*>(interaction)) {
            // A repeated level is missing from the returned list as well as from the log. An
            // interaction of a kind not tested in this chain is likewise left unfiled.
            if (radishDictionary.Add(radish->FarmRadishUpgradeLv(), spot))
                farmRadishDictionary.Add(radish->FarmRadishUpgradeLv(), radish->FarmRadish());
        }
    }
    return duplicates;
}

}  // namespace sakanova
