#include "PrefsTestDir.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/fs.h>
#include <map>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int VALUES = 300;

// Sets or clears the immutable flag of a file or folder, as `chattr +i` does; false where the file
// system or the user's rights do not allow it.
bool SetImmutable(const std::filesystem::path& path, bool on) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return ok;
}

std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>()};
    }
    return files;
}

// A folder made immutable alone still lets SQLite write the files already in it, so the first case
// locks the files too, as `chattr -R +i` does.
enum class Lock { FolderImmutable, FileImmutable, ReadOnlyMount };

} // namespace

// A save folder made read-only after a game was killed: the values still in the write-ahead log count
// as much as those in the file. Each way of making it read-only undoes itself when the test ends.
class PrefsReadOnlyTest : public PrefsFileTest, public ::testing::WithParamInterface<Lock> {
protected:
    void SetUp() override {
        PrefsFileTest::SetUp();
        data = dir / "data";
        std::filesystem::create_directories(data);
        // A killed game: every value committed, none copied back from the log into the file.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PrefsStore* store = new PrefsStore((data / "prefs.db").string());
            for (int i = 0; i < VALUES; i++)
                store->SetInt(fmt::format("KEY_{}", i), i * 3);
            store->SetString("GemTime", "-8585983479436895808");
            _exit(store->IsPersistent() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_TRUE(std::filesystem::exists(data / "prefs.db-wal")) << "the values must be in the log";
    }
    void TearDown() override {
        for (const auto& path : immutable)
            SetImmutable(path, false);
        if (!mounted.empty())
            umount2(mounted.c_str(), MNT_DETACH);
        PrefsFileTest::TearDown();
    }

    // The folder the store is opened from, made read-only in the way the case names; empty when this
    // machine allows none.
    std::filesystem::path LockDown(Lock lock) {
        switch (lock) {
        case Lock::FolderImmutable:
        case Lock::FileImmutable:
            for (const char* name : {"prefs.db", "prefs.db-wal", ""}) {
                if (lock == Lock::FileImmutable && !*name)
                    break;
                std::filesystem::path target = *name ? data / name : data;
                if (!SetImmutable(target, true))
                    return {};
                immutable.push_back(target);
            }
            return data;
        case Lock::ReadOnlyMount: {
            std::filesystem::path view = dir / "view";
            std::filesystem::create_directories(view);
            if (mount(data.c_str(), view.c_str(), nullptr, MS_BIND, nullptr) != 0)
                return {};
            mounted = view;
            if (mount(nullptr, view.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                return {};
            return view;
        }
        }
        return {};
    }

    std::filesystem::path data;
    std::vector<std::filesystem::path> immutable;
    std::filesystem::path mounted;
};

TEST_P(PrefsReadOnlyTest, EverySavedValueIsReadAndThePlayerIsToldNothingWillBeSaved) {
    std::filesystem::path folder = LockDown(GetParam());
    if (folder.empty())
        GTEST_SKIP() << "this machine cannot make a folder read-only for root (no chattr +i and no bind mounts)";
    auto before = Snapshot(data);
    std::string path = (folder / "prefs.db").string();

    LogCapture log;
    {
        PrefsStore store(path);
        EXPECT_FALSE(store.IsPersistent());
        for (int i = 0; i < VALUES; i++)
            ASSERT_EQ(store.GetInt(fmt::format("KEY_{}", i), -1), i * 3) << i;
        EXPECT_EQ(store.GetString("GemTime"), "-8585983479436895808");
        store.SetInt("COIN", 40);
        EXPECT_EQ(store.GetInt("COIN"), 40) << "play goes on in memory";
    }
    std::string why = GetParam() == Lock::ReadOnlyMount ? "it is on a read-only file system" : "the file is read-only";
    EXPECT_EQ(log.Errors(), std::vector<std::string>{fmt::format(
                                "Saved data at {} cannot be written ({}); playing on in memory with the {} values "
                                "saved there, this session will not be saved.",
                                path, why, VALUES + 1)});
    EXPECT_TRUE(Snapshot(data) == before) << "something in the folder changed";
}

INSTANTIATE_TEST_SUITE_P(Ways, PrefsReadOnlyTest,
                         ::testing::Values(Lock::FolderImmutable, Lock::FileImmutable, Lock::ReadOnlyMount),
                         [](const auto& info) {
                             switch (info.param) {
                             case Lock::FolderImmutable:
                                 return std::string("FolderImmutable");
                             case Lock::FileImmutable:
                                 return std::string("FileImmutable");
                             default:
                                 return std::string("ReadOnlyMount");
                             }
                         });
