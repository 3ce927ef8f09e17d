/*
 * Reads the script files of the listed stages into one flat list of steps. LoadTable walks the
 * stage numbers and leaves its position in index, from which SetData tells whose row it is
 * converting. Each row becomes one step holding just its filled tutorial and pay-to-open columns.
 */
#include "game/data/LoadStageProgress.h"

#include <cstdio>

namespace sakanova {

namespace {
// Column numbers have two digits and start at 1: "Progress" with 1 gives "Progress01".
std::string Column(const char* name, int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02d", name, i);
    return buf;
}
}  // namespace

bool LoadStageProgress::LoadTable() {
    ClearRows();
    ClearErrors();
    // Every stage's script is read, so one pass names the faults of all of them.
    bool ok = true;
    // The loop counter is a member because SetData looks up the stage number through it; after the
    // loop it is past the end, where at() would throw.
    for (index = 0; index < static_cast<int>(stageNoList.size()); ++index) {
        char no[16];
        std::snprintf(no, sizeof no, "%02d", stageNoList[static_cast<size_t>(index)]);
        if (!ReadTable("Table/" + m_tableName + no)) ok = false;
    }
    return ok;
}

bool LoadStageProgress::SetData(const CSVRow& row) {
    CSVProgressData d;
    d.StageNo = stageNoList.at(static_cast<size_t>(index));
    if (!ReadInt(row, "Step", &d.Step)) return false;
    for (int i = 1; i <= kTutorialColumns; ++i) {
        std::string progress = Column("Progress", i), variable = Column("Variable", i);
        std::string name;
        if (!ReadText(row, progress.c_str(), &name)) return false;
        // An unused column is skipped, not taken as the end, so later columns still count; its
        // Variable cell is never read.
        if (name == "None") continue;
        CSVProgressData::CSVProgressTutorialData t;
        if (!ReadEnum(row, progress.c_str(), "GuideType", &t.GuideType) ||
            !ReadText(row, variable.c_str(), &t.Target))
            return false;
        d.CSVProgressTutorialDatas.push_back(std::move(t));
    }
    for (int i = 1; i <= kPayToOpenColumns; ++i) {
        std::string spot = Column("PayToOpen", i), pay = Column("Pay", i);
        CSVProgressData::CSVProgressPayToOpenData p;
        if (!ReadText(row, spot.c_str(), &p.Target)) return false;
        if (p.Target == "None") continue;
        if (!ReadInt(row, pay.c_str(), &p.Pay)) return false;
        d.CSVProgressPayToOpenDatas.push_back(std::move(p));
    }
    datas.push_back(std::move(d));
    return true;
}

}  // namespace sakanova
