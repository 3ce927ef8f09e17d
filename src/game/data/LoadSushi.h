#pragma once
// The sushi table: every dish's picture, price, time and pieces on the plate.
#include <string>
#include <vector>

#include "game/core/PickupObjectType.h"
#include "game/data/CSVtoScript.h"

namespace sakanova {

class LoadSushi : public CSVtoScript {
  public:
    struct Row {
        PickupObjectType SushiType = PickupObjectType::None;
        std::string Sprite;
        int32_t Price = 0;
        float CoolTime = 0;
        int32_t Batch = 0;
    };
    explicit LoadSushi(std::string tableName = "Sushi") : CSVtoScript(std::move(tableName)) {}
    bool SetData(const CSVRow& row) override;
    std::vector<Row> datas;

  protected:
    void ClearRows() override { datas.clear(); }
};

}  // namespace sakanova
