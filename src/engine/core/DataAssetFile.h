#pragma once

#include <cstddef>
#include <string>

// The largest data asset the game reads; anything bigger is not one of its tables.
inline constexpr std::size_t MAX_DATA_ASSET_BYTES = 1 << 20;

// Reads the whole data asset at `path` into `text`. False, with `reason` saying why in a few words
// ("is missing", "is a folder, not a file", "cannot be read: Permission denied"), when there is
// nothing usable there.
bool ReadDataAssetFile(const std::string& path, std::string& text, std::string& reason);
