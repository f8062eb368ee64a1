// Every data asset has a copy built into the program: a file that is missing or wrong gives one line
// naming it and the fault, and the built-in copy serves.
#include "bossfight/robot/ScriptableRobotData.h"
#include "screens/shop/ScriptableShopData.h"
#include "screens/upgrades/ScriptableUpgradeData.h"
#include "support/Harness.h"
#include "support/TempFolder.h"
#include "world/hole/ScriptableHoleData.h"
#include "world/opponents/ScriptablePlayerNameData.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// Declared by hand; the signature has to match the definition for the program to link.
std::string_view BuiltinUpgradeDataJson();

namespace {

// A loader seen from outside: what it reads of a file, as text that tells two tables apart.
struct Loader {
    // Has to be the exact text with which this loader begins its error lines, because the test
    // compares it with the log.
    const char* what;
    // The file name under assets/data, used again for the spoiled copies in the temporary folder.
    const char* asset;
    // Returns a summary and not the table, so loaders with unrelated types fit in one list.
    std::function<std::string(const std::string& path)> load;
    std::function<std::string()> builtin;
};

// For each type, takes the name, the factor and the price for the argument 3. Whatever the summary
// leaves out is not compared.
std::string UpgradeSummary(const ScriptableUpgradeData& d) {
    std::string out;
    for (UpgradeType t : {UpgradeType::SizeUp, UpgradeType::Speed, UpgradeType::FortressPower})
        out += d.GetName(t) + std::to_string(d.GetUpgradeFactor(t)) + "/" + std::to_string(d.GetPrice(t, 3)) + ";";
    return out;
}
// The separators keep neighbouring values apart, so that 1 followed by 23 does not read the same
// as 12 followed by 3.
std::string RobotSummary(const ScriptableRobotData& d) {
    std::string out;
    for (const auto& level : d.robotLevels)
        out += level.name + std::to_string(level.level) + "/" + std::to_string(level.health) + ";";
    return out;
}
// Joins the three tabs in a fixed order, so an item that moved to another place changes the text.
std::string ShopSummary(const ScriptableShopData::Tables& t) {
    std::string out;
    for (const ScriptableShopData* tab : {&t.holes, &t.effects, &t.worlds})
        for (int i = 0; i < tab->GetItemCount(); i++)
            out += tab->GetName(i) + std::to_string(tab->GetPrice(i)) + ";";
    return out;
}
// Rows are written in table order, so two tables with the same rows in another order differ.
std::string HoleSummary(const ScriptableHoleData& d) {
    std::string out;
    for (const auto& row : d.holeLevels)
        out += std::to_string(row.point) + "/" + std::to_string(row.factor) + ";";
    return out;
}
std::string NameSummary(const ScriptablePlayerNameData& d) {
    std::string out;
    for (const auto& name : d.names)
        out += name + ";";
    return out;
}

// A new asset gets the whole test by adding a row here: its log name, its file, its loader and its
// built-in copy.
const Loader LOADERS[] = {
    {"Robot data", "robot_data.json", [](const std::string& p) { return RobotSummary(ScriptableRobotData::Load(p)); },
     [] { return RobotSummary(ScriptableRobotData::Builtin()); }},
    {"Upgrade data", "upgrade_data.json",
     [](const std::string& p) { return UpgradeSummary(ScriptableUpgradeData::Load(p)); },
     [] { return UpgradeSummary(ScriptableUpgradeData::Builtin()); }},
    {"Shop data", "shop_data.json", [](const std::string& p) { return ShopSummary(ScriptableShopData::Load(p)); },
     [] { return ShopSummary(ScriptableShopData::Builtin()); }},
    {"Hole data", "hole_data.json", [](const std::string& p) { return HoleSummary(ScriptableHoleData::Load(p)); },
     [] { return HoleSummary(ScriptableHoleData::Builtin()); }},
    {"Player names", "player_names.json",
     [](const std::string& p) { return NameSummary(ScriptablePlayerNameData::Load(p)); },
     [] { return NameSummary(ScriptablePlayerNameData::Builtin()); }},
};

} // namespace

TEST(DataAssets, EachShippedFileIsItsBuiltInCopyAndAMissingOrBadOneGivesOneLineAndTheBuiltInCopy) {
    TempFolder folder;
    for (const Loader& loader : LOADERS) {
        SCOPED_TRACE(loader.what);
        // A new harness for each loader, so that errors logged for one asset are not counted
        // against the next.
        Harness h;
        std::string shipped = std::string(SINKHOLE_SOURCE_DIR) + "/assets/data/" + loader.asset;
        std::string builtin = loader.builtin();
        // An empty summary would equal that of a loader that read nothing, and the comparisons
        // below would pass for no reason.
        ASSERT_FALSE(builtin.empty());
        // The shipped file and the built-in copy have to be changed together, or this comparison
        // fails.
        EXPECT_EQ(loader.load(shipped), builtin);
        // The message is built only when the check fails, so the index is never used on an empty
        // list.
        EXPECT_TRUE(h.log.Errors().empty()) << h.log.Errors()[0];

        // An empty file, a cut-off object, valid JSON of the wrong kind, and an object with none
        // of the expected content. All four must end in the same fallback.
        for (const char* bytes : {"", "{", "[1, 2, 3]", "{\"x\": 1}"}) {
            std::string bad = folder.Write(loader.asset, bytes);
            // Cleared so that the count below belongs to this one load.
            h.log.Clear();
            EXPECT_EQ(loader.load(bad), builtin) << bytes;
            // Asserted and not just expected, because the next line reads the first entry.
            ASSERT_EQ(h.log.Errors().size(), 1u) << bytes;
            std::string line = h.log.Errors()[0];
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix, such as "Shop data", the path and a colon.
            EXPECT_EQ(line.rfind(std::string(loader.what) + " " + bad + ": ", 0), 0u) << line;
            EXPECT_NE(line.find("; the built-in "), std::string::npos) << line;
        }
        // The folder "none" is not created here, so the path has no file behind it.
        std::string missing = (folder.path / "none" / loader.asset).string();
        h.log.Clear();
        EXPECT_EQ(loader.load(missing), builtin);
        ASSERT_EQ(h.log.Errors().size(), 1u);
        // For a missing file the reason itself is fixed, so the prefix reaches from the loader's
        // name into the fallback notice.
        EXPECT_EQ(h.log.Errors()[0].rfind(std::string(loader.what) + " " + missing + ": is missing; the built-in ", 0),
                  0u)
            << h.log.Errors()[0];
    }
}

TEST(UpgradeTable, AFaultyAssetIsRefusedWithItsFaultAndChangesNothing) {
    nlohmann::json good = nlohmann::json::parse(BuiltinUpgradeDataJson());
    ScriptableUpgradeData data;
    std::string error;
    // Leaves three good rows in the table, which the refused documents below must not disturb.
    ASSERT_TRUE(ScriptableUpgradeData::Parse(good.dump(), data, error)) << error;
    struct Case {
        const char* what;
        // Changes one thing in a copy of the good document. The rows are addressed by position, so
        // these cases rely on the built-in order, where index 1 is Speed.
        std::function<void(nlohmann::json&)> spoil;
        const char* reason;
    } cases[] = {
        {"a type missing", [](nlohmann::json& d) { d["upgrades"].erase(1); }, "no row of upgradeType 'Speed'"},
        {"a type twice", [](nlohmann::json& d) { d["upgrades"].push_back(d["upgrades"][0]); }, "has a row already"},
        {"an unknown type", [](nlohmann::json& d) { d["upgrades"][0]["upgradeType"] = "Luck"; }, "'Luck'"},
        {"a negative factor", [](nlohmann::json& d) { d["upgrades"][0]["factor"] = -0.1; }, "factor -0.1 is not"},
        {"a huge factor", [](nlohmann::json& d) { d["upgrades"][0]["factor"] = 1e30; }, "is not from 0 to 1"},
        {"no prices", [](nlohmann::json& d) { d["upgrades"][2]["prices"] = nlohmann::json::array(); }, "non-empty"},
        {"a price past an int", [](nlohmann::json& d) { d["upgrades"][2]["prices"][0] = 3000000000LL; }, "prices"},
        {"a fractional price", [](nlohmann::json& d) { d["upgrades"][2]["prices"][0] = 2.5; }, "prices"},
        {"too many prices", [](nlohmann::json& d) { d["upgrades"][2]["prices"] = std::vector<int>(101, 5); },
         "101 prices"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the good document again, so the reason found belongs to this fault alone.
        nlohmann::json doc = good;
        c.spoil(doc);
        error.clear();
        EXPECT_FALSE(ScriptableUpgradeData::Parse(doc.dump(), data, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A parser that wrote rows as it went would leave 2 after the missing type, or 4 after the
        // repeated one.
        EXPECT_EQ(data.GetItemCount(), 3) << "the table is left as it was";
    }
}
