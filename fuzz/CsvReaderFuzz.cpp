// Fuzz target for the balance-table reader. Any bytes are read as a table file the way the
// game reads one (the byte-order mark decides the encoding), then again forced through each
// encoding. The decoded text must always be valid UTF-8, every cell must read back as the
// same value, and the table loaders must turn any row into a record or a clean refusal.
// Built and run by fuzz/run.sh.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/data/CSVValue.h"
#include "game/data/CsvReader.h"
#include "game/data/LoadCustomerCount.h"
#include "game/data/LoadFish.h"
#include "game/data/LoadLanguage.h"
#include "game/data/LoadStage.h"
#include "game/data/LoadStageProgress.h"
#include "game/data/LoadSushi.h"
#include "game/data/LoadWorkerUpgrade.h"

using sakanova::CSVReader;
using sakanova::CSVValue;

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "CsvReaderFuzz: %s\n", what);
    std::abort();
}

void CheckRows(const CSVReader::Rows& rows) {
    static sakanova::LoadStage stage;
    static sakanova::LoadFish fish;
    static sakanova::LoadSushi sushi;
    static sakanova::LoadCustomerCount count;
    static sakanova::LoadWorkerUpgrade upgrade;
    static sakanova::LoadStageProgress progress;
    static sakanova::LoadLanguage language;
    sakanova::CSVtoScript* loaders[] = {&stage, &fish, &sushi, &count, &upgrade, &progress, &language};
    for (const auto& row : rows) {
        for (const auto& [header, value] : row) {
            // What a loader reads back from a cell is the same value again.
            CSVValue again = CSVValue::FromCell(value.ToString());
            switch (value.kind()) {
                case CSVValue::Kind::Int:
                    Require(again.kind() == CSVValue::Kind::Int && again.AsInt() == value.AsInt(),
                            "int read-back");
                    break;
                case CSVValue::Kind::Float: {
                    double back = again.kind() == CSVValue::Kind::Int     ? again.AsInt()
                                  : again.kind() == CSVValue::Kind::Float ? again.AsFloat()
                                                                          : -1.0;
                    Require(
                        again.kind() != CSVValue::Kind::Text && back == static_cast<double>(value.AsFloat()),
                        "float read-back");
                    break;
                }
                case CSVValue::Kind::Text:
                    Require(again == value, "text read-back");
                    break;
            }
        }
        for (auto* loader : loaders) {
            bool ok = loader->SetData(row);
            Require(ok || !loader->error().empty(), "a refused row says why");
        }
    }
    stage.datas.clear();
    fish.datas.clear();
    sushi.datas.clear();
    count.datas.clear();
    upgrade.datas.clear();
    progress.datas.clear();
    language.datas.clear();
}

// `full`: also read every cell back and feed every row to the loaders.
void ReadAs(const std::string& text, bool full) {
    Require(CSVReader::DecodeUtf8(text) == text, "decoded text is not valid UTF-8");
    CSVReader::Rows rows = CSVReader::ParseData(text);
    if (full) CheckRows(rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAs(CSVReader::DecodeText(bytes), true);
    ReadAs(CSVReader::DecodeText("\xEF\xBB\xBF" + std::string(bytes)), false);  // as UTF-8
    ReadAs(CSVReader::DecodeCp949(bytes), false);                               // as legacy Korean text
    return 0;
}
