// Reading every balance table and the language table from the content folder and building
// the lookups, as each start does (goal: under 10 ms). Run from the build folder, where
// content/ is linked, or with SAKANOVA_CONTENT set.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/resources/Paths.h"
#include "engine/time/WallClock.h"
#include "game/data/CsvReader.h"
#include "game/data/DataManager.h"

namespace {

std::string ContentDir() {
    const char* env = std::getenv("SAKANOVA_CONTENT");
    return env && *env ? env : "content";
}

void BM_LoadEveryTable(benchmark::State& state) {
    sakanova::engine::Log::SetEchoToStderr(false);
    sakanova::engine::EngineConfig config;
    config.contentDir = ContentDir();
    sakanova::engine::Engine engine(config, std::make_unique<sakanova::engine::MemoryPrefsStore>(),
                                    std::make_unique<sakanova::engine::FixedClock>());
    sakanova::DataManager* data = sakanova::DataManager::instance();
    for (auto _ : state) {
        bool done = false;
        data->LoadLanguageData();
        data->Load([&] { done = true; });
        if (!done) {
            state.SkipWithError(("the tables do not load: " + data->LoadError()).c_str());
            break;
        }
        benchmark::DoNotOptimize(data->GetFishData(sakanova::PickupObjectType::Fish01));
    }
}
BENCHMARK(BM_LoadEveryTable)->Unit(benchmark::kMillisecond);

// The reader alone on the largest table, already in memory: decoding and splitting.
void BM_ParseStageScript(benchmark::State& state) {
    std::string bytes;
    if (!sakanova::engine::Paths::ReadFile(ContentDir() + "/Table/StageProgress01.csv", &bytes)) {
        state.SkipWithError("no Table/StageProgress01.csv in the content folder");
        return;
    }
    for (auto _ : state) {
        auto rows = sakanova::CSVReader::ParseData(sakanova::CSVReader::DecodeText(bytes));
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseStageScript)->Unit(benchmark::kMicrosecond);

// Legacy Korean text goes through the code-page converter.
void BM_DecodeLegacyKoreanTable(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "1,\xC3\xCA\xB9\xE4,Sushi\r\n";  // "초밥" in CP949
    for (auto _ : state) benchmark::DoNotOptimize(sakanova::CSVReader::DecodeCp949(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DecodeLegacyKoreanTable)->Unit(benchmark::kMicrosecond);

}  // namespace
