/*
 * Turns one lab job into one result row. The job's cell and seed become the options of a headless
 * run, and the report that comes back is flattened into a LabRow. Everything but cpuSeconds is set
 * from the job and the report; the match's process adds that figure afterwards.
 */
#include "LabMatch.h"

#include "content/worlds/Worlds.h"
#include "engine/prefs/PlayerPrefs.h"
#include "play/MatchRunner.h"

LabRow PlayLabMatch(const LabJob& job) {
    MatchRunOptions options;
    options.world = MatchWorldOf(Worlds::FromKey(job.world));
    options.mode = job.mode == "single" ? GameMode::Single : GameMode::Battle;
    options.seed = job.seed;
    options.profile = AutopilotProfile::Named(job.profile).value_or(AutopilotProfile::Expert());
    options.robotLevel = job.mode == "single" ? job.robotLevel : 0;
    options.recordScores = job.sample;
    PlayerPrefs::Open(PrefsStore::MEMORY);
    MatchReport report = RunHeadlessMatch(options);
    PlayerPrefs::Close();

    LabRow row;
    row.job = job;
    row.finished = report.finished;
    row.gameSeconds = report.gameSeconds;
    row.scoresBySecond = std::move(report.scoresBySecond);
    // Hole 0 is the player's and fills the row's own figures; another hole adds just its score.
    for (const HoleReport& hole : report.holes) {
        if (hole.holeIndex != 0) {
            row.rivalScores.push_back(hole.score);
            continue;
        }
        row.rank = hole.rank;
        row.score = hole.score;
        row.kills = hole.kills;
        row.eaten = hole.eaten;
    }
    row.eatenBy = report.result.eatenBy;
    // The result names the eater, so its index is looked up by name; -1 stays when no rival
    // matches.
    for (const HoleReport& hole : report.holes)
        if (!row.eatenBy.empty() && hole.holeIndex != 0 && hole.name == row.eatenBy)
            row.eatenByHole = hole.holeIndex;
    if (report.single) {
        const SingleReport& s = *report.single;
        row.outcome = s.outcome.empty() ? "unfinished" : s.outcome;
        row.fortressLevel = s.fortressLevel;
        row.pointsToFortress = s.pointsToFortress;
        row.robotHealthAtFight = s.robotHealthAtFight;
        row.robotHealthAtEnd = s.robotHealthAtEnd;
    } else {
        // Eaten is tested first: a player eaten while on rank 1 counts as "eaten", not "won".
        row.outcome = row.eaten ? "eaten" : row.rank == 1 ? "won" : "placed";
    }
    return row;
}
