#include "engine/core/Debug.h"
#include "play/MatchRunner.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned FIRST_SEED = 1;
constexpr unsigned LAST_SEED = 20;

std::string ReportPath(unsigned seed) {
    return "battle_seed_" + std::to_string(seed) + ".json";
}

// Each match runs in its own process, started before this one has run anything, so every match
// begins from the same untouched state and the seeds run side by side.
pid_t PlayInChild(unsigned seed) {
    pid_t pid = fork();
    if (pid != 0)
        return pid;
    Debug::SetConsoleEnabled(false);
    MatchRunOptions options;
    options.mode = GameMode::Battle;
    options.seed = seed;
    std::ofstream(ReportPath(seed)) << MatchReportJson(RunHeadlessMatch(options));
    _exit(0);
}

} // namespace

// Twenty whole Battle matches on the City of the autopilot against the eight rivals: the rivals
// spread over the leaderboard and threaten the player, so a rival that plays the whole match without
// scoring is an exception (one eaten in the first seconds may well have none) and the player does not
// finish on the same place every time.
TEST(OpponentBattles, TwentySeedsSpreadTheLeaderboard) {
    unsigned parallel = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<pid_t> running;
    for (unsigned seed = FIRST_SEED; seed <= LAST_SEED; ++seed) {
        if (running.size() == parallel) {
            waitpid(running.front(), nullptr, 0);
            running.erase(running.begin());
        }
        pid_t pid = PlayInChild(seed);
        ASSERT_GT(pid, 0) << "fork failed for seed " << seed;
        running.push_back(pid);
    }
    for (pid_t pid : running)
        waitpid(pid, nullptr, 0);

    int runsWithScorelessRival = 0;
    std::set<int> playerRanks;
    std::ostringstream table;
    for (unsigned seed = FIRST_SEED; seed <= LAST_SEED; ++seed) {
        std::ifstream file(ReportPath(seed));
        nlohmann::json report = nlohmann::json::parse(file, nullptr, false);
        ASSERT_FALSE(report.is_discarded()) << "seed " << seed << " left no report";
        ASSERT_TRUE(report["finished"].get<bool>()) << "seed " << seed;
        ASSERT_EQ(report["holes"].size(), 9u) << "seed " << seed;
        bool scoreless = false;
        table << "seed " << seed << ":";
        for (const auto& hole : report["holes"]) {
            int index = hole["holeIndex"], score = hole["score"], rank = hole["rank"];
            table << " " << index << "=" << score << "#" << rank;
            if (index == 0)
                playerRanks.insert(rank);
            else if (score == 0 && !hole["eaten"].get<bool>())
                scoreless = true;
        }
        table << "\n";
        runsWithScorelessRival += scoreless;
        std::remove(ReportPath(seed).c_str());
    }
    std::printf("%s", table.str().c_str());
    EXPECT_LE(runsWithScorelessRival, 1) << table.str();
    EXPECT_GT(playerRanks.size(), 1u) << table.str();
}
