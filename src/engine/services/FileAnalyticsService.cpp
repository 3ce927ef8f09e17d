#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Paths.h"
#include "engine/services/Services.h"

namespace sakanova::engine {

void FileAnalyticsService::Initialize() {
    m_ready = false;
    m_values.clear();
    std::string path = (std::filesystem::path(m_dataDir) / "remote_config.json").string();
    std::string text;
    if (!Paths::ReadFile(path, &text)) return;  // no file: configuration never arrives
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Write("Remote config unreadable : " + path);
        return;
    }
    for (auto& [k, v] : json.items()) m_values[k] = v.is_string() ? v.get<std::string>() : v.dump();
    m_ready = true;
}

std::optional<std::string> FileAnalyticsService::GetRemoteConfig(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

}  // namespace sakanova::engine
