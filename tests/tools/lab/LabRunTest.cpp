/*
 * Runs the lab program once on four matches, then plays the same matches again with the game
 * itself and compares the results. The lab's files are read back from a temporary folder: first
 * the summary and the picture are searched for expected text, then the CSV is split into rows.
 * Each row supplies the arguments for one headless game, whose JSON report must agree with the row
 * column by column. This holds only while a match is fully decided by its seed and settings, so a
 * difference means either that the lab misreports or that a match no longer repeats.
 */
#include "../../app/cli/GameProcess.h"
#include "LabFiles.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// Splits at every `by` and keeps empty parts, so columns stay in step with the header: "a,,b"
// gives "a", "" and "b". An empty line gives no parts at all.
std::vector<std::string> Split(const std::string& line, char by) {
    std::vector<std::string> parts;
    std::stringstream in(line);
    for (std::string part; std::getline(in, part, by);)
        parts.push_back(part);
    // getline yields nothing after a final separator, so "a,b," would come out as two parts; this
    // adds the third, empty one.
    if (!line.empty() && line.back() == by)
        parts.emplace_back();
    return parts;
}

// The CSV's rows as column name -> text (the test's names hold no commas or quotes).
std::vector<std::map<std::string, std::string>> ReadCsv(const std::string& text) {
    std::vector<std::string> lines = Split(text, '\n');
    std::vector<std::map<std::string, std::string>> rows;
    if (lines.empty())
        return rows;
    std::vector<std::string> header = Split(lines[0], ',');
    for (size_t i = 1; i < lines.size(); i++) {
        // Text that ends in a newline splits into a last empty line, which is no row.
        if (lines[i].empty())
            continue;
        std::vector<std::string> cells = Split(lines[i], ',');
        std::map<std::string, std::string> row;
        // Stops at the shorter of the two, so a short row simply lacks its last columns; reading
        // one of them later through operator[] gives an empty string.
        for (size_t c = 0; c < header.size() && c < cells.size(); c++)
            row[header[c]] = cells[c];
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// The lab on a handful of matches: it writes its CSV, picture and summary, and every row says what
// the game's own headless report of the same seed, world, mode, profile and robot level says.
TEST(LabRun, ItsRowsAreTheGamesOwnReportsOfTheSameSeeds) {
    TempFolder folder;
    std::filesystem::path out = folder.path / "lab";
    // One world, two modes, two profiles, one robot level and one match per cell make the four
    // rows expected below. The paths are quoted for the shell, and both output streams go to files
    // so that the test can read them.
    std::string command =
        fmt::format("\"{}\" --worlds city --modes battle,single --profiles expert,newPlayer "
                    "--robot-levels 2 --matches 1 --first-seed 4 --jobs 2 --out \"{}\" > \"{}\" 2> \"{}\"",
                    LAB_BINARY, out.string(), (folder.path / "out.txt").string(), (folder.path / "err.txt").string());
    int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << Slurp(folder.path / "err.txt");

    std::string summary = Slurp(out / "summary.md");
    EXPECT_NE(Slurp(folder.path / "out.txt").find(summary), std::string::npos) << "the summary is printed too";
    EXPECT_NE(summary.find("| city | newPlayer | 2 | 1 |"), std::string::npos) << summary;
    std::string svg = Slurp(out / "lab.svg");
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the tag.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u) << svg.substr(0, 100);
    EXPECT_NE(svg.find("city battle expert seed 4: score per second"), std::string::npos);
    EXPECT_NE(svg.find("city battle newPlayer seed 4: score per second"), std::string::npos);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_NE(svg.find("Single: win rate per robot level"), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);

    std::string csv = Slurp(out / "matches.csv");
    EXPECT_EQ(csv.substr(0, csv.find('\n')), LAB_CSV_HEADER);
    auto rows = ReadCsv(csv);
    ASSERT_EQ(rows.size(), 4u) << csv;
    // Not const, because operator[] on a map may insert the column it is asked for.
    for (auto& row : rows) {
        std::string shown = row["mode"] + " " + row["profile"];
        std::vector<std::string> args = {"--headless", "--autoplay",
                                         "--mode",     row["mode"],
                                         "--world",    row["world"],
                                         "--seed",     row["seed"],
                                         "--profile",  row["profile"],
                                         "--data",     ":memory:",
                                         "--report",   (folder.path / "report.json").string()};
        // The robot level is passed for Single rows only; Battle is started without one.
        if (row["mode"] == "single")
            args.insert(args.end(), {"--robot-level", row["robotLevel"]});
        std::filesystem::path home = folder.path / "home";
        std::filesystem::create_directories(home);
        GameProcess game(args, home);
        ASSERT_EQ(game.Wait(), 0) << shown << "\n" << game.Err();
        // With exceptions turned off, broken JSON gives a discarded value instead of a throw, and
        // the is_object check then fails with the row's name.
        nlohmann::json report = nlohmann::json::parse(Slurp(folder.path / "report.json"), nullptr, false);
        ASSERT_TRUE(report.is_object()) << shown;
        EXPECT_EQ(report["profile"], row["profile"]);
        EXPECT_EQ(row["finished"], report["finished"].get<bool>() ? "1" : "0") << shown;
        EXPECT_EQ(row["gameSeconds"], std::to_string(report["gameSeconds"].get<int>())) << shown;
        std::vector<std::string> rivals;
        // Hole 0 is the player's and is compared field by field. The others add their scores in
        // the report's order, so the joined text matches the CSV only if the lab keeps that order
        // too.
        for (const auto& hole : report["holes"]) {
            if (hole["holeIndex"] != 0) {
                rivals.push_back(std::to_string(hole["score"].get<int>()));
                continue;
            }
            EXPECT_EQ(row["score"], std::to_string(hole["score"].get<int>())) << shown;
            EXPECT_EQ(row["rank"], std::to_string(hole["rank"].get<int>())) << shown;
            EXPECT_EQ(row["kills"], std::to_string(hole["kills"].get<int>())) << shown;
            EXPECT_EQ(row["eaten"], hole["eaten"].get<bool>() ? "1" : "0") << shown;
        }
        EXPECT_EQ(row["rivalScores"], fmt::format("{}", fmt::join(rivals, ";"))) << shown;
        EXPECT_EQ(row["eatenBy"], report["result"]["eatenBy"].get<std::string>()) << shown;
        // Looks up the name behind the row's eatenByHole. If no hole has that index, the name
        // stays empty, and then eatenBy must be empty as well.
        std::string eater;
        for (const auto& hole : report["holes"])
            if (std::to_string(hole["holeIndex"].get<int>()) == row["eatenByHole"])
                eater = hole["name"].get<std::string>();
        EXPECT_EQ(eater, row["eatenBy"]) << shown << ": the hole index of the one that ate the player's";
        if (row["mode"] == "single") {
            const auto& single = report["single"];
            EXPECT_EQ(single["robotLevel"], 2) << "the robot of the level asked for";
            // The report leaves the outcome empty when the fight did not end, where the lab writes
            // "unfinished".
            EXPECT_EQ(row["outcome"], single["outcome"].get<std::string>().empty()
                                          ? "unfinished"
                                          : single["outcome"].get<std::string>());
            EXPECT_EQ(row["fortressLevel"], std::to_string(single["fortressLevel"].get<int>()));
            EXPECT_EQ(row["pointsToFortress"], std::to_string(single["pointsToFortress"].get<int>()));
            EXPECT_EQ(row["robotHealthAtFight"], std::to_string(single["robotHealthAtFight"].get<int>()));
        } else {
            // Nine holes play a Battle, so eight rivals remain beside the player's.
            EXPECT_EQ(rivals.size(), 8u);
        }
    }
    // The two profiles play differently on the same seed.
    EXPECT_NE(rows[0]["score"] + rows[0]["rivalScores"], rows[1]["score"] + rows[1]["rivalScores"]);
}
