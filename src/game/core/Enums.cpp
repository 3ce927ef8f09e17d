#include "game/core/Enums.h"

namespace sakanova {

const char* ModeName(Mode m) {
    switch (m) {
        case Mode::Default:
            return "Default";
        case Mode::A:
            return "A";
        case Mode::B:
            return "B";
        case Mode::C:
            return "C";
        case Mode::D:
            return "D";
    }
    return "Default";
}

}  // namespace sakanova
