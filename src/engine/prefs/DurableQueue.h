#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PrefsStore;

// A first-in first-out queue of texts kept in a table of its own inside a preferences store, on the
// store's one connection: in the store's file beside the saved values, so what was pushed survives a
// crash or a kill, and nothing waits for a lock the store holds. Every push is its own committed
// transaction. The queue holds at most `capacity` items: a push beyond that drops the oldest. Main
// thread only, like the store. Nothing here throws; a failed write gives one error line.
class DurableQueue {
public:
    struct Item {
        int64_t seq = 0; // rises with every push, never reused
        std::string payload;
    };

    DurableQueue(PrefsStore& store, std::string_view table, size_t capacity);

    // Appends; returns how many of the oldest items were dropped to make room.
    size_t Push(std::string_view payload);
    // The oldest `max` items, oldest first, left in the queue.
    std::vector<Item> Peek(size_t max);
    // Removes the items with these sequence numbers (those already gone are ignored).
    void Remove(const std::vector<int64_t>& seqs);
    size_t Size();
    size_t Capacity() const { return _capacity; }

    // The table a queue named `table` keeps, as the store file's schema holds it; the store accepts such
    // tables (and SQLite's own counter table) beside its values, and the salvage of a damaged file looks
    // for them. AUTOINCREMENT keeps sequence numbers rising even after the newest items were removed.
    static std::string Schema(std::string_view table) {
        return "CREATE TABLE " + std::string(table) + " (seq INTEGER PRIMARY KEY AUTOINCREMENT, payload TEXT NOT NULL)";
    }

private:
    bool EnsureTable();

    PrefsStore& _store;
    std::string _table;
    size_t _capacity;
};
