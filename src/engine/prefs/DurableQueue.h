#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

// A first-in first-out queue of texts kept in a table of its own in a SQLite file (the saved state's
// file, beside the preferences), so what was pushed survives a crash or a kill. Every push is its own
// committed transaction. The queue holds at most `capacity` items: a push beyond that drops the oldest.
// Safe to use from several threads. Nothing here throws; a file that cannot be opened or written falls
// back to memory with one error line.
class DurableQueue {
public:
    struct Item {
        int64_t seq = 0; // rises with every push, never reused
        std::string payload;
    };

    DurableQueue(std::string_view path, std::string_view table, size_t capacity);
    ~DurableQueue();
    DurableQueue(const DurableQueue&) = delete;
    DurableQueue& operator=(const DurableQueue&) = delete;

    // Appends; returns how many of the oldest items were dropped to make room.
    size_t Push(std::string_view payload);
    // The oldest `max` items, oldest first, left in the queue.
    std::vector<Item> Peek(size_t max);
    // Removes the items with these sequence numbers (those already gone are ignored).
    void Remove(const std::vector<int64_t>& seqs);
    size_t Size();
    size_t Capacity() const { return capacity; }
    bool IsPersistent() const { return persistent; }

private:
    bool Open(const std::string& path);
    bool Exec(const std::string& sql);

    std::mutex mutex;
    sqlite3* db = nullptr;
    std::string table;
    size_t capacity;
    bool persistent = false;
};
