#include "app/cli/BenchWalker.h"

#include "engine/math/Range.h"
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
    // Straight on to the next place: the table is of figures walking, so none stands about.
    if (agent->HasArrived()) Go();
}

}  // namespace sakanova::cli
