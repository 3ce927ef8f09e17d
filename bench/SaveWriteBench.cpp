// The cost of saving: one accessor change (JSON + cipher + Base64 + SQLite commit) against a
// bare SQLite upsert of the same bytes, both on a file in a temporary folder.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/SaveCipherKey.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/save/SaveCodec.h"
#include "game/save/UserDataManager.h"

namespace {

using namespace sakanova;

class TempStore {
  public:
    explicit TempStore(const char* name) {
        dir = std::filesystem::temp_directory_path() /
              ("sakanova-bench-" + std::string(name) + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string error;
        store = engine::SqlitePrefsStore::Open((dir / "prefs.sqlite3").string(), &error);
    }
    ~TempStore() {
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<engine::SqlitePrefsStore> store;
};

// A stage record of a restaurant well under way, so the JSON is of a realistic size.
void FillStage(UserDataManager& s) {
    for (int i = 1; i <= 12; ++i) s.AddSushibarCustomer(i, 100 + i);
    for (int i = 0; i < 20; ++i) s.AddFood(50 + i % 6);
    for (int i = 1; i <= 30; ++i) s.SetOpenInteraction(i);
    for (int i = 1; i <= 6; ++i) s.AddFishingObject(i);
}

void BM_SaveAccessorWrite(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    TempStore t("accessor");
    engine::Engine engine({}, std::move(t.store), std::make_unique<engine::FixedClock>());
    auto* save = UserDataManager::instance();
    save->Load([] {});
    FillStage(*save);
    int lv = 0;
    for (auto _ : state) save->SetStageLv(++lv);
    state.SetLabel("stage record, " + std::to_string(engine.prefs().GetString("StageData0").size()) +
                   " bytes stored");
}
BENCHMARK(BM_SaveAccessorWrite)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_SavePlayerAccessorWrite(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    TempStore t("player");
    engine::Engine engine({}, std::move(t.store), std::make_unique<engine::FixedClock>());
    auto* save = UserDataManager::instance();
    save->Load([] {});
    int money = 0;
    for (auto _ : state) save->SetMoney(++money);
    state.SetLabel("player record");
}
BENCHMARK(BM_SavePlayerAccessorWrite)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The same stored bytes written straight into the store: what the commit alone costs.
void BM_BareSqliteUpsert(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    std::string value;
    {
        TempStore t("encode");
        engine::Engine engine({}, std::move(t.store), std::make_unique<engine::FixedClock>());
        auto* save = UserDataManager::instance();
        save->Load([] {});
        FillStage(*save);
        save->SetStageLv(2);
        value = engine.prefs().GetString("StageData0");
    }
    TempStore t("bare");
    bool flip = false;
    for (auto _ : state) {
        // Alternate one byte so every upsert really changes the row.
        value[0] = (flip = !flip) ? 'A' : 'B';
        t.store->SetString("StageData0", value);
    }
    state.SetLabel(std::to_string(value.size()) + " bytes");
}
BENCHMARK(BM_BareSqliteUpsert)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// For comparison only: the same upsert with synchronous=NORMAL, where a WAL commit does not
// wait for the disk (still safe against a killed process, not against a power cut). The
// store itself runs with synchronous=FULL.
void BM_BareSqliteUpsertWithoutSync(benchmark::State& state) {
    TempStore t("nosync");
    t.store.reset();
    sqlite3* db = nullptr;
    sqlite3_open((t.dir / "raw.sqlite3").string().c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(
        db, "INSERT INTO prefs(key,value) VALUES(?1,?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value;",
        -1, &put, nullptr);
    std::string value(1324, 'A');
    bool flip = false;
    for (auto _ : state) {
        value[0] = (flip = !flip) ? 'A' : 'B';
        sqlite3_reset(put);
        sqlite3_bind_text(put, 1, "StageData0", -1, SQLITE_STATIC);
        sqlite3_bind_text(put, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        sqlite3_step(put);
    }
    sqlite3_finalize(put);
    sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteUpsertWithoutSync)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// JSON + cipher + Base64 without the store: the part the save itself adds.
void BM_SaveEncodeOnly(benchmark::State& state) {
    StageData record;
    record.SushibarCustomerList.assign(12, 100);
    record.RailFoodList.assign(20, 52);
    for (int i = 1; i <= 30; ++i) record.OpenInteractionList.push_back(i);
    record.FishingStackCountList.assign(6, 1);
    const std::string key = engine::SaveCipherKey::Get();
    for (auto _ : state) {
        ++record.StageLv;
        benchmark::DoNotOptimize(SaveCodec::Encode(record.ToJson(), key));
    }
}
BENCHMARK(BM_SaveEncodeOnly)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
