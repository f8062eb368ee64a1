#pragma once

#include "engine/core/DataAssetFile.h"
#include "engine/core/Debug.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// Parses the JSON text of a data asset; false with `error` saying where it stops being JSON.
bool ParseDataAssetJson(std::string_view text, nlohmann::json& doc, std::string& error);

// A copy of a data asset built into the program, read by `parse`. The tests keep it from failing; if it
// ever did, the error line says so and the result is empty, which every loader's user survives.
template <class T, class Parse> T ParseBuiltinAsset(std::string_view text, std::string_view what, Parse parse) {
    T data;
    std::string error;
    if (!parse(text, data, error))
        Debug::LogError(fmt::format("{} built into the game: {}", what, error));
    return data;
}

// The data asset at `path` read by `parse` (bool(std::string_view, T&, std::string&)), or `builtin`
// when the file cannot be used: one error line names what it is, the file, and the field and reason.
template <class T, class Parse>
T LoadDataAsset(const std::string& path, std::string_view what, const T& builtin, std::string_view builtinWhat,
                Parse parse) {
    T data;
    std::string text;
    std::string error;
    if (!ReadDataAssetFile(path, text, error) || !parse(text, data, error)) {
        Debug::LogError(fmt::format("{} {}: {}; the built-in {} are used.", what, path, error, builtinWhat));
        return builtin;
    }
    return data;
}
