/*
 * Converts one row of the stage table and stores it only when all three cells could be read.
 */
#include "game/data/LoadStage.h"

namespace sakanova {

bool LoadStage::SetData(const CSVRow& row) {
    Row r;
    if (!ReadInt(row, "StageNo", &r.StageNo) || !ReadBool(row, "Open", &r.Open) ||
        !ReadInt(row, "OpenCondition", &r.OpenCondition))
        return false;
    datas.push_back(r);
    return true;
}

}  // namespace sakanova
