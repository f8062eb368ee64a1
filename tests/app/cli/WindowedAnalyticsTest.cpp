// The windowed game keeps its analytics in the saved state's own file and writes them as JSON lines
// beside it when no collector is set: the real program, offscreen, on a real saved-state file.
#include "GameProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <map>
#include <set>
#include <sstream>

namespace {

// The records of the JSON-lines file, in file order.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> records;
    std::istringstream in(Slurp(file));
    for (std::string line; std::getline(in, line);)
        records.push_back(nlohmann::json::parse(line, nullptr, false));
    return records;
}

// The records still waiting in the saved state's outbox table (none when it has no such table).
std::vector<nlohmann::json> Queued(const std::filesystem::path& db) {
    std::vector<nlohmann::json> records;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT payload FROM analytics_outbox ORDER BY seq", -1, &select, nullptr) ==
            SQLITE_OK)
            while (sqlite3_step(select) == SQLITE_ROW)
                records.push_back(nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                                                        nullptr, false));
        sqlite3_finalize(select);
    }
    sqlite3_close(handle);
    return records;
}

std::map<std::string, int> IdCounts(const std::vector<nlohmann::json>& records) {
    std::map<std::string, int> ids;
    for (const auto& r : records)
        ids[r.value("id", "")]++;
    return ids;
}

bool HasKinds(const std::vector<nlohmann::json>& records, const std::set<std::string>& kinds) {
    std::set<std::string> seen;
    for (const auto& r : records)
        seen.insert(r.value("kind", ""));
    return std::includes(seen.begin(), seen.end(), kinds.begin(), kinds.end());
}

class WindowedAnalytics : public ::testing::Test {
protected:
    void SetUp() override {
        home = folder.path / "home";
        std::filesystem::create_directories(home);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    std::vector<std::string> Args(std::vector<std::string> more = {}) {
        std::vector<std::string> args{"--data", db.string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    TempFolder folder;
    std::filesystem::path home;
    std::filesystem::path db = folder.path / "saved" / "prefs.db";
    std::filesystem::path lines = folder.path / "saved" / "analytics.jsonl";
    // Reported at every start: the attribution service starting and the push token.
    const std::set<std::string> startKinds{"attribution_start", "push_token"};
};

} // namespace

TEST_F(WindowedAnalytics, TheGameWritesItsAnalyticsBesideTheSavedStateAndKeepsNothingInMemory) {
    GameProcess game(Args(), home);
    EXPECT_TRUE(game.Until([&] { return HasKinds(Lines(lines), startKinds); }));
    ASSERT_EQ(game.Stop(SIGTERM), 0) << game.Err();
    std::vector<nlohmann::json> onDisk = Lines(lines);
    for (auto& r : Queued(db))
        onDisk.push_back(r);
    EXPECT_TRUE(HasKinds(onDisk, startKinds)) << Slurp(lines);
    for (const auto& [id, count] : IdCounts(onDisk))
        EXPECT_EQ(count, 1) << "record " << id << " is on disk " << count << " times";
    EXPECT_EQ(game.Err().find("kept in memory"), std::string::npos) << game.Err();

    // The next start finds its saved state intact beside the outbox table, and adds its own records.
    GameProcess again(Args(), home);
    EXPECT_TRUE(again.Until([&] { return Lines(lines).size() >= onDisk.size() + startKinds.size(); }));
    ASSERT_EQ(again.Stop(SIGTERM), 0) << again.Err();
    EXPECT_EQ(again.Err().find("damaged"), std::string::npos) << again.Err();
    EXPECT_EQ(again.Err().find("cannot be written"), std::string::npos) << again.Err();
}

TEST_F(WindowedAnalytics, RecordsQueuedBeforeAKillAreWrittenOnceAfterTheRestart) {
    // A collector that never answers keeps the records queued in the saved state until the kill.
    GameProcess killed(Args({"--set", "collector=http://127.0.0.1:9/collect"}), home);
    ASSERT_TRUE(killed.Until([&] { return killed.Err().find("not delivered") != std::string::npos; })) << killed.Err();
    killed.Stop(SIGKILL);
    std::vector<nlohmann::json> queued = Queued(db);
    ASSERT_FALSE(queued.empty());

    GameProcess restarted(Args(), home);
    auto allWritten = [&] {
        std::map<std::string, int> ids = IdCounts(Lines(lines));
        for (const auto& r : queued)
            if (!ids.count(r.value("id", "")))
                return false;
        return true;
    };
    EXPECT_TRUE(restarted.Until(allWritten));
    ASSERT_EQ(restarted.Stop(SIGTERM), 0) << restarted.Err();
    std::map<std::string, int> ids = IdCounts(Lines(lines));
    for (const auto& r : queued)
        EXPECT_EQ(ids[r.value("id", "")], 1) << r.dump();
    for (const auto& r : Queued(db))
        EXPECT_EQ(ids.count(r.value("id", "")), 0u) << "written and still queued: " << r.dump();
}
