/*
 * Builds asset index models and renders them as JSON text in four layouts. MakeIndex places seeded
 * random filler entries around the twelve disc entries; WithLaterDiscs and WithTrack return
 * changed copies of a model, and Render turns any model into bytes. All randomness comes from a
 * seeded generator, so the same arguments always give the same model, which lets a test render
 * before and after a change and compare byte for byte.
 */
#include "tests/tool_e2e/IndexShapes.h"

#include <algorithm>
#include <cstdio>

namespace tool_e2e {

// Sizes are kept as digit strings so they can be spliced into other entries' sizes and hashes
// unchanged.
const StockTrack kStockTracks[12] = {
    {"11.ogg", "f86c466225dad2f32c90981485c1965671b3e8e6", "591997"},
    {"13.ogg", "9cbed0e40296f68c61090c9b81816061e068a0ec", "1071028"},
    {"blocks.ogg", "9b2a01e0d0456b8fbe33557fbc19d4fe342f94d6", "2587419"},
    {"cat.ogg", "d1eb3d2e39bf1f6289cfcbca44e1c9bb508b20f0", "1286636"},
    {"chirp.ogg", "ec8a2cbdf68b4e2136098ec33695e1c53625ddb8", "1379756"},
    {"far.ogg", "f46c38e7d6d7b19d5d68aa18b557215738deb36a", "1285938"},
    {"mall.ogg", "83233451430516d839eaee855a2f789b8985d457", "1430036"},
    {"mellohi.ogg", "6b44d0539073353b7a05330ccddc5735ba5efca4", "663709"},
    {"stal.ogg", "2c4f3f8f259dc782867727311fea30875ecc3917", "1180789"},
    {"strad.ogg", "f34afa3ba5f756e90a1f61023bbe069ee8442608", "1558180"},
    {"wait.ogg", "876655d1691803f4cef17a6288d971285be79c6a", "1845255"},
    {"ward.ogg", "f685021d4f26d6b590bffb341908e25e92e18cef", "1987588"},
};

namespace {

// A small deterministic generator (the numbers of Numerical Recipes' LCG).
struct Random {
    uint32_t state;
    // Unsigned arithmetic wraps modulo 2^32; the new state is also the value drawn.
    uint32_t Next() { return state = state * 1664525u + 1013904223u; }
    std::string Hex(size_t digits) {
        static const char kDigits[] = "0123456789abcdef";
        std::string s;
        while (s.size() < digits) s += kDigits[Next() >> 28];
        return s;
    }
};

// Indexed together with the extensions by the same kind 0 to 5, so three kinds of six are sounds.
const char* const kFillerFolders[] = {"minecraft/sounds/ambient/cave/cave", "minecraft/sounds/mob/cat/purr",
                                      "minecraft/sounds/step/grass", "minecraft/lang/lang_", "icons/icon_",
                                      "minecraft/textures/block/stone_"};
const char* const kFillerExtensions[] = {".ogg", ".ogg", ".ogg", ".json", ".png", ".png"};

// Where the real indexes keep the discs' sizes: the table's mall.ogg size is not the one they hold.
std::string RealSize(const StockTrack& t) { return std::string(t.fileName) == "mall.ogg" ? "1430016" : t.size; }

}  // namespace

IndexModel MakeIndex(int fillers, DiscKeys keys, DiscHashes hashes, uint32_t seed) {
    IndexModel model;
    model.legacyVirtualFlag = keys == DiscKeys::legacy;
    Random random{seed};
    // With 10 fillers the discs go in before filler 5; with 0 fillers the loop never runs and no
    // disc entry is made.
    const int discsAt = fillers / 2;  // the discs stand among the other entries, not at an end
    for (int i = 0; i < fillers; ++i) {
        if (i == discsAt && keys != DiscKeys::none) {
            for (const StockTrack& t : kStockTracks) {
                // Newer hashes draw from the same generator, so every later filler also differs
                // from the stock-hash model of the same seed.
                std::string hash = hashes == DiscHashes::stock ? t.hash : random.Hex(40);
                if (keys == DiscKeys::current) {
                    model.entries.push_back({std::string("minecraft/sounds/records/") + t.fileName, hash, RealSize(t)});
                } else {
                    // A legacy index keys each track twice with the same hash and size, the
                    // "records/" key first.
                    model.entries.push_back({std::string("records/") + t.fileName, hash, RealSize(t)});
                    model.entries.push_back({std::string("sounds/records/") + t.fileName, hash, RealSize(t)});
                }
            }
        }
        // The filler's index is appended to its name so keys stay distinct, as i 3 with kind 2
        // gives "minecraft/sounds/step/grass3.ogg".
        size_t kind = random.Next() % 6;
        IndexEntry e{kFillerFolders[kind] + std::to_string(i) + kFillerExtensions[kind], random.Hex(40),
                     std::to_string(random.Next() % 3000000)};
        // Every fourth filler holds a disc's size digits inside its own size or hash, where a
        // replacement of the plain digits would corrupt it.
        if (i % 4 == 1) {
            // Fillers 1, 9, 17 and so on take tracks 0, 1, 2 in turn, cycling every 96 fillers.
            const StockTrack& t = kStockTracks[(i / 8) % 12];
            // At i 1 the size is 11.ogg's digits plus one more, as "5919974"; at i 5 the hash is
            // 10 hex digits, the size digits and padding to 40 in all.
            if (i % 8 == 1) e.size = std::string(t.size) + std::to_string(random.Next() % 10);
            else e.hash = random.Hex(10) + t.size + random.Hex(30 - std::string(t.size).size());
        }
        model.entries.push_back(std::move(e));
    }
    return model;
}

const char* const kLaterTracks[9] = {"pigstep.ogg",           "otherside.ogg", "5.ogg",
                                     "relic.ogg",             "precipice.ogg", "creator.ogg",
                                     "creator_music_box.ogg", "tears.ogg",     "lava_chicken.ogg"};

// The later discs are sorted by key and inserted right after the last entry whose key holds
// "records/".
IndexModel WithLaterDiscs(IndexModel model, uint32_t seed) {
    Random random{seed};
    std::vector<IndexEntry> later;
    for (const char* t : kLaterTracks)
        later.push_back({std::string("minecraft/sounds/records/") + t, random.Hex(40), std::to_string(1000000 + random.Next() % 5000000)});
    std::sort(later.begin(), later.end(), [](const IndexEntry& a, const IndexEntry& b) { return a.key < b.key; });
    // base() of the reverse iterator at the last match points just past it; with no match it is
    // begin, so the later discs lead the list.
    auto afterDiscs = std::find_if(model.entries.rbegin(), model.entries.rend(), [](const IndexEntry& e) {
                          return e.key.find("records/") != std::string::npos;
                      }).base();
    model.entries.insert(afterDiscs, later.begin(), later.end());
    return model;
}

std::string Render(const IndexModel& model, IndexShape shape) {
    // Only the pretty shapes break lines and indent; both one-line shapes end without a newline.
    const bool pretty = shape == IndexShape::prettyTwo || shape == IndexShape::prettyFour;
    const std::string nl = shape == IndexShape::prettyFour ? "\r\n" : shape == IndexShape::prettyTwo ? "\n" : "";
    const std::string unit = shape == IndexShape::prettyFour ? "    " : shape == IndexShape::prettyTwo ? "  " : "";
    // Every shape but minified puts a blank after the colon, while only spaced puts one after the
    // comma.
    const std::string colon = shape == IndexShape::minified ? ":" : ": ";
    const std::string comma = shape == IndexShape::spaced ? ", " : ",";
    auto indent = [&](int level) {
        std::string s;
        for (int i = 0; i < level; ++i) s += unit;
        return s;
    };
    std::string out = "{" + nl;
    if (model.legacyVirtualFlag) out += indent(1) + "\"virtual\"" + colon + "true" + comma + nl;
    out += indent(1) + "\"objects\"" + colon + "{" + nl;
    for (size_t i = 0; i < model.entries.size(); ++i) {
        const IndexEntry& e = model.entries[i];
        out += indent(2) + "\"" + e.key + "\"" + colon + "{" + nl;
        out += indent(3) + "\"hash\"" + colon + "\"" + e.hash + "\"" + comma + nl;
        // The size is written bare as a number, unlike the quoted hash, and takes no trailing
        // comma.
        out += indent(3) + "\"size\"" + colon + e.size + nl;
        out += indent(2) + "}";
        // No comma follows the last entry, as JSON requires.
        if (i + 1 < model.entries.size()) out += comma;
        out += nl;
    }
    out += indent(1) + "}" + nl + "}";
    if (pretty) out += nl;
    return out;
}

IndexModel WithTrack(IndexModel model, const std::string& trackFileName, const std::string& hash,
                     const std::string& size) {
    for (IndexEntry& e : model.entries) {
        const std::string tail = "records/" + trackFileName;
        // The key must end with "records/<track>" as a whole path part, so
        // "sounds/records/cat.ogg" matches while "xrecords/cat.ogg" does not; both legacy keys of
        // a track are changed.
        if (e.key.size() >= tail.size() && e.key.compare(e.key.size() - tail.size(), tail.size(), tail) == 0 &&
            (e.key.size() == tail.size() || e.key[e.key.size() - tail.size() - 1] == '/')) {
            e.hash = hash;
            e.size = size;
        }
    }
    return model;
}

}  // namespace tool_e2e
