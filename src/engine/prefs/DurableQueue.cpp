#include "engine/prefs/DurableQueue.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsDevice.h"

#include <filesystem>
#include <fmt/format.h>
#include <sqlite3.h>

namespace {
constexpr int BUSY_TIMEOUT_MS = 2000;

struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const std::string& sql) { sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
};
} // namespace

DurableQueue::DurableQueue(std::string_view path, std::string_view tableName, size_t capacity)
    : table(tableName), capacity(capacity == 0 ? 1 : capacity) {
    std::string file(path);
    if (file.empty() || file == ":memory:" || !Open(file)) {
        if (db) {
            sqlite3_close(db);
            db = nullptr;
        }
        sqlite3_open(":memory:", &db);
        Exec(fmt::format("CREATE TABLE IF NOT EXISTS {} (seq INTEGER PRIMARY KEY AUTOINCREMENT, payload TEXT NOT NULL)",
                         table));
    }
}

DurableQueue::~DurableQueue() {
    sqlite3_close(db);
}

bool DurableQueue::Open(const std::string& path) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        Debug::LogError(fmt::format("The {} queue cannot open its file ({}); it is kept in memory", table,
                                    db ? sqlite3_errmsg(db) : "no memory"));
        return false;
    }
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    // AUTOINCREMENT keeps sequence numbers rising even after the newest items were removed.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
        !Exec(fmt::format(
            "CREATE TABLE IF NOT EXISTS {} (seq INTEGER PRIMARY KEY AUTOINCREMENT, payload TEXT NOT NULL)", table))) {
        Debug::LogError(
            fmt::format("The {} queue cannot use its file ({}); it is kept in memory", table, sqlite3_errmsg(db)));
        return false;
    }
    persistent = true;
    return true;
}

bool DurableQueue::Exec(const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

size_t DurableQueue::Push(std::string_view payload) {
    std::lock_guard lock(mutex);
    size_t dropped = 0;
    Exec("BEGIN IMMEDIATE");
    {
        Statement count(db, fmt::format("SELECT COUNT(*) FROM {}", table));
        size_t size = 0;
        if (count && sqlite3_step(count.s) == SQLITE_ROW)
            size = static_cast<size_t>(sqlite3_column_int64(count.s, 0));
        if (size >= capacity) {
            dropped = size - capacity + 1;
            Statement drop(
                db, fmt::format("DELETE FROM {0} WHERE seq IN (SELECT seq FROM {0} ORDER BY seq LIMIT ?1)", table));
            sqlite3_bind_int64(drop.s, 1, static_cast<sqlite3_int64>(dropped));
            sqlite3_step(drop.s);
        }
        Statement insert(db, fmt::format("INSERT INTO {} (payload) VALUES (?1)", table));
        sqlite3_bind_text(insert.s, 1, payload.data(), static_cast<int>(payload.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insert.s) != SQLITE_DONE)
            Debug::LogError(fmt::format("The {} queue could not keep an item: {}", table, sqlite3_errmsg(db)));
    }
    Exec("COMMIT");
    PersistWrites();
    return dropped;
}

std::vector<DurableQueue::Item> DurableQueue::Peek(size_t max) {
    std::lock_guard lock(mutex);
    std::vector<Item> items;
    Statement select(db, fmt::format("SELECT seq, payload FROM {} ORDER BY seq LIMIT ?1", table));
    sqlite3_bind_int64(select.s, 1, static_cast<sqlite3_int64>(max));
    while (sqlite3_step(select.s) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(select.s, 1);
        items.push_back({sqlite3_column_int64(select.s, 0), text ? reinterpret_cast<const char*>(text) : ""});
    }
    return items;
}

void DurableQueue::Remove(const std::vector<int64_t>& seqs) {
    std::lock_guard lock(mutex);
    Exec("BEGIN IMMEDIATE");
    Statement del(db, fmt::format("DELETE FROM {} WHERE seq = ?1", table));
    for (int64_t seq : seqs) {
        sqlite3_bind_int64(del.s, 1, seq);
        sqlite3_step(del.s);
        sqlite3_reset(del.s);
    }
    Exec("COMMIT");
    PersistWrites();
}

size_t DurableQueue::Size() {
    std::lock_guard lock(mutex);
    Statement count(db, fmt::format("SELECT COUNT(*) FROM {}", table));
    if (count && sqlite3_step(count.s) == SQLITE_ROW)
        return static_cast<size_t>(sqlite3_column_int64(count.s, 0));
    return 0;
}
