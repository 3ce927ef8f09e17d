#pragma once
// What a screen or popup is opened with: nothing, a number (the money of an earnings claim) or
// a callback taking a stage number (the travel spot's choice).
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace sakanova {

using UIParam = std::variant<std::monostate, int64_t, std::function<void(int)>>;
using UIParams = std::vector<UIParam>;

}  // namespace sakanova
