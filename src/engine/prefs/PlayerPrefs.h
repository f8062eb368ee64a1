#pragma once

#include "engine/prefs/PrefsStore.h"

#include <memory>
#include <string>
#include <string_view>

// The game's door to the current player-preferences store. Calls made before a store is opened go to an
// empty store in memory, so they never fail.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0) { return Current().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Current().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Current().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Current().HasKey(key); }
    static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
    static void Save() { Current().Save(); }

    // Opens the store at `path` ("" = the default file under the user's data folder, ":memory:" = nothing
    // kept) and makes it current; the previous store closes. A named path that holds something other
    // than this game's store is refused (see `PrefsStore::Refusal`) and the store runs in memory.
    static PrefsStore& Open(std::string_view path);
    // Makes `store` current; the previous store closes.
    static PrefsStore& Use(std::unique_ptr<PrefsStore> store);
    static void Close();
    static PrefsStore& Current();
};
