#pragma once
// The language table: per text id, the Korean and the English text with their line spacing.
#include <string>
#include <vector>

#include "game/data/CSVtoScript.h"

namespace sakanova {

class LoadLanguage : public CSVtoScript {
  public:
    struct Row {
        int32_t ID = 0;
        std::string KOR;
        float KOR_LineSpace = 0;
        std::string ENG;
        float ENG_LineSpace = 0;
    };
    explicit LoadLanguage(std::string tableName = "Language") : CSVtoScript(std::move(tableName)) {}
    bool SetData(const CSVRow& row) override;
    std::vector<Row> datas;

  protected:
    void ClearRows() override { datas.clear(); }
};

}  // namespace sakanova
