#include "world/resources/DataAssetJson.h"

bool ParseDataAssetJson(std::string_view text, nlohmann::json& doc, std::string& error) {
    try {
        doc = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        error = fmt::format("not valid JSON (at byte {})", e.byte);
    } catch (const nlohmann::json::exception&) {
        // A number too large for any type: the reader gives no place for it.
        error = "not valid JSON (a number out of every range)";
    }
    return false;
}
