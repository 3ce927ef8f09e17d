/*
 * Guards the data folder with an exclusive flock on a file in it. Acquire hands the open
 * descriptor to the returned object, whose destructor closes it and so drops the lock; the file
 * itself stays.
 */
#include "engine/prefs/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sakanova::engine {

namespace {
std::string LockPath(const std::string& dataDir) {
    return dataDir + "/lock";
}
}  // namespace

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::string& dataDir, std::string* error) {
    std::string path = LockPath(dataDir);
    // O_CLOEXEC keeps a started program from inheriting the descriptor and holding the lock on.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot make the lock file " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept first, as close() may change errno.
        int why = errno;
        ::close(fd);
        if (error)
            *error = why == EWOULDBLOCK ? "another game is running on the data folder " + dataDir +
                                              " (it holds " + path + "); close it first"
                                        : "cannot lock " + path + ": " + std::strerror(why);
        return nullptr;
    }
    return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

bool DataDirLock::HeldByOther(const std::string& dataDir) {
    int fd = ::open(LockPath(dataDir).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A shared lock is refused with EWOULDBLOCK only while an exclusive one is held; if granted,
    // it goes with the close.
    bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

DataDirLock::~DataDirLock() {
    ::close(m_fd);
}

}  // namespace sakanova::engine
