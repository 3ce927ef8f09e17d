#pragma once
// The preference store on disk: one SQLite table prefs(key, value) in WAL mode. Each write
// is its own transaction, so a crash or a kill never leaves half a value behind.
#include <memory>
#include <string>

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
    const std::string& path() const { return m_path; }
    const std::string& lastError() const { return m_lastError; }
    std::string LastError() const override { return m_lastError; }
    // Whether a write could be stored now: takes the write lock and lets it go at once,
    // changing nothing. A read-only file or a leftover read-only shared-memory file fails here.
    bool CheckWritable(std::string* error);

  private:
    SqlitePrefsStore() = default;
    bool Exec(const char* sql);
    bool Upsert(const std::string& key, const std::string& value);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_get = nullptr;
    sqlite3_stmt* m_put = nullptr;
    sqlite3_stmt* m_del = nullptr;
    std::string m_path;
    std::string m_lastError;
};

}  // namespace sakanova::engine
