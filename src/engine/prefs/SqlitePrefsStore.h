#pragma once
// The preference store on disk: one SQLite table prefs(key, value) in WAL mode. Each write
// is its own transaction, so a crash or a kill never leaves half a value behind.
//
// StartWrite hands its transaction to a writer thread of the store's own (started on the
// first such write): the commit and its wait for the disk cost the game's frame nothing. The
// thread and the caller never touch the database at once: every other call waits for the
// write in flight first.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sakanova::engine {

class SqlitePrefsStore : public PrefsStore {
  public:
    // Returns nullptr and fills `error` (naming the file and the reason) when it cannot open.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::string& path, std::string* error);
    // Reading only: nothing is created or written, so it works on a read-only folder too.
    static std::unique_ptr<SqlitePrefsStore> OpenReadOnly(const std::string& path, std::string* error);
    ~SqlitePrefsStore() override;

    std::optional<std::string> Get(const std::string& key) const override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool SetMany(const std::vector<std::pair<std::string, std::string>>& values) override;
    bool DeleteKey(const std::string& key) override;
    std::vector<std::string> Keys() const override;
    void StartWrite(std::vector<std::pair<std::string, std::string>> values) override;
    bool FinishWrite() override;
    const std::string& path() const { return m_path; }
    const std::string& lastError() const {
        WaitForWriter();
        return m_lastError;
    }
    std::string LastError() const override { return lastError(); }
    // Whether a write could be stored now: takes the write lock and lets it go at once,
    // changing nothing. A read-only file or a leftover read-only shared-memory file fails here.
    bool CheckWritable(std::string* error);

  private:
    SqlitePrefsStore() = default;
    bool Exec(const char* sql);
    bool Upsert(const std::string& key, const std::string& value);
    bool WriteMany(const std::vector<std::pair<std::string, std::string>>& values);
    // Returns once no write is in flight (its result kept for FinishWrite).
    void WaitForWriter() const;
    void WriterLoop();

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_get = nullptr;
    sqlite3_stmt* m_put = nullptr;
    sqlite3_stmt* m_del = nullptr;
    std::string m_path;
    std::string m_lastError;

    // The writer thread's hand-over: a job, then its result.
    mutable std::mutex m_writerMutex;
    mutable std::condition_variable m_writerWake;
    std::thread m_writer;
    std::vector<std::pair<std::string, std::string>> m_job;
    bool m_jobWaiting = false;  // handed over, not yet done
    bool m_jobResult = true;
    bool m_stopWriter = false;
};

}  // namespace sakanova::engine
