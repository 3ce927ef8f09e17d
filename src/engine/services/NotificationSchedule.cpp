/*
 * Stores reminders as a JSON file in the data folder and loads them back. Read accepts a schedule
 * only if its shape and each reminder's required fields check out, while Write replaces the whole
 * file through a side file. The file-backed service calls Write from its change hook with the
 * complete pending list, so each change rewrites everything, delivered reminders included.
 */
#include "engine/services/NotificationSchedule.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Paths.h"
#include "engine/time/WallClock.h"

namespace sakanova::engine {

namespace {
std::string Path(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / NotificationSchedule::kFileName).string();
}
// Formats the time as local wall clock, so the text carries no zone suffix, and milliseconds are
// dropped.
std::string IsoTime(int64_t ms) {
    LocalDateTime t = WallClock::FromMs(ms);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}
// The limit counts bytes, not characters. `out` is already filled when an overlong text returns
// false, so the caller must discard it then.
bool Text(const nlohmann::json& j, const char* key, size_t max, std::string* out) {
    if (!j.contains(key) || !j[key].is_string()) return false;
    *out = j[key].get<std::string>();
    return out->size() <= max;
}
}  // namespace

bool NotificationSchedule::Read(const std::string& dataDir, std::vector<Notification>* list,
                                std::string* error) {
    list->clear();
    std::string path = Path(dataDir);
    std::error_code ec;
    // The error_code overload answers false instead of throwing when the path cannot be examined.
    if (!std::filesystem::exists(path, ec)) return true;
    std::string text;
    if (!Paths::ReadFile(path, &text)) {
        *error = "cannot read " + path;
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // tests first.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("notifications") ||
        !json["notifications"].is_array()) {
        *error = path + " is not a schedule (no \"notifications\" list)";
        return false;
    }
    const auto& items = json["notifications"];
    if (items.size() > kMaxRead) {
        *error = path + " holds " + std::to_string(items.size()) + " reminders, more than a game schedules";
        return false;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& j = items[i];
        Notification n;
        // Order matters: the object test comes before any key lookup, and each `contains` comes
        // before its `[]`, because indexing a const json object with a missing key is undefined.
        bool ok = j.is_object() && Text(j, "channel", 64, &n.channel) && Text(j, "title", 512, &n.title) &&
                  Text(j, "text", 2048, &n.text) && Text(j, "intent", 64, &n.intentData) &&
                  j.contains("fireMs") && j["fireMs"].is_number_integer() && j.contains("delivered") &&
                  j["delivered"].is_boolean();
        if (!ok) {
            *error = path + ": reminder " + std::to_string(i + 1) + " is damaged";
            // Entries before the damaged one stay in `list`: if the third is bad, two remain. Use
            // the list only when the result is true.
            return false;
        }
        n.fireMs = j["fireMs"].get<int64_t>();
        n.delivered = j["delivered"].get<bool>();
        // Colour is optional. Without a four-element array the default stays, and a channel that
        // is not a number keeps its own default.
        if (j.contains("color") && j["color"].is_array() && j["color"].size() == 4)
            for (size_t c = 0; c < 4; ++c)
                if (j["color"][c].is_number()) n.color[c] = j["color"][c].get<float>();
        list->push_back(std::move(n));
    }
    return true;
}

bool NotificationSchedule::Write(const std::string& dataDir, const std::vector<Notification>& list,
                                 std::string* error) {
    // The ordered variant keeps keys in insertion order, so the file reads in the order written
    // here.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const Notification& n : list) {
        nlohmann::ordered_json j;
        j["channel"] = n.channel;
        j["title"] = n.title;
        j["text"] = n.text;
        j["intent"] = n.intentData;
        j["fire"] = IsoTime(n.fireMs);  // for the reader; fireMs is what counts
        j["fireMs"] = n.fireMs;
        j["color"] = {n.color[0], n.color[1], n.color[2], n.color[3]};
        j["delivered"] = n.delivered;
        items.push_back(j);
    }
    nlohmann::ordered_json doc;
    doc["notifications"] = items;
    std::string text = doc.dump(2) + "\n";
    std::string path = Path(dataDir);
    std::string side = path + ".new";
    std::FILE* f = std::fopen(side.c_str(), "wb");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Closing flushes buffered bytes, so a full disk may show up only here. The rename has to wait
    // for this result.
    if (f && std::fclose(f) != 0) ok = false;
    std::error_code ec;
    if (ok) std::filesystem::rename(side, path, ec);
    if (!ok || ec) {
        // `ec` has already been tested, so reusing it here only discards the outcome of the
        // cleanup.
        std::filesystem::remove(side, ec);
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

void FileNotificationService::Changed() {
    // An empty folder name keeps the reminders in memory only.
    if (m_dataDir.empty()) return;
    std::string error;
    // A failed write is logged and the pending list stays as it is; the next change tries the
    // whole list again.
    if (!NotificationSchedule::Write(m_dataDir, m_pending, &error))
        Log::Write("Notification schedule : " + error);
}

}  // namespace sakanova::engine
