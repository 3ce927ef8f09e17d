/*
 * Ripens crops from animation events instead of a timer. Initialize gives each crop's animator a
 * relay that carries the crop's index, so an event coming back through GrowUp finds its crop by
 * position, and Pickup finds the animator of a harvested crop the same way.
 */
#include "game/stations/Farm_Radish.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/characters/AnimatorReceiver_Farm.h"
#include "game/stacks/PickupObject.h"

namespace sakanova {

void Farm_Radish::Reflect(engine::FieldTable<Farm_Radish>& t) {
    t.Inherit<Farm>();
    t.Field("m_animationClip", &Farm_Radish::m_animationClip);
}

SAKANOVA_REGISTER_COMPONENT(Farm_Radish)

void Farm_Radish::Initialize() {
    Farm::Initialize();
    m_animators.clear();
    for (size_t i = 0; i < m_crops.size(); ++i) {
        PickupObject* crop = m_crops[i].Get();
        engine::Animator* animator = crop ? crop->GetComponentInChildren<engine::Animator>(true) : nullptr;
        // A crop without an animator still gets an empty entry, so one index fits both m_animators
        // and m_crops.
        m_animators.emplace_back(animator);
        if (!animator) continue;
        // The relay sits with the animator, which sends its events to its own object.
        auto* receiver = animator->gameObject()->GetComponent<AnimatorReceiver_Farm>();
        if (!receiver) receiver = animator->gameObject()->AddComponent<AnimatorReceiver_Farm>();
        receiver->Initialize(static_cast<int32_t>(i));
        // Removing first keeps one handler per relay when Initialize runs again.
        receiver->Receiver.Remove(this);
        receiver->Receiver.Add(this, [this](int32_t no, const std::string& name) { GrowUp(no, name); });
    }
    float length = 0;
    for (const auto& ref : m_animators)
        if (engine::Animator* a = ref.Get()) {
            length = a->GetClipLength(m_animationClip);
            break;
        }
    // A clip of 2 s and a grow time of 8 s give 0.25, and a boost of 2 then makes the "Speed"
    // value 0.5. Testing RipeAtOnce first skips the division.
    m_growFrame = RipeAtOnce() || length <= 0 ? 1.0f : length / m_growUpTime;
    SetSpeed(m_speed);
    if (RipeAtOnce())
        for (const auto& ref : m_crops) Farm::GrowUp(ref.Get());
}

void Farm_Radish::SetSpeed(float speed) {
    m_speed = speed;
    for (const auto& ref : m_animators)
        if (engine::Animator* a = ref.Get()) a->SetFloat("Speed", m_speed * m_growFrame);
}

void Farm_Radish::GrowUp(int no, const std::string& eventName) {
    // Other events of the clip, and a repeated "Grow", leave the pile as it is.
    if (eventName != "Grow" || no < 0 || no >= static_cast<int>(m_crops.size())) return;
    Farm::GrowUp(m_crops[static_cast<size_t>(no)].Get());
}

void Farm_Radish::Pickup(PickupObject* crop) {
    // Such a field plays no clip, so the crop is refilled here directly.
    if (RipeAtOnce()) {
        Farm::GrowUp(crop);
        return;
    }
    int i = CropIndex(crop);
    if (i < 0 || i >= static_cast<int>(m_animators.size())) return;
    if (engine::Animator* a = m_animators[static_cast<size_t>(i)].Get()) a->SetTrigger("Grow");
}

}  // namespace sakanova
