#pragma once
// Components on an animator's object that implement this hear the events its clips raise
// ("FishGet", "CookSound", "Washing", ...), as the clips cross them.
#include <string>

namespace sakanova::engine {

class IAnimationEventListener {
  public:
    virtual ~IAnimationEventListener() = default;
    virtual void OnAnimationEvent(const std::string& eventName) = 0;
};

}  // namespace sakanova::engine
