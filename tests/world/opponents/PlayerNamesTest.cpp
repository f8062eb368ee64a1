/*
 * Checks how opponent names get from JSON or a text asset to a drawn name. Parse either fills a
 * ScriptablePlayerNameData or refuses the list with a reason; Load wraps it for files and falls
 * back to the built-in names; GetRandomName then draws from the result, optionally skipping names
 * already taken. ReadName is a separate component that splits a text asset into lines. Tests that
 * look at the error log build a Harness first and read what it recorded.
 */
#include "engine/core/Random.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "world/opponents/ReadName.h"
#include "world/opponents/ScriptablePlayerNameData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

// Names come out exactly as the list wrote them, whether its lines ended in CR LF, LF or nothing.
TEST(OpponentNames, NamesAreKeptAsWrittenWhateverTheLineEnds) {
    // In the raw strings \r and \n stay as JSON escapes, so it is the JSON decoding inside Parse
    // that turns them into real line ends. The space in "Mo " must survive: line ends are cut,
    // other trailing blanks are not.
    struct Case {
        const char* json;
        std::vector<std::string> names;
    } cases[] = {
        {R"({"names": ["Emil", "X", "Mo ", "Zoë"]})", {"Emil", "X", "Mo ", "Zoë"}},
        {R"({"names": ["Emil\r", "X\r", "Mo \r"]})", {"Emil", "X", "Mo "}},
        {R"({"names": ["Emil\r\n", "X\n", "Ann Lee\n\r"]})", {"Emil", "X", "Ann Lee"}},
    };
    for (const Case& c : cases) {
        ScriptablePlayerNameData data;
        std::string error;
        ASSERT_TRUE(ScriptablePlayerNameData::Parse(c.json, data, error)) << error;
        EXPECT_EQ(data.names, c.names) << c.json;
        // A list of one name makes the random draw predictable, so this shows that drawing does
        // not alter the text either.
        for (const std::string& name : c.names) {
            ScriptablePlayerNameData one;
            one.names = {name};
            EXPECT_EQ(one.GetRandomName(), name);
        }
    }
}

TEST(OpponentNames, EveryNameIsDrawnAboutEquallyOften) {
    Harness h;
    // The fixed seed makes the draws repeatable. Four names over 4000 draws should come about 1000
    // times each; the usual deviation is about 27, so a margin of 150 fails on a real bias and not
    // on ordinary scatter.
    Random::InitState(7);
    ScriptablePlayerNameData data;
    data.names = {"Ann", "Bo", "Cy", "Dee"};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i)
        drawn[data.GetRandomName()]++;
    // A name that was never drawn has no entry in the map, so the loop below could not notice it;
    // the size check does.
    ASSERT_EQ(drawn.size(), 4u);
    for (const auto& [name, times] : drawn)
        EXPECT_NEAR(times, 1000, 150) << name;
}

TEST(OpponentNames, NoNamesGivesAnEmptyNameAndAnErrorLine) {
    Harness h;
    ScriptablePlayerNameData data;
    EXPECT_EQ(data.GetRandomName(), "");
    // Comparing the whole list also proves that one draw logs exactly one line.
    EXPECT_EQ(h.log.Errors(), std::vector<std::string>{"Player names empty!!!"});
}

TEST(OpponentNames, BadListsAreRefusedNamingTheEntryAndTheReason) {
    // Each pair is the input and the exact message. The first text is 11 bytes long, so the parser
    // reports byte 12, just past its end. A name of only "\r" counts as empty because the line end
    // is cut before the check, while a "\r" in the middle of a name is a control character. In the
    // fmt::format cases the doubled braces come out as single ones.
    const std::string cases[][2] = {
        {R"({"names": [)", "not valid JSON (at byte 12)"},
        {R"({"names": "Ann"})", "expected an object with a \"names\" array"},
        {R"([])", "expected an object with a \"names\" array"},
        {R"({"names": []})", "names: has no names"},
        {R"({"names": ["Ann", 5]})", "names[1]: is not text"},
        {R"({"names": ["Ann", ""]})", "names[1]: is empty"},
        {R"({"names": ["\r"]})", "names[0]: is empty"},
        {fmt::format(R"({{"names": ["{}"]}})", std::string(33, 'a')), "names[0]: is 33 characters long, more than 32"},
        {fmt::format(R"({{"names": ["{}"]}})", std::string(1 << 20, 'a')),
         "names[0]: is 1048576 characters long, more than 32"},
        {R"({"names": ["Ann\tLee"]})", "names[0]: holds a control character"},
        {R"({"names": ["Ann\rLee"]})", "names[0]: holds a control character"},
    };
    for (const auto& c : cases) {
        ScriptablePlayerNameData data;
        // Filled beforehand so that a refused list can be seen to leave the caller's data alone.
        data.names = {"kept"};
        std::string error;
        // The input is cut to 60 characters in the failure message because one case is over a
        // megabyte long.
        EXPECT_FALSE(ScriptablePlayerNameData::Parse(c[0], data, error)) << c[0].substr(0, 60);
        EXPECT_EQ(error, c[1]);
        EXPECT_EQ(data.names, std::vector<std::string>{"kept"}) << "left untouched";
    }
    // 32 characters of two bytes each is still 32 characters.
    ScriptablePlayerNameData data;
    std::string error;
    std::string wide;
    // The text reaches 64 bytes, so a limit counted in bytes would refuse it.
    for (int i = 0; i < 32; i++)
        wide += "é";
    EXPECT_TRUE(ScriptablePlayerNameData::Parse(fmt::format(R"({{"names": ["{}"]}})", wide), data, error)) << error;
}

// A list that cannot be used is reported once, and every opponent still gets a real name.
TEST(OpponentNames, AnUnusableFileFallsBackToTheBuiltInNames) {
    TempFolder folder;
    struct Case {
        std::string path;
        std::string reason;
    } cases[] = {
        {(folder.path / "missing.json").string(), "is missing"},
        {folder.Write("none.json", R"({"names": []})"), "names: has no names"},
        {folder.Write("long.json", fmt::format(R"({{"names": ["Ann", "{}"]}})", std::string(100000, 'x'))),
         "names[1]: is 100000 characters long, more than 32"},
    };
    for (const Case& c : cases) {
        // A fresh harness for each case starts with an empty log, so the comparison below sees
        // this load's error and no earlier one.
        Harness h;
        ScriptablePlayerNameData data = ScriptablePlayerNameData::Load(c.path);
        EXPECT_EQ(h.log.Errors(), std::vector<std::string>{fmt::format(
                                      "Player names {}: {}; the built-in names are used.", c.path, c.reason)});
        EXPECT_EQ(data.names, ScriptablePlayerNameData::Builtin().names);
        EXPECT_FALSE(data.GetRandomName().empty());
    }
    // The counterpart to the cases above: a usable file gives its own names, with the line end
    // cut, and logs nothing.
    Harness h;
    EXPECT_EQ(ScriptablePlayerNameData::Load(folder.Write("mine.json", "{\"names\": [\"Emil\\r\"]}")).names,
              std::vector<std::string>{"Emil"});
    EXPECT_TRUE(h.log.Errors().empty());
}

TEST(OpponentNames, TheGameAssetHoldsAtLeastSixtyDistinctNamesAndIsBuiltIn) {
    Harness h;
    const ScriptablePlayerNameData* asset = ScriptablePlayerNameData::Asset();
    ASSERT_TRUE(asset);
    EXPECT_TRUE(h.log.Errors().empty());
    EXPECT_GE(asset->names.size(), 60u);
    // The asset and the fallback list must stay equal, entry by entry and in the same order, so a
    // change to one needs the same change to the other.
    EXPECT_EQ(asset->names, ScriptablePlayerNameData::Builtin().names);
    // A set drops repeats, so equal sizes mean that no name occurs twice.
    std::set<std::string> distinct(asset->names.begin(), asset->names.end());
    EXPECT_EQ(distinct.size(), asset->names.size());
    EXPECT_TRUE(distinct.count("Emil"));
}

TEST(OpponentNames, ReadNameSplitsItsTextIntoLinesKeepingEmptyOnes) {
    Harness h;
    TextAsset crlf{"Ann\r\nBo\r\n\r\nCy"};
    TextAsset lf{"Ann\nBo\n\nCy"};
    auto* first = h.Create("CR LF")->AddComponent<ReadName>();
    first->textAsset = &crlf;
    auto* second = h.Create("LF")->AddComponent<ReadName>();
    second->textAsset = &lf;
    auto* idle = h.Create("No text")->AddComponent<ReadName>();
    idle->namesList = {"kept"};
    // The text is assigned after AddComponent, so the lists can be filled no earlier than this
    // step. The component without a text asset must come through it with its list unchanged.
    h.Step();
    EXPECT_EQ(first->namesList, (std::vector<std::string>{"Ann", "Bo", "", "Cy"}));
    EXPECT_EQ(second->namesList, first->namesList);
    EXPECT_EQ(idle->namesList, std::vector<std::string>{"kept"});
}

// Rivals of one match never share a name: a draw skips the names already taken, and only when the
// list has no other left does a name come again (with no error: a short list is not a fault).
TEST(OpponentNames, ADrawSkipsTheNamesAlreadyTaken) {
    Harness h;
    ScriptablePlayerNameData data;
    data.names = {"Ann", "Bo", "Cy", "Bo"};
    // "Bo" stands in the list twice, and taking the name must rule out both entries, which leaves
    // "Cy" as the one possible result.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(data.GetRandomName({"Bo", "Ann"}), "Cy");
    std::set<std::string> drawn;
    // With every name taken the draw goes back to the whole list. Over 200 draws the chance of
    // missing one of the names is negligible, so the set must hold all three.
    for (int i = 0; i < 200; ++i)
        drawn.insert(data.GetRandomName({"Ann", "Bo", "Cy"}));
    EXPECT_EQ(drawn, (std::set<std::string>{"Ann", "Bo", "Cy"}));
    EXPECT_FALSE(h.log.Contains("Player names empty!!!"));
}
