#include "engine/prefs/PrefsStore.h"

#include "engine/core/Debug.h"
#include "engine/prefs/DurableQueue.h"
#include "engine/prefs/PrefsDevice.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/PrefsPlace.h"
#include "engine/prefs/PrefsSalvage.h"
#include "engine/prefs/PrefsSnapshot.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Marks a database as this game's saved data, so that another program's file is never mixed in.
constexpr int APP_ID = PREFS_APP_ID;
// How long SQLite waits for another process's lock before it reports the file as busy.
constexpr int BUSY_TIMEOUT_MS = 2000;

constexpr const char* CREATE_SCHEMA = "CREATE TABLE IF NOT EXISTS prefs ("
                                      " key TEXT PRIMARY KEY NOT NULL,"
                                      " type INTEGER NOT NULL,"
                                      " value) WITHOUT ROWID";
// The values table as SQLite keeps its text in the schema (without "IF NOT EXISTS").
constexpr const char* PREFS_TABLE_SQL =
    "CREATE TABLE prefs ( key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* SQL_GET = "SELECT type, value FROM prefs WHERE key = ?1";
constexpr const char* SQL_SET = "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                                " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* SQL_HAS = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* SQL_DELETE = "DELETE FROM prefs WHERE key = ?1";

// Decides what happens to the file: `Damaged` has it set aside and replaced, `Unwritable` leaves
// it where it is and plays on in memory.
enum class Fault { None, Damaged, Unwritable };

Fault FaultOf(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT. Codes not listed, such as a busy or full disk, count as
    // unwritable, so that a sound file is not moved away.
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return Fault::Damaged;
    default:
        return Fault::Unwritable;
    }
}

// Runs `sql` and keeps the first column of its first row as text in `out` (when given).
int Query(sqlite3* db, const char* sql, std::string* out = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW && out) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        *out = text ? reinterpret_cast<const char*>(text) : "";
    }
    // Runs the statement to its end, so an error after the first row is still returned.
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// SQLITE_STATIC means SQLite does not copy the key. The caller's bytes must stay valid until the
// statement is reset, which `ResetOnExit` does before the caller returns.
void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// What a saved value that does not read as the type asked for holds, for its error line.
std::string Described(sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER:
        return fmt::format("{}", sqlite3_column_int64(row, 1));
    case SQLITE_FLOAT:
        return fmt::format("{}", sqlite3_column_double(row, 1));
    case SQLITE_NULL:
        return "empty (NULL)";
    case SQLITE_TEXT: {
        std::string text(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)), sqlite3_column_bytes(row, 1));
        std::string shown;
        for (unsigned char c : text.substr(0, 40))
            shown +=
                c < 0x20 || c == 0x7f || c == '"' ? fmt::format("\\x{:02x}", c) : std::string(1, static_cast<char>(c));
        return fmt::format("the text \"{}\"{}", shown, text.size() > 40 ? "..." : "");
    }
    default:
        return fmt::format("{} bytes of binary data", sqlite3_column_bytes(row, 1));
    }
}

// Clears a statement for its next use when the look-up or write leaves scope.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        // A select that stopped on a row keeps its read open until the reset; clearing the
        // bindings then drops the pointers to the caller's memory.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

struct PrefsStore::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* del = nullptr;
    Fault fault = Fault::None;
    std::string reason;

    ~Connection() {
        // Statements go before the connection, since close_v2 would keep the database open while
        // any of them remained. Finalizing or closing a null pointer does nothing, so a
        // half-opened connection can be destroyed too.
        for (sqlite3_stmt* statement : {get, set, has, del})
            sqlite3_finalize(statement);
        sqlite3_close_v2(db);
    }

    bool Fail(int rc) {
        fault = FaultOf(rc);
        // Must run before the next SQLite call on this connection, which could replace the
        // message. The false result lets callers write `return Fail(rc)`.
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return false;
    }
    bool Fail(Fault kind, std::string why) {
        fault = kind;
        reason = std::move(why);
        return false;
    }

    bool Prepare() {
        // A plain SQLITE_ERROR here means the SQL does not fit the table, for example a missing
        // column. It is passed on as corruption so that `FaultOf` answers `Damaged`.
        for (auto [sql, statement] : {std::pair{SQL_GET, &get}, {SQL_SET, &set}, {SQL_HAS, &has}, {SQL_DELETE, &del}})
            if (int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
                rc != SQLITE_OK)
                return Fail(rc == SQLITE_ERROR ? SQLITE_CORRUPT : rc); // a table of another shape: not ours
        return true;
    }

    // Tells a fresh database from one of ours; anything else is refused before it is changed in any way.
    bool Identify(bool& fresh) {
        std::string text;
        if (int rc = Query(db, "PRAGMA application_id", &text); rc != SQLITE_OK)
            return Fail(rc);
        int appId = std::atoi(text.c_str());
        if (int rc = Query(db, "SELECT count(*) FROM sqlite_schema", &text); rc != SQLITE_OK)
            return Fail(rc);
        fresh = appId == 0 && text == "0";
        if (!fresh && appId != APP_ID)
            return Fail(Fault::Damaged, "not a saved-data file of this game");
        if (fresh)
            return true;
        // The mark alone is not enough: the values table must be there in the shape this game gives it (a
        // column more or a constraint would refuse every write), and beside it nothing but the
        // queues kept in the store's file (with SQLite's counter table their sequence numbers need).
        // Formatted rather than added up: GCC 12's -Wrestrict misreads "'" + std::string&& at -O3.
        std::string queueSchema = fmt::format("'{}'", DurableQueue::Schema("' || name || '"));
        std::string shape =
            fmt::format("SELECT (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'"
                        " AND sql = '{}') = 1"
                        " AND (SELECT count(*) FROM sqlite_schema WHERE name <> 'prefs'"
                        " AND NOT (type = 'table' AND (name = 'sqlite_sequence' OR sql = {}))) = 0",
                        PREFS_TABLE_SQL, queueSchema);
        if (int rc = Query(db, shape.c_str(), &text); rc != SQLITE_OK)
            return Fail(rc);
        if (text != "1")
            return Fail(Fault::Damaged, "its tables are not those of this game's saved data");
        return true;
    }

    // A fresh database gets the mark and the table; one of ours must pass a check of its pages.
    bool PrepareSchema(bool fresh, bool file) {
        if (fresh) {
            std::string create =
                fmt::format("BEGIN IMMEDIATE; PRAGMA application_id = {}; {}; COMMIT", APP_ID, CREATE_SCHEMA);
            if (int rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
                return Fail(rc);
        } else if (file) {
            std::string summary;
            if (int rc = CheckPages(db, summary); rc == SQLITE_CORRUPT)
                return Fail(Fault::Damaged, summary);
            else if (rc != SQLITE_OK)
                return Fail(rc);
        }
        if (!Prepare())
            return false;
        // Takes the write lock once, so that a read-only place or a locked file shows now, not mid-game.
        if (file && !fresh)
            if (int rc = sqlite3_exec(db, "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK)
                return Fail(rc);
        return true;
    }

    bool OpenFile(const std::string& path, bool create) {
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), nullptr);
        if (rc != SQLITE_OK)
            return Fail(rc);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        // SQLite may open a file read-only when it cannot have it for writing, and still report
        // success, so the state is asked for.
        if (sqlite3_db_readonly(db, "main") == 1)
            return Fail(Fault::Unwritable, "the file is read-only");
        // One game at a time owns the file: holding its lock for the whole session spares every commit
        // the lock calls (a third of its cost), and a second copy of the game finds the file busy.
        if (rc = Query(db, "PRAGMA locking_mode = EXCLUSIVE"); rc != SQLITE_OK)
            return Fail(rc);
        // Identified before the page size, the journal mode or the schema is touched, as those
        // would write to a file that may not be ours.
        bool fresh = false;
        if (!Identify(fresh))
            return false;
        // Small pages: a commit appends one page to the log, and the saved state is a few hundred rows.
        if (fresh)
            if (rc = Query(db, "PRAGMA page_size = 1024"); rc != SQLITE_OK)
                return Fail(rc);
        // Write-ahead log with NORMAL sync: each commit is one append without a sync, which a killed
        // process cannot undo; Save() syncs it into the main file for power losses as well.
        std::string mode;
        if (rc = Query(db, "PRAGMA journal_mode = WAL", &mode); rc != SQLITE_OK)
            return Fail(rc);
        if (mode != "wal")
            return Fail(Fault::Unwritable, "the write-ahead log cannot be used here");
        if (rc = Query(db, "PRAGMA synchronous = NORMAL"); rc != SQLITE_OK)
            return Fail(rc);
        // Last, because the page size must be settled before the first table is written.
        return PrepareSchema(fresh, true);
    }

    // Only feeds the log message, so a failed count simply reads as 0.
    int Rows() {
        std::string text;
        return Query(db, "SELECT count(*) FROM prefs", &text) == SQLITE_OK ? std::atoi(text.c_str()) : 0;
    }

    // An empty store in memory, or a copy of `source` when one is given and can be read.
    void OpenMemory(sqlite3* source) {
        sqlite3_open(":memory:", &db);
        if (source) {
            // Copies every page in a single step. Its result is not looked at here; the checks
            // that follow judge whatever arrived.
            sqlite3_backup* backup = sqlite3_backup_init(db, "main", source, "main");
            if (backup) {
                sqlite3_backup_step(backup, -1);
                sqlite3_backup_finish(backup);
            }
        }
        bool fresh = false;
        // Without a source the database is fresh and gets its table. With one, the mark and tables
        // of the copy are checked again, but not its pages, because `file` is false.
        if (!Identify(fresh) || !PrepareSchema(fresh, false)) {
            // The copy could not be used: start again from an empty store.
            for (sqlite3_stmt** statement : {&get, &set, &has, &del}) {
                // `Prepare` may have compiled some of the statements before it failed, and these
                // still belong to the old connection.
                sqlite3_finalize(*statement);
                *statement = nullptr;
            }
            sqlite3_close_v2(db);
            db = nullptr;
            sqlite3_open(":memory:", &db);
            PrepareSchema(true, false);
        }
    }
};

namespace {

// Why a store file that SQLite could not open for writing is unwritable, in the player's words.
std::string WhyUnwritable(const std::filesystem::path& path, const std::string& sqliteReason) {
    // Asked first, because a lock held by another process says nothing about permissions, and the
    // later questions would miss it.
    if (sqliteReason.find("locked") != std::string::npos)
        return "another copy of the game is using it";
    // A bare name such as "prefs.db" has no parent, so the current folder is meant.
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY))
        return "it is on a read-only file system";
    if (access(path.c_str(), W_OK) != 0)
        return "the file is read-only";
    // A writable file is not enough: SQLite creates the log beside it.
    if (access(folder.c_str(), W_OK) != 0)
        return fmt::format("its folder {} is read-only", folder.string());
    return sqliteReason;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

// Each branch leaves `_db` set, which the other methods rely on. `_path` becomes `MEMORY` whenever
// the values are not kept in a file.
PrefsStore::PrefsStore(std::string_view path, Origin origin) : _path(path) {
    if (path == MEMORY) {
        _db = std::make_unique<Connection>();
        _db->OpenMemory(nullptr);
    } else if (path.empty()) {
        // Reached when `DefaultPrefsPath` found no folder to use.
        _path = MEMORY;
        Debug::LogError("No folder for saved data (neither XDG_DATA_HOME nor HOME is set); playing on in memory, "
                        "this session will not be saved.");
        _db = std::make_unique<Connection>();
        _db->OpenMemory(nullptr);
    } else {
        OpenFile(_path, origin);
    }
}

PrefsStore::~PrefsStore() = default;

// Sorts out by inspection what SQLite should not be given, then opens the rest. Foreign content at
// a named path is only reported through `_refusal`, while at the default path it is salvaged and
// set aside.
void PrefsStore::OpenFile(const std::string& path, Origin origin) {
    PrefsPlace place = PrefsPlace::Inspect(path);
    using Kind = PrefsPlace::Kind;
    if ((place.kind == Kind::Foreign || place.kind == Kind::NotAFile) && origin == Origin::Named) {
        _refusal = fmt::format("{} holds {}, not this game's saved data; nothing was changed there", path, place.what);
        _path = MEMORY;
        _db = std::make_unique<Connection>();
        _db->OpenMemory(nullptr);
        return;
    }
    switch (place.kind) {
    case Kind::NotAFile:
        SwitchToMemory(fmt::format("it is {}", place.what), nullptr);
        return;
    case Kind::Unreadable:
        SwitchToMemory(fmt::format("the file cannot be opened: {}", place.what), nullptr);
        return;
    case Kind::Foreign:
        // Only at the game's own place: what stands there can only be what is left of its store.
        SetAsideAndStartAgain(path, fmt::format("it holds {}", place.what));
        return;
    case Kind::Absent: {
        std::error_code ec;
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
            std::filesystem::create_directories(parent, ec);
            if (ec) {
                SwitchToMemory(fmt::format("cannot create the folder {}: {}", parent.string(), ec.message()), nullptr);
                return;
            }
        }
        break;
    }
    // An empty file goes the same way as a store: SQLite opens it as a database without tables,
    // which `Identify` takes for fresh.
    case Kind::Empty:
    case Kind::Store:
        break;
    }
    _db = std::make_unique<Connection>();
    // Creation is allowed only if nothing was there, so a file that vanished since the inspection
    // gives an error and not a silent new store.
    if (_db->OpenFile(path, place.kind == Kind::Absent))
        return;
    // Copied out first, since the reset destroys them. The reset also closes the file and gives up
    // its lock before it is copied or renamed.
    Fault fault = _db->fault;
    std::string reason = _db->reason;
    _db.reset();
    // Three outcomes: an existing file that cannot be written is read into memory, an absent one
    // that cannot be created leaves nothing to read, and a damaged one is set aside.
    if (fault == Fault::Unwritable && place.kind != Kind::Absent)
        ReadIntoMemory(path, WhyUnwritable(path, reason));
    else if (fault == Fault::Unwritable)
        SwitchToMemory(WhyUnwritable(path, reason), nullptr);
    else
        SetAsideAndStartAgain(path, reason);
}

void PrefsStore::ReadIntoMemory(const std::string& path, const std::string& reason) {
    PrefsSnapshot snapshot(path);
    if (snapshot.Db()) {
        SwitchToMemory(reason, snapshot.Db());
        return;
    }
    // Not even a copy reads cleanly: take what its pages still hold.
    std::string bytes;
    SalvageResult salvaged;
    if (ReadWholeFile(path, bytes))
        salvaged = SalvagePrefsPages(bytes);
    SwitchToMemory(fmt::format("{}; it is also damaged ({})", reason, snapshot.Error()), nullptr, &salvaged);
}

void PrefsStore::SetAsideAndStartAgain(const std::string& path, const std::string& reason) {
    // The values are taken before the file moves, so a failed move still leaves them in play.
    std::string bytes;
    SalvageResult salvaged;
    if (ReadWholeFile(path, bytes))
        salvaged = SalvagePrefsPages(bytes);
    std::string kept = fmt::format("{} saved values were kept and {}{} lost", salvaged.rows.size(),
                                   salvaged.lostEstimated ? "about " : "", salvaged.lost);
    if (!salvaged.items.empty() || salvaged.itemsLost > 0)
        kept += fmt::format("; of the waiting records {} were kept and {}{} lost", salvaged.items.size(),
                            salvaged.itemsLostEstimated ? "about " : "", salvaged.itemsLost);
    std::string error;
    std::filesystem::path aside = SetPrefsFileAside(path, error);
    if (aside.empty()) {
        SwitchToMemory(
            fmt::format("the file is damaged ({}) and could not be moved aside: {}; {}", reason, error, kept), nullptr,
            &salvaged);
        return;
    }
    _db = std::make_unique<Connection>();
    if (!_db->OpenFile(path, true)) {
        std::string why = _db->reason;
        _db.reset();
        SwitchToMemory(why, nullptr);
    }
    Import(salvaged);
    Debug::LogError(fmt::format("Saved data at {} is damaged ({}): {}; the damaged file was moved to {}.", path, reason,
                                kept, aside.string()));
}

void PrefsStore::Import(const SalvageResult& salvaged) {
    if (salvaged.rows.empty() && salvaged.items.empty())
        return;
    sqlite3_exec(_db->db, "BEGIN", nullptr, nullptr, nullptr);
    for (const SalvagedRow& row : salvaged.rows) {
        sqlite3_stmt* statement = _db->set;
        ResetOnExit reset{statement};
        sqlite3_bind_text(statement, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
        sqlite3_bind_int(statement, 2, row.type);
        if (row.type == static_cast<int>(ValueType::Int))
            sqlite3_bind_int64(statement, 3, row.integer);
        else if (row.type == static_cast<int>(ValueType::Float) && !row.isNull)
            sqlite3_bind_double(statement, 3, row.real);
        else if (row.type == static_cast<int>(ValueType::String))
            sqlite3_bind_text(statement, 3, row.text.data(), static_cast<int>(row.text.size()), SQLITE_STATIC);
        else
            sqlite3_bind_null(statement, 3);
        sqlite3_step(statement);
    }
    // The queues' items keep their sequence numbers, so they go out in the order they came; the
    // salvage gave only plain table names.
    std::set<std::string> made;
    for (const SalvagedItem& item : salvaged.items) {
        if (made.insert(item.table).second)
            sqlite3_exec(_db->db, DurableQueue::Schema(item.table).c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        std::string sql = fmt::format("INSERT OR IGNORE INTO {} (seq, payload) VALUES (?1, ?2)", item.table);
        sqlite3_prepare_v2(_db->db, sql.c_str(), -1, &insert, nullptr);
        sqlite3_bind_int64(insert, 1, item.seq);
        sqlite3_bind_text(insert, 2, item.payload.data(), static_cast<int>(item.payload.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_finalize(insert);
    }
    if (sqlite3_exec(_db->db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(_db->db, "ROLLBACK", nullptr, nullptr, nullptr);
        Debug::LogError(fmt::format("The kept values could not be stored ({})", sqlite3_errmsg(_db->db)));
    }
    PersistWrites();
}

void PrefsStore::SwitchToMemory(std::string reason, sqlite3* copyFrom, const SalvageResult* salvaged) {
    _db = std::make_unique<Connection>();
    _db->OpenMemory(copyFrom);
    if (salvaged)
        Import(*salvaged);
    int kept = _db->Rows();
    std::string start = kept > 0 ? fmt::format("with the {} values saved there", kept) : "from defaults";
    Debug::LogError(fmt::format("Saved data at {} cannot be written ({}); playing on in memory {}, this session will "
                                "not be saved.",
                                _path, reason, start));
    _path = MEMORY;
}

// True leaves the statement on its row, ready for the column reads. No row and an error both give
// false, so callers fall back to the default, but only the error is logged.
bool PrefsStore::Step(sqlite3_stmt* statement, std::string_view key) {
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        return rc == SQLITE_ROW;
    Debug::LogError(fmt::format("Saved value \"{}\" could not be read ({})", key, sqlite3_errmsg(_db->db)));
    return false;
}

template <class Bind> void PrefsStore::Write(std::string_view key, ValueType type, Bind&& bind) {
    if (key.size() > INT_MAX)
        return;
    // A failing file hands its values to memory and the write is tried once more there.
    for (int attempt = 0; attempt < 2; attempt++) {
        sqlite3_stmt* statement = _db->set;
        int rc;
        {
            ResetOnExit reset{statement};
            BindKey(statement, key);
            sqlite3_bind_int(statement, 2, static_cast<int>(type));
            bind(statement);
            rc = sqlite3_step(statement);
        }
        if (rc == SQLITE_DONE) {
            PersistWrites();
            return;
        }
        std::string reason = sqlite3_errmsg(_db->db);
        if (!IsPersistent()) {
            Debug::LogError(fmt::format("Saved value \"{}\" could not be kept ({})", key, reason));
            return;
        }
        auto failing = std::move(_db);
        SwitchToMemory(reason, failing->db, nullptr);
    }
}

void PrefsStore::ReportUnreadable(std::string_view key, sqlite3_stmt* row, std::string_view wanted,
                                  const std::string& used) {
    // Every read goes to the store, so a bad value would be met every frame: it is told once, until the
    // key is written again.
    if (!_unreadable.insert(std::string(key)).second)
        return;
    Debug::LogWarning(
        fmt::format("Saved value \"{}\" is {}, not {}; {} is used instead.", key, Described(row), wanted, used));
}

void PrefsStore::Written(std::string_view key, const std::string& value) {
    if (_unreadable.empty())
        return;
    if (auto it = _unreadable.find(key); it != _unreadable.end()) {
        _unreadable.erase(it);
        Debug::Log(fmt::format("Saved value \"{}\" is repaired: it now holds {}.", key, value));
    }
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    sqlite3_stmt* statement = _db->get;
    ResetOnExit reset{statement};
    BindKey(statement, key);
    if (!Step(statement, key))
        return defaultValue;
    sqlite3_int64 value = sqlite3_column_int64(statement, 1);
    if (sqlite3_column_int(statement, 0) != static_cast<int>(ValueType::Int) ||
        sqlite3_column_type(statement, 1) != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        ReportUnreadable(key, statement, "a whole number within 32 bits", std::to_string(defaultValue));
        return defaultValue;
    }
    return static_cast<int>(value);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    sqlite3_stmt* statement = _db->get;
    ResetOnExit reset{statement};
    BindKey(statement, key);
    if (!Step(statement, key))
        return defaultValue;
    int column = sqlite3_column_type(statement, 1);
    if (sqlite3_column_int(statement, 0) != static_cast<int>(ValueType::Float) ||
        (column != SQLITE_FLOAT && column != SQLITE_INTEGER && column != SQLITE_NULL)) {
        ReportUnreadable(key, statement, "a number", fmt::format("{}", defaultValue));
        return defaultValue;
    }
    // SQLite keeps NaN as NULL.
    if (column == SQLITE_NULL)
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(statement, 1));
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    sqlite3_stmt* statement = _db->get;
    ResetOnExit reset{statement};
    BindKey(statement, key);
    if (!Step(statement, key))
        return std::string(defaultValue);
    if (sqlite3_column_int(statement, 0) != static_cast<int>(ValueType::String) ||
        sqlite3_column_type(statement, 1) != SQLITE_TEXT) {
        ReportUnreadable(key, statement, "a text", fmt::format("\"{}\"", defaultValue));
        return std::string(defaultValue);
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    return text ? std::string(text, sqlite3_column_bytes(statement, 1)) : std::string();
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Write(key, ValueType::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
    Written(key, std::to_string(value));
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Write(key, ValueType::Float, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
    Written(key, fmt::format("{}", value));
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    if (value.size() > INT_MAX)
        return;
    Write(key, ValueType::String, [value](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
    Written(key, fmt::format("a text of {} bytes", value.size()));
}

// Ignores the type, so it can be true for a key that `GetInt` answers with the default.
bool PrefsStore::HasKey(std::string_view key) {
    sqlite3_stmt* statement = _db->has;
    ResetOnExit reset{statement};
    BindKey(statement, key);
    return Step(statement, key);
}

void PrefsStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = _db->del;
    ResetOnExit reset{statement};
    BindKey(statement, key);
    if (sqlite3_step(statement) != SQLITE_DONE)
        Debug::LogError(fmt::format("Saved value \"{}\" could not be deleted ({})", key, sqlite3_errmsg(_db->db)));
    else
        PersistWrites();
}

sqlite3* PrefsStore::Handle() {
    return _db->db;
}

void PrefsStore::Save() {
    if (!IsPersistent())
        return;
    int rc = sqlite3_wal_checkpoint_v2(_db->db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Debug::LogError(fmt::format("Saved data at {} could not be synced ({})", _path, sqlite3_errmsg(_db->db)));
    PersistWrites();
}
