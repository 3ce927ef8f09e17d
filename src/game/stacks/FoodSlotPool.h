#pragma once
// Idle food slots of the buffet: a dish set out on a counter travels on its slot to a tray and
// a dining table, and the slot is empty once the dish is eaten. Emptied slots wait here,
// hidden, for the next dish, so a long day at the buffet builds no new objects. The idle
// slots hang under one hidden holder of the stage, so they go with the stage.
#include <string>

namespace sakanova {

namespace engine {
class Component;
class Transform;
}  // namespace engine

class Sushibar_FoodObject;

class FoodSlotPool {
  public:
    // An idle slot moved under `parent` and shown, or a new one from the food slot template
    // (FoodObject); none, with the reason in `error`, when the template gives no slot.
    static Sushibar_FoodObject* Take(const engine::Component* owner, engine::Transform* parent,
                                     std::string* error);
    // The emptied slot goes back, hidden, for the next dish.
    static void Return(Sushibar_FoodObject* slot);
    // Idle slots waiting under the stage of `owner`.
    static int IdleCount(const engine::Component* owner);

  private:
    static engine::Transform* Holder(const engine::Component* owner, bool create);
};

}  // namespace sakanova
