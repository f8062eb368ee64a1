/*
 * Derives figures about the rivals from a row and carries rows between processes as JSON. Encode
 * runs in the match's process and Decode in the parent, so a field must be added to both under the
 * same key, or it is lost on the way. CellName makes the label by which rows are grouped into
 * cells.
 */
#include "LabRow.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

int LabRow::TopRival() const {
    return rivalScores.empty() ? 0 : *std::max_element(rivalScores.begin(), rivalScores.end());
}

// With rivals at 900 and 300 and the player at 400, the next best is 400, and 900 > 800 makes a
// runaway; with the player at 450 it is not, as 900 is not more than 900.
bool LabRow::RunAway() const {
    if (rivalScores.empty())
        return false;
    // A copy is sorted, highest first, because rivalScores must stay in hole order.
    std::vector<int> sorted = rivalScores;
    std::sort(sorted.rbegin(), sorted.rend());
    int next = std::max(sorted.size() > 1 ? sorted[1] : 0, score);
    // The floor of 1 means that a rival needs at least 3 points when all others have none.
    return sorted[0] > 2 * std::max(next, 1);
}

std::string LabRow::Encode() const {
    nlohmann::json j;
    j["job"] = {{"world", job.world},           {"mode", job.mode}, {"profile", job.profile},
                {"robotLevel", job.robotLevel}, {"seed", job.seed}, {"sample", job.sample}};
    j["finished"] = finished;
    j["outcome"] = outcome;
    j["rank"] = rank;
    j["score"] = score;
    j["eaten"] = eaten;
    j["eatenBy"] = eatenBy;
    j["eatenByHole"] = eatenByHole;
    j["kills"] = kills;
    j["gameSeconds"] = gameSeconds;
    j["rivalScores"] = rivalScores;
    j["fortressLevel"] = fortressLevel;
    j["pointsToFortress"] = pointsToFortress;
    j["robotHealthAtFight"] = robotHealthAtFight;
    j["robotHealthAtEnd"] = robotHealthAtEnd;
    j["cpuSeconds"] = cpuSeconds;
    j["scoresBySecond"] = scoresBySecond;
    // Without an indent, dump() writes no line breaks and escapes those inside strings, so the row
    // stays on one line.
    return j.dump();
}

// Malformed text, a missing key and a value of the wrong type all throw and end in the catch.
// Fields are filled one by one, so after false `out` may be half written and must be dropped.
bool LabRow::Decode(const std::string& text, LabRow& out, std::string& error) {
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        const auto& job = j.at("job");
        out.job.world = job.at("world").get<std::string>();
        out.job.mode = job.at("mode").get<std::string>();
        out.job.profile = job.at("profile").get<std::string>();
        out.job.robotLevel = job.at("robotLevel").get<int>();
        out.job.seed = job.at("seed").get<unsigned>();
        out.job.sample = job.at("sample").get<bool>();
        out.finished = j.at("finished").get<bool>();
        out.outcome = j.at("outcome").get<std::string>();
        out.rank = j.at("rank").get<int>();
        out.score = j.at("score").get<int>();
        out.eaten = j.at("eaten").get<bool>();
        out.eatenBy = j.at("eatenBy").get<std::string>();
        out.eatenByHole = j.at("eatenByHole").get<int>();
        out.kills = j.at("kills").get<int>();
        out.gameSeconds = j.at("gameSeconds").get<int>();
        out.rivalScores = j.at("rivalScores").get<std::vector<int>>();
        out.fortressLevel = j.at("fortressLevel").get<int>();
        out.pointsToFortress = j.at("pointsToFortress").get<int>();
        out.robotHealthAtFight = j.at("robotHealthAtFight").get<int>();
        out.robotHealthAtEnd = j.at("robotHealthAtEnd").get<int>();
        out.cpuSeconds = j.at("cpuSeconds").get<double>();
        out.scoresBySecond = j.at("scoresBySecond").get<std::vector<std::vector<int>>>();
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
}

std::string CellName(const LabJob& job) {
    if (job.mode == "single")
        return fmt::format("{} single {} L{}", job.world, job.profile, job.robotLevel);
    return fmt::format("{} battle {}", job.world, job.profile);
}
