#pragma once
// The stage script tables, one file per stage: the table name followed by the stage number
// in two digits (StageProgress01, StageProgress02, ...).
#include <vector>

#include "game/data/CSVProgressData.h"
#include "game/data/CSVtoScript.h"

namespace sakanova {

class LoadStageProgress : public CSVtoScript {
  public:
    static constexpr int kTutorialColumns = 9;
    static constexpr int kPayToOpenColumns = 5;

    explicit LoadStageProgress(std::string tableName = "StageProgress",
                               std::vector<int32_t> stages = {1, 2, 3})
        : CSVtoScript(std::move(tableName)), stageNoList(std::move(stages)) {}

    // Reads the files one after another, in `stageNoList` order.
    bool LoadTable() override;
    bool SetData(const CSVRow& row) override;

    std::vector<CSVProgressData> datas;
    std::vector<int32_t> stageNoList;  // the stage numbers that have a script table
    int index = 0;                     // position in `stageNoList` while loading

  protected:
    void ClearRows() override { datas.clear(); }
};

}  // namespace sakanova
