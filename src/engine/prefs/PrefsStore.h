#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct SalvageResult;

// The player-preferences store: 32-bit integers, floats and strings under case-sensitive keys, each kept
// with its type, in a SQLite database. Every write is its own committed transaction in write-ahead mode,
// so a crash of the game loses nothing that was written. Nothing here throws, and each fault gives one
// error line: a damaged store is moved aside after every readable value is copied into a new one; a
// store that cannot be written is read whole into memory and play goes on there; a failing disk
// switches to memory with everything written so far.
class PrefsStore {
public:
    static constexpr std::string_view MEMORY = ":memory:";

    // Who chose the path. Whatever stands at the game's own default place may be the damaged remains
    // of its store and is moved aside; a path the player named is only ever changed when it holds this
    // game's store (or nothing), and anything else there is refused.
    enum class Origin { Named, Default };

    // Opens (creating folders and file as needed) the database at `path`, or a store in memory for ":memory:".
    explicit PrefsStore(std::string_view path = MEMORY, Origin origin = Origin::Named);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // A key that is absent, or holds a value of another type, reads as `defaultValue`; a value of
    // another type is reported with one error line naming the key, the value and the default.
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    // Moves everything committed into the main file and syncs it to the disk.
    void Save();

    // The file in use; ":memory:" once the store runs in memory.
    const std::string& Path() const { return _path; }
    bool IsPersistent() const { return _path != MEMORY; }
    // Why a named path was refused ("" when it was not): the store then runs in memory and nothing at
    // the path was created, changed or moved.
    const std::string& Refusal() const { return _refusal; }

private:
    // The queues in the store's file share its one connection (see DurableQueue).
    friend class DurableQueue;
    sqlite3* Handle();

    enum class ValueType { Int = 0, Float = 1, String = 2 };
    struct Connection;
    template <class Bind> void Write(std::string_view key, ValueType type, Bind&& bind);
    void OpenFile(const std::string& path, Origin origin);
    void ReadIntoMemory(const std::string& path, const std::string& reason);
    void SetAsideAndStartAgain(const std::string& path, const std::string& reason);
    void SwitchToMemory(std::string reason, sqlite3* copyFrom, const SalvageResult* salvaged = nullptr);
    void Import(const SalvageResult& salvaged);
    bool Step(sqlite3_stmt* statement, std::string_view key);
    void ReportUnreadable(std::string_view key, sqlite3_stmt* row, std::string_view wanted, const std::string& used);
    void Written(std::string_view key, const std::string& value);

    std::string _path;
    std::string _refusal;
    std::unique_ptr<Connection> _db;
    std::set<std::string, std::less<>> _unreadable; // keys whose bad value was reported
};
