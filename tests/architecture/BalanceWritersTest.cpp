#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Coins and gems change only through the currency counters, which save and then show the new
// balance: a reward or price written to the saved state anywhere else would skip the count-up and
// the checks callers make before they reach a counter.
TEST(Balances, OnlyTheCurrencyCountersWriteThem) {
    const fs::path source = fs::path(SINKHOLE_SOURCE_DIR) / "src";
    const std::vector<std::string> allowed{"services/save/DataGame.", "screens/currency/"};
    std::vector<std::string> writers;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::string relative = fs::relative(entry.path(), source).generic_string();
        bool isAllowed = false;
        for (const std::string& prefix : allowed)
            isAllowed = isAllowed || relative.rfind(prefix, 0) == 0;
        if (isAllowed)
            continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        for (const char* call : {"SetCurrentCoin(", "SetCurrentGem("})
            if (text.str().find(call) != std::string::npos)
                writers.push_back(relative + ": " + call);
    }
    std::string list;
    for (const auto& w : writers)
        list += "\n  " + w;
    EXPECT_TRUE(writers.empty()) << "balances written around the counters:" << list;
}
