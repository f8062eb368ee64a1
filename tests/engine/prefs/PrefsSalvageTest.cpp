#include "PrefsTestDir.h"

#include "engine/core/Debug.h"
#include "engine/prefs/DurableQueue.h"
#include "engine/prefs/PrefsSalvage.h"
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fmt/format.h>
#include <map>
#include <regex>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int ROWS = 410;
constexpr size_t PAGE = 1024; // the page size of every store the game makes

std::string LongText() {
    std::string text;
    for (int i = 0; text.size() < 5000; i++)
        text += fmt::format("{:04} ", i);
    return text;
}

// The i-th saved value, cycling through the three types; one long string spills onto overflow pages,
// and one float is NaN, which SQLite keeps as NULL.
void Write(PrefsStore& store, int i) {
    std::string key = fmt::format("KEY_{:03}", i);
    if (i == 7)
        store.SetString(key, LongText());
    else if (i == 8)
        store.SetFloat(key, std::nanf(""));
    else if (i % 3 == 0)
        store.SetInt(key, i * 1000003 - 200000000);
    else if (i % 3 == 1)
        store.SetFloat(key, static_cast<float>(i) / 7.0f);
    else
        store.SetString(key, fmt::format("value {} {}", i, std::string(static_cast<size_t>(i % 17), '#')));
}

// Whether the store holds the i-th value exactly; absent counts as false.
bool Holds(PrefsStore& store, int i) {
    std::string key = fmt::format("KEY_{:03}", i);
    if (i == 7)
        return store.GetString(key, "absent") == LongText();
    if (i == 8)
        return std::isnan(store.GetFloat(key, 0.0f));
    if (i % 3 == 0)
        return store.HasKey(key) && store.GetInt(key, -1) == i * 1000003 - 200000000;
    if (i % 3 == 1)
        return store.GetFloat(key, -1.0f) == static_cast<float>(i) / 7.0f;
    return store.GetString(key, "absent") ==
           fmt::format("value {} {}", i, std::string(static_cast<size_t>(i % 17), '#'));
}

struct PageInfo {
    int page;
    int cells;
    std::string type;
};

// The pages of a table (the values' by default) as SQLite's own page statistics see them.
std::vector<PageInfo> TablePages(const std::string& path, const std::string& table = "prefs") {
    std::vector<PageInfo> pages;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT pageno, ncell, pagetype FROM dbstat WHERE name = ?1 ORDER BY pageno", -1, &statement,
                       nullptr);
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW)
        pages.push_back({sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1),
                         reinterpret_cast<const char*>(sqlite3_column_text(statement, 2))});
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return pages;
}

} // namespace

class PrefsSalvageTest : public PrefsFileTest {
protected:
    void SetUp() override {
        PrefsFileTest::SetUp();
        path = (dir / "prefs.db").string();
        PrefsStore store(path);
        for (int i = 0; i < ROWS; i++)
            Write(store, i);
        store.Save();
    }

    // Opens the damaged store, checks the one error line, and gives back how many values came through.
    int OpenAndCount(int expectedLost, double lostTolerance) {
        LogCapture log;
        int kept = 0;
        {
            PrefsStore store(path);
            EXPECT_TRUE(store.IsPersistent()) << "the new file takes the place of the old one";
            for (int i = 0; i < ROWS; i++)
                kept += Holds(store, i);
        }
        EXPECT_EQ(log.Errors().size(), 1u) << testing::PrintToString(log.Errors());
        std::string line = log.Errors().empty() ? "" : log.Errors()[0];
        // One line for the player; what the check found goes to a line of its own for whoever digs.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_LT(line.size(), 400u) << line;
        std::smatch match;
        EXPECT_TRUE(
            std::regex_search(line, match, std::regex(R"(: (\d+) saved values were kept and (about )?(\d+) lost)")))
            << line;
        if (match.size() == 4) {
            EXPECT_EQ(std::stoi(match[1]), kept) << line;
            EXPECT_NEAR(std::stoi(match[3]), expectedLost, lostTolerance) << line;
        }
        // What was kept is in the new file, not only in memory.
        int reopened = 0;
        PrefsStore again(path);
        for (int i = 0; i < ROWS; i++)
            reopened += Holds(again, i);
        EXPECT_EQ(reopened, kept);
        return kept;
    }

    std::string path;
};

// Two pages of the table overwritten: every value on the other pages is kept, exactly.
TEST_F(PrefsSalvageTest, TwoDamagedPagesLoseOnlyTheirOwnValues) {
    std::vector<PageInfo> pages = TablePages(path);
    ASSERT_GE(pages.size(), 12u);
    std::vector<PageInfo> leaves;
    for (const PageInfo& p : pages)
        if (p.type == "leaf")
            leaves.push_back(p);
    ASSERT_GE(leaves.size(), 6u);
    const PageInfo damaged[] = {leaves[2], leaves[leaves.size() - 3]};
    std::string bytes = ReadBytes(path);
    for (const PageInfo& p : damaged)
        for (size_t i = 0; i < PAGE; i++)
            bytes[(p.page - 1) * PAGE + i] = static_cast<char>(0xA5 ^ i);
    WriteBytes(path, bytes);

    int lost = damaged[0].cells + damaged[1].cells;
    EXPECT_EQ(OpenAndCount(lost, lost * 0.5), ROWS - lost);
}

// Cells pointing off their pages in the middle of the table: the file opens, but the check of its
// pages finds one fault per cell. The player gets one line; the faults go to a line of their own.
TEST_F(PrefsSalvageTest, ManyFaultsInTheMiddlePagesGiveOneLineForThePlayer) {
    std::vector<PageInfo> leaves;
    for (const PageInfo& p : TablePages(path))
        if (p.type == "leaf")
            leaves.push_back(p);
    ASSERT_GE(leaves.size(), 8u);
    std::string bytes = ReadBytes(path);
    int lost = 0;
    for (size_t k = 3; k < 6; k++) {
        // The cell pointers follow the page's 8-byte header.
        for (size_t i = 8; i < 16; i++)
            bytes[(leaves[k].page - 1) * PAGE + i] ^= 0x5a;
        lost += leaves[k].cells;
    }
    WriteBytes(path, bytes);
    LogCapture log;
    OpenAndCount(lost, lost);
    std::vector<std::string> details;
    for (const std::string& m : log.Messages())
        if (m.starts_with("Saved data check: "))
            details.push_back(m);
    ASSERT_EQ(details.size(), 1u) << testing::PrintToString(log.Messages());
    EXPECT_NE(details[0].find("out of range"), std::string::npos) << details[0];
    EXPECT_EQ(details[0].find('\n'), std::string::npos) << details[0];
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("faults in its pages"), std::string::npos) << log.Errors()[0];
}

// Half the file cut off: the values of the first half are kept.
TEST_F(PrefsSalvageTest, AFileCutInHalfKeepsTheFirstHalf) {
    std::string bytes = ReadBytes(path);
    size_t pagesLeft = bytes.size() / PAGE / 2;
    int expected = 0;
    for (const PageInfo& p : TablePages(path))
        if (static_cast<size_t>(p.page) <= pagesLeft)
            expected += p.cells;
    WriteBytes(path, bytes.substr(0, pagesLeft * PAGE));
    int kept = OpenAndCount(ROWS - expected, (ROWS - expected) * 0.5);
    // The long value's overflow pages may lie in either half.
    EXPECT_GE(kept, expected - 1);
    EXPECT_LE(kept, expected);
    EXPECT_GT(kept, 40);
}

// The reader of raw pages takes nothing from bytes that are not pages of a store.
TEST(PrefsSalvage, PagesOfOtherDataGiveNothing) {
    std::string noise(64 * 1024, '\0');
    for (size_t i = 0; i < noise.size(); i++)
        noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    for (std::string_view bytes : {std::string_view(), std::string_view("SQLite format 3"), std::string_view(noise)})
        EXPECT_TRUE(SalvagePrefsPages(bytes).rows.empty());
}

// Rows that parse but whose key the game could never have written (bytes that are not UTF-8, a control
// character, a key past any the game makes) are not kept: they count as lost. The pages of the queue
// kept beside the values are no values and are not counted as lost.
TEST_F(PrefsSalvageTest, OnlyKeysOfTheStoresOwnShapeAreKeptAndTheCountsAddUp) {
    {
        PrefsStore store(path);
        DurableQueue queue(store, "analytics_outbox", 1000);
        for (int i = 0; i < 200; i++)
            queue.Push(fmt::format("{{\"id\": \"{:032}\", \"kind\": \"event\"}}", i));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const char* key : {"CAST(x'ff41' AS TEXT)", "CAST(x'c0af' AS TEXT)", "'A' || char(1)", "'A' || char(127)",
                            "printf('%.300c', 'K')", "''"})
        ASSERT_EQ(sqlite3_exec(db, fmt::format("INSERT INTO prefs VALUES ({}, 0, 5)", key).c_str(), nullptr, nullptr,
                               nullptr),
                  SQLITE_OK)
            << key << ": " << sqlite3_errmsg(db);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES ('Ünïcode_KEY', 0, 5)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    SalvageResult salvaged = SalvagePrefsPages(ReadBytes(path));
    EXPECT_EQ(salvaged.rows.size(), static_cast<size_t>(ROWS) + 1);
    for (const SalvagedRow& row : salvaged.rows)
        EXPECT_TRUE(row.key.starts_with("KEY_") || row.key == "Ünïcode_KEY") << row.key;
    EXPECT_EQ(salvaged.lost, 6);
    EXPECT_FALSE(salvaged.lostEstimated) << "the queue's pages are not lost values";
}

namespace {
constexpr const char* OUTBOX = "analytics_outbox"; // the table the game's analytics outbox keeps

// The i-th record the outbox keeps, as the game writes it: one JSON object a line's worth; every
// fiftieth long enough to spill onto overflow pages.
std::string Record(int i) {
    std::string filler(i % 50 == 0 ? 3000 : static_cast<size_t>(i % 40), 'x');
    return fmt::format(R"({{"id":"{:032x}","name":"level_end","params":{{"level":{},"note":"{}"}}}})", i, i, filler);
}

// Overwrites the given pages with bytes no page has.
void Overwrite(std::string& bytes, const std::vector<PageInfo>& pages) {
    for (const PageInfo& p : pages)
        for (size_t i = 0; i < PAGE; i++)
            bytes[(p.page - 1) * PAGE + i] = static_cast<char>(0xA5 ^ i);
}

std::vector<PageInfo> Leaves(const std::vector<PageInfo>& pages) {
    std::vector<PageInfo> leaves;
    for (const PageInfo& p : pages)
        if (p.type == "leaf")
            leaves.push_back(p);
    return leaves;
}
} // namespace

// The store also keeps the analytics outbox: 400 records were queued and the first 150 sent (so
// removed, their pages freed), and 250 wait. Then the values' pages are damaged.
class OutboxSalvageTest : public PrefsSalvageTest {
protected:
    void SetUp() override {
        PrefsSalvageTest::SetUp();
        PrefsStore store(path);
        DurableQueue queue(store, OUTBOX, 1000);
        for (int i = 0; i < 400; i++)
            queue.Push(Record(i));
        std::vector<int64_t> sent;
        for (const auto& item : queue.Peek(150))
            sent.push_back(item.seq);
        queue.Remove(sent);
        waiting = queue.Peek(1000);
        ASSERT_EQ(waiting.size(), 250u);
        store.Save();
    }

    // Opens the damaged store and gives back what its outbox holds, with the one error line.
    std::vector<DurableQueue::Item> Reopen(std::string& line) {
        LogCapture log;
        PrefsStore store(path, PrefsStore::Origin::Default);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(log.Errors().size(), 1u) << testing::PrintToString(log.Errors());
        line = log.Errors().empty() ? "" : log.Errors()[0];
        return DurableQueue(store, OUTBOX, 1000).Peek(1000);
    }

    std::vector<DurableQueue::Item> waiting;
};

// Every waiting record comes through into the new file, in order and under its own sequence number,
// and none of those already sent comes back; what is queued next goes after them.
TEST_F(OutboxSalvageTest, WaitingRecordsOfADamagedStoreAreCarriedIntoTheNewFile) {
    std::string bytes = ReadBytes(path);
    std::vector<PageInfo> leaves = Leaves(TablePages(path));
    ASSERT_GE(leaves.size(), 6u);
    Overwrite(bytes, {leaves[2], leaves[4]});
    WriteBytes(path, bytes);

    std::string line;
    std::vector<DurableQueue::Item> kept = Reopen(line);
    ASSERT_EQ(kept.size(), waiting.size()) << line;
    for (size_t i = 0; i < kept.size(); i++) {
        EXPECT_EQ(kept[i].seq, waiting[i].seq);
        EXPECT_EQ(kept[i].payload, waiting[i].payload);
    }
    EXPECT_NE(line.find("; of the waiting records 250 were kept and 0 lost; the damaged file was moved to "),
              std::string::npos)
        << line;

    PrefsStore again(path);
    DurableQueue queue(again, OUTBOX, 1000);
    EXPECT_EQ(queue.Size(), 250u) << "the records are in the new file, not only in memory";
    queue.Push(Record(400));
    std::vector<DurableQueue::Item> after = queue.Peek(1000);
    ASSERT_EQ(after.size(), 251u);
    EXPECT_GT(after.back().seq, waiting.back().seq);
    EXPECT_EQ(after.back().payload, Record(400));
}

// A page of the outbox damaged too: its records are lost and said to be, every other waiting record
// is kept exactly, and nothing comes back that was not waiting.
TEST_F(OutboxSalvageTest, ADamagedOutboxPageLosesOnlyItsOwnRecords) {
    std::vector<PageInfo> outbox = Leaves(TablePages(path, OUTBOX));
    ASSERT_GE(outbox.size(), 4u);
    PageInfo damaged = outbox[outbox.size() / 2];
    std::string bytes = ReadBytes(path);
    Overwrite(bytes, {Leaves(TablePages(path))[3], damaged});
    WriteBytes(path, bytes);

    std::string line;
    std::vector<DurableQueue::Item> kept = Reopen(line);
    std::map<int64_t, std::string> before;
    for (const auto& item : waiting)
        before[item.seq] = item.payload;
    EXPECT_EQ(kept.size(), waiting.size() - static_cast<size_t>(damaged.cells)) << line;
    for (const auto& item : kept) {
        auto found = before.find(item.seq);
        ASSERT_NE(found, before.end()) << "record " << item.seq << " was not waiting";
        EXPECT_EQ(item.payload, found->second);
    }
    std::smatch match;
    ASSERT_TRUE(
        std::regex_search(line, match, std::regex(R"(of the waiting records (\d+) were kept and about (\d+) lost)")))
        << line;
    EXPECT_EQ(std::stoul(match[1]), kept.size());
    EXPECT_NEAR(std::stoi(match[2]), damaged.cells, damaged.cells * 0.5 + 1);
}
