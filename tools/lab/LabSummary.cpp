/*
 * Groups match rows by cell, boils each group down to shares and medians, and lays these out as
 * Markdown. Summarize makes one CellStats per cell, and SummaryTables turns each into a line of
 * the table for its mode. Matches that gave no row are absent from the input, so shares are taken
 * over the rows that arrived, unfinished ones included.
 */
#include "LabSummary.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

// Takes a copy because it sorts. An even count averages the middle two: 1, 3, 10, 20 gives 6.5. No
// values give 0.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

std::vector<CellStats> Summarize(const std::vector<LabRow>& rows) {
    std::vector<std::string> order;
    std::map<std::string, std::vector<const LabRow*>> byCell;
    for (const LabRow& row : rows) {
        std::string name = CellName(row.job);
        // The map sorts by name, so `order` keeps the sequence in which cells first appeared.
        if (!byCell.count(name))
            order.push_back(name);
        // Pointers avoid copying whole rows; they hold because `rows` does not change during the
        // call.
        byCell[name].push_back(&row);
    }
    std::vector<CellStats> cells;
    for (const std::string& name : order) {
        const std::vector<const LabRow*>& in = byCell[name];
        CellStats s;
        s.cell = in.front()->job;
        s.matches = static_cast<int>(in.size());
        s.ranks.assign(9, 0);
        std::vector<double> scores, topRivals, rivals, levels, health;
        for (const LabRow* r : in) {
            bool battle = r->job.mode == "battle";
            if (!r->finished || r->outcome == "unfinished")
                s.unfinished++;
            // These start as counts, true adding 1, and become shares below: 150 wins in 200
            // matches end as 0.75.
            s.won += r->outcome == "won";
            s.eaten += r->eaten;
            s.topHalf += battle && r->TopHalf();
            s.runAway += r->RunAway();
            scores.push_back(r->score);
            if (battle) {
                // One value per match goes into topRivals, but every rival hole into `rivals`: 200
                // matches with 8 rivals each give 200 and 1600 values.
                topRivals.push_back(r->TopRival());
                for (int v : r->rivalScores)
                    rivals.push_back(v);
                // Rank 1 is counted at index 0. A rank outside 1 to 9, such as the default 0, is
                // left out, so the counts can add up to less than `matches`.
                if (r->rank >= 1 && r->rank <= 9)
                    s.ranks[static_cast<size_t>(r->rank - 1)]++;
            } else {
                levels.push_back(r->fortressLevel);
                health.push_back(r->robotHealthAtFight);
            }
        }
        // A cell exists only because a row named it, so the divisor is at least 1.
        double n = s.matches;
        s.won /= n;
        s.eaten /= n;
        s.topHalf /= n;
        s.runAway /= n;
        // Lists the cell's mode never filled give a median of 0, such as the fortress level in
        // Battle.
        s.medianScore = Median(scores);
        s.medianTopRival = Median(topRivals);
        s.medianRival = Median(rivals);
        s.medianFortressLevel = Median(levels);
        s.medianRobotHealthAtFight = Median(health);
        cells.push_back(s);
    }
    return cells;
}

namespace {
std::string Percent(double share) {
    // Rounds to whole percent: 0.754 reads "75 %".
    return fmt::format("{:.0f} %", share * 100.0);
}
} // namespace

std::string SummaryTables(const std::vector<CellStats>& cells) {
    std::string battle = "| world | profile | matches | won | top half | eaten | median score | median best rival | "
                         "median rival | best rival runs away |\n|---|---|---|---|---|---|---|---|---|---|\n";
    std::string single = "| world | profile | robot level | matches | won | median fortress level | "
                         "median robot health at the fight |\n|---|---|---|---|---|---|---|\n";
    // Both tables start with their headings already in place, so these flags keep a mode without
    // cells out of the text.
    bool anyBattle = false, anySingle = false;
    std::string unfinished;
    for (const CellStats& s : cells) {
        if (s.unfinished > 0)
            unfinished +=
                fmt::format("- {}: {} of {} matches did not finish\n", CellName(s.cell), s.unfinished, s.matches);
        if (s.cell.mode == "battle") {
            anyBattle = true;
            battle += fmt::format("| {} | {} | {} | {} | {} | {} | {:.0f} | {:.0f} | {:.0f} | {} |\n", s.cell.world,
                                  s.cell.profile, s.matches, Percent(s.won), Percent(s.topHalf), Percent(s.eaten),
                                  s.medianScore, s.medianTopRival, s.medianRival, Percent(s.runAway));
        } else {
            anySingle = true;
            single += fmt::format("| {} | {} | {} | {} | {} | {:.1f} | {:.0f} |\n", s.cell.world, s.cell.profile,
                                  s.cell.robotLevel, s.matches, Percent(s.won), s.medianFortressLevel,
                                  s.medianRobotHealthAtFight);
        }
    }
    std::string out;
    if (anyBattle)
        out += "Battle\n\n" + battle + "\n";
    if (anySingle)
        out += "Single\n\n" + single + "\n";
    return out + unfinished;
}
