/*
 * Keeps the queue as rows of one table, ordered by the sequence number SQLite gives each insert.
 * Push makes the table when needed, then drops and inserts inside one transaction. Peek reads
 * without removing, and the caller hands the numbers to Remove once it is done with the items, so
 * items not yet removed are read again after a restart. The calls run on the store's connection
 * and so must end the transactions they open.
 */
#include "engine/prefs/DurableQueue.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsDevice.h"
#include "engine/prefs/PrefsStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace {
// A failed prepare leaves s null, which the bool test shows and sqlite3_finalize accepts.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const std::string& sql) { sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
};

bool Exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

size_t Count(sqlite3* db, const std::string& table) {
    Statement count(db, fmt::format("SELECT COUNT(*) FROM {}", table));
    if (count && sqlite3_step(count.s) == SQLITE_ROW)
        return static_cast<size_t>(sqlite3_column_int64(count.s, 0));
    return 0;
}
} // namespace

// A capacity of 0 becomes 1, so that a push has room for its own item.
DurableQueue::DurableQueue(PrefsStore& store, std::string_view table, size_t capacity)
    : _store(store), _table(table), _capacity(capacity == 0 ? 1 : capacity) {}

bool DurableQueue::EnsureTable() {
    sqlite3* db = _store.Handle();
    // Looked up first because Schema's CREATE TABLE has no IF NOT EXISTS and fails on a table that
    // is already there.
    Statement exists(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
    sqlite3_bind_text(exists.s, 1, _table.data(), static_cast<int>(_table.size()), SQLITE_STATIC);
    if (exists && sqlite3_step(exists.s) == SQLITE_ROW)
        return true;
    if (Exec(db, Schema(_table)))
        return true;
    Debug::LogError(fmt::format("The {} queue cannot make its table ({})", _table, sqlite3_errmsg(db)));
    return false;
}

size_t DurableQueue::Push(std::string_view payload) {
    if (!EnsureTable())
        return 0;
    sqlite3* db = _store.Handle();
    size_t dropped = 0;
    Exec(db, "BEGIN IMMEDIATE");
    if (size_t size = Count(db, _table); size >= _capacity) {
        // One more than the excess, for the new item: at capacity 3, a full queue drops 1, and a
        // queue of 5 left by a larger capacity drops 3.
        dropped = size - _capacity + 1;
        Statement drop(db,
                       fmt::format("DELETE FROM {0} WHERE seq IN (SELECT seq FROM {0} ORDER BY seq LIMIT ?1)", _table));
        sqlite3_bind_int64(drop.s, 1, static_cast<sqlite3_int64>(dropped));
        sqlite3_step(drop.s);
    }
    Statement insert(db, fmt::format("INSERT INTO {} (payload) VALUES (?1)", _table));
    sqlite3_bind_text(insert.s, 1, payload.data(), static_cast<int>(payload.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(insert.s) != SQLITE_DONE)
        Debug::LogError(fmt::format("The {} queue could not keep an item: {}", _table, sqlite3_errmsg(db)));
    if (!Exec(db, "COMMIT")) {
        Debug::LogError(fmt::format("The {} queue could not keep an item: {}", _table, sqlite3_errmsg(db)));
        // The connection is the store's too, so a transaction left open here would take in its
        // later writes.
        Exec(db, "ROLLBACK");
    }
    PersistWrites();
    return dropped;
}

std::vector<DurableQueue::Item> DurableQueue::Peek(size_t max) {
    std::vector<Item> items;
    Statement select(_store.Handle(), fmt::format("SELECT seq, payload FROM {} ORDER BY seq LIMIT ?1", _table));
    if (!select)
        return items; // no table yet: nothing was ever pushed
    // A max beyond the signed 64-bit range turns negative, which SQLite reads as no limit.
    sqlite3_bind_int64(select.s, 1, static_cast<sqlite3_int64>(max));
    while (sqlite3_step(select.s) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(select.s, 1);
        items.push_back({sqlite3_column_int64(select.s, 0), text ? reinterpret_cast<const char*>(text) : ""});
    }
    return items;
}

void DurableQueue::Remove(const std::vector<int64_t>& seqs) {
    sqlite3* db = _store.Handle();
    Statement del(db, fmt::format("DELETE FROM {} WHERE seq = ?1", _table));
    if (!del || seqs.empty())
        return;
    Exec(db, "BEGIN IMMEDIATE");
    for (int64_t seq : seqs) {
        sqlite3_bind_int64(del.s, 1, seq);
        sqlite3_step(del.s);
        // A stepped statement must be reset before the next number can be bound to it.
        sqlite3_reset(del.s);
    }
    if (!Exec(db, "COMMIT")) {
        Debug::LogError(fmt::format("The {} queue could not let sent items go: {}", _table, sqlite3_errmsg(db)));
        Exec(db, "ROLLBACK");
    }
    PersistWrites();
}

size_t DurableQueue::Size() {
    return Count(_store.Handle(), _table);
}
