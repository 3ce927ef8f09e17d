#pragma once
// The customer-count table: row k (from 0) serves a restaurant with k + 1 chairs.
#include <vector>

#include "game/data/CSVtoScript.h"

namespace sakanova {

class LoadCustomerCount : public CSVtoScript {
  public:
    struct Row {
        int32_t ChairCount = 0;  // for the designer's eye; the row's position decides
        int32_t MinCustomer = 0;
        int32_t MaxCustomer = 0;
    };
    explicit LoadCustomerCount(std::string tableName = "CustomerCount") : CSVtoScript(std::move(tableName)) {}
    bool SetData(const CSVRow& row) override;
    std::vector<Row> datas;

  protected:
    void ClearRows() override { datas.clear(); }
};

}  // namespace sakanova
