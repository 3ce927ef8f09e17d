/*
 * Passes items between a pile and the carriers standing in its trigger zone. The trigger methods
 * keep one entry with a timer per carrier in enterHumanDictionary. Update gives: timers run down,
 * and one below 0 lets Pickup hand over the top item. TakeFromCarriers works the other way: timers
 * run up, and one above the interval lets an item move onto this pile. Both use the same timers
 * with opposite meanings, so a pile should be driven by one of them.
 */
#include "game/stacks/ObjectStack.h"

#include <algorithm>

#include "engine/physics/TriggerBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ServingWorkerController.h"
#include "game/characters/WorkerController.h"
#include "game/core/VariableManager.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/StackFeedback.h"

namespace sakanova {

void ObjectStack::Reflect(engine::FieldTable<ObjectStack>& t) {
    t.Inherit<Stack>();
}

SAKANOVA_REGISTER_COMPONENT(ObjectStack)

WorkerController* ObjectStack::WorkerOf(engine::TriggerBody* body) {
    // The body may sit on a child of the carrier, so the search goes up through the parents.
    return body ? body->gameObject()->GetComponentInParent<WorkerController>() : nullptr;
}

float ObjectStack::EnterTimer() const {
    // A positive value is a wait in seconds before the first item; at 0 or below, the carrier is
    // due on the first frame the timers run.
    return VariableManager::instance()->ObjectPickupWaitTime;
}

void ObjectStack::OnTriggerEnter(engine::TriggerBody* body) {
    if (WorkerController* worker = WorkerOf(body)) RegisterWorker(worker, EnterTimer());
}

void ObjectStack::OnTriggerExit(engine::TriggerBody* body) {
    if (WorkerController* worker = WorkerOf(body)) UnregisterWorker(worker);
}

void ObjectStack::RegisterWorker(WorkerController* worker, float timer) {
    if (!worker || IsInZone(worker)) return;  // already registered: keeps its timer
    enterHumanDictionary.push_back({worker, timer});
}

void ObjectStack::UnregisterWorker(WorkerController* worker) {
    if (!worker) return;
    std::erase_if(enterHumanDictionary, [&](const Entry& e) { return e.worker.id() == worker->id(); });
}

bool ObjectStack::IsInZone(const WorkerController* worker) const {
    return TimerOf(worker) != nullptr;
}

const float* ObjectStack::TimerOf(const WorkerController* worker) const {
    if (!worker) return nullptr;
    for (const Entry& e : enterHumanDictionary)
        if (e.worker.id() == worker->id()) return &e.timer;
    return nullptr;
}

void ObjectStack::Prune() {
    // A carrier can be destroyed without leaving the zone, so dead entries are cleared here.
    std::erase_if(enterHumanDictionary, [](const Entry& e) { return !e.worker.Get(); });
}

void ObjectStack::Pickup(PickupObject* item, WorkerController* worker) {
    if (!item || !worker) return;
    std::erase(stackList, item);
    worker->AddPickupItem(item);
    item->SetFly(FlyPreset::HandOver());
}

void ObjectStack::Update() {
    Prune();
    // Timers stand still while the pile is empty, so a carrier's wait goes on from where it
    // stopped once an item arrives.
    if (StackCount() == 0 || enterHumanDictionary.empty()) return;
    float dt = engine::FrameTime::Delta();
    for (Entry& e : enterHumanDictionary) e.timer -= dt;

    // By index and against a copy of the order: a hand-over may change the zone's list.
    std::vector<Entry> order = enterHumanDictionary;
    for (const Entry& e : order) {
        if (e.timer >= 0) continue;
        WorkerController* worker = e.worker.Get();
        if (!worker) continue;
        if (auto* serving = dynamic_cast<ServingWorkerController*>(worker)) {
            PickupObjectType kind = serving->ServingType;
            ServingPile pile = ServingPileKind();
            // Carriers set to fish or crops are kept off chair dishes, and dish carriers off
            // catches.
            bool fishWork = kind == PickupObjectType::Fish || kind == PickupObjectType::Farm;
            if ((fishWork && pile == ServingPile::ChairDish) ||
                (kind == PickupObjectType::Dish && pile == ServingPile::Catch))
                break;
        }
        sakanova::Stack* own = worker->Stack();
        // One item per carrier and pass, from the top. The list is checked again because an
        // earlier carrier in this pass may have taken the last item.
        if (own && !own->Max() && !stackList.empty()) Pickup(stackList.back(), worker);
        if (StackCount() == 0) break;
    }

    float interval = VariableManager::instance()->ObjectPickupInterval;
    // Done after the pass, for carriers who got nothing too. With an interval of 0.2, a timer at
    // -0.05 becomes 0.15, which keeps the overshoot.
    for (Entry& e : enterHumanDictionary)
        if (e.timer < 0) e.timer += interval;
}

void ObjectStack::TakeFromCarriers() {
    Prune();
    if (enterHumanDictionary.empty()) return;
    float dt = engine::FrameTime::Delta();
    for (Entry& e : enterHumanDictionary) e.timer += dt;
    if (Max()) return;  // timers keep growing while the station is full

    float interval = VariableManager::instance()->ObjectPushupInterval;
    std::vector<Entry> order = enterHumanDictionary;
    for (const Entry& e : order) {
        WorkerController* worker = e.worker.Get();
        sakanova::Stack* own = worker ? worker->Stack() : nullptr;
        if (!own || own->StackCount() == 0 || !(e.timer > interval)) continue;
        if (PickupObject* item = SelectFromCarrier(*own)) {
            AddStack(item, false);
            item->SetFly(FlyPreset::HandOver());
            if (dynamic_cast<PlayerController*>(worker)) StackFeedback::LightTick();
            if (own->StackCount() == 0) worker->SetAnimatorBool("Pickup", false);
            if (StackFeedback::SoundOn()) PlayDropSound();
        }
        // Checked after each carrier, so a station with one free place takes one item and leaves
        // the rest with their carriers.
        if (Max()) break;
    }
    for (Entry& e : enterHumanDictionary)
        if (e.timer > interval) e.timer -= interval;
}

}  // namespace sakanova
