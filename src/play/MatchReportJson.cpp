/*
 * Copies a MatchReport field by field into an ordered JSON object and returns it as indented text.
 * The keys keep the order in which they are set here, so moving a line changes the output.
 * `frames`, `scoresBySecond` and `wallSeconds` are not written.
 */
#include "play/MatchReport.h"

#include <nlohmann/json.hpp>

std::string MatchReportJson(const MatchReport& report) {
    nlohmann::ordered_json j;
    j["world"] = report.world;
    j["mode"] = report.mode;
    // The key is absent without a profile, and so is `single` outside Single mode; readers must
    // allow for both.
    if (!report.profile.empty())
        j["profile"] = report.profile;
    j["seed"] = report.seed;
    j["gameSeconds"] = report.gameSeconds;
    j["finished"] = report.finished;
    j["objectsAtStart"] = report.objectsAtStart;
    j["objectsEntered"] = report.objectsEntered;
    j["objectsSwallowed"] = report.objectsSwallowed;
    const SwallowCounts& n = report.swallows;
    j["swallows"] = {{"claimed", n.claimed},     {"counted", n.counted}, {"returned", n.returned},
                     {"inTransit", n.inTransit}, {"lost", n.lost},       {"countedTwice", n.countedTwice}};
    // Set to an array first, so a match without holes writes [] and not null.
    j["holes"] = nlohmann::ordered_json::array();
    for (const HoleReport& h : report.holes)
        j["holes"].push_back({{"holeIndex", h.holeIndex},
                              {"name", h.name},
                              {"score", h.score},
                              {"sizeLevel", h.sizeLevel},
                              {"kills", h.kills},
                              {"rank", h.rank},
                              {"eaten", h.eaten}});
    j["leaderboard"] = nlohmann::ordered_json::array();
    for (const LeaderboardRow& row : report.leaderboard)
        j["leaderboard"].push_back({{"name", row.name}, {"points", row.points}});
    if (report.single)
        j["single"] = SingleReportJson(*report.single);
    const ResultReport& r = report.result;
    // The multiplier is a float widened to double, so a factor of 1.1 prints as 1.100000023841858.
    j["result"] = {{"paid", r.paid},
                   {"reward", r.reward},
                   {"bonus", r.bonus},
                   {"multiplier", r.multiplier},
                   {"coinsPaid", r.coinsPaid},
                   {"coinsBefore", r.coinsBefore},
                   {"coinsAfter", r.coinsAfter},
                   {"gemsBefore", r.gemsBefore},
                   {"gemsAfter", r.gemsAfter},
                   {"eatenBy", r.eatenBy}};
    // Throws if a name is not valid UTF-8.
    return j.dump(2);
}
