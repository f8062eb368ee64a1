/*
 * Runs the real program in child processes and checks what each command line does: its exit code,
 * its console text and the files it leaves. Each test goes through RunGame, which waits for one
 * GameProcess to end and hands back its results. The fixture lays out `home` and `work` side by
 * side. GameProcess keeps the captured output and the state and cache folders beside `home`, so
 * anything found inside `home` is saved data or settings, and `work` holds what a test puts there
 * or names on the command line.
 */
#include "GameProcess.h"
#include "engine/prefs/PrefsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A code of -1 is also what Wait gives when a signal ended the program, and 127 means it could not
// be started. A test that expects 0 or 2 therefore fails on a crash too.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the program with `args` until it ends (see GameProcess for where its files go).
Outcome RunGame(const std::vector<std::string>& args, const std::filesystem::path& home) {
    // The wait has to come before the output is read, as the texts are complete only once the
    // program has ended. They are copied into the outcome because the next run with the same home
    // truncates the same two output files.
    GameProcess game(args, home);
    int code = game.Wait();
    return {code, game.Out(), game.Err()};
}

// A snapshot of a folder tree: relative path to content, with "/" standing for whatever is not a
// regular file. Comparing two snapshots shows a file that was added, removed or changed, at any
// depth.
std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path().lexically_relative(folder).string()] = entry.is_regular_file() ? Slurp(entry.path()) : "/";
    return files;
}

class CommandLineRun : public ::testing::Test {
protected:
    // Both folders must exist before the first run: the tests iterate over them and ask whether
    // they are empty, and these filesystem calls throw on a missing path.
    void SetUp() override {
        home = folder.path / "home";
        work = folder.path / "work";
        std::filesystem::create_directories(home);
        std::filesystem::create_directories(work);
    }
    TempFolder folder;
    std::filesystem::path home, work;
};

} // namespace

// An option that would do nothing in the chosen run is refused with a message and exit code 2, before
// anything runs or is written.
TEST_F(CommandLineRun, OptionsThatWouldDoNothingAreRefused) {
    // The folder "missing" is not created, so a report there cannot be written. The check that
    // `work` is empty would also show it if the program made that folder itself.
    std::string report = (work / "missing" / "r.json").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--mode", "single"}, "--mode does nothing in the windowed game without --autoplay"},
        {{"--headless", "--scene", "nosuch"}, "--scene: no scene is called 'nosuch' (known: "},
        {{"--screenshot", (work / "x.png").string(), "--scene", "nosuch"}, "--scene: no scene is called 'nosuch'"},
        {{"--headless", "--mode", "battle", "--scene", "City"}, "--scene does nothing in a headless match"},
        {{"--headless", "--mode", "battle", "--report", ""}, "--report needs a value, not an empty one"},
        {{"--headless", "--mode", "battle", "--report", report}, "--report: cannot write '" + report + "'"},
        {{"--headless", "--mode", "battle", "--report", work.string()}, "it is a folder"},
        {{"--report", (work / "r.json").string()}, "--report does nothing in the windowed game"},
        {{"--autoplay", "--screenshot", (work / "x.png").string()}, "--autoplay does nothing in a screenshot"},
        {{"--autoplay-bonus"}, "--autoplay-bonus does nothing without --autoplay"},
        {{"--headless", "--mode", "battle", "--quality", "full"}, "--quality does nothing in a headless match"},
        {{"--headless", "--mode", "single", "--autoplay-bonus"}, "--autoplay-bonus does nothing without --autoplay"},
        {{"--headless", "--mode", "battle", "--autoplay", "--profile", "novice"},
         "--profile takes expert or newPlayer, not 'novice'"},
        {{"--headless", "--mode", "single", "--profile", "newPlayer"}, "--profile does nothing without --autoplay"},
        {{"--headless", "--mode", "battle", "--autoplay", "--robot-level", "3"},
         "--robot-level does nothing without --mode single"},
        {{"--headless", "--mode", "single", "--robot-level", "0"},
         "--robot-level takes a whole number from 1 to 1000, not '0'"},
        {{"--headless", "--matches", "2", "--autoplay", "--profile", "newPlayer"},
         "--profile and --robot-level work for one match, not with --matches"},
        {{"--frames", "10"}, "--frames does nothing in the windowed game"},
        {{"--frames", "0"}, "--frames takes a whole number from 1 to 100000000, not '0'"},
        {{"--demo", "--seed", "3"}, "--seed does nothing in the demonstration"},
        {{"--headless", "--mode", "battle", "--screenshot", (work / "x.png").string()},
         "--screenshot does nothing in a headless match"},
        {{"--headless", "--mode", "battle", "--demo"}, "--demo does nothing in a headless match"},
        {{"--data", ""}, "--data needs a value, not an empty one"},
        {{"--config", (work / "missing.conf").string()},
         "--config: " + (work / "missing.conf").string() + " does not exist"},
        {{"--config", work.string()}, "--config: " + work.string() + " is a folder, not a file"},
    };
    // All cases share one home, so data left behind by one refused run would also fail the cases
    // after it.
    for (const Case& c : cases) {
        Outcome run = RunGame(c.args, home);
        std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(run.code, 2) << shown << "\n" << run.err;
        // A part of the text is enough here: the table leaves out what surrounds the message, such
        // as the list of known scenes after "(known: ".
        EXPECT_NE(run.err.find(c.message), std::string::npos) << shown << "\n" << run.err;
        EXPECT_EQ(run.out, "") << shown << ": nothing ran";
        // Cases whose last argument is the `work` folder itself are excused from the emptiness
        // check.
        EXPECT_TRUE(std::filesystem::is_empty(work) || c.args.back() == work.string()) << shown;
        // Log files do not disturb this check, because the state folder lies beside `home` and not
        // in it.
        EXPECT_TRUE(std::filesystem::is_empty(home)) << shown << ": no saved data was made";
    }
}

// --frames stops a headless match: the report is written and says how little was played.
TEST_F(CommandLineRun, FramesStopAHeadlessMatch) {
    std::string report = (work / "r.json").string();
    Outcome run = RunGame({"--headless", "--mode", "battle", "--autoplay", "--seed", "3", "--frames", "40", "--data",
                           ":memory:", "--report", report},
                          home);
    EXPECT_EQ(run.code, 0) << run.err;
    std::string written = Slurp(report);
    EXPECT_NE(written.find("\"gameSeconds\": 0"), std::string::npos) << written;
    // The last character of the file is left out, so its ending need not appear on the console;
    // the rest must stand there in one piece. With an empty report, size() - 1 wraps to the
    // largest value, which substr accepts, and the check above has already failed.
    EXPECT_NE(run.out.find(written.substr(0, written.size() - 1)), std::string::npos) << "the same report on stdout";
    // 40 frames at most a few steps of 0.02 s: far from the first game second.
    EXPECT_EQ(run.out.find("[   1 s]"), std::string::npos) << run.out.substr(0, 300);
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "--data :memory: makes no file, not even the default one";

    // The demonstration accepts --frames and ends by itself, while the plain windowed game refuses
    // the option.
    Outcome demo = RunGame({"--demo", "--frames", "3"}, home);
    EXPECT_EQ(demo.code, 0) << demo.err;
}

// --world with --matches: every match of the session is played on that world, and the world the player
// chose in the shop is still the saved one afterwards.
TEST_F(CommandLineRun, WorldChoosesTheLevelOfEveryMatchOfASession) {
    std::string data = (work / "prefs.db").string(), report = (work / "r.json").string();
    // The temporary store is destroyed at the end of this statement, so the test no longer holds
    // it when the game opens the same file.
    PrefsStore(data).SetInt("WORLD", 2);
    Outcome run = RunGame({"--headless", "--matches", "2", "--mode", "battle", "--world", "pirate", "--seed", "3",
                           "--data", data, "--report", report},
                          home);
    EXPECT_EQ(run.code, 0) << run.err;
    // With exceptions switched off, text that is not JSON gives a discarded value instead of a
    // throw. The is_object check then stops the test before anything is indexed.
    nlohmann::json written = nlohmann::json::parse(Slurp(report), nullptr, false);
    ASSERT_TRUE(written.is_object()) << Slurp(report);
    // The count is asserted first, since the loop below would pass without checking anything if
    // the list were empty.
    ASSERT_EQ(written["matches"].size(), 2u);
    for (const auto& match : written["matches"])
        EXPECT_EQ(match["scene"], "Pirate") << match.dump();
    // A new store object reads the value back from the file, after the game has ended.
    EXPECT_EQ(PrefsStore(data).GetInt("WORLD"), 2) << "the saved choice is left as it was";
}

// A --data path that holds something other than this game's store is refused and left as it was.
TEST_F(CommandLineRun, DataThatIsNotASaveFileIsRefusedAndLeftAlone) {
    std::string notes = folder.Write("work/notes.txt", "Buy milk\nCall Emil\n");
    std::filesystem::create_directories(work / "folder");
    // Taken once the notes and the folder exist and before the first run, so a difference at the
    // end comes from the program.
    auto before = Files(work);
    struct Case {
        std::string path;
        std::string what;
    } cases[] = {{notes, "a text file"}, {(work / "folder").string(), "a folder"}, {"/dev/null", "a device"}};
    for (const Case& c : cases) {
        Outcome run =
            RunGame({"--headless", "--mode", "battle", "--autoplay", "--frames", "5", "--data", c.path}, home);
        EXPECT_EQ(run.code, 2) << c.path;
        // The whole error text is compared, so one additional warning fails the case as well.
        EXPECT_EQ(run.err, "sinkhole: --data: " + c.path + " holds " + c.what +
                               ", not this game's saved data; nothing was changed there\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(Files(work), before);
    // SQLite names its rollback journal after the database file with "-journal" added. A file of
    // this name would show that the device had been opened as a database and written to.
    EXPECT_FALSE(std::filesystem::exists("/dev/null-journal"));
    EXPECT_TRUE(std::filesystem::is_empty(home));

    // The game's own store at a named path is used.
    std::string store = (work / "save.db").string();
    EXPECT_EQ(RunGame({"--headless", "--mode", "single", "--autoplay", "--frames", "5", "--data", store}, home).code,
              0);
    EXPECT_TRUE(std::filesystem::exists(store));
    // The second run meets the store the first one made, and must recognise it as its own instead
    // of refusing it.
    EXPECT_EQ(RunGame({"--headless", "--mode", "single", "--autoplay", "--frames", "5", "--data", store}, home).code,
              0);
}

// "--option=value" is "--option value"; a mistake is one line that says what and where to look.
TEST_F(CommandLineRun, ValuesFollowAnEqualsSignAndAMistakeIsOneLine) {
    std::string report = (work / "r.json").string();
    Outcome run = RunGame({"--headless", "--mode=battle", "--autoplay", "--seed=3", "--frames=40",
                           "--data=:memory:", "--report=" + report},
                          home);
    EXPECT_EQ(run.code, 0) << run.err;
    // The seed written in the report shows that the value after the equals sign reached the match,
    // not merely that the option was accepted.
    EXPECT_NE(Slurp(report).find("\"seed\": 3"), std::string::npos) << Slurp(report);

    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--sed=3"}, "sinkhole: unknown option '--sed'. Try --help.\n"},
        {{"--seed=three"}, "sinkhole: --seed takes a whole number from 0 to 4294967295, not 'three'. Try --help.\n"},
        {{"--seed="}, "sinkhole: --seed needs a value, not an empty one. Try --help.\n"},
        {{"--headless=yes"}, "sinkhole: --headless takes no value. Try --help.\n"},
        {{"--verbose", "--quiet"}, "sinkhole: --verbose and --quiet cannot be combined. Try --help.\n"},
    };
    for (const Case& c : cases) {
        Outcome bad = RunGame(c.args, home);
        EXPECT_EQ(bad.code, 2);
        // Equality with the full text, newline included, is what proves the mistake takes a single
        // line.
        EXPECT_EQ(bad.err, c.err);
        EXPECT_EQ(bad.out, "");
    }
    Outcome help = RunGame({"--help"}, home);
    // The spacing is part of the searched text, so a change to the column layout of the help must
    // be made here too.
    EXPECT_NE(help.out.find("--scene NAME      window or screenshot: scene to open (default: Loading"),
              std::string::npos)
        << help.out;
    Outcome version = RunGame({"--version"}, home);
    EXPECT_EQ(version.code, 0);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // output begins with the text.
    EXPECT_EQ(version.out.rfind("sinkhole 1.", 0), 0u) << version.out;
}

// The console keeps to warnings and errors unless asked: the headless progress lines stand alone;
// --verbose adds the game's info and debug lines, --quiet keeps errors only; every run leaves its
// log file in the state folder, with info lines and up, the last five runs kept.
TEST_F(CommandLineRun, TheLogKeepsToItsLevelAndEachRunLeavesAFile) {
    std::vector<std::string> match{"--headless", "--mode", "single", "--autoplay",
                                   "--frames",   "200",    "--data", ":memory:"};
    // Works on a copy of the arguments, so an option given to one run does not stay for the next;
    // nullptr adds nothing.
    auto with = [&](const char* option) {
        std::vector<std::string> args = match;
        if (option)
            args.push_back(option);
        return RunGame(args, home);
    };
    Outcome plain = with(nullptr);
    EXPECT_EQ(plain.code, 0) << plain.err;
    EXPECT_EQ(plain.out.find("Spawn index"), std::string::npos) << "no debug lines on the console";
    EXPECT_EQ(plain.err.find("[error]"), std::string::npos) << plain.err;
    Outcome verbose = with("--verbose");
    EXPECT_EQ(verbose.code, 0) << verbose.err;
    EXPECT_NE(verbose.out.find("[debug] "), std::string::npos);
    EXPECT_GT(verbose.out.size(), plain.out.size());

    // Mirrors the XDG_STATE_HOME that GameProcess sets, so both must change together.
    std::filesystem::path logs = home.parent_path() / "state" / "sinkhole" / "logs";
    ASSERT_TRUE(std::filesystem::is_directory(logs));
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(logs))
        files.push_back(e.path());
    // Two runs have been made with this home so far, plain and verbose, and each must have left
    // one file.
    ASSERT_EQ(files.size(), 2u);
    // The files are not told apart by name. Each one that holds a debug line adds 1, so the sum is
    // 1 when the verbose run logged them and the plain run did not.
    int withDebug = 0;
    for (const auto& file : files) {
        std::string text = Slurp(file);
        EXPECT_NE(text.find(" [info] "), std::string::npos) << text.substr(0, 400);
        withDebug += text.find("[debug] ") != std::string::npos;
    }
    EXPECT_EQ(withDebug, 1) << "debug lines only with --verbose";
    // With the two runs above this makes seven, so two log files must have been removed for five
    // to remain.
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(RunGame({"--demo", "--frames", "2", "--quiet"}, home).code, 0);
    int kept = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(logs))
        kept++;
    EXPECT_EQ(kept, 5);
}
