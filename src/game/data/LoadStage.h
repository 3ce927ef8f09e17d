#pragma once
// The stage table: which stages exist, whether the stage selection offers them and the
// number their lock text shows.
#include <vector>

#include "game/data/CSVtoScript.h"

namespace sakanova {

class LoadStage : public CSVtoScript {
  public:
    struct Row {
        int32_t StageNo = 0;
        bool Open = false;
        int32_t OpenCondition = 0;
    };
    explicit LoadStage(std::string tableName = "Stage") : CSVtoScript(std::move(tableName)) {}
    bool SetData(const CSVRow& row) override;
    std::vector<Row> datas;

  protected:
    void ClearRows() override { datas.clear(); }
};

}  // namespace sakanova
