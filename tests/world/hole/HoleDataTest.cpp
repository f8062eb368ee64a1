/*
 * Checks the table of size levels that holes grow by: looking up rows, parsing JSON, and falling
 * back to the built-in table. Parse fills a table only if the whole text passes and otherwise
 * gives one exact error text. Load wraps that text in a logged message and returns the built-in
 * table instead. The last test holds the shipped asset and the built-in table to the same content,
 * so a change to one needs the same change in the other.
 */
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "world/hole/ScriptableHoleData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

bool SameTable(const ScriptableHoleData& a, const ScriptableHoleData& b) {
    // Lengths are compared first because the loop indexes both tables by the length of a. Factors
    // are compared exactly, without a tolerance.
    if (a.GetLength() != b.GetLength())
        return false;
    for (int i = 0; i < a.GetLength(); i++)
        if (a.holeLevels[i].point != b.holeLevels[i].point || a.holeLevels[i].factor != b.holeLevels[i].factor)
            return false;
    return true;
}

} // namespace

TEST(ScriptableHoleDataTest, RowsPastTheEndUseTheLastAndNegativeOnesReportNone) {
    Harness h;
    ScriptableHoleData data;
    data.holeLevels = {{0, 1.0f}, {10, 1.2f}, {25, 1.25f}};
    EXPECT_EQ(data.GetLength(), 3);
    EXPECT_EQ(data.GetPoint(1), 10);
    EXPECT_FLOAT_EQ(data.GetFactor(2), 1.25f);
    // Row 7 of a three-row table reads row 2, the last one, and logs nothing. A level beyond the
    // table is ordinary input, unlike a negative one.
    EXPECT_EQ(data.GetPoint(7), 25);
    EXPECT_FLOAT_EQ(data.GetFactor(99), 1.25f);
    EXPECT_TRUE(h.log.Errors().empty());

    EXPECT_EQ(data.GetLevel(-1), nullptr);
    EXPECT_EQ(h.log.Errors(), std::vector<std::string>{"Hole null!!!"});
    // The log is compared as a whole list, so it is emptied before the next lookup.
    h.log.Clear();
    EXPECT_EQ(data.GetPoint(-1), 0);
    // Two errors in this order: the row lookup reports first, then GetPoint adds its own and
    // returns 0.
    EXPECT_EQ(h.log.Errors(), (std::vector<std::string>{"Hole null!!!", "Hole point null!!!"}));
    h.log.Clear();
    EXPECT_EQ(data.GetFactor(-2), 0.0f);
    EXPECT_EQ(h.log.Errors(), (std::vector<std::string>{"Hole null!!!", "Hole factor null!!!"}));
}

// Each field is checked against its range, and the error names the row, the field and the reason.
TEST(ScriptableHoleDataTest, MalformedOrOutOfRangeTablesAreRefusedWithTheFieldAndTheReason) {
    // Puts a valid row with point 10 in front, so the row under test has index 1 and a predecessor
    // to be compared with. The doubled braces are fmt's escape for literal ones.
    auto rows = [](const char* second) {
        return fmt::format(R"({{"holeLevels": [{{"point": 10, "factor": 1.2}}, {}]}})", second);
    };
    // Pairs of input and exact error. The cut-off first text is 16 bytes long, so its error is at
    // byte 17, just past the end. 1e400 does not fit a double and fails as JSON, before a row can
    // be named, while 1e30 parses and fails the range check. In the last case the first three
    // factors multiply to 10 x 10 x 10 = 1000, which is still allowed; the fourth makes 1500, so
    // row 3 is blamed.
    const std::string cases[][2] = {
        {R"({"holeLevels": [)", "not valid JSON (at byte 17)"},
        {"[1, 2]", "expected an object with a \"holeLevels\" array"},
        {R"({"holeLevels": {}})", "expected an object with a \"holeLevels\" array"},
        {R"({"holeLevels": []})", "holeLevels: has no rows"},
        {R"({"holeLevels": [{"point": 0}]})", "holeLevels[0].factor: is missing"},
        {R"({"holeLevels": [{"factor": 1}]})", "holeLevels[0].point: is missing"},
        {R"({"holeLevels": [7]})", "holeLevels[0]: is not an object"},
        {rows(R"({"point": 2.5, "factor": 1})"), "holeLevels[1].point: 2.5 is not a whole number from 0 to 2147483647"},
        {rows(R"({"point": 9999999999999, "factor": 1})"),
         "holeLevels[1].point: 9999999999999 is not a whole number from 0 to 2147483647"},
        {rows(R"({"point": 99999999999999999999999, "factor": 1})"),
         "holeLevels[1].point: 9.999999999999999e+22 is not a whole number from 0 to 2147483647"},
        {R"({"holeLevels": [{"point": -1, "factor": 1}]})",
         "holeLevels[0].point: -1 is not a whole number from 0 to 2147483647"},
        {rows(R"({"point": "20", "factor": 1})"),
         "holeLevels[1].point: \"20\" is not a whole number from 0 to 2147483647"},
        {rows(R"({"point": 5, "factor": 1.2})"), "holeLevels[1].point: 5 is below the previous row's 10"},
        {rows(R"({"point": 20, "factor": 1e30})"),
         "holeLevels[1].factor: 1e+30 is not a number above 0 and at most 10"},
        {rows(R"({"point": 20, "factor": 0})"), "holeLevels[1].factor: 0 is not a number above 0 and at most 10"},
        {rows(R"({"point": 20, "factor": -1.5})"), "holeLevels[1].factor: -1.5 is not a number above 0 and at most 10"},
        {rows(R"({"point": 20, "factor": null})"), "holeLevels[1].factor: null is not a number above 0 and at most 10"},
        {rows(R"({"point": 20, "factor": 1e400})"), "not valid JSON (a number out of every range)"},
        {R"({"holeLevels": [{"point": 0, "factor": 10}, {"point": 1, "factor": 10}, {"point": 2, "factor": 10},
             {"point": 3, "factor": 1.5}]})",
         "holeLevels[3].factor: the factors up to this row grow a hole 1500 times, more than 1000"},
    };
    for (const auto& c : cases) {
        ScriptableHoleData data;
        // Starts with one row of its own, to show that a refused text does not clear or partly
        // fill the table.
        data.holeLevels = {{3, 2.0f}};
        std::string error;
        EXPECT_FALSE(ScriptableHoleData::Parse(c[0], data, error)) << c[0];
        EXPECT_EQ(error, c[1]) << c[0];
        EXPECT_EQ(data.GetLength(), 1) << "left untouched";
    }
    // Values at the edge of what is accepted: a point equal to the previous row's, a factor below
    // 1, the largest int as a point and a factor of exactly 10. The factors multiply to 1 x 1.5 x
    // 0.5 x 10 = 7.5, well under the limit of 1000.
    ScriptableHoleData data;
    std::string error;
    ASSERT_TRUE(ScriptableHoleData::Parse(
        R"({"holeLevels": [{"point": 0, "factor": 1}, {"point": 4, "factor": 1.5}, {"point": 4, "factor": 0.5},
            {"point": 2147483647, "factor": 10}]})",
        data, error))
        << error;
    EXPECT_EQ(data.GetPoint(3), 2147483647);
    EXPECT_FLOAT_EQ(data.GetFactor(1), 1.5f);
    EXPECT_FLOAT_EQ(data.GetFactor(2), 0.5f);
}

// A file that cannot be used is reported once with its path and the reason, and the table built into
// the game takes its place, so holes still grow. (What makes a file unreadable is tested with
// ReadDataAssetFile.)
TEST(ScriptableHoleDataTest, AnUnusableFileFallsBackToTheBuiltInTable) {
    TempFolder folder;
    struct Case {
        std::string path;
        std::string reason;
    } cases[] = {
        {(folder.path / "missing.json").string(), "is missing"},
        {folder.Write("empty.json", ""), "not valid JSON (at byte 1)"},
        {folder.Write("wrapped.json",
                      R"({"holeLevels": [{"point": 0, "factor": 1}, {"point": 9999999999999, "factor": 1}]})"),
         "holeLevels[1].point: 9999999999999 is not a whole number from 0 to 2147483647"},
        {folder.Write("huge.json", R"({"holeLevels": [{"point": 0, "factor": 1e30}]})"),
         "holeLevels[0].factor: 1e+30 is not a number above 0 and at most 10"},
    };
    for (const Case& c : cases) {
        // A new harness for each case, so that the log holds only this file's error and a second
        // report would fail the comparison.
        Harness h;
        ScriptableHoleData data = ScriptableHoleData::Load(c.path);
        EXPECT_EQ(h.log.Errors(), std::vector<std::string>{fmt::format(
                                      "Hole data {}: {}; the built-in size levels are used.", c.path, c.reason)});
        EXPECT_TRUE(SameTable(data, ScriptableHoleData::Builtin())) << c.path;
        EXPECT_GE(data.GetLength(), 21);
    }
    Harness h;
    ScriptableHoleData good =
        ScriptableHoleData::Load(folder.Write("good.json", R"({"holeLevels": [{"point": 0, "factor": 1.5}]})"));
    // One row proves that the file itself was used, since the built-in table has at least 21.
    EXPECT_EQ(good.GetLength(), 1);
    EXPECT_TRUE(h.log.Errors().empty());
}

// The built-in table is the shipped asset, and both pass every check.
TEST(ScriptableHoleDataTest, TheGameAssetAndTheBuiltInTableAreTheSameAndRiseRowByRow) {
    Harness h;
    const ScriptableHoleData* data = ScriptableHoleData::Default();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(h.log.Errors().empty());
    EXPECT_TRUE(SameTable(*data, ScriptableHoleData::Builtin()));
    // The saved size upgrade (up to 20) indexes this table too.
    ASSERT_GE(data->GetLength(), 21);
    // A hole starts with no points, so the first threshold has to be reached at 0.
    EXPECT_EQ(data->GetPoint(0), 0);
    for (int i = 1; i < data->GetLength(); i++) {
        // Stricter than Parse, which accepts equal points and factors below 1. Here each row needs
        // more points than the one before, and none of the rows after the first may shrink the
        // hole.
        EXPECT_GT(data->GetPoint(i), data->GetPoint(i - 1));
        EXPECT_GE(data->GetFactor(i), 1.0f);
    }
}
