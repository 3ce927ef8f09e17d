#pragma once
// A dish as the sushi table prices it.
#include <cstdint>
#include <string>

namespace sakanova {

class SushiData {
  public:
    std::string Sprite;  // picture name under Texture/Sushi/
    int32_t Price = 0;
    float CoolTime = 0;
    int32_t Batch = 0;  // pieces on the plate: 1 or 2, anything else shows none
};

}  // namespace sakanova
