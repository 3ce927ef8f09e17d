#include "app/cli/BenchWalker.h"

#include "engine/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/time/Random.h"
#include "game/characters/HumanController.h"

namespace sakanova::cli {

engine::Vec3 BenchWalker::RandomPlace() const {
    int i = random->Range(0, static_cast<int>(places->size()));
    return (*places)[static_cast<size_t>(i)];
}

void BenchWalker::Go() {
    agent->SetDestination(RandomPlace());
    agent->SetCanMove(true);
    figure->SetState(CharacterState::Move);
}

void BenchWalker::Update() {
    if (figure->CharacterState() == CharacterState::Move) {
        if (!agent->HasArrived()) return;
        figure->SetState(CharacterState::Idle);
        agent->SetCanMove(false);
        m_wait = 1.0f;
        return;
    }
    m_wait -= engine::Engine::Current()->time().deltaTime;
    if (m_wait <= 0) Go();
}

}  // namespace sakanova::cli
