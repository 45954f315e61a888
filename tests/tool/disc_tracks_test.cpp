// The disc tracks a loaded index offers, over index shapes of real game versions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool/DiscTracks.h"

namespace {

// The twelve first discs in name order. Every expected list starts with them, even for an empty
// index.
const std::vector<std::string> kTwelve = {"11.ogg",   "13.ogg",      "blocks.ogg", "cat.ogg",   "chirp.ogg", "far.ogg",
                                          "mall.ogg", "mellohi.ogg", "stal.ogg",   "strad.ogg", "wait.ogg",  "ward.ogg"};

// Takes the extra tracks by value and returns the twelve followed by them in the order given.
std::vector<std::string> TwelveAnd(std::vector<std::string> more) {
    std::vector<std::string> all = kTwelve;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// An entry in the official one-line shape.
std::string Entry(const std::string& key) { return "\"" + key + "\":{\"hash\":\"5c1ae3dd4a1a7f3ff4b13a8d38a8e66b2a8e5d1c\",\"size\":1}"; }

// Builds an "objects" index from the keys. The pretty shape adds newlines, indentation and blanks
// around each key's colon, so finding discs cannot depend on the one-line spelling.
std::string Index(const std::vector<std::string>& keys, bool pretty = false) {
    std::string out = pretty ? "{\n  \"objects\": {\n" : "{\"objects\":{";
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string e = Entry(keys[i]);
        // The first "\":{" in an entry is the one closing its key, because the keys used hold no
        // such run.
        if (pretty) e.replace(e.find("\":{"), 3, "\" : {");
        // A separator goes before every entry but the first, so the text stays valid with no
        // trailing comma.
        out += (i ? (pretty ? ",\n    " : ",") : (pretty ? "    " : "")) + e;
    }
    return out + (pretty ? "\n  }\n}\n" : "}}");
}

TEST(DiscTracks, TheTwelveThenTheLaterDiscsInTheGamesOrderThenOthersByName) {
    // These keys are in name order, while the expected later discs follow the game's order, so the
    // output order cannot be copied from the index.
    std::vector<std::string> current;  // the 1.21.8 index: keys in name order, as the game writes them
    for (const char* t : {"11", "13", "5", "blocks", "cat", "chirp", "creator", "creator_music_box", "far",
                          "lava_chicken", "mall", "mellohi", "otherside", "pigstep", "precipice", "relic", "stal",
                          "strad", "tears", "wait", "ward"})
        current.push_back(std::string("minecraft/sounds/records/") + t + ".ogg");
    // A key under another folder that merely contains "cat" must not add a track.
    current.push_back("minecraft/sounds/mob/cat/purr1.ogg");
    const std::vector<std::string> later = {"pigstep.ogg", "otherside.ogg", "5.ogg", "relic.ogg", "precipice.ogg",
                                            "creator.ogg", "creator_music_box.ogg", "tears.ogg", "lava_chicken.ogg"};
    // Legacy indexes list each disc under both "records/" and "sounds/records/", and the expected
    // list still has each disc once.
    std::vector<std::string> legacy;
    for (const std::string& t : kTwelve) {
        legacy.push_back("records/" + t);
        legacy.push_back("sounds/records/" + t);
    }
    // The legacy case drops the opening brace with substr(1) so that "virtual" comes before
    // "objects". The "not disc keys" case rejects subfolders, other prefixes, other extensions, an
    // empty base name and a records path that is only a value.
    const struct {
        const char* name;
        std::string index;
        std::vector<std::string> tracks;
    } cases[] = {
        {"1.21.8, 21 discs", Index(current), TwelveAnd(later)},
        {"1.21.8, pretty", Index(current, true), TwelveAnd(later)},
        {"legacy: each disc twice", "{\"virtual\": true, " + Index(legacy).substr(1), kTwelve},
        {"1.16: pigstep only", Index({"minecraft/sounds/records/cat.ogg", "minecraft/sounds/records/pigstep.ogg"}),
         TwelveAnd({"pigstep.ogg"})},
        {"unknown discs after the known ones, by name",
         Index({"minecraft/sounds/records/zeta.ogg", "minecraft/sounds/records/tears.ogg", "records/alpha.ogg",
                "minecraft/sounds/records/5.ogg"}),
         TwelveAnd({"5.ogg", "tears.ogg", "alpha.ogg", "zeta.ogg"})},
        {"not disc keys",
         Index({"minecraft/sounds/records_old/x.ogg", "minecraft/sounds/records/sub/y.ogg", "xrecords/z.ogg",
                "minecraft/sounds/records/w.png", "minecraft/sounds/records/.ogg"}) +
             "{\"note\":\"records/v.ogg\"}",
         kTwelve},
        {"no index", "", kTwelve},
    };
    for (const auto& c : cases) {
        // Names the failing case in each failure message.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DiscTracksOf(c.index), c.tracks);
    }
}

TEST(DiscTracks, AReplacedTrackIsMarked) {
    EXPECT_EQ(DiscItemText("cat.ogg", false), "cat.ogg");
    // A replaced track is shown with " √" appended, and otherwise the name is unchanged.
    EXPECT_EQ(DiscItemText("cat.ogg", true), "cat.ogg √");
}

}  // namespace
