#pragma once
// A manager whose start-up work is not built yet completes its Load at once and says so,
// so the start-up chain runs end to end while the game grows.
#include <string>

#include "engine/log/Log.h"
#include "game/core/SingletonComponent.h"

namespace sakanova {

template <class T>
class PendingLoader : public SingletonComponent<T> {
  public:
    void Load(std::function<void()> complete) override {
        engine::Log::Write(std::string(T::StaticTypeName()) + " Load : nothing to load yet");
        complete();
    }
};

}  // namespace sakanova
