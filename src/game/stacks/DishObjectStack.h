#pragma once
// The dish washer. Carriers drop dirty plates into its columns while it is open; it starts a
// wash when it is full or when the last carrier walks away with plates inside, and after the
// wash the plates are gone. Its clips end in the events that move it on ("Washing" when it has
// closed, "WashingOff" when it has opened again), and the boost speeds washing and clips alike.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/BuffType.h"
#include "game/stacks/ObjectStack.h"

namespace sakanova {

class DishObjectStack : public ObjectStack {
    SAKANOVA_COMPONENT(DishObjectStack)
  public:
    enum class DishWasherState : int32_t { Open = 0, On = 1, Washing = 2, Off = 3 };

    // ---- editor values ----
    std::vector<engine::ObjectRef<engine::Transform>> m_dishTransforms;  // column base points
    std::vector<int> m_dishCounts;                                       // column heights
    engine::ObjectRef<engine::Animator> m_animation;
    std::string m_audio = "Washing";
    std::string m_audioStack = "Drop";
    float m_audioStackStartTime = 0;

    // ---- state ----
    int m_allDishCount = 0;  // plates it holds: the column heights summed
    DishWasherState m_dishWasherState = DishWasherState::Open;
    float m_time = 0;
    float m_speed = 1;

    DishWasherState State() const { return m_dishWasherState; }
    // Full, or busy washing: carriers keep their plates.
    bool Max() const override;
    int RemainCount() const override;
    void AddStack(PickupObject* item, bool direct) override;
    // The column and the height in it of plate `index`.
    void SlotOf(int index, int* column, int* height) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerExit(engine::TriggerBody* body) override;
    void AnimatorReceive(const std::string& eventName);
    void BuffReceiver(BuffType buffType, float value);

    static void Reflect(engine::FieldTable<DishObjectStack>& t);

  protected:
    PickupObject* SelectFromCarrier(Stack& carrierPile) override { return carrierPile.GetDish(); }
    void PlayDropSound() override;

  private:
    void CountColumns();
    void StartWashing();
    void Play(const char* clip);
    void Listen();

    engine::ObjectRef<engine::Animator> m_listening;
    int m_listener = 0;
};

}  // namespace sakanova
