/*
 * Converts one dish row, its type given by name and its picture as text, and stores it only when
 * all five cells could be read.
 */
#include "game/data/LoadSushi.h"

namespace sakanova {

bool LoadSushi::SetData(const CSVRow& row) {
    Row r;
    if (!ReadEnum(row, "SushiType", "PickupObjectType", &r.SushiType) ||
        !ReadText(row, "Sprite", &r.Sprite) || !ReadInt(row, "Price", &r.Price) ||
        !ReadFloat(row, "CoolTime", &r.CoolTime) || !ReadInt(row, "Batch", &r.Batch))
        return false;
    datas.push_back(std::move(r));
    return true;
}

}  // namespace sakanova
