/*
 * Reads both languages of a text from one row; a bad cell in either keeps the whole row out of the
 * list.
 */
#include "game/data/LoadLanguage.h"

namespace sakanova {

bool LoadLanguage::SetData(const CSVRow& row) {
    Row r;
    if (!ReadInt(row, "ID", &r.ID) || !ReadText(row, "KOR", &r.KOR) ||
        !ReadFloat(row, "KOR_LineSpace", &r.KOR_LineSpace) || !ReadText(row, "ENG", &r.ENG) ||
        !ReadFloat(row, "ENG_LineSpace", &r.ENG_LineSpace))
        return false;
    datas.push_back(std::move(r));
    return true;
}

}  // namespace sakanova
