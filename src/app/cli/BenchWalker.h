#pragma once
// A figure the benchmark adds to the restaurant: it walks from one place of the floor to
// another (chairs, seats, route points) and straight on to the next, as customers and staff
// do between their stations. It loads the crowd, the animator and the trigger bodies the way
// the restaurant's own figures do, without taking a chair from them.
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace sakanova::engine {
class NavAgent;
class Random;
}  // namespace sakanova::engine

namespace sakanova {

class HumanController;

namespace cli {

class BenchWalker : public engine::Component {
  public:
    HumanController* figure = nullptr;
    engine::NavAgent* agent = nullptr;
    engine::Random* random = nullptr;
    const std::vector<engine::Vec3>* places = nullptr;

    engine::Vec3 RandomPlace() const;
    void Go();
    void Update() override;
};

}  // namespace cli
}  // namespace sakanova
