// A queue kept in the store's own file, on the store's one connection.
#include "PrefsTestDir.h"

#include "engine/core/Debug.h"
#include "engine/prefs/DurableQueue.h"
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
std::vector<std::string> Payloads(DurableQueue& queue) {
    std::vector<std::string> out;
    for (auto& item : queue.Peek(100))
        out.push_back(item.payload);
    return out;
}
} // namespace

TEST_F(PrefsFileTest, AQueueLivesInTheStoresFileAndTheStoreStillKnowsItsOwnFile) {
    std::string path = (dir / "prefs.db").string();
    LogCapture log;
    {
        PrefsStore store(path);
        DurableQueue queue(store, "analytics_outbox", 100);
        store.SetInt("COIN", 250);
        queue.Push("a");
        queue.Push("b");
        queue.Push("c");
        std::vector<DurableQueue::Item> first = queue.Peek(1);
        ASSERT_EQ(first.size(), 1u);
        queue.Remove({first[0].seq});
        store.SetString("GemTime", "-8584828812345678901");
    }
    PrefsStore reopened(path);
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.GetInt("COIN"), 250);
    EXPECT_EQ(reopened.GetString("GemTime"), "-8584828812345678901");
    DurableQueue queue(reopened, "analytics_outbox", 100);
    EXPECT_EQ(Payloads(queue), (std::vector<std::string>{"b", "c"}));
    // Sequence numbers keep rising past those already used and removed.
    queue.Push("d");
    std::vector<DurableQueue::Item> items = queue.Peek(10);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_GT(items[2].seq, 3);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
}

TEST_F(PrefsFileTest, ATableOfAnotherShapeBesideTheValuesIsStillNotOurs) {
    std::string path = (dir / "prefs.db").string();
    {
        PrefsStore store(path);
        store.SetInt("COIN", 250);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE analytics_outbox (seq INTEGER, payload BLOB)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    LogCapture log;
    PrefsStore store(path, PrefsStore::Origin::Default);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("its tables are not those of this game's saved data"), std::string::npos)
        << log.Errors()[0];
    EXPECT_EQ(store.GetInt("COIN"), 250) << "the values are carried over";
}

// A file with this game's mark whose values table has another shape (here a column more, which every
// write would leave empty against its NOT NULL) is not in order: it is set aside like a damaged store,
// and what is written this session reads back (found by the store fuzzer: the write was lost).
TEST_F(PrefsFileTest, AValuesTableOfAnotherShapeIsNotOursAndWritesStillKeep) {
    std::string path = (dir / "prefs.db").string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA application_id = 1397442636; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
                           "extra INTEGER NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    LogCapture log;
    PrefsStore store(path);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("its tables are not those of this game's saved data"), std::string::npos)
        << log.Errors()[0];
    store.SetInt("COIN", 41);
    EXPECT_EQ(store.GetInt("COIN"), 41);
}

// A second copy of the game finds the file in use and plays on in memory with what it holds, the
// waiting queue included.
TEST_F(PrefsFileTest, AStoreReadIntoMemoryKeepsItsQueue) {
    std::string path = (dir / "prefs.db").string();
    PrefsStore first(path);
    DurableQueue(first, "analytics_outbox", 100).Push("a");
    first.SetInt("COIN", 250);
    LogCapture log;
    PrefsStore second(path);
    EXPECT_FALSE(second.IsPersistent());
    EXPECT_EQ(second.GetInt("COIN"), 250);
    DurableQueue queue(second, "analytics_outbox", 100);
    EXPECT_EQ(Payloads(queue), (std::vector<std::string>{"a"}));
}
