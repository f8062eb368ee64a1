#include "support/Harness.h"
#include "world/hole/ScriptableHoleData.h"

#include <gtest/gtest.h>

TEST(ScriptableHoleDataTest, RowsPastTheEndUseTheLastAndNegativeOnesReportNone) {
    Harness h;
    ScriptableHoleData data;
    data.holeLevels = {{0, 1.0f}, {10, 1.2f}, {25, 1.25f}};
    EXPECT_EQ(data.GetLength(), 3);
    EXPECT_EQ(data.GetPoint(1), 10);
    EXPECT_FLOAT_EQ(data.GetFactor(2), 1.25f);
    EXPECT_EQ(data.GetPoint(7), 25);
    EXPECT_FLOAT_EQ(data.GetFactor(99), 1.25f);
    EXPECT_TRUE(h.log.Errors().empty());

    EXPECT_EQ(data.GetLevel(-1), nullptr);
    EXPECT_EQ(h.log.Errors(), std::vector<std::string>{"Hole null!!!"});
    h.log.Clear();
    EXPECT_EQ(data.GetPoint(-1), 0);
    EXPECT_EQ(h.log.Errors(), (std::vector<std::string>{"Hole null!!!", "Hole point null!!!"}));
    h.log.Clear();
    EXPECT_EQ(data.GetFactor(-2), 0.0f);
    EXPECT_EQ(h.log.Errors(), (std::vector<std::string>{"Hole null!!!", "Hole factor null!!!"}));
}

TEST(ScriptableHoleDataTest, MalformedAssetsAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* error;
    };
    for (Case c :
         {Case{"{\"holeLevels\": [", "not valid JSON"},
          Case{"[1, 2]", "expected an object with a \"holeLevels\" array"},
          Case{"{\"holeLevels\": {}}", "expected an object with a \"holeLevels\" array"},
          Case{"{\"holeLevels\": []}", "\"holeLevels\" has no rows"},
          Case{"{\"holeLevels\": [{\"point\": 0}]}", "row 0 needs an integer \"point\" and a number \"factor\""},
          Case{"{\"holeLevels\": [{\"point\": 0, \"factor\": 1}, {\"point\": 2.5, \"factor\": 1}]}",
               "row 1 needs an integer \"point\" and a number \"factor\""},
          Case{"{\"holeLevels\": [{\"point\": 10, \"factor\": 1}, {\"point\": 5, \"factor\": 1.2}]}",
               "row 1: point 5 is below the previous row's 10"}}) {
        ScriptableHoleData data;
        data.holeLevels = {{3, 2.0f}};
        std::string error;
        EXPECT_FALSE(ScriptableHoleData::Parse(c.json, data, error)) << c.json;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(data.GetLength(), 1) << "left untouched";
    }
    ScriptableHoleData data;
    std::string error;
    ASSERT_TRUE(ScriptableHoleData::Parse(
        "{\"holeLevels\": [{\"point\": 0, \"factor\": 1}, {\"point\": 4, \"factor\": 1.5}]}", data, error));
    EXPECT_EQ(data.GetPoint(1), 4);
    EXPECT_FLOAT_EQ(data.GetFactor(1), 1.5f);
}

TEST(ScriptableHoleDataTest, TheGameAssetLoadsWithRisingThresholds) {
    Harness h;
    const ScriptableHoleData* data = ScriptableHoleData::Default();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(h.log.Errors().empty());
    // The saved size upgrade (up to 20) indexes this table too.
    ASSERT_GE(data->GetLength(), 21);
    EXPECT_EQ(data->GetPoint(0), 0);
    for (int i = 1; i < data->GetLength(); i++) {
        EXPECT_GT(data->GetPoint(i), data->GetPoint(i - 1));
        EXPECT_GE(data->GetFactor(i), 1.0f);
    }
}
