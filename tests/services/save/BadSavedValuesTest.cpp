// Values a saved-state file can hold that the game cannot play: each is told in one line naming the key,
// the value and what is used instead, once, and a value put right says so.
#include "engine/prefs/PlayerPrefs.h"
#include "services/save/DataGame.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace {

// A store file whose row for `key` was set by hand to (`type`, `value` as an SQL literal), as an edit,
// an older game or another tool may leave it.
std::string StoreWith(const TempFolder& folder, const std::string& key, int type, const std::string& value) {
    std::string path = (folder.path / "prefs.db").string();
    {
        // Opening the real store first creates the file and its table, and COIN = 120 is the sound
        // neighbour the tests look at afterwards. The block ends the store's life before the same
        // file is opened directly through SQLite.
        PrefsStore store(path);
        store.SetInt("COIN", 120);
    }
    sqlite3* db = nullptr;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The value goes in unquoted, so the caller decides its kind: 'two' with its quotes is text,
    // 1.5 a real and NULL no value. It may therefore disagree with the type column, which is what
    // several cases need. OR REPLACE lets a COIN case take the place of the 120 written above.
    std::string sql = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('" + key + "', " + std::to_string(type) +
                      ", " + value + ")";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return path;
}

// The reader gives a double so that ints, floats and even the length of a text fit one table. The
// line is the complete warning, not a part of it.
struct Case {
    const char* key;
    int type; // the store's type column: 0 int, 1 float, 2 string
    const char* value;
    std::function<double()> read;
    double used;
    const char* line;
};

// Two kinds of fault are told apart by the end of the line. A value of the wrong kind or size,
// such as 'two' or 99999999999, is "used instead" without saving. A value that can be read but
// lies outside its range, such as world 7 where 0 to 2 is allowed, is "used and saved instead".
const Case CASES[] = {
    {"WORLD", 0, "7", [] { return DataGame::GetCurrentWorld(); }, 0,
     "Saved value \"WORLD\" is 7, not a world from 0 to 2; 0 is used and saved instead."},
    {"WORLD", 0, "-1", [] { return DataGame::GetCurrentWorld(); }, 0,
     "Saved value \"WORLD\" is -1, not a world from 0 to 2; 0 is used and saved instead."},
    {"WORLD", 0, "99999999999", [] { return DataGame::GetCurrentWorld(); }, 0,
     "Saved value \"WORLD\" is 99999999999, not a whole number within 32 bits; 0 is used instead."},
    {"WORLD", 0, "'two'", [] { return DataGame::GetCurrentWorld(); }, 0,
     "Saved value \"WORLD\" is the text \"two\", not a whole number within 32 bits; 0 is used instead."},
    {"WORLD", 0, "1.5", [] { return DataGame::GetCurrentWorld(); }, 0,
     "Saved value \"WORLD\" is 1.5, not a whole number within 32 bits; 0 is used instead."},
    {"WORLD", 0, "NULL", [] { return DataGame::GetCurrentWorld(); }, 0,
     "Saved value \"WORLD\" is empty (NULL), not a whole number within 32 bits; 0 is used instead."},
    {"SIZE_UP", 0, "'3'", [] { return DataGame::GetSizeUp(); }, 0,
     "Saved value \"SIZE_UP\" is the text \"3\", not a whole number within 32 bits; 0 is used instead."},
    {"SIZE_UP", 0, "2.7", [] { return DataGame::GetSizeUp(); }, 0,
     "Saved value \"SIZE_UP\" is 2.7, not a whole number within 32 bits; 0 is used instead."},
    {"SIZE_UP", 0, "21", [] { return DataGame::GetSizeUp(); }, 0,
     "Saved value \"SIZE_UP\" is 21, not a size level from 0 to 20; 0 is used and saved instead."},
    {"COIN", 2, "'500'", [] { return DataGame::GetCurrentCoin(); }, 0,
     "Saved value \"COIN\" is the text \"500\", not a whole number within 32 bits; 0 is used instead."},
    {"ROBOT_LEVEL", 0, "0", [] { return DataGame::GetRobotLevel(); }, 1,
     "Saved value \"ROBOT_LEVEL\" is 0, not a robot level from 1 to 1000000; 1 is used and saved instead."},
    {"CURRENT_MODE", 0, "5", [] { return static_cast<int>(DataGame::GetMode()); }, 0,
     "Saved value \"CURRENT_MODE\" is 5, not a game mode from 0 to 1; 0 is used and saved instead."},
    {"SPEED_FACTOR", 1, "NULL", [] { return DataGame::GetSpeedFactor(); }, 1,
     "Saved value \"SPEED_FACTOR\" is nan, not a factor from 1 to 101; 1 is used and saved instead."},
    {"POWER_FACTOR", 1, "'x'", [] { return DataGame::GetPowerFactor(); }, 1,
     "Saved value \"POWER_FACTOR\" is the text \"x\", not a number; 1 is used instead."},
    {"GemTime", 2, "12", [] { return PlayerPrefs::GetString("GemTime", "").size(); }, 0,
     "Saved value \"GemTime\" is 12, not a text; \"\" is used instead."},
};

} // namespace

TEST(BadSavedValues, EachIsToldOnceWithItsKeyItsValueAndWhatIsUsed) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        // A new folder for each case keeps a row changed by one case out of the next.
        TempFolder folder;
        std::string path = StoreWith(folder, c.key, c.type, c.value);
        Harness h;
        PlayerPrefs::Open(path);
        EXPECT_DOUBLE_EQ(c.read(), c.used);
        EXPECT_DOUBLE_EQ(c.read(), c.used) << "read again";
        // Comparing with a list of exactly one line also proves that the second read did not warn
        // again.
        EXPECT_EQ(h.log.AtLevel(LogLevel::Warning), std::vector<std::string>{c.line});
        EXPECT_TRUE(h.log.Errors().empty()) << "play goes on with a sound value: a warning";
        // The key is compared as a std::string, since comparing two char pointers would compare
        // addresses. Only the COIN cases lose the 120.
        EXPECT_EQ(PlayerPrefs::GetInt("COIN"), c.key == std::string("COIN") ? 0 : 120) << "nothing else changes";
    }
}

TEST(BadSavedValues, AValueThatIsWrittenAgainIsRepairedAndSaysSo) {
    TempFolder folder;
    std::string path = StoreWith(folder, "WORLD", 0, "'two'");
    Harness h;
    PlayerPrefs::Open(path);
    EXPECT_EQ(DataGame::GetCurrentWorld(), 0);
    // The write replaces the unreadable text with a whole number, and that is what brings the
    // repair line.
    DataGame::SetCurrentWorld(2);
    EXPECT_TRUE(h.log.Contains("Saved value \"WORLD\" is repaired: it now holds 2."));
    EXPECT_EQ(DataGame::GetCurrentWorld(), 2);
    // Still only the warning from the first read: the repair is not logged as a warning.
    EXPECT_EQ(h.log.AtLevel(LogLevel::Warning).size(), 1u);

    // A choice put right on reading is saved: the next launch meets a sound value and says nothing.
    PlayerPrefs::SetInt("SIZE_UP", 40);
    // 40 is past the highest size level, 20, so 0 is returned and also written to the store.
    EXPECT_EQ(DataGame::GetSizeUp(), 0);
    // Opening the same file again stands for the next launch. Had the 40 only been corrected in
    // memory, it would be met and told again here.
    PlayerPrefs::Open(path);
    h.log.Clear();
    EXPECT_EQ(DataGame::GetSizeUp(), 0);
    EXPECT_EQ(DataGame::GetCurrentWorld(), 2);
    // The [0] is evaluated only when the check fails, and then the list has at least one line.
    EXPECT_TRUE(h.log.AtLevel(LogLevel::Warning).empty()) << h.log.AtLevel(LogLevel::Warning)[0];
}
