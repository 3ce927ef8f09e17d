#include "game/save/UserDataManager.h"

#include "engine/log/Log.h"

namespace sakanova {

void UserDataManager::Load(std::function<void()> complete) {
    engine::Log::Write("UserDataManager Load : save store not built yet, nothing stored");
    complete();
}

engine::LocalDateTime UserDataManager::LastConnectTime() const {
    return engine::Engine::Current()->clock().Now();
}

}  // namespace sakanova
