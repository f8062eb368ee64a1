/*
 * Hands ReadDataAssetFile a series of paths it has to refuse and compares the reason it gives word
 * for word, so a change to the wording of a message shows up here. It then reads two files that
 * must be accepted, one holding awkward bytes and one exactly at the size limit, which is
 * therefore inclusive.
 */
#include "engine/core/DataAssetFile.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Whatever stands in place of a data asset is named as what it is.
TEST(DataAssetFile, WhatCannotBeReadIsNamed) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path / "folder.json");
    // Nothing ever writes to this pipe, so a reader that opened it in the ordinary blocking way
    // would hang the test instead of failing it.
    mkfifo((folder.path / "pipe.json").c_str(), 0644);
    struct Case {
        std::string path;
        std::string reason;
    } cases[] = {
        {(folder.path / "missing.json").string(), "is missing"},
        {(folder.path / "folder.json").string(), "is a folder, not a file"},
        {"/dev/null", "is a device, not a file"},
        {(folder.path / "pipe.json").string(), "is not a regular file"},
        {folder.Write("big.json", std::string(MAX_DATA_ASSET_BYTES + 1, ' ')),
         fmt::format("is {} bytes, more than the {} a data asset may have", MAX_DATA_ASSET_BYTES + 1,
                     MAX_DATA_ASSET_BYTES)},
        {(folder.path / "folder.json" / "inside").string(), "is missing"},
        {folder.Write("file", "x") + "/inside", "cannot be read: Not a directory"},
    };
    for (const Case& c : cases) {
        std::string text = "kept", reason;
        EXPECT_FALSE(ReadDataAssetFile(c.path, text, reason)) << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
    }
    std::string text, reason;
    // The explicit length keeps what follows the zero byte: 8 characters of JSON, 2 for the line
    // end, the zero and 4 for the tail make 15. Without it the string would end at the zero.
    std::string bytes("{\"a\": 1}\r\n\0tail", 15);
    ASSERT_TRUE(ReadDataAssetFile(folder.Write("good.json", bytes), text, reason)) << reason;
    EXPECT_EQ(text, bytes) << "read byte for byte";
    EXPECT_TRUE(ReadDataAssetFile(folder.Write("limit.json", std::string(MAX_DATA_ASSET_BYTES, ' ')), text, reason));
    EXPECT_EQ(text.size(), MAX_DATA_ASSET_BYTES);
}
