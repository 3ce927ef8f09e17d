/*
 * Converts one table row, naming both items through PickupObjectType; the row is stored only when
 * every cell could be read.
 */
#include "game/data/LoadFish.h"

namespace sakanova {

bool LoadFish::SetData(const CSVRow& row) {
    Row r;
    if (!ReadEnum(row, "FishType", "PickupObjectType", &r.FishType) ||
        !ReadEnum(row, "SushiType", "PickupObjectType", &r.SushiType) ||
        !ReadFloat(row, "CoolTime", &r.CoolTime))
        return false;
    datas.push_back(r);
    return true;
}

}  // namespace sakanova
