#include "PrefsTestDir.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace {

// Every file in `dir` whose name starts with "prefs.db.damaged-" (but not its journals).
std::vector<std::filesystem::path> SetAsideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    return found;
}

void MakeForeignDatabase(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// One of our own files with its table pages overwritten.
void MakeCorruptStore(const std::filesystem::path& path) {
    {
        PrefsStore store(path.string());
        for (int i = 0; i < 3000; i++)
            store.SetString(fmt::format("KEY_{}", i), std::string(40, 'v'));
    }
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), 20000u);
    for (size_t i = 8192; i < 16384; i++)
        bytes[i] = static_cast<char>(0xA5);
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

// Every file in `dir`, by name, with its bytes.
std::map<std::string, std::string> Folder(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) {
            files[entry.path().filename().string()] = "(not a file)";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>()};
    }
    return files;
}

struct DamagedCase {
    const char* name;
    void (*make)(const std::filesystem::path&);
    // What a refusal names it, or none for a file that bears this game's mark and so is set aside even
    // at a path the player named.
    const char* what;
};

const DamagedCase DAMAGED_CASES[] = {
    {"Text", [](const std::filesystem::path& p) { std::ofstream(p) << "COIN=300\nGEM=12\n"; }, "a text file"},
    {"TruncatedHeader", [](const std::filesystem::path& p) { std::ofstream(p, std::ios::binary) << "SQLite format 3"; },
     "a database cut short in its header"},
    {"CorruptPages", MakeCorruptStore, nullptr},
    {"ForeignDatabase", MakeForeignDatabase, "another program's database"},
};

class PrefsDamagedTest : public PrefsFileTest, public ::testing::WithParamInterface<DamagedCase> {};

// At the game's own place whatever is there can only be the remains of its store: it is renamed, never
// deleted, the error line says how much was kept and where the file went, and the new file keeps what
// is written next.
TEST_P(PrefsDamagedTest, AtTheDefaultPlaceTheFileIsSetAside) {
    auto path = dir / "prefs.db";
    GetParam().make(path);
    std::string original = ReadBytes(path);

    LogCapture log;
    {
        PrefsStore store(path.string(), PrefsStore::Origin::Default);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.Refusal().empty());
        EXPECT_EQ(store.GetInt("COIN", 11), 11);
        store.SetInt("COIN", 12);
    }
    auto aside = SetAsideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the set-aside file was changed";
    ASSERT_EQ(log.Errors().size(), 1u);
    std::string line = log.Errors()[0];
    EXPECT_TRUE(line.starts_with(fmt::format("Saved data at {} is damaged (", path.string()))) << line;
    EXPECT_TRUE(line.ends_with(fmt::format(" lost; the damaged file was moved to {}.", aside[0].string()))) << line;

    EXPECT_EQ(PrefsStore(path.string()).GetInt("COIN"), 12);
    EXPECT_EQ(SetAsideFiles(dir).size(), 1u);
}

// At a path the player named, only this game's store is ever moved; anything else is refused and the
// folder is left exactly as it was: no new file, no journal, no rename.
TEST_P(PrefsDamagedTest, AtANamedPathOnlyThisGamesStoreIsSetAside) {
    auto path = dir / "prefs.db";
    GetParam().make(path);
    auto before = Folder(dir);

    LogCapture log;
    PrefsStore store(path.string());
    if (!GetParam().what) {
        EXPECT_TRUE(store.Refusal().empty());
        EXPECT_EQ(SetAsideFiles(dir).size(), 1u);
        return;
    }
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.Refusal(), fmt::format("{} holds {}, not this game's saved data; nothing was changed there",
                                           path.string(), GetParam().what));
    store.SetInt("COIN", 1);
    EXPECT_EQ(Folder(dir), before);
    EXPECT_TRUE(log.Errors().empty()) << "the caller reports a refusal";
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsDamagedTest, ::testing::ValuesIn(DAMAGED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, ANamedPathThatIsNoFileIsRefused) {
    struct Case {
        std::filesystem::path path;
        const char* what;
    };
    std::filesystem::create_directories(dir / "folder");
    for (const Case& c : {Case{dir / "folder", "a folder"}, Case{"/dev/null", "a device"}}) {
        auto before = Folder(dir);
        PrefsStore store(c.path.string());
        EXPECT_EQ(store.Refusal(), fmt::format("{} holds {}, not this game's saved data; nothing was changed there",
                                               c.path.string(), c.what));
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(Folder(dir), before);
    }
    EXPECT_FALSE(std::filesystem::exists("/dev/null-journal"));
    EXPECT_FALSE(std::filesystem::exists("/dev/null-wal"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
}

// An empty file has nothing to lose: it becomes the store.
TEST_F(PrefsFileTest, AnEmptyNamedFileBecomesTheStore) {
    auto path = dir / "new.db";
    WriteBytes(path, "");
    {
        PrefsStore store(path.string());
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("GEM", 9);
    }
    EXPECT_EQ(PrefsStore(path.string()).GetInt("GEM"), 9);
}

TEST_F(PrefsFileTest, SetAsideNamesNeverOverwriteEachOther) {
    auto path = dir / "prefs.db";
    for (int round = 0; round < 3; round++) {
        WriteBytes(path, fmt::format("not a database {}", round));
        LogCapture log;
        PrefsStore store(path.string(), PrefsStore::Origin::Default);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    // All three rounds usually fall in the same second: each still gets its own name.
    std::vector<std::string> kept;
    for (const auto& file : SetAsideFiles(dir))
        kept.push_back(ReadBytes(file));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"not a database 0", "not a database 1", "not a database 2"}));
}

struct UnwritableCase {
    const char* name;
    std::filesystem::path (*make)(const std::filesystem::path& dir);
};

class PrefsUnwritableTest : public PrefsFileTest, public ::testing::WithParamInterface<UnwritableCase> {};

// Play goes on in memory with one error line; whatever stood at the game's own place is left as it was.
TEST_P(PrefsUnwritableTest, PlayContinuesInMemory) {
    auto path = GetParam().make(dir);
    LogCapture log;
    PrefsStore store(path.string(), PrefsStore::Origin::Default);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.Path(), ":memory:");
    store.SetInt("COIN", 5);
    store.SetString("GemTime", "x");
    EXPECT_EQ(store.GetInt("COIN"), 5);
    EXPECT_EQ(store.GetString("GemTime"), "x");
    ASSERT_EQ(log.Errors().size(), 1u);
    std::string line = log.Errors()[0];
    EXPECT_TRUE(line.starts_with(fmt::format("Saved data at {} cannot be written (", path.string()))) << line;
    EXPECT_TRUE(line.ends_with("); playing on in memory from defaults, this session will not be saved.")) << line;
    EXPECT_TRUE(SetAsideFiles(path.parent_path().parent_path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Places, PrefsUnwritableTest,
                         ::testing::Values(UnwritableCase{"FolderIsAFile",
                                                          [](const std::filesystem::path& dir) {
                                                              std::ofstream(dir / "file") << "x";
                                                              return dir / "file" / "prefs.db";
                                                          }},
                                           UnwritableCase{"PathIsAFolder",
                                                          [](const std::filesystem::path& dir) {
                                                              std::filesystem::create_directories(dir / "prefs.db");
                                                              return dir / "prefs.db";
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another running game holds the write lock: the file is not ours to touch, so nothing is set aside.
TEST_F(PrefsFileTest, ALockedFileIsLeftAloneAndItsValuesAreCarriedIntoMemory) {
    auto path = (dir / "prefs.db").string();
    {
        PrefsStore first(path);
        first.SetInt("COIN", 77);
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    PrefsStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("COIN"), 77);
    store.SetInt("COIN", 78);
    EXPECT_EQ(store.GetInt("COIN"), 78);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], fmt::format("Saved data at {} cannot be written (another copy of the game is using "
                                           "it); playing on in memory with the 1 values saved there, this session "
                                           "will not be saved.",
                                           path));
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(SetAsideFiles(dir).empty());
    EXPECT_EQ(PrefsStore(path).GetInt("COIN"), 77);
}

// A second copy of the game on the same file plays in memory from what the first one has saved so far
// (still only in its write-ahead log); the first one keeps its file.
TEST_F(PrefsFileTest, ASecondStoreOnAnOpenFilePlaysInMemory) {
    auto path = (dir / "prefs.db").string();
    std::optional<PrefsStore> first(std::in_place, path);
    first->SetInt("COIN", 10);
    {
        LogCapture log;
        PrefsStore second(path);
        EXPECT_FALSE(second.IsPersistent());
        EXPECT_EQ(second.GetInt("COIN"), 10) << "the saved coins are not lost to the second copy";
        second.SetInt("COIN", 99);
        EXPECT_EQ(second.GetInt("COIN"), 99);
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.ContainsSubstring("cannot be written (another copy of the game is using it); playing on in "
                                          "memory with the 1 values saved there"));
    }
    first->SetInt("GEM", 3);
    EXPECT_TRUE(first->IsPersistent());
    first.reset();
    PrefsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("COIN"), 10);
    EXPECT_EQ(reopened.GetInt("GEM"), 3);
    EXPECT_TRUE(SetAsideFiles(dir).empty());
}
