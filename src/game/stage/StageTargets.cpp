/*
 * Resolves the text keys of the stage data, such as "ChefSeat_2" or "ChairSeat_1_3", to transforms
 * in the stage. GetTarget is the logging front of FindTarget, which tries the fixed names first,
 * then splits the key at its underscores and looks the number up in the dictionary or list that
 * belongs to the name. Upgrade names go through kUpgradeKeys to a worker, an upgrade and a level.
 * A failed lookup gives null, and the reason travels back in a string the caller may leave out.
 */
#include "game/stage/Stage.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "engine/log/Log.h"
#include "game/characters/PlayerController.h"
#include "game/core/Function.h"
#include "game/progress/PayToOpen.h"
#include "game/seating/ChairSeat.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/CounterSeat.h"
#include "game/stations/Farm_Branch.h"
#include "game/stations/Farm_Radish.h"
#include "game/stations/FishingSeat.h"
#include "game/stations/Sushibar_TableTuna.h"
#include "game/travel/PortController.h"
#include "game/travel/Ship.h"
#include "game/travel/Travel.h"

namespace sakanova {

namespace {

using engine::Log;

// A whole number written in decimal, nothing before or after it.
bool ParseInt(const std::string& text, int* out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, *out);
    // "12x" yields 12 but stops before the end, so it fails here; a number too large for an int
    // fails through ec. A minus sign is accepted, so negative numbers are left for the lookups to
    // turn down.
    return r.ec == std::errc() && r.ptr == end;
}

// The result has at least one part, even for an empty key, so FindTarget may read parts[0] without
// a test. "ChairSeat_2_3" gives "ChairSeat", "2" and "3".
std::vector<std::string> SplitKey(const std::string& key) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t cut = key.find('_', start);
        // On the last part cut is npos; the count is then far longer than the text, and substr
        // cuts it to what is left.
        parts.push_back(key.substr(start, cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return parts;
}

engine::Transform* TransformOf(const engine::Component* c) {
    return c ? c->transform() : nullptr;
}

// Which upgrade a key names, by its name; Hire for the hire keys.
struct UpgradeKey {
    const char* name;
    CharacterType npc;
    WorkerUpgradeType upgrade;
};
// Names are compared whole with the first part of the key, so they must hold no underscore. The
// player's own upgrades are filed under CharacterType::Normal.
constexpr UpgradeKey kUpgradeKeys[] = {
    {"FishHire", CharacterType::Fishing, WorkerUpgradeType::Hire},
    {"CookHire", CharacterType::Cooking, WorkerUpgradeType::Hire},
    {"ServingHire", CharacterType::Serving, WorkerUpgradeType::Hire},
    {"CounterHire", CharacterType::Counter, WorkerUpgradeType::Hire},
    {"FishSpeed", CharacterType::Fishing, WorkerUpgradeType::FishingSpeedUp},
    {"FishStorage", CharacterType::Fishing, WorkerUpgradeType::FishingStorageUp},
    {"CookSpeed", CharacterType::Cooking, WorkerUpgradeType::CookSpeedUp},
    {"CookStorage", CharacterType::Cooking, WorkerUpgradeType::CookStorageUp},
    {"ServingSpeed", CharacterType::Serving, WorkerUpgradeType::ServingSpeedUp},
    {"ServingCarry", CharacterType::Serving, WorkerUpgradeType::ServingCarryUp},
    {"PlayerSpeed", CharacterType::Normal, WorkerUpgradeType::PlayerSpeedUp},
    {"PlayerCarry", CharacterType::Normal, WorkerUpgradeType::PlayerCarryUp},
};

// The gate for the name tests at the end of FindTarget: a name tested there but absent here is
// turned away before it gets that far.
constexpr const char* kNumberedNames[] = {
    "FishingPlace", "FishingSeat",   "ChefSeat",        "ChefSeatTuna", "ChairSeat", "Sushibar",
    "SushibarTuna", "SushibarPay",   "SushibarTunaPay", "Table",        "Counter",   "CounterSeat",
    "DishWasher",   "FarmBranchPay", "FarmRadishPay",   "FarmBranch",   "FarmRadish"};

// Tells two failures apart for the log: a key that was never filed reads "no entry 3 in
// chefSeatDictionary", one filed with a null value reads "empty entry 3 in chefSeatDictionary".
// Both return null.
template <class V>
V FindIn(const OrderedMap<int, V>& map, int key, const char* mapName, std::string* why) {
    const V* v = map.Find(key);
    if (v && *v) return *v;
    // A section filed without a chef seat, say, is as missing as an unfiled one.
    if (why) *why = std::string(v ? "empty entry " : "no entry ") + std::to_string(key) + " in " + mapName;
    return nullptr;
}

template <class T>
T* FindInList(const std::vector<engine::ObjectRef<T>>& list, int k, const char* listName, std::string* why) {
    // Keys count from 1 and the vector from 0, so k = 1 reads list[0] and, with four entries, k =
    // 5 is refused. Refusing anything below 1 also keeps the cast to size_t from wrapping round.
    if (k < 1 || k > static_cast<int>(list.size())) {
        if (why) *why = std::string("no entry ") + std::to_string(k) + " in " + listName;
        return nullptr;
    }
    T* t = list[static_cast<size_t>(k - 1)].Get();
    if (!t && why) *why = std::string("entry ") + std::to_string(k) + " of " + listName + " is empty";
    return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Target keys

engine::Transform* Stage::GetTarget(const std::string& target) {
    std::string why;
    engine::Transform* t = FindTarget(target, &why);
    // Null with an empty reason is not logged. That covers names the stage does not know and, for
    // example, "Player" while there is no player controller.
    if (!t && !why.empty()) {
        Log::Write(why);
        Log::Write(target);
    }
    return t;
}

// The reason is cleared first, so a string used for several lookups cannot carry an old reason
// into a new result. Passing null for it skips the messages and changes nothing else.
engine::Transform* Stage::FindTarget(const std::string& target, std::string* why) const {
    if (why) why->clear();
    if (target == "Player") return TransformOf(playerController.Get());
    if (target == "Travel") return TransformOf(travel.Get());
    if (target == "Ship") {
        sakanova::PortController* port = portContoller.Get();
        return TransformOf(port ? port->Ship() : nullptr);
    }
    std::vector<std::string> parts = SplitKey(target);
    const std::string& name = parts[0];
    const UpgradeKey* upgrade = nullptr;
    for (const UpgradeKey& u : kUpgradeKeys)
        if (name == u.name) upgrade = &u;
    // The whole first part must match, so "ChefSeatTuna_1" is not taken for a "ChefSeat" key.
    bool numbered = std::find_if(std::begin(kNumberedNames), std::end(kNumberedNames),
                                 [&](const char* n) { return name == n; }) != std::end(kNumberedNames);
    // A name the stage does not know gives nothing, quietly.
    if (!upgrade && !numbered) return nullptr;

    int k = 0;
    // Parts after the number are ignored except for chairs: "ChefSeat_2_9" finds the same seat as
    // "ChefSeat_2".
    if (parts.size() < 2 || !ParseInt(parts[1], &k)) {
        if (why) *why = "target key needs a number after \"" + name + "_\"";
        return nullptr;
    }
    // "CookHire_1" looks for the hire spot of level 1, but "CookSpeed_1" for the speed spot of
    // level 2.
    if (upgrade) {
        // Level 1 of every upgrade is owned from the start: key k sells level k + 1.
        int lv = upgrade->upgrade == WorkerUpgradeType::Hire ? k : k + 1;
        // Three nested lookups, by worker, upgrade and level; a miss at one of them leaves the
        // later pointers null and ends in the same message.
        const auto* kinds = upgradeDictionary.Find(upgrade->npc);
        const auto* levels = kinds ? kinds->Find(upgrade->upgrade) : nullptr;
        PayToOpen* const* spot = levels ? levels->Find(lv) : nullptr;
        if (!spot) {
            if (why)
                *why = std::string("no ") + Function::GetEnumName(upgrade->npc) + " " +
                       Function::GetEnumName(upgrade->upgrade) + " spot of level " + std::to_string(lv);
            return nullptr;
        }
        return TransformOf(*spot);
    }
    if (name == "FishingPlace") return TransformOf(FindIn(fishingDictionary, k, "fishingDictionary", why));
    if (name == "FishingSeat")
        return TransformOf(FindIn(fishingSeatDictionary, k, "fishingSeatDictionary", why));
    if (name == "ChefSeat") return TransformOf(FindIn(chefSeatDictionary, k, "chefSeatDictionary", why));
    if (name == "ChefSeatTuna")
        return TransformOf(FindIn(chefSeatTunaDictionary, k, "chefSeatTunaDictionary", why));
    // The one kind of key with two numbers: "ChairSeat_2_3" takes the chairs filed under 2 and
    // returns the third of them, index 2.
    if (name == "ChairSeat") {
        int m = 0;
        if (parts.size() < 3 || !ParseInt(parts[2], &m)) {
            if (why) *why = "target key needs a chair number after \"ChairSeat_" + parts[1] + "_\"";
            return nullptr;
        }
        const std::vector<ChairSeat*>* chairs = chairSeatDictionary.Find(k);
        if (!chairs) {
            if (why) *why = "no entry " + std::to_string(k) + " in chairSeatDictionary";
            return nullptr;
        }
        if (m < 1 || m > static_cast<int>(chairs->size())) {
            if (why) *why = "bar " + std::to_string(k) + " has no chair " + std::to_string(m);
            return nullptr;
        }
        return TransformOf((*chairs)[static_cast<size_t>(m - 1)]);
    }
    if (name == "Sushibar") return TransformOf(FindInList(sushibars, k, "sushibars", why));
    if (name == "SushibarTuna") return TransformOf(FindInList(sushibarTunas, k, "sushibarTunas", why));
    if (name == "SushibarPay") return TransformOf(FindIn(sushibarDictionary, k, "sushibarDictionary", why));
    if (name == "SushibarTunaPay")
        return TransformOf(FindIn(sushibarTunaDictionary, k, "sushibarTunaDictionary", why));
    if (name == "Table") return TransformOf(FindIn(buffetTableDictionary, k, "buffetTableDictionary", why));
    if (name == "Counter") return TransformOf(FindIn(counterDictionary, k, "counterDictionary", why));
    if (name == "CounterSeat")
        return TransformOf(FindIn(counterSeatDictionary, k, "counterSeatDictionary", why));
    if (name == "DishWasher")
        return TransformOf(FindIn(dishWasherDictionary, k, "dishWasherDictionary", why));
    if (name == "FarmBranchPay") return TransformOf(FindIn(branchDictionary, k, "branchDictionary", why));
    if (name == "FarmRadishPay") return TransformOf(FindIn(radishDictionary, k, "radishDictionary", why));
    if (name == "FarmBranch")
        return TransformOf(FindIn(farmBranchDictionary, k, "farmBranchDictionary", why));
    // Only "FarmRadish" is left at this point, since names outside the two tables were turned away
    // above. A name added to kNumberedNames needs its own test before this line, or it would be
    // looked up among the radish farms.
    return TransformOf(FindIn(farmRadishDictionary, k, "farmRadishDictionary", why));
}

}  // namespace sakanova
