#pragma once
// The worker-upgrade table: what each level of each staff and player upgrade is worth.
#include <vector>

#include "game/core/WorkerUpgradeType.h"
#include "game/data/CSVtoScript.h"

namespace sakanova {

class LoadWorkerUpgrade : public CSVtoScript {
  public:
    struct Row {
        ::sakanova::WorkerUpgradeType WorkerUpgradeType = ::sakanova::WorkerUpgradeType::None;
        int32_t Lv = 0;
        float Ability = 0;
    };
    explicit LoadWorkerUpgrade(std::string tableName = "WorkerUpgrade") : CSVtoScript(std::move(tableName)) {}
    bool SetData(const CSVRow& row) override;
    std::vector<Row> datas;

  protected:
    void ClearRows() override { datas.clear(); }
};

}  // namespace sakanova
