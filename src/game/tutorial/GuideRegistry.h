#pragma once
// Which tutorial entry each kind of stage script entry makes. Every entry files its own maker
// from its .cpp:
//
//   SAKANOVA_REGISTER_GUIDE(GuideType::T_Wait, [](const GuideContext& g) -> Tutorial* { ... })
//
// The registrar is a static object; the executables link the game library whole, so no maker
// is dropped by the linker. The stage asks here when it builds its script.
#include "game/core/GuideType.h"

namespace sakanova {

class Tutorial;
struct GuideContext;

class GuideRegistry {
  public:
    // Puts the entry on the context's script holder and points it at its target.
    using Maker = Tutorial* (*)(const GuideContext& context);

    // False, and the first maker stays, when `type` has one already.
    static bool Register(GuideType type, Maker maker);
    // nullptr for a kind no entry makes.
    static Maker Find(GuideType type);
};

}  // namespace sakanova

#define SAKANOVA_GUIDE_CONCAT_(a, b) a##b
#define SAKANOVA_GUIDE_CONCAT(a, b) SAKANOVA_GUIDE_CONCAT_(a, b)
// Use at namespace scope inside namespace sakanova; the maker may hold commas.
#define SAKANOVA_REGISTER_GUIDE(type, ...)                                             \
    namespace {                                                                        \
    [[maybe_unused]] const bool SAKANOVA_GUIDE_CONCAT(sakanovaGuideMaker_, __LINE__) = \
        ::sakanova::GuideRegistry::Register(type, __VA_ARGS__);                        \
    }
