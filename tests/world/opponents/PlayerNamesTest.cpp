#include "engine/core/Random.h"
#include "support/Harness.h"
#include "world/opponents/ReadName.h"
#include "world/opponents/ScriptablePlayerNameData.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

TEST(OpponentNames, DrawingDropsTheStoredLastCharacter) {
    struct Case {
        std::string entry;
        std::string name;
    } cases[] = {{"Alex\r", "Alex"}, {"Alex!", "Alex"}, {"Mo \r", "Mo "}, {"X", ""}};
    for (const Case& c : cases) {
        ScriptablePlayerNameData data;
        data.names = {c.entry};
        EXPECT_EQ(data.GetRandomName(), c.name) << c.entry;
    }
}

TEST(OpponentNames, EveryNameIsDrawnAboutEquallyOften) {
    Harness h;
    Random::InitState(7);
    ScriptablePlayerNameData data;
    data.names = {"Ann\r", "Bo\r", "Cy\r", "Dee\r"};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i)
        drawn[data.GetRandomName()]++;
    ASSERT_EQ(drawn.size(), 4u);
    for (const auto& [name, times] : drawn)
        EXPECT_NEAR(times, 1000, 150) << name;
}

TEST(OpponentNames, NoNamesGivesAnEmptyNameAndAnErrorLine) {
    Harness h;
    ScriptablePlayerNameData data;
    EXPECT_EQ(data.GetRandomName(), "");
    EXPECT_EQ(h.log.Errors(), std::vector<std::string>{"Player names empty!!!"});
}

TEST(OpponentNames, AssetDocumentsAreCheckedEntryByEntry) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
        std::vector<std::string> errors;
    } cases[] = {
        {R"({"names": ["Ann\r", "Bo\r"]})", {"Ann\r", "Bo\r"}, {}},
        {R"({"names": ["Ann\r", "", 5, "Bo\r"]})",
         {"Ann\r", "Bo\r"},
         {"Names asset t.json: entry 1 is not a name!!!", "Names asset t.json: entry 2 is not a name!!!"}},
        {R"({"names": "Ann"})", {}, {R"(Names asset t.json is not a {"names": [...]} document!!!)"}},
        {R"({"names": [)", {}, {R"(Names asset t.json is not a {"names": [...]} document!!!)"}},
        {R"([])", {}, {R"(Names asset t.json is not a {"names": [...]} document!!!)"}},
    };
    for (const Case& c : cases) {
        Harness h;
        ScriptablePlayerNameData data = ScriptablePlayerNameData::FromJson(c.text, "t.json");
        EXPECT_EQ(data.names, c.names) << c.text;
        EXPECT_EQ(h.log.Errors(), c.errors) << c.text;
    }
}

TEST(OpponentNames, TheGameAssetHoldsAtLeastSixtyDistinctNames) {
    Harness h;
    const ScriptablePlayerNameData* asset = ScriptablePlayerNameData::Asset();
    ASSERT_TRUE(asset);
    EXPECT_GE(asset->names.size(), 60u);
    std::set<std::string> distinct;
    for (const std::string& entry : asset->names) {
        ASSERT_GE(entry.size(), 2u) << "an entry needs a name and its end character";
        EXPECT_EQ(entry.back(), '\r') << entry;
        distinct.insert(entry.substr(0, entry.size() - 1));
    }
    EXPECT_EQ(distinct.size(), asset->names.size());
    EXPECT_TRUE(h.log.Errors().empty());
}

TEST(OpponentNames, ReadNameSplitsItsTextAtLineFeedsKeepingEmptyPieces) {
    Harness h;
    TextAsset text{"Ann\r\nBo\r\n\nCy"};
    auto* reader = h.Create("Names")->AddComponent<ReadName>();
    reader->textAsset = &text;
    auto* idle = h.Create("No text")->AddComponent<ReadName>();
    idle->namesList = {"kept"};
    h.Step();
    EXPECT_EQ(reader->namesList, (std::vector<std::string>{"Ann\r", "Bo\r", "", "Cy"}));
    EXPECT_EQ(idle->namesList, std::vector<std::string>{"kept"});
}
