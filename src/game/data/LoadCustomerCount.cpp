/*
 * Turns one table row into a Row, stored only after all three numbers were read, so a failing row
 * adds nothing.
 */
#include "game/data/LoadCustomerCount.h"

namespace sakanova {

bool LoadCustomerCount::SetData(const CSVRow& row) {
    Row r;
    if (!ReadInt(row, "ChairCount", &r.ChairCount) || !ReadInt(row, "MinCustomer", &r.MinCustomer) ||
        !ReadInt(row, "MaxCustomer", &r.MaxCustomer))
        return false;
    datas.push_back(r);
    return true;
}

}  // namespace sakanova
