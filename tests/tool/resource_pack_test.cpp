// The resource pack's pure parts: the format each asset index's version needs, pack.mcmeta, the
// entries' names and the file name. The zip itself is read from outside by the end-to-end tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool/ResourcePack.h"

namespace {

// Checks the pure functions that shape a resource pack: the format picked from an asset index's
// name, the pack.mcmeta text, the entry paths inside the zip and the zip's file name. Each test
// feeds fixed inputs and compares exact outputs, so no file is touched.
TEST(ResourcePack, FormatOfEachIndexName) {
    const struct {
        const char* index;
        int32_t format;
    } cases[] = {
        {"legacy", 1},  {"pre-1.6", 1}, {"1.7.10", 1}, {"1.8", 1},    {"1.9", 2},   {"1.10", 2},  {"1.11", 3},
        {"1.12", 3},    {"1.13", 4},    {"1.13.1", 4}, {"1.14", 4},   {"1.14-af", 4}, {"1.15", 5}, {"1.16", 5},
        {"1.17", 7},    {"1.18", 8},    {"1.19", 9},   {"1", 9},      {"3", 9},     {"5", 15},    {"8", 15},
        {"16", 15},     {"17", 34},     {"19", 34},    {"26", 64},    {"27", 64},   {"", 1},      {"x", 1},
    };
    // Dotted and bare names are read differently in the table: "1.9" gives 2 but "1" gives 9.
    // Unreadable names such as "" and "x" fall back to 1, and maxFormat is the same declared
    // latest for every name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const PackFormat f = PackFormatForIndex(c.index);
        EXPECT_EQ(f.format, c.format);
        EXPECT_EQ(f.maxFormat, kLatestDeclaredFormat);
    }
}

// The wording is a prefix and a separator between disc names, written as UTF-8 literals and cast
// to char.
const PackWording kChineseWording{reinterpret_cast<const char*>(u8"唱片音乐："), reinterpret_cast<const char*>(u8"、")};

TEST(ResourcePack, MetadataNamesTheDiscsAndDeclaresTheRange) {
    // Index "17" yields 34 for pack_format and min_format and 999 for the upper end; the
    // description drops ".ogg" from each name and joins them with the separator.
    EXPECT_EQ(PackMetadata("17", {"cat.ogg", "ward.ogg"}, kChineseWording),
              "{\n  \"pack\": {\n    \"pack_format\": 34,\n    \"supported_formats\": [34, 999],\n"
              "    \"min_format\": 34,\n    \"max_format\": 999,\n    \"description\": \"" +
                  std::string(reinterpret_cast<const char*>(u8"唱片音乐：cat、ward")) + "\"\n  }\n}\n");
    // A name the JSON text must escape stays one string.
    EXPECT_NE(PackMetadata("legacy", {"a\"b\\.ogg"}, kChineseWording).find(R"("description": ")" +
                                                           std::string(reinterpret_cast<const char*>(u8"唱片音乐：")) +
                                                           R"(a\"b\\"
  })"),
              std::string::npos);
}

TEST(ResourcePack, NamesOfEntriesAndFile) {
    EXPECT_EQ(PackEntryNames("cat.ogg", false), std::vector<std::string>{"assets/minecraft/sounds/records/cat.ogg"});
    // With the flag set, a second path under assets/minecraft/records follows the sounds one.
    EXPECT_EQ(PackEntryNames("11.ogg", true),
              (std::vector<std::string>{"assets/minecraft/sounds/records/11.ogg", "assets/minecraft/records/11.ogg"}));
    EXPECT_EQ(IndexNameOf("1.12.json"), "1.12");
    // The extension is dropped whatever its case, and a name with no extension, as "26", stays
    // whole.
    EXPECT_EQ(IndexNameOf("legacy.JSON"), "legacy");
    EXPECT_EQ(IndexNameOf("26"), "26");
    // The file name is the given prefix, then the index name, then ".zip".
    EXPECT_EQ(PackFileName("唱片音乐-", "1.19"), "唱片音乐-1.19.zip");
    EXPECT_EQ(PackFileName("Disc music-", "26"), "Disc music-26.zip");
}

// Names keep the order given, so "13" stays between cat and ward rather than being sorted.
TEST(ResourcePack, EnglishWording) {
    EXPECT_NE(PackMetadata("5", {"cat.ogg", "13.ogg", "ward.ogg"}, {"Disc music: ", ", "})
                  .find(R"("description": "Disc music: cat, 13, ward")"),
              std::string::npos);
}

}  // namespace
