#pragma once
// The fixed list of collision and drawing layers. Templates name layers by these words;
// trigger zones decide what they see by layer ("RailObject" versus "RailObject_Blank").
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova::engine {

enum class Layer : int32_t {
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    Water = 4,
    UI = 5,
    Player = 6,
    Customer = 7,
    Worker = 8,
    Floor = 9,
    Wall = 10,
    Obstacle = 11,
    RailObject = 12,
    RailObject_Blank = 13,
    Zone = 14,
    Item = 15,
};

inline constexpr int kLayerCount = 32;

template <>
struct EnumNames<Layer> {
    static constexpr std::array<std::pair<const char*, Layer>, 15> Entries() {
        return {{{"Default", Layer::Default},
                 {"TransparentFX", Layer::TransparentFX},
                 {"Ignore Raycast", Layer::IgnoreRaycast},
                 {"Water", Layer::Water},
                 {"UI", Layer::UI},
                 {"Player", Layer::Player},
                 {"Customer", Layer::Customer},
                 {"Worker", Layer::Worker},
                 {"Floor", Layer::Floor},
                 {"Wall", Layer::Wall},
                 {"Obstacle", Layer::Obstacle},
                 {"RailObject", Layer::RailObject},
                 {"RailObject_Blank", Layer::RailObject_Blank},
                 {"Zone", Layer::Zone},
                 {"Item", Layer::Item}}};
    }
};

// The layer number of a name, or -1 when the list has no such layer.
inline int NameToLayer(std::string_view name) {
    auto l = EnumFromName<Layer>(name);
    return l ? static_cast<int>(*l) : -1;
}
// The name of a layer number, or "" for a number without a name.
inline const char* LayerToName(int layer) {
    const char* n = EnumToName(static_cast<Layer>(layer));
    return n ? n : "";
}

}  // namespace sakanova::engine
