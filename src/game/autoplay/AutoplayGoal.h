#pragma once
// What the self-playing boss is doing at the moment, and how urgent it is. Lower ranks are
// more urgent; an urgent goal may interrupt a calmer one, the others wait for it to finish.
#include <cstdint>

namespace sakanova {

class PayToOpen;
class ObjectStack;
class WorkerSeat;

enum class AutoplayGoalKind : int32_t {
    None = 0,
    PaySpot,        // stand on a shown spot until it opens
    ServeVip,       // stand by the waiting VIP guest until its video pays the offer
    FreeSpot,       // stand on a hire or upgrade spot he cannot afford, for its free video
    WorkCounter,    // take the bills of waiting customers
    DeliverFish,    // bring carried fish to a chef's pile with room
    DeliverPlates,  // bring carried plates to the washer
    CollectMoney,   // walk through a money pile
    Cook,           // sit at a chef seat with fish waiting
    TakeFish,       // pick fish off a fishing pile
    TakePlates,     // pick plates off a chair
    DeliverTuna,    // bring the carried tuna to a tuna table without one
    TakeTuna,       // stand on the pier until the docked ship hands its tuna over
    Fish,           // sit at a free fishing place
    Travel,         // the script is done: walk to the travel spot for the next restaurant
    Wait,           // nothing worth doing: stand still
};

struct AutoplayGoal {
    AutoplayGoalKind kind = AutoplayGoalKind::None;
    PayToOpen* spot = nullptr;
    ObjectStack* pile = nullptr;
    WorkerSeat* seat = nullptr;
    // A customer can do nothing until this is done (a chair's plate pile is full): it may take
    // him off any work that is not urgent, even a seat he is working at.
    bool pressing = false;

    // Goals that may interrupt another one: money waiting to be spent or taken, customers
    // waiting to pay, a VIP guest who will not wait long.
    static bool Urgent(AutoplayGoalKind kind) {
        return kind == AutoplayGoalKind::PaySpot || kind == AutoplayGoalKind::ServeVip ||
               kind == AutoplayGoalKind::WorkCounter || kind == AutoplayGoalKind::CollectMoney ||
               kind == AutoplayGoalKind::DeliverTuna;
    }
    bool Same(const AutoplayGoal& o) const {
        return kind == o.kind && spot == o.spot && pile == o.pile && seat == o.seat;
    }
};

}  // namespace sakanova
