/*
 * Makes a uniquely named folder with mkdtemp and deletes the whole tree on destruction. `path`
 * stays empty until Make succeeds, which is how the destructor knows whether it has anything to
 * remove.
 */
#include "app/cli/ScratchDir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace sakanova::cli {

bool ScratchDir::Make(const std::string& prefix, std::string* error) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    // mkdtemp replaces the X's in place, so it needs a writable, terminated buffer.
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        *error = "cannot make a scratch data folder under " + pattern;
        return false;
    }
    path = buf.data();
    return true;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

}  // namespace sakanova::cli
