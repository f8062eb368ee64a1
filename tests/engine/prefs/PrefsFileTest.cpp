#include "PrefsTestDir.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The value the crash test writes as its i-th entry; the type cycles so all three kinds are covered.
void WriteEntry(PrefsStore& store, int i) {
    std::string key = fmt::format("KEY_{}", i);
    switch (i % 3) {
    case 0:
        store.SetInt(key, i * 7 - 1000);
        break;
    case 1:
        store.SetFloat(key, static_cast<float>(i) + 0.25f);
        break;
    default:
        store.SetString(key, fmt::format("value {}", i));
        break;
    }
}

void ExpectEntry(PrefsStore& store, int i) {
    std::string key = fmt::format("KEY_{}", i);
    switch (i % 3) {
    case 0:
        EXPECT_EQ(store.GetInt(key, INT32_MIN), i * 7 - 1000) << key;
        break;
    case 1:
        EXPECT_EQ(store.GetFloat(key, -1.0f), static_cast<float>(i) + 0.25f) << key;
        break;
    default:
        EXPECT_EQ(store.GetString(key, "absent"), fmt::format("value {}", i)) << key;
        break;
    }
}

} // namespace

TEST_F(PrefsFileTest, ValuesSurviveReopeningTheFile) {
    auto path = (dir / "prefs.db").string();
    {
        LogCapture log;
        PrefsStore store(path);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.Path(), path);
        store.SetInt("COIN", 250);
        store.SetInt("COIN", 300);
        store.SetFloat("SPEED_FACTOR", 1.75f);
        store.SetString("GemTime", "-8592549472854775808");
        EXPECT_TRUE(log.Errors().empty());
    }
    PrefsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("COIN"), 300);
    EXPECT_FLOAT_EQ(reopened.GetFloat("SPEED_FACTOR"), 1.75f);
    EXPECT_EQ(reopened.GetString("GemTime"), "-8592549472854775808");
    EXPECT_FALSE(reopened.HasKey("GEM"));
}

TEST_F(PrefsFileTest, MissingFoldersAreCreated) {
    auto path = dir / "a" / "b" / "prefs.db";
    {
        PrefsStore store(path.string());
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("GEM", 4);
        store.Save();
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(PrefsStore(path.string()).GetInt("GEM"), 4);
}

// A killed game must lose no value whose write had returned: the child reports each finished write
// through a pipe, is killed mid-stream with SIGKILL, and a new store must hold every reported value.
TEST_F(PrefsFileTest, AKilledWriterLosesNothingThatWasWritten) {
    auto path = (dir / "prefs.db").string();
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        PrefsStore store(path);
        for (int32_t i = 0;; i++) {
            WriteEntry(store, i);
            if (write(pipeFds[1], &i, sizeof i) != sizeof i)
                _exit(3);
        }
    }
    close(pipeFds[1]);
    int32_t done = -1, index = 0;
    while (done < 400 && read(pipeFds[0], &index, sizeof index) == sizeof index)
        done = index;
    kill(child, SIGKILL);
    // Reports already in the pipe when the kill landed count as written too.
    while (read(pipeFds[0], &index, sizeof index) == sizeof index)
        done = index;
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own: " << status;
    ASSERT_GE(done, 400);
    // The writes were never synced into the main file: they live in the write-ahead log.
    EXPECT_TRUE(std::filesystem::exists(path + "-wal"));

    LogCapture log;
    PrefsStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    for (int i = 0; i <= done; i++)
        ExpectEntry(store, i);
    EXPECT_TRUE(log.Errors().empty());
}

// A disk that stops taking writes mid-game (here a file size limit) switches the store to memory with
// one error line; the values written so far and the write that failed are all still there.
TEST_F(PrefsFileTest, AFailingDiskMidGameKeepsEveryValueInMemory) {
    auto path = (dir / "prefs.db").string();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        PrefsStore store(path);
        store.SetInt("COIN", 42);
        LogCapture log;
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 256 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        const int writes = 400; // about 800 KB of log: well past the limit
        for (int i = 0; i < writes; i++)
            store.SetString(fmt::format("BIG_{}", i), std::string(2000, static_cast<char>('a' + i % 26)));
        if (store.IsPersistent())
            _exit(10);
        if (store.GetInt("COIN") != 42)
            _exit(11);
        for (int i = 0; i < writes; i++)
            if (store.GetString(fmt::format("BIG_{}", i)) != std::string(2000, static_cast<char>('a' + i % 26)))
                _exit(12);
        if (log.Errors().size() != 1 || !log.Errors()[0].starts_with("Saved data at " + path + " cannot be written ("))
            _exit(13);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: still on file, 11: lost an old value, 12: lost a new value, "
                                         "13: not one error line";
    // What reached the file before the failure is intact.
    EXPECT_EQ(PrefsStore(path).GetInt("COIN"), 42);
}
