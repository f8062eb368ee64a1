/*
 * Checks where saved data goes when no path is given: the default path built from XDG_DATA_HOME
 * and HOME, the store PlayerPrefs opens there, and the in-memory store behind an empty path.
 * EnvOverride changes the environment of the whole process, so it must stay in scope while the
 * path is worked out.
 */
#include "PrefsTestDir.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsPath.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets or clears an environment variable for one scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name(name) {
        // Copied into a string before the change, since setenv or unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name))
            previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Unset and empty are kept apart: without a previous value the variable is removed again,
    // while an empty one is set back as empty.
    ~EnvOverride() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

} // namespace

TEST(PrefsPath, DefaultFileFollowsTheDataHome) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // Only the absolute XDG_DATA_HOME is used; unset, empty and relative values all fall back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/data/home", "/home/p", "/data/home/sinkhole/prefs.db"},
        {nullptr, "/home/p", "/home/p/.local/share/sinkhole/prefs.db"},
        {"", "/home/p", "/home/p/.local/share/sinkhole/prefs.db"},
        {"relative/dir", "/home/p", "/home/p/.local/share/sinkhole/prefs.db"},
    };
    for (const auto& c : cases) {
        EnvOverride dataHome("XDG_DATA_HOME", c.dataHome);
        EnvOverride home("HOME", c.home);
        EXPECT_EQ(DefaultPrefsPath(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
    }
}

TEST_F(PrefsFileTest, OpeningWithoutAPathUsesTheDefaultFile) {
    EnvOverride dataHome("XDG_DATA_HOME", dir.c_str());
    LogCapture log;
    PrefsStore& store = PlayerPrefs::Open("");
    EXPECT_EQ(store.Path(), (dir / "sinkhole" / "prefs.db").string());
    PlayerPrefs::SetInt("ROBOT_LEVEL", 3);
    PlayerPrefs::Close();
    // Reopening by the full path shows that the value reached the default file.
    EXPECT_EQ(PlayerPrefs::Open((dir / "sinkhole" / "prefs.db").string()).GetInt("ROBOT_LEVEL"), 3);
    PlayerPrefs::Close();
    EXPECT_TRUE(log.Errors().empty());
}

TEST(PrefsPath, AStoreWithoutAPlaceRunsInMemoryAndSaysSo) {
    LogCapture log;
    PrefsStore store("");
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("COIN", 1);
    EXPECT_EQ(store.GetInt("COIN"), 1);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"No folder for saved data (neither XDG_DATA_HOME nor HOME is "
                                                      "set); playing on in memory, this session will not be saved."}));
}
