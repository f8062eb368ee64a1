/*
 * Turns the results of lab matches into a CSV table and an SVG report, and writes text to disk.
 * LabCsv makes one line per match. LabSvg stacks three sections from top to bottom: sample score
 * curves, Battle outcomes and Single win rates. The sections share one Svg, whose body collects
 * the elements and whose y tells the next section where to start, so their order matters. Both
 * builders return strings and touch no file; WriteTextFile does the saving.
 */
#include "LabFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <set>

namespace {

// A field that may hold a comma or a quote (a rival's name) is quoted.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    // Inner quotes are doubled and the whole is wrapped in quotes: Al "Bo" becomes "Al ""Bo""".
    // Text without a comma, quote or newline is returned as it is.
    std::string out = "\"";
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Works one character at a time, so the ampersands it adds are not escaped again. Quotes stay as
// they are, which suits text between tags but not attribute values.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The holes' colours: the player's in white, the rivals' as the leaderboard shows them.
constexpr const char* HOLE_COLOURS[9] = {"#ffffff", "#ff0000", "#ffb800", "#64ff00", "#00ffdd",
                                         "#ff00d3", "#0007ff", "#00ffa2", "#7800ff"};
// Everything drawn must fit this width: the right-hand sample plot ends at 540 + 380 = 920 and the
// last rank bar at 650 + 240 + 24 = 914.
constexpr int WIDTH = 960;

// Elements are painted in the order they are added, so later ones cover earlier ones. The drawing
// methods leave y alone; the code that lays out a section has to move it on.
struct Svg {
    std::string body;
    int y = 0;
    void Text(double x, double ty, const std::string& text, int size = 13, const char* anchor = "start",
              const char* fill = "#ddd") {
        body +=
            fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"{}\" text-anchor=\"{}\" fill=\"{}\">{}</text>\n",
                        x, ty, size, anchor, fill, Escape(text));
    }
    void Rect(double x, double ry, double w, double h, const std::string& fill) {
        body += fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\"/>\n", x, ry,
                            std::max(w, 0.0), std::max(h, 0.0), fill);
    }
    void Line(double x1, double y1, double x2, double y2, const char* stroke = "#555") {
        body += fmt::format("<line x1=\"{:.1f}\" y1=\"{:.1f}\" x2=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"{}\"/>\n", x1, y1,
                            x2, y2, stroke);
    }
    void Polyline(const std::vector<std::pair<double, double>>& points, const std::string& stroke, double width) {
        std::string list;
        for (auto [px, py] : points)
            list += fmt::format("{:.1f},{:.1f} ", px, py);
        body += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{:.1f}\"/>\n", list,
                            stroke, width);
    }
};

// One plot frame with its value axis; returns the plot's inner box.
struct Frame {
    double x, y, w, h, top;
    // SVG's y grows downwards, so the value is subtracted from the bottom edge. With y 100, h 180
    // and top 200, a value of 50 lands at 280 - 45 = 235. Values outside 0 to top are held at the
    // edges; top must not be zero.
    double Y(double value) const { return y + h - h * std::clamp(value / top, 0.0, 1.0); }
};

Frame Axes(Svg& svg, double x, double y, double w, double h, double top, const std::string& title,
           const std::string& unit) {
    svg.Text(x, y - 8, title, 14, "start", "#fff");
    svg.Rect(x, y, w, h, "#262a33");
    // Five lines at quarters of the top value: a top of 100 is labelled 0, 25, 50, 75 and 100.
    for (int i = 0; i <= 4; i++) {
        double v = top * i / 4.0;
        double ly = y + h - h * i / 4.0;
        svg.Line(x, ly, x + w, ly, "#3a3f4a");
        svg.Text(x - 4, ly + 4, fmt::format("{:.0f}{}", v, unit), 10, "end", "#aaa");
    }
    return Frame{x, y, w, h, top};
}

void ScoreOverTime(Svg& svg, const LabRow& row, double x, double y, double w, double h) {
    // Starts at 1 so that a match in which nobody scored still has a scale to divide by. The axis
    // gets 5% more than the highest score, which keeps the best curve off the upper edge.
    int top = 1;
    for (const auto& second : row.scoresBySecond)
        for (int v : second)
            top = std::max(top, v);
    Frame f = Axes(
        svg, x, y, w, h, top * 1.05,
        fmt::format("{} {} {} seed {}: score per second", row.job.world, row.job.mode, row.job.profile, row.job.seed),
        "");
    size_t holes = 0;
    for (const auto& second : row.scoresBySecond)
        holes = std::max(holes, second.size());
    // The number of steps between samples, at least 1 so that a single sample does not divide by
    // zero. With 120 samples it is 119, which puts the last one on the right edge.
    double span = std::max<size_t>(row.scoresBySecond.size(), 2) - 1;
    // Runs from the last hole down to 0 so that the player's thicker line is painted over the
    // rivals'. The test comes before the decrement, which keeps the unsigned index from wrapping
    // below zero.
    for (size_t hole = holes; hole-- > 0;) {
        std::vector<std::pair<double, double>> points;
        for (size_t t = 0; t < row.scoresBySecond.size(); t++) {
            // A second with fewer entries than the widest one counts as 0 for the absent holes, so
            // all curves have the same number of points.
            int v = hole < row.scoresBySecond[t].size() ? row.scoresBySecond[t][hole] : 0;
            points.emplace_back(x + w * static_cast<double>(t) / span, f.Y(v));
        }
        svg.Polyline(points, HOLE_COLOURS[hole % 9], hole == 0 ? 3.0 : 1.5);
    }
    svg.Text(x + w, y + h + 14, fmt::format("{} s", row.scoresBySecond.size()), 10, "end", "#aaa");
    svg.Text(x, y + h + 14, "white: the player", 10, "start", "#aaa");
}

// Battle: a bar per cell split into won / other top half / lower half / eaten, and the ranks.
void BattleOutcomes(Svg& svg, const std::vector<CellStats>& cells, double y) {
    svg.Text(20, y, "Battle: outcome per world and profile (won, top half, lower half, eaten) and ranks 1-9", 14,
             "start", "#fff");
    y += 12;
    const char* colours[4] = {"#4caf50", "#8bc34a", "#607d8b", "#e53935"};
    for (const CellStats& s : cells) {
        if (s.cell.mode != "battle")
            continue;
        svg.Text(20, y + 14, fmt::format("{} {} ({})", s.cell.world, s.cell.profile, s.matches), 12);
        double notEatenTop = s.topHalf - s.won; // the won are in the top half
        // With won 0.2, top half 0.5 and eaten 0.1 the shares are 0.2, 0.3, 0.4 and 0.1, which
        // fill the 420 wide bar as 84, 126, 168 and 42.
        double shares[4] = {s.won, std::max(notEatenTop, 0.0), std::max(1.0 - s.topHalf - s.eaten, 0.0), s.eaten};
        // An eaten hole may still rank in the top half: the bar shows eaten apart, the rest scaled.
        double sum = shares[0] + shares[1] + shares[2] + shares[3];
        double x = 200, w = 420;
        for (int i = 0; i < 4; i++) {
            double part = sum > 0 ? shares[i] / sum * w : 0;
            svg.Rect(x, y, part, 18, colours[i]);
            // Narrow parts get no label as it would not fit. The label gives the share itself, not
            // the scaled width: a top half of 0.7 with 0.4 eaten sums to 1.1, yet still reads 70%
            // and 40%.
            if (part > 28)
                svg.Text(x + part / 2, y + 13, fmt::format("{:.0f}%", shares[i] * 100), 10, "middle", "#000");
            x += part;
        }
        // Each row is scaled to its own most frequent rank, so bar heights compare within a row
        // and not between rows. The floor of 1 avoids dividing by zero when the counts are all 0.
        int most = std::max(1, *std::max_element(s.ranks.begin(), s.ranks.end()));
        for (int r = 0; r < 9; r++) {
            double bh = 18.0 * s.ranks[static_cast<size_t>(r)] / most;
            svg.Rect(650 + r * 30, y + 18 - bh, 24, bh, r == 0 ? "#4caf50" : "#90a4ae");
        }
        y += 26;
    }
    for (int r = 0; r < 9; r++)
        svg.Text(662 + r * 30, y + 6, std::to_string(r + 1), 10, "middle", "#aaa");
    // y was a working copy; storing it back tells the next section where this one ended.
    svg.y = static_cast<int>(y + 20);
}

void SingleWinRates(Svg& svg, const std::vector<CellStats>& cells, double y) {
    std::set<int> levels;
    std::map<std::string, std::vector<std::pair<int, double>>> lines;
    for (const CellStats& s : cells)
        if (s.cell.mode == "single") {
            levels.insert(s.cell.robotLevel);
            lines[s.cell.world + " " + s.cell.profile].emplace_back(s.cell.robotLevel, s.won);
        }
    // Without Single cells nothing is drawn and svg.y stays where it was.
    if (levels.empty())
        return;
    double x = 80, w = 560, h = 220;
    Frame f = Axes(svg, x, y, w, h, 100, "Single: win rate per robot level", " %");
    // Keeping hi above lo avoids a division by zero when there is just one level, which then sits
    // at the left edge. For levels 1 to 5, level 3 lands at 80 + 560 * 2 / 4 = 360.
    int lo = *levels.begin(), hi = std::max(*levels.rbegin(), lo + 1);
    auto X = [&](int level) { return x + w * (level - lo) / static_cast<double>(hi - lo); };
    for (int level : levels)
        svg.Text(X(level), y + h + 14, fmt::format("L{}", level), 10, "middle", "#aaa");
    const char* colours[] = {"#4fc3f7", "#ffb74d", "#81c784", "#e57373", "#ba68c8", "#fff176"};
    int i = 0;
    for (auto& [name, points] : lines) {
        // Pairs sort by level first, so the line runs from left to right whatever order the cells
        // came in.
        std::sort(points.begin(), points.end());
        std::vector<std::pair<double, double>> xy;
        for (auto [level, won] : points)
            xy.emplace_back(X(level), f.Y(won * 100));
        // The map is walked in name order, so colours follow the sorted names; a seventh line
        // takes the first colour again.
        const char* colour = colours[i % 6];
        svg.Polyline(xy, colour, 2.0);
        svg.Text(x + w + 12, y + 14 + 16 * i, name, 11, "start", colour);
        i++;
    }
    svg.y = static_cast<int>(y + h + 30);
}

} // namespace

std::string LabCsv(const std::vector<LabRow>& rows) {
    std::string out = std::string(LAB_CSV_HEADER) + "\n";
    for (const LabRow& r : rows) {
        std::string rivals;
        // Joined with semicolons so that the whole list stays in one comma-separated column, for
        // example 12;0;45.
        for (size_t i = 0; i < r.rivalScores.size(); i++)
            rivals += (i ? ";" : "") + std::to_string(r.rivalScores[i]);
        // The 22 values must keep the order of the columns in LAB_CSV_HEADER. Only eatenBy is
        // quoted when needed; the other texts go in as they are and so must not contain commas.
        out += fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{:.2f}\n", r.job.seed,
                           r.job.world, r.job.mode, r.job.profile, r.job.robotLevel, r.finished ? 1 : 0, r.outcome,
                           r.rank, r.score, r.eaten ? 1 : 0, CsvField(r.eatenBy), r.eatenByHole, r.kills, r.gameSeconds,
                           r.TopRival(), r.RunAway() ? 1 : 0, rivals, r.fortressLevel, r.pointsToFortress,
                           r.robotHealthAtFight, r.robotHealthAtEnd, r.cpuSeconds);
    }
    return out;
}

std::string LabSvg(const std::vector<LabRow>& rows, const std::vector<CellStats>& cells) {
    Svg svg;
    svg.y = 30;
    // Holds pointers into rows, which stays unchanged for the whole call.
    std::vector<const LabRow*> samples;
    for (const LabRow& r : rows)
        if (r.job.sample && !r.scoresBySecond.empty() && r.job.mode == "battle")
            samples.push_back(&r);
    // Two sample matches a row: the first of each Battle cell.
    for (size_t i = 0; i < samples.size(); i++) {
        // Even samples go left and odd ones right, and y moves on after a right-hand plot or the
        // last one. Three samples take y from 30 to 270 after the second and to 510 after the
        // third.
        double x = i % 2 ? 540 : 80;
        ScoreOverTime(svg, *samples[i], x, svg.y + 20, 380, 180);
        if (i % 2 || i + 1 == samples.size())
            svg.y += 240;
    }
    BattleOutcomes(svg, cells, svg.y + 10);
    SingleWinRates(svg, cells, svg.y + 20);
    // Put together last because the height is known only once every section has moved y.
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" font-family=\"sans-serif\">\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"#1b1e24\"/>\n{}</svg>\n",
        WIDTH, svg.y + 20, svg.body);
}

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the check so that a failure while flushing the last buffered text is caught
    // too. A file that could not be opened ends in the same branch, because the stream stays in
    // its failed state.
    out.close();
    if (!out) {
        error = fmt::format("cannot write '{}': {}", path, std::strerror(errno));
        return false;
    }
    return true;
}
