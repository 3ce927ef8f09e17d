/*
 * Chooses the content and data folders and checks paths into them. The two Find functions only
 * pick a path, the first match in a fixed order, and create nothing; EnsureWritableDir makes the
 * data folder, and ResolveInside turns a relative content path into a checked full one for a
 * caller to open.
 */
#include "engine/resources/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef SAKANOVA_BIN_TO_CONTENT
#define SAKANOVA_BIN_TO_CONTENT "../share/sakanova"
#endif

namespace fs = std::filesystem;

namespace sakanova::engine {

std::string Paths::FindContentDir(const std::string& exePath) {
    // An empty variable counts as unset, and a set one is taken without checking that the folder
    // exists.
    if (const char* env = std::getenv("SAKANOVA_CONTENT"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(exePath, ec);
    const fs::path exeDir = exe.parent_path();
    // A build keeps its content next to the programs; an installed game keeps it under the
    // prefix's share folder, found from bin/ so that a moved tree still works.
    if (fs::is_directory(exeDir / "content" / "Table", ec)) return (exeDir / "content").string();
    // From /opt/game/bin the default setting gives /opt/game/share/sakanova once the ".." is
    // folded away.
    if (const fs::path installed = (exeDir / SAKANOVA_BIN_TO_CONTENT).lexically_normal();
        fs::is_directory(installed / "Table", ec))
        return installed.string();
    for (fs::path dir = exeDir; !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "content" / "Table", ec) ||
            fs::is_directory(dir / "content" / "Scene", ec))
            return (dir / "content").string();
        // The root is its own parent, so the walk would never end without this.
        if (dir == dir.root_path()) break;
    }
    return (fs::current_path(ec) / "content").string();
}

std::string Paths::FindDataDir(const std::string& explicitDir) {
    if (!explicitDir.empty()) return explicitDir;
    if (const char* env = std::getenv("SAKANOVA_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "sakanova").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "sakanova").string();
}

bool Paths::EnsureWritableDir(const std::string& dir, std::string* error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        if (error) *error = "cannot create data folder " + dir + ": " + ec.message();
        return false;
    }
    if (!fs::is_directory(dir, ec)) {
        if (error) *error = "data folder " + dir + " is not a folder";
        return false;
    }
    // Opening files inside a folder also needs its execute (search) permission.
    if (access(dir.c_str(), W_OK | R_OK | X_OK) != 0) {
        if (error) *error = "data folder " + dir + " is not readable and writable";
        return false;
    }
    return true;
}

std::optional<std::string> Paths::ResolveInside(const std::string& root, const std::string& relative) {
    if (relative.empty()) return std::nullopt;
    fs::path rel(relative);
    if (rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    std::error_code ec;
    // Links are resolved in the part of the path that exists, so a file that isn't there yet still
    // resolves and is not refused here.
    fs::path base = fs::weakly_canonical(root, ec);
    if (ec) return std::nullopt;
    fs::path full = fs::weakly_canonical(base / rel, ec);
    if (ec) return std::nullopt;
    // Compares whole path parts, not characters: for the root /g/content, the path /g/content2/a
    // differs at `content2`, leaves `b` short of the end and is refused.
    auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (b != base.end()) return std::nullopt;  // a symlink led outside the content root
    return full.string();
}

bool Paths::ReadFile(const std::string& path, std::string* out) {
    // A pipe or a device in the content folder would hang the start or never end; only plain
    // files are content.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    *out = ss.str();
    return true;
}

}  // namespace sakanova::engine
