#pragma once
// One game per data folder: an advisory lock on "<folder>/lock", held for as long as the
// object lives. Two games on one folder would each replace the other's records without a
// word; the second one is refused instead. The lock goes with the process, however it ends.
#include <memory>
#include <string>

namespace sakanova::engine {

class DataDirLock {
  public:
    // nullptr with a one-line reason when another process holds the folder or the lock file
    // cannot be made.
    static std::unique_ptr<DataDirLock> Acquire(const std::string& dataDir, std::string* error);
    // Whether another process holds the folder now (a reader that writes nothing asks this).
    static bool HeldByOther(const std::string& dataDir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

  private:
    explicit DataDirLock(int fd) : m_fd(fd) {}
    int m_fd;
};

}  // namespace sakanova::engine
