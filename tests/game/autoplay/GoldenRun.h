#pragma once
// A golden run as a folder under tests/golden/: its name gives the restaurant (the first when
// left out), the seed and the game minutes ("autoplay-seed1-20min", "autoplay-stage2-seed1-5min"), its files
// hold what the run must end with — one pretty-printed JSON file per save record ("GameData.json",
// "StageData0.json", …) and "counters.json". Every folder found is one run, so adding a run is adding a
// folder.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace sakanova::test {

struct GoldenRun {
    static constexpr const char* kCounters = "counters.json";
    static constexpr int kMaxMinutes = 600;

    std::string name;  // the folder's name
    std::string path;  // the folder
    uint64_t seed = 0;
    int minutes = 0;
    int stage = 1;
    std::string error;  // why the folder cannot be played, naming it; empty when it can

    // Reads "autoplay-[stage<n>-]seed<seed>-<minutes>min"; on failure says what is wrong with it.
    static bool ParseName(const std::string& name, uint64_t* seed, int* minutes, std::string* why,
                          int* stage = nullptr) {
        const std::string form = "autoplay-[stage<n>-]seed<seed>-<minutes>min";
        auto digits = [](const std::string& s) {
            return !s.empty() && s.size() <= 9 &&
                   std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        std::string rest = name;
        const std::string head = "autoplay-", stageHead = "stage", seedHead = "seed", tail = "min";
        if (rest.compare(0, head.size(), head)) {
            *why = "the name must be " + form;
            return false;
        }
        rest = rest.substr(head.size());
        int stageNo = 1;
        if (!rest.compare(0, stageHead.size(), stageHead)) {
            size_t dash = rest.find('-');
            std::string n =
                dash == std::string::npos ? "" : rest.substr(stageHead.size(), dash - stageHead.size());
            if (!digits(n) || n.size() > 1 || n == "0") {
                *why = "the restaurant must be a number from 1 to 9 (" + form + ")";
                return false;
            }
            stageNo = std::stoi(n);
            rest = rest.substr(dash + 1);
        }
        size_t dash = rest.find('-', seedHead.size());
        if (rest.compare(0, seedHead.size(), seedHead) || dash == std::string::npos ||
            rest.size() <= tail.size() || rest.compare(rest.size() - tail.size(), tail.size(), tail)) {
            *why = "the name must be " + form;
            return false;
        }
        std::string s = rest.substr(seedHead.size(), dash - seedHead.size());
        std::string m = rest.substr(dash + 1, rest.size() - tail.size() - dash - 1);
        if (!digits(s) || !digits(m)) {
            *why = "the seed and the minutes must be whole numbers of at most 9 digits (" + form + ")";
            return false;
        }
        *seed = std::stoull(s);
        *minutes = std::stoi(m);
        if (*minutes < 1 || *minutes > kMaxMinutes) {
            *why = "the minutes must be from 1 to " + std::to_string(kMaxMinutes);
            return false;
        }
        if (stage) *stage = stageNo;
        return true;
    }

    // Every entry of `dir` but its README, by name. A folder that cannot be played is still
    // listed, with its error, so its test fails naming it.
    static std::vector<GoldenRun> Find(const std::string& dir) {
        std::vector<GoldenRun> runs;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            GoldenRun run;
            run.name = entry.path().filename().string();
            run.path = entry.path().string();
            if (run.name == "README.md") continue;
            std::string why;
            if (!entry.is_directory(ec))
                run.error = run.path + ": not a folder (a golden run is a folder of JSON files)";
            else if (!ParseName(run.name, &run.seed, &run.minutes, &why, &run.stage))
                run.error = run.path + ": " + why;
            else if (!std::filesystem::is_regular_file(run.path + "/" + kCounters, ec))
                run.error = run.path + "/" + kCounters + ": missing (scripts/update-golden.sh writes it)";
            runs.push_back(std::move(run));
        }
        if (ec) {
            GoldenRun broken;
            broken.name = "unreadable";
            broken.error = dir + ": cannot be read: " + ec.message();
            return {broken};
        }
        std::sort(runs.begin(), runs.end(),
                  [](const GoldenRun& l, const GoldenRun& r) { return l.name < r.name; });
        if (runs.empty()) {
            GoldenRun none;
            none.name = "none";
            none.error = dir + ": holds no golden run (scripts/update-golden.sh writes one)";
            runs.push_back(none);
        }
        return runs;
    }

    // The record files of the folder: every "*.json" but the counters, by record name.
    std::vector<std::string> RecordNames() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
            std::filesystem::path p = entry.path();
            if (p.extension() == ".json" && p.filename() != kCounters) names.push_back(p.stem().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    friend void PrintTo(const GoldenRun& run, std::ostream* os) { *os << run.name; }

    // A file of the folder, or nothing when it is not there.
    bool Read(const std::string& file, std::string* text) const {
        std::ifstream in(path + "/" + file, std::ios::binary);
        if (!in) return false;
        std::stringstream s;
        s << in.rdbuf();
        *text = s.str();
        return true;
    }
};

}  // namespace sakanova::test
