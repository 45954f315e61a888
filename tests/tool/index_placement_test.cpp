// Where the index goes: the flags that send old versions to copies, and the copies' places.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tool/IndexPlacement.h"

namespace {

TEST(IndexPlacement, TheFlagsOfOldIndexes) {
    const struct {
        const char* index;
        bool isVirtual, mapsToResources;
    } cases[] = {
        {R"({"virtual": true, "objects": {"records/cat.ogg": {"hash": "ab", "size": 1}}})", true, false},
        {R"({"objects":{"a":{"hash":"ab","size":1}},"map_to_resources":true})", false, true},
        {"{\r\n    \"map_to_resources\" :\r\n        true,\r\n    \"objects\": {}\r\n}", false, true},
        {R"({"virtual": false, "objects": {}})", false, false},
        {R"({"objects":{"virtual":{"hash":"ab","size":1},"minecraft/virtual":{"hash":"virtual","size":2}}})", false, false},
        {R"({"objects":{"minecraft/sounds/records/cat.ogg":{"hash":"ab","size":1}}})", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(IndexFlag(c.index, "virtual"), c.isVirtual);
        EXPECT_EQ(IndexFlag(c.index, "map_to_resources"), c.mapsToResources);
    }
}

TEST(IndexPlacement, TheBackupStandsBesideTheIndex) {
    EXPECT_EQ(BackupPathOf("C:\\Games\\.minecraft\\assets\\indexes\\1.19.json"),
              "C:\\Games\\.minecraft\\assets\\indexes\\1.19.json.bak");
}

TEST(IndexPlacement, CopiesOnlyWhereTheFolderIsAndWrittenWhole) {
    const std::vector<std::string> keys = {"records/cat.ogg", "sounds/records/cat.ogg"};
    char here[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, here);
    const std::string run = std::string(here) + "\\placement_run";
    CreateDirectoryA(run.c_str(), nullptr);
    CreateDirectoryA((run + "\\resources").c_str(), nullptr);
    // A current index has none; a legacy one has none while its virtual folder is missing.
    EXPECT_TRUE(GameReadCopies(R"({"objects":{}})", run, "1.12.json", keys).empty());
    EXPECT_TRUE(GameReadCopies(R"({"virtual":true,"objects":{}})", run, "legacy.json", keys).empty());
    // One that maps to resources: each key below that folder, with backslashes.
    const std::vector<GameReadCopy> copies = GameReadCopies(R"({"map_to_resources":true,"objects":{}})", run, "pre-1.6.json", keys);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].Path(), run + "\\resources\\records\\cat.ogg");
    EXPECT_EQ(copies[1].Path(), run + "\\resources\\sounds\\records\\cat.ogg");
    // Written with the keys' folders made, nothing failed; a second write replaces the first.
    for (const std::string bytes : {"first", "second"}) {
        EXPECT_TRUE(WriteGameReadCopies(copies, bytes).empty());
        for (const GameReadCopy& c : copies) {
            char read[16] = {};
            DWORD got = 0;
            HANDLE f = CreateFileA(c.Path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(f, INVALID_HANDLE_VALUE) << c.Path();
            ReadFile(f, read, sizeof read - 1, &got, nullptr);
            CloseHandle(f);
            EXPECT_EQ(std::string(read, got), bytes);
        }
    }
}

}  // namespace
