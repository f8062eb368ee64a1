#include "GameProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the program with `args` until it ends (see GameProcess for where its files go).
Outcome RunGame(const std::vector<std::string>& args, const std::filesystem::path& home) {
    GameProcess game(args, home);
    int code = game.Wait();
    return {code, game.Out(), game.Err()};
}

std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path().lexically_relative(folder).string()] = entry.is_regular_file() ? Slurp(entry.path()) : "/";
    return files;
}

class CommandLineRun : public ::testing::Test {
protected:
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
    std::string report = (work / "missing" / "r.json").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--mode", "single"}, "--mode does nothing in the windowed game: it needs --headless"},
        {{"--headless", "--scene", "nosuch"}, "--scene: no scene is called 'nosuch' (known: "},
        {{"--screenshot", (work / "x.png").string(), "--scene", "nosuch"}, "--scene: no scene is called 'nosuch'"},
        {{"--headless", "--mode", "battle", "--scene", "City"}, "--scene does nothing in a headless match"},
        {{"--headless", "--mode", "battle", "--report", ""}, "--report needs a value, not an empty one"},
        {{"--headless", "--mode", "battle", "--report", report}, "--report: cannot write '" + report + "'"},
        {{"--headless", "--mode", "battle", "--report", work.string()}, "it is a folder"},
        {{"--report", (work / "r.json").string()}, "--report does nothing in the windowed game"},
        {{"--autoplay"}, "--autoplay does nothing in the windowed game"},
        {{"--headless", "--mode", "battle", "--quality", "full"}, "--quality does nothing in a headless match"},
        {{"--headless", "--mode", "single", "--autoplay-bonus"}, "--autoplay-bonus does nothing without --autoplay"},
        {{"--frames", "10"}, "--frames does nothing in the windowed game"},
        {{"--frames", "0"}, "--frames takes a whole number from 1 to 100000000, not '0'"},
        {{"--demo", "--seed", "3"}, "--seed does nothing in the demonstration"},
        {{"--headless", "--mode", "battle", "--screenshot", (work / "x.png").string()},
         "--screenshot does nothing in a headless match"},
        {{"--headless", "--mode", "battle", "--demo"}, "--demo does nothing in a headless match"},
        {{"--data", ""}, "--data needs a value, not an empty one"},
    };
    for (const Case& c : cases) {
        Outcome run = RunGame(c.args, home);
        std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(run.code, 2) << shown << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << shown << "\n" << run.err;
        EXPECT_EQ(run.out, "") << shown << ": nothing ran";
        EXPECT_TRUE(std::filesystem::is_empty(work) || c.args.back() == work.string()) << shown;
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
    EXPECT_NE(run.out.find(written.substr(0, written.size() - 1)), std::string::npos) << "the same report on stdout";
    // 40 frames at most a few steps of 0.02 s: far from the first game second.
    EXPECT_EQ(run.out.find("[   1 s]"), std::string::npos) << run.out.substr(0, 300);
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "--data :memory: makes no file, not even the default one";

    Outcome demo = RunGame({"--demo", "--frames", "3"}, home);
    EXPECT_EQ(demo.code, 0) << demo.err;
}

// A --data path that holds something other than this game's store is refused and left as it was.
TEST_F(CommandLineRun, DataThatIsNotASaveFileIsRefusedAndLeftAlone) {
    std::string notes = folder.Write("work/notes.txt", "Buy milk\nCall Emil\n");
    std::filesystem::create_directories(work / "folder");
    auto before = Files(work);
    struct Case {
        std::string path;
        std::string what;
    } cases[] = {{notes, "a text file"}, {(work / "folder").string(), "a folder"}, {"/dev/null", "a device"}};
    for (const Case& c : cases) {
        Outcome run =
            RunGame({"--headless", "--mode", "battle", "--autoplay", "--frames", "5", "--data", c.path}, home);
        EXPECT_EQ(run.code, 2) << c.path;
        EXPECT_EQ(run.err, "sinkhole: --data: " + c.path + " holds " + c.what +
                               ", not this game's saved data; nothing was changed there\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(Files(work), before);
    EXPECT_FALSE(std::filesystem::exists("/dev/null-journal"));
    EXPECT_TRUE(std::filesystem::is_empty(home));

    // The game's own store at a named path is used.
    std::string store = (work / "save.db").string();
    EXPECT_EQ(RunGame({"--headless", "--mode", "single", "--autoplay", "--frames", "5", "--data", store}, home).code,
              0);
    EXPECT_TRUE(std::filesystem::exists(store));
    EXPECT_EQ(RunGame({"--headless", "--mode", "single", "--autoplay", "--frames", "5", "--data", store}, home).code,
              0);
}
