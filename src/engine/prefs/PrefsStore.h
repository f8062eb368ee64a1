#pragma once

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The player-preferences store: 32-bit integers, floats and strings under case-sensitive keys, each kept
// with its type, in a SQLite database. Every write is its own committed transaction in write-ahead mode,
// so a crash of the game loses nothing that was written. Nothing here throws: a damaged file is moved
// aside, an unwritable place or a failing disk switches the store to memory, each with one error line.
class PrefsStore {
public:
    static constexpr std::string_view MEMORY = ":memory:";

    // Opens (creating folders and file as needed) the database at `path`, or a store in memory for ":memory:".
    explicit PrefsStore(std::string_view path = MEMORY);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // A key that is absent, or holds a value of another type, reads as `defaultValue`.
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

private:
    enum class ValueType { Int = 0, Float = 1, String = 2 };
    struct Connection;
    template <class Bind> void Write(std::string_view key, ValueType type, Bind&& bind);
    void OpenFile(const std::string& path);
    void SwitchToMemory(std::string reason, sqlite3* copyFrom);
    bool Step(sqlite3_stmt* statement, std::string_view key);

    std::string _path;
    std::unique_ptr<Connection> _db;
};
