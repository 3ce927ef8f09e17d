#pragma once
// Sits on a figure's animated model and passes the events its clips raise ("FishGet",
// "CookSound", ...) to whoever listens: the station the figure works at.
#include <string>

#include "engine/anim/IAnimationEventListener.h"
#include "engine/scene/Component.h"
#include "game/characters/ReceiverList.h"

namespace sakanova {

class AnimatorReceiver : public engine::Component, public engine::IAnimationEventListener {
    SAKANOVA_COMPONENT(AnimatorReceiver)
  public:
    ReceiverList<const std::string&> Receiver;

    // Called by the clip at its event frame.
    void Receive(const std::string& eventName) { Receiver.Invoke(eventName); }
    void Clear() { Receiver.Clear(); }
    // The animator on the same object calls this for every event its clips cross.
    void OnAnimationEvent(const std::string& eventName) override { Receive(eventName); }
};

}  // namespace sakanova
