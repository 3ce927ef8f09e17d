#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/time/FrameWork.h"

namespace sakanova::engine {

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::string& path, std::string* error) {
    std::unique_ptr<SqlitePrefsStore> s(new SqlitePrefsStore());
    s->m_path = path;
    auto fail = [&](std::string why) -> std::unique_ptr<SqlitePrefsStore> {
        // SQLite says only "unable to open database file"; the system's reason tells the
        // player what to fix (a folder in the way, no permission, a missing folder).
        if (s->m_db) {
            int code = sqlite3_errcode(s->m_db);
            int sys = sqlite3_system_errno(s->m_db);
            // A new store in a read-only folder ends on the read-only retry's "no such file";
            // the folder's own permission is the real reason then.
            std::string folder =
                path.find('/') == std::string::npos ? "." : path.substr(0, path.rfind('/') + 1);
            if (sys == ENOENT && access(folder.c_str(), F_OK) == 0 &&
                access(folder.c_str(), W_OK | X_OK) != 0)
                sys = errno;
            if (sys != 0 && (code == SQLITE_CANTOPEN || code == SQLITE_IOERR || code == SQLITE_READONLY ||
                             code == SQLITE_PERM))
                why += std::string(" (") + std::strerror(sys) + ")";
        }
        if (error) *error = "cannot open preference store " + path + ": " + why;
        return nullptr;
    };
    if (sqlite3_open_v2(path.c_str(), &s->m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::string why = s->m_db ? sqlite3_errmsg(s->m_db) : "out of memory";
        return fail(why);
    }
    sqlite3_busy_timeout(s->m_db, 2000);
    // synchronous=FULL: a committed save survives a power cut, not just a process kill.
    if (!s->Exec("PRAGMA journal_mode=WAL;") || !s->Exec("PRAGMA synchronous=FULL;") ||
        !s->Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);"))
        return fail(s->m_lastError);
    if (sqlite3_prepare_v2(s->m_db, "SELECT value FROM prefs WHERE key=?1;", -1, &s->m_get, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(s->m_db,
                           "INSERT INTO prefs(key,value) VALUES(?1,?2) "
                           "ON CONFLICT(key) DO UPDATE SET value=excluded.value;",
                           -1, &s->m_put, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(s->m_db, "DELETE FROM prefs WHERE key=?1;", -1, &s->m_del, nullptr) != SQLITE_OK)
        return fail(sqlite3_errmsg(s->m_db));
    return s;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenReadOnly(const std::string& path,
                                                                 std::string* error) {
    std::unique_ptr<SqlitePrefsStore> s(new SqlitePrefsStore());
    s->m_path = path;
    auto tryOpen = [&](const std::string& name, int flags) {
        if (s->m_db) sqlite3_close(s->m_db);
        s->m_db = nullptr;
        if (sqlite3_open_v2(name.c_str(), &s->m_db, flags, nullptr) != SQLITE_OK) return false;
        return sqlite3_prepare_v2(s->m_db, "SELECT value FROM prefs WHERE key=?1;", -1, &s->m_get, nullptr) ==
               SQLITE_OK;
    };
    // A store in a folder that cannot be written may still need its shared-memory file; read
    // it as an unchanging file then (a game that could change it holds the folder's lock).
    if (!tryOpen(path, SQLITE_OPEN_READONLY) &&
        !tryOpen("file:" + path + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) {
        if (error)
            *error = "cannot read preference store " + path + ": " +
                     (s->m_db ? sqlite3_errmsg(s->m_db) : "out of memory");
        return nullptr;
    }
    return s;
}

bool SqlitePrefsStore::CheckWritable(std::string* error) {
    WaitForWriter();
    if (!m_put || !Exec("BEGIN IMMEDIATE;")) {
        if (error) *error = "the preference store " + m_path + " cannot be written: " + m_lastError;
        return false;
    }
    Exec("ROLLBACK;");
    return true;
}

SqlitePrefsStore::~SqlitePrefsStore() {
    if (m_writer.joinable()) {
        {
            std::lock_guard lock(m_writerMutex);
            m_stopWriter = true;
        }
        m_writerWake.notify_all();
        m_writer.join();  // a write in flight is finished first
    }
    sqlite3_finalize(m_get);
    sqlite3_finalize(m_put);
    sqlite3_finalize(m_del);
    if (m_db) sqlite3_close(m_db);
}

bool SqlitePrefsStore::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        m_lastError = err ? err : "unknown error";
        sqlite3_free(err);
        return false;
    }
    return true;
}

void SqlitePrefsStore::WaitForWriter() const {
    if (!m_writer.joinable()) return;
    std::unique_lock lock(m_writerMutex);
    m_writerWake.wait(lock, [this] { return !m_jobWaiting; });
}

void SqlitePrefsStore::WriterLoop() {
    std::unique_lock lock(m_writerMutex);
    for (;;) {
        m_writerWake.wait(lock, [this] { return m_jobWaiting || m_stopWriter; });
        if (!m_jobWaiting) return;
        std::vector<std::pair<std::string, std::string>> job = std::move(m_job);
        m_job.clear();
        lock.unlock();
        // The game's thread waits for this job before it touches the database again.
        bool ok = WriteMany(job) || WriteMany(job);
        lock.lock();
        m_jobResult = ok;
        m_jobWaiting = false;
        m_writerWake.notify_all();
    }
}

void SqlitePrefsStore::StartWrite(std::vector<std::pair<std::string, std::string>> values) {
    WaitForWriter();
    if (!m_put) {
        m_lastError = "the store is open for reading only";
        m_jobResult = false;
        return;
    }
    {
        std::lock_guard lock(m_writerMutex);
        m_job = std::move(values);
        m_jobWaiting = true;
    }
    if (!m_writer.joinable()) m_writer = std::thread([this] { WriterLoop(); });
    m_writerWake.notify_all();
}

bool SqlitePrefsStore::FinishWrite() {
    WaitForWriter();
    std::lock_guard lock(m_writerMutex);
    bool ok = m_jobResult;
    m_jobResult = true;
    return ok;
}

std::optional<std::string> SqlitePrefsStore::Get(const std::string& key) const {
    WaitForWriter();
    sqlite3_reset(m_get);
    sqlite3_bind_text(m_get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> out;
    if (sqlite3_step(m_get) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(m_get, 0);
        int n = sqlite3_column_bytes(m_get, 0);
        out = std::string(reinterpret_cast<const char*>(t ? t : reinterpret_cast<const unsigned char*>("")),
                          static_cast<size_t>(n));
    }
    sqlite3_reset(m_get);
    return out;
}

bool SqlitePrefsStore::Upsert(const std::string& key, const std::string& value) {
    if (!m_put) {
        m_lastError = "the store is open for reading only";
        return false;
    }
    sqlite3_reset(m_put);
    sqlite3_bind_text(m_put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(m_put, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(m_put);
    sqlite3_reset(m_put);
    if (rc != SQLITE_DONE) {
        m_lastError = sqlite3_errmsg(m_db);
        return false;
    }
    return true;
}

bool SqlitePrefsStore::SetString(const std::string& key, const std::string& value) {
    WaitForWriter();
    ScopedFrameWork work("save write");
    // A failure is the caller's to report (once per kind): a full disk fails every write.
    return WriteMany({{key, value}});
}

bool SqlitePrefsStore::SetMany(const std::vector<std::pair<std::string, std::string>>& values) {
    WaitForWriter();
    ScopedFrameWork work("save write");
    return WriteMany(values);
}

// Runs on the writer thread too: nothing here may note frame work or log.
bool SqlitePrefsStore::WriteMany(const std::vector<std::pair<std::string, std::string>>& values) {
    // A single statement outside BEGIN is its own transaction in SQLite.
    if (values.size() == 1) return Upsert(values[0].first, values[0].second);
    if (!Exec("BEGIN IMMEDIATE;")) return false;
    for (auto& [k, v] : values) {
        if (!Upsert(k, v)) {
            std::string why = m_lastError;
            Exec("ROLLBACK;");
            m_lastError = why;
            return false;
        }
    }
    if (!Exec("COMMIT;")) {
        // A transaction left open would swallow every later write and lose them all on close.
        std::string why = m_lastError;
        Exec("ROLLBACK;");
        m_lastError = why;
        return false;
    }
    return true;
}

bool SqlitePrefsStore::DeleteKey(const std::string& key) {
    WaitForWriter();
    if (!m_del) return false;
    sqlite3_reset(m_del);
    sqlite3_bind_text(m_del, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(m_del);
    sqlite3_reset(m_del);
    return rc == SQLITE_DONE && sqlite3_changes(m_db) > 0;
}

std::vector<std::string> SqlitePrefsStore::Keys() const {
    WaitForWriter();
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT key FROM prefs ORDER BY key;", -1, &st, nullptr) != SQLITE_OK)
        return out;
    while (sqlite3_step(st) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return out;
}

}  // namespace sakanova::engine
