#pragma once
// The event relay of a farm plot's animated crop: it passes the plot's number with the event,
// so one farm hears all its plots through a single handler.
#include <cstdint>
#include <string>

#include "engine/anim/IAnimationEventListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"
#include "game/characters/ReceiverList.h"

namespace sakanova {

class AnimatorReceiver_Farm : public engine::Component, public engine::IAnimationEventListener {
    SAKANOVA_COMPONENT(AnimatorReceiver_Farm)
  public:
    ReceiverList<int32_t, const std::string&> Receiver;

    static void Reflect(engine::FieldTable<AnimatorReceiver_Farm>& t);

    void Initialize(int32_t no) { m_no = no; }
    int32_t No() const { return m_no; }
    void Receive(const std::string& eventName) { Receiver.Invoke(m_no, eventName); }
    void Clear() { Receiver.Clear(); }
    // The animator on the same object calls this for every event its clips cross.
    void OnAnimationEvent(const std::string& eventName) override { Receive(eventName); }

  private:
    int32_t m_no = 0;
};

}  // namespace sakanova
