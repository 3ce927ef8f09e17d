#pragma once
// One entry of the figure look table: which look a body shows (its hat, apron or vest) and the
// colours of its material slots, each a main colour and a highlight.
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"

namespace sakanova {

class CharacterMeshData {
  public:
    struct Material {
        engine::Vec4 _BaseColor{1, 1, 1, 1};
        engine::Vec4 _HColor{1, 1, 1, 1};
    };
    std::string Mesh;
    std::vector<Material> CharacterMaterials;
};

}  // namespace sakanova
