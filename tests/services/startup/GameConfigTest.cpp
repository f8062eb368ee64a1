/*
 * Exercises the path settings take from a text file into the program: Load parses the file into a
 * GameConfig value, Override lays single KEY=VALUE entries over it, and Apply copies the result
 * into AppConfig's static fields. The fixture gives each test a temporary folder of its own.
 * Problems in a file are judged by the log the harness captures, refused overrides by the reason
 * string they fill in.
 */
#include "services/startup/GameConfig.h"
#include "services/startup/AppConfig.h"
#include "support/Harness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {
class ConfigFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so it needs a writable string; dir takes the name
        // only once the folder exists.
        std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-config-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // AppConfig is static and outlives a test, so it is reset both before and after the test
        // body.
        AppConfig::Reset();
    }
    void TearDown() override {
        AppConfig::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path Write(const std::string& text) {
        auto path = dir / "sinkhole.conf";
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a caller loads it. Writing again replaces the old content.
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir;
    Harness h;
};
} // namespace

TEST_F(ConfigFile, SettingsAreReadAndTheCommandLineOverridesThem) {
    auto path = Write("# services\n"
                      "collector = https://collect.example/batch\n"
                      "remote_config=http://127.0.0.1:8080/config\n"
                      "\n"
                      "app_open_ids = unit/1, unit/2\n"
                      "ad_app_key = 0a1b2c3d4\n"
                      "remote_config_timeout = 2.5\n");
    GameConfig config = GameConfig::Load(path);
    EXPECT_EQ(config.collector, "https://collect.example/batch");
    EXPECT_EQ(config.remoteConfig, "http://127.0.0.1:8080/config");
    EXPECT_EQ(config.appOpenIds, (std::vector<std::string>{"unit/1", "unit/2"}));
    EXPECT_DOUBLE_EQ(config.remoteConfigTimeout, 2.5);
    std::string reason;
    ASSERT_TRUE(config.Override("collector=", reason)) << reason;
    ASSERT_TRUE(config.Override("attribution_app_id = my.game", reason)) << reason;
    EXPECT_EQ(config.collector, "") << "an override may switch the collector off";
    // Apply has to follow the overrides: my.game below comes only from an override, while the ad
    // key comes from the file.
    config.Apply();
    EXPECT_EQ(AppConfig::AppKey, "0a1b2c3d4");
    EXPECT_EQ(AppConfig::AppFlyerAppId, "my.game");
    EXPECT_EQ(AppConfig::AdmobOpenAppIds.size(), 2u);
    EXPECT_TRUE(h.log.Errors().empty());
}

// A line the game cannot use costs that line only: a warning names the file, the line and the key,
// and every other line of the file still counts.
TEST_F(ConfigFile, ABadLineIsAWarningAndTheRestOfTheFileIsUsed) {
    struct Case {
        const char* bad;
        const char* reason;
    };
    for (Case c : {Case{"this line has no equals", ":2: expected key = value"},
                   Case{"colector = https://a/b", ":2: unknown key 'colector'"},
                   Case{"remote_config = ftp://x", ":2: remote_config must be an http:// or https:// address"},
                   Case{"remote_config_timeout = soon", ":2: remote_config_timeout takes seconds"},
                   Case{"developer = maybe", ":2: developer takes true or false"}}) {
        // Warnings of earlier rounds would otherwise add to the count of one expected below.
        h.log.Clear();
        auto path = Write(std::string("collector = https://collect.example/batch\n") + c.bad +
                          "\napp_open_ids = unit/9\nvsync = off\n");
        GameConfig config = GameConfig::Load(path);
        EXPECT_EQ(config.collector, "https://collect.example/batch") << c.bad;
        EXPECT_EQ(config.appOpenIds, std::vector<std::string>{"unit/9"}) << "the lines after the bad one count";
        EXPECT_FALSE(config.vsync);
        EXPECT_TRUE(h.log.Errors().empty());
        auto warnings = h.log.AtLevel(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.bad;
        // rfind limited to position 0 is a starts-with check, so the warning may go on after the
        // reason. The bad text is the second line of the file, hence ":2:".
        EXPECT_EQ(warnings[0].rfind(path.string() + c.reason, 0), 0u) << warnings[0];
    }
}

// '#' starts a comment at the start of a line or after a space or tab, so a note may follow a
// value; a '#' inside a word belongs to the value.
TEST_F(ConfigFile, CommentsFollowWhitespace) {
    auto path = Write("# services\n"
                      "collector = https://collect.example/batch # the studio's collector\n"
                      "remote_config = https://rc.example/v1#fragment\n"
                      "developer = true\t# for the test rig\n"
                      "   # an indented note\n");
    GameConfig config = GameConfig::Load(path);
    EXPECT_EQ(config.collector, "https://collect.example/batch");
    EXPECT_EQ(config.remoteConfig, "https://rc.example/v1#fragment");
    EXPECT_TRUE(config.developer);
    // The indented note must count as a comment too; read as a setting it would bring the
    // "expected key = value" warning.
    EXPECT_TRUE(h.log.AtLevel(LogLevel::Warning).empty());
}

TEST_F(ConfigFile, AMissingFileIsNoErrorAndBadOverridesAreRefused) {
    GameConfig config = GameConfig::Load(dir / "absent.conf");
    EXPECT_TRUE(h.log.Errors().empty());
    std::string reason;
    EXPECT_FALSE(config.Override("collector", reason));
    EXPECT_EQ(reason, "'collector' is not KEY=VALUE");
    EXPECT_FALSE(config.Override("volume=3", reason));
    EXPECT_EQ(reason.rfind("unknown key 'volume'", 0), 0u);
}

TEST_F(ConfigFile, TheFileLivesInTheConfigFolder) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv; afterwards old
    // only tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(GameConfig::DefaultPath(), std::filesystem::path("/tmp/cfg/sinkhole/sinkhole.conf"));
    // An unset variable is removed again rather than left empty. The check above does not end the
    // test when it fails, so this still runs.
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}
