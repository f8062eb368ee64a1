/*
 * Turns text settings into a GameConfig and hands part of it on to AppConfig. Load strips the
 * comment from each line, splits it at the first equals sign and passes both halves to Set, which
 * checks and stores one key; Override sends a command-line assignment the same way. The
 * constructor copies AppConfig's current values, so keys that are not set keep them, and nothing
 * here writes to AppConfig until Apply.
 */
#include "services/startup/GameConfig.h"

#include "engine/core/Debug.h"
#include "services/startup/AppConfig.h"

#include <charconv>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>

namespace {
// Text of nothing but blanks gives an empty string. The \r is in the set because std::getline can
// leave one on lines that end in CRLF.
std::string Trim(const std::string& text) {
    size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos)
        return "";
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

// An empty address passes, since that is how a service is left off; otherwise only the lower-case
// prefix is checked.
bool IsAddress(const std::string& url) {
    return url.empty() || url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

// A '#' at the start or after a space or tab starts a comment; one inside a word ("…/#part") is
// part of the value.
std::string WithoutComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); i++)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    return line;
}

// Matches exact lower-case words. On anything else `out` keeps its value, so a bad line leaves the
// switch as it was.
bool ParseSwitch(const std::string& value, bool& out) {
    if (value == "true" || value == "on" || value == "yes" || value == "1")
        return out = true, true;
    if (value == "false" || value == "off" || value == "no" || value == "0")
        return out = false, true;
    return false;
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    // A trailing comma leaves start equal to the size, which substr still accepts; empty pieces
    // are dropped, so "a,,b," gives a and b.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string item = Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!item.empty())
            items.push_back(item);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return items;
}
} // namespace

GameConfig::GameConfig()
    : appOpenIds(AppConfig::AdmobOpenAppIds), adAppKey(AppConfig::AppKey), attributionAppId(AppConfig::AppFlyerAppId),
      attributionDevKey(AppConfig::AppFlyerDevKey) {}

// Each check comes before the store, so a refused value leaves the field unchanged. The reason is
// written only on failure; Load relies on that to tell a bad line from a good one.
bool GameConfig::Set(const std::string& key, const std::string& value, std::string& reason) {
    if (key == "collector" || key == "remote_config") {
        if (!IsAddress(value)) {
            reason = fmt::format("{} must be an http:// or https:// address", key);
            return false;
        }
        (key == "collector" ? collector : remoteConfig) = value;
    } else if (key == "remote_config_timeout") {
        double seconds = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        // The whole value must be a number: for "5s" parsing stops at the s and the value is
        // refused. 0 is refused, 120 is accepted.
        if (ec != std::errc() || end != value.data() + value.size() || seconds <= 0 || seconds > 120) {
            reason = "remote_config_timeout takes seconds from 0 to 120";
            return false;
        }
        remoteConfigTimeout = seconds;
    } else if (key == "app_open_ids") {
        appOpenIds = SplitList(value);
    } else if (key == "ad_app_key") {
        adAppKey = value;
    } else if (key == "attribution_app_id") {
        attributionAppId = value;
    } else if (key == "attribution_dev_key") {
        attributionDevKey = value;
    } else if (key == "developer" || key == "vsync") {
        if (!ParseSwitch(value, key == "developer" ? developer : vsync)) {
            reason = fmt::format("{} takes true or false", key);
            return false;
        }
    } else {
        reason = fmt::format("unknown key '{}' (known: {})", key, KEYS);
        return false;
    }
    return true;
}

bool GameConfig::Override(const std::string& assignment, std::string& reason) {
    // The first equals sign splits, so "ad_app_key=a=b" stores "a=b". No comment is stripped here:
    // a '#' stays in the value.
    size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
        reason = fmt::format("'{}' is not KEY=VALUE", assignment);
        return false;
    }
    return Set(Trim(assignment.substr(0, equals)), Trim(assignment.substr(equals + 1)), reason);
}

std::filesystem::path GameConfig::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A variable that is set but empty counts as unset.
    if (xdg && *xdg)
        return std::filesystem::path(xdg) / "sinkhole" / "sinkhole.conf";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".config" / "sinkhole" / "sinkhole.conf";
    return {};
}

GameConfig GameConfig::Load(const std::filesystem::path& path) {
    GameConfig config;
    if (path.empty())
        return config;
    std::ifstream in(path);
    if (!in)
        return config;
    std::string line;
    for (int number = 1; std::getline(in, line); number++) {
        std::string text = Trim(WithoutComment(line));
        if (text.empty())
            continue;
        size_t equals = text.find('=');
        std::string reason;
        if (equals == std::string::npos)
            reason = "expected key = value";
        else
            config.Set(Trim(text.substr(0, equals)), Trim(text.substr(equals + 1)), reason);
        // One mistake costs its own line only. The line's text is not repeated: it may hold a key.
        if (!reason.empty())
            Debug::LogWarning(fmt::format("{}:{}: {}; the line is left out", path.string(), number, reason));
    }
    return config;
}

void GameConfig::Apply() const {
    // The addresses, the timeout and the two switches are not handed over; they stay in this
    // struct.
    AppConfig::AdmobOpenAppIds = appOpenIds;
    AppConfig::AppKey = adAppKey;
    AppConfig::AppFlyerAppId = attributionAppId;
    AppConfig::AppFlyerDevKey = attributionDevKey;
}
