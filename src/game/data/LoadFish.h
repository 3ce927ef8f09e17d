#pragma once
// The fish table: for every raw item a chef can get, the dish it becomes and its time.
#include <vector>

#include "game/core/PickupObjectType.h"
#include "game/data/CSVtoScript.h"

namespace sakanova {

class LoadFish : public CSVtoScript {
  public:
    struct Row {
        PickupObjectType FishType = PickupObjectType::None;
        PickupObjectType SushiType = PickupObjectType::None;
        float CoolTime = 0;
    };
    explicit LoadFish(std::string tableName = "Fish") : CSVtoScript(std::move(tableName)) {}
    bool SetData(const CSVRow& row) override;
    std::vector<Row> datas;

  protected:
    void ClearRows() override { datas.clear(); }
};

}  // namespace sakanova
