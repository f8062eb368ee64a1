#include "engine/prefs/PrefsPlace.h"
#include "engine/prefs/PrefsStore.h"

#include "FuzzScratch.h"
#include "engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {
// The script may shape the database as it likes, but not reach past its file.
int Authorize(void*, int action, const char*, const char*, const char*, const char*) {
    return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}
int Enough(void* steps) {
    return ++*static_cast<int*>(steps) > 2000;
}

// Builds a well-formed database from the input, an SQL script run on a new file; the keys it holds.
std::vector<std::string> Build(const std::string& path, const std::string& script) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        int steps = 0;
        sqlite3_set_authorizer(db, Authorize, nullptr);
        sqlite3_progress_handler(db, 100, Enough, &steps);
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 16);
        sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT CAST(key AS TEXT) FROM prefs LIMIT 20", -1, &select, nullptr) == SQLITE_OK)
            while (sqlite3_step(select) == SQLITE_ROW)
                if (const unsigned char* key = sqlite3_column_text(select, 0))
                    keys.emplace_back(reinterpret_cast<const char*>(key));
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return keys;
}
} // namespace

// A well-formed database of any content at the saved state's place: judging whether it is this game's
// store, opening it as a path the player named and as the default place, reading its keys and writing
// one must all work, and what was written reads back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Debug::SetConsoleEnabled(false), true);
    (void)quiet;
    std::string script(reinterpret_cast<const char*>(data), size);
    for (PrefsStore::Origin origin : {PrefsStore::Origin::Named, PrefsStore::Origin::Default}) {
        EmptyFuzzScratch();
        std::string path = (FuzzScratch() / "prefs.db").string();
        std::vector<std::string> keys = Build(path, script);
        PrefsPlace place = PrefsPlace::Inspect(path);
        if (place.kind != PrefsPlace::Kind::Store && place.kind != PrefsPlace::Kind::Foreign &&
            place.kind != PrefsPlace::Kind::Empty && place.kind != PrefsPlace::Kind::Absent)
            std::abort();
        PrefsStore store(path, origin);
        for (const std::string& key : keys) {
            (void)store.GetInt(key, 3);
            (void)store.GetFloat(key, 0.5f);
            (void)store.GetString(key, "x");
            (void)store.HasKey(key);
        }
        store.SetInt("FUZZ_WRITTEN", 41);
        store.SetString("FUZZ_TEXT", "kept");
        if (store.GetInt("FUZZ_WRITTEN", 0) != 41 || store.GetString("FUZZ_TEXT", "") != "kept")
            std::abort();
        store.Save();
    }
    EmptyFuzzScratch();
    return 0;
}
