/*
 * Converts one row into an upgrade kind, level and worth, stored only when all three cells could
 * be read.
 */
#include "game/data/LoadWorkerUpgrade.h"

namespace sakanova {

bool LoadWorkerUpgrade::SetData(const CSVRow& row) {
    Row r;
    if (!ReadEnum(row, "UpgradeType", "WorkerUpgradeType", &r.WorkerUpgradeType) ||
        !ReadInt(row, "Lv", &r.Lv) || !ReadFloat(row, "Ability", &r.Ability))
        return false;
    datas.push_back(r);
    return true;
}

}  // namespace sakanova
