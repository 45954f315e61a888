/*
 * Turns an asset-index name into a game version and then into the pack format of the latest table
 * row at or below that version, writes the pack.mcmeta text by hand with its description escaped
 * as a JSON string, and builds the zip in memory through minizip. PackMetadata calls
 * PackFormatForIndex, which parses the name with ParseDotted or ReadNumber and reads the two
 * tables. BuildZip routes minizip's file calls to the memory callbacks, which share one MemoryZip.
 * When minizip closes, the buffer is cut to the final write position and returned.
 */
#include "tool/ResourcePack.h"

#include <charconv>
#include <cstring>

#include <zip.h>

namespace {

struct Version {
    int major, minor, patch;
    // The defaulted comparison orders by major, then minor, then patch, so {1, 19, 3} < {1, 20,
    // 0}.
    auto operator<=>(const Version&) const = default;
};

// The first version of each resource-pack format, oldest first.
struct FormatStart {
    Version from;
    int32_t format;
};
// Rows must stay in rising order of `from`: FormatOf keeps the last row whose start is at or below
// the version.
constexpr FormatStart kFormats[] = {
    {{1, 6, 1}, 1},    {{1, 9, 0}, 2},    {{1, 11, 0}, 3},   {{1, 13, 0}, 4},   {{1, 15, 0}, 5},
    {{1, 16, 2}, 6},   {{1, 17, 0}, 7},   {{1, 18, 0}, 8},   {{1, 19, 0}, 9},   {{1, 19, 3}, 12},
    {{1, 19, 4}, 13},  {{1, 20, 0}, 15},  {{1, 20, 2}, 18},  {{1, 20, 3}, 22},  {{1, 20, 5}, 32},
    {{1, 21, 0}, 34},  {{1, 21, 2}, 42},  {{1, 21, 4}, 46},  {{1, 21, 5}, 55},  {{1, 21, 6}, 63},
    {{1, 21, 7}, 64},  {{1, 21, 9}, 69},  {{1, 21, 11}, 75},
};

// Numbered indexes and the first version that uses each, in rising order.
struct NumberedIndex {
    int number;
    Version version;
};
constexpr NumberedIndex kNumberedIndexes[] = {{5, {1, 20, 0}}, {17, {1, 21, 0}}, {26, {1, 21, 7}}};
constexpr Version kBeforeNumbered{1, 19, 0};  // the last dotted index
constexpr Version kLegacy{1, 6, 0};

// The loop does not stop early, so the last matching row wins. {1, 20, 1} matches rows up to {1,
// 20, 0} and gives 15. A version older than every row, such as kLegacy {1, 6, 0}, keeps the first
// row's format from the initial value.
int32_t FormatOf(Version v) {
    int32_t format = kFormats[0].format;
    for (const FormatStart& f : kFormats)
        if (f.from <= v) format = f.format;
    return format;
}

// On success the digits are consumed from `s` and `out` is set. On failure, including an
// out-of-range number, `s` is left as it was and false is returned.
bool ReadNumber(std::string_view& s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec != std::errc() || end == s.data()) return false;
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return true;
}

// "1.16", "1.7.10", "1.14-af" (what follows the numbers is ignored).
bool ParseDotted(std::string_view s, Version& v) {
    v = {0, 0, 0};
    // Zeroing first makes a missing patch 0. "1.14-af" gives {1, 14, 0}, because "-af" is not a
    // dot. "17" fails here for lack of a dot and reaches the numbered branch.
    if (!ReadNumber(s, v.major) || s.empty() || s[0] != '.') return false;
    s.remove_prefix(1);
    if (!ReadNumber(s, v.minor)) return false;
    // A patch is read only when a digit follows the dot. "1.16." still succeeds with patch 0.
    if (s.size() > 1 && s[0] == '.' && s[1] >= '0' && s[1] <= '9') {
        s.remove_prefix(1);
        ReadNumber(s, v.patch);
    }
    return true;
}

void AppendJsonText(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

// minizip's output: a growing block in memory, with the seeks minizip makes to complete each
// entry's local header.
struct MemoryZip {
    std::string bytes;
    // The current position; it is below bytes.size() after minizip seeks back to patch a header.
    size_t at = 0;
};

// Returns the opaque pointer (&memory in BuildZip), so every other callback receives the MemoryZip
// as its stream; the name and mode are ignored.
voidpf ZCALLBACK OpenMemory(voidpf opaque, const void*, int) { return opaque; }
// Reads always return 0 bytes.
uLong ZCALLBACK ReadMemory(voidpf, voidpf, void*, uLong) { return 0; }
// Writes at `at`, overwriting bytes already there and growing the buffer only past its end. With
// at 30 and size 100, a 4-byte write replaces bytes 30 to 33 and the size stays 100.
uLong ZCALLBACK WriteMemory(voidpf, voidpf stream, const void* data, uLong size) {
    auto* zip = static_cast<MemoryZip*>(stream);
    if (zip->at + size > zip->bytes.size()) zip->bytes.resize(zip->at + size);
    std::memcpy(zip->bytes.data() + zip->at, data, size);
    zip->at += size;
    return size;
}
ZPOS64_T ZCALLBACK TellMemory(voidpf, voidpf stream) { return static_cast<MemoryZip*>(stream)->at; }
// SET counts from 0, CUR from `at` and END from the buffer's size. A target past the end returns
// -1 and leaves the position unchanged, so seeks never grow the buffer.
long ZCALLBACK SeekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* zip = static_cast<MemoryZip*>(stream);
    ZPOS64_T base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = zip->at;
    else if (origin == ZLIB_FILEFUNC_SEEK_END) base = zip->bytes.size();
    if (base + offset > zip->bytes.size()) return -1;
    zip->at = static_cast<size_t>(base + offset);
    return 0;
}
// Closing and error queries always report success.
int ZCALLBACK CloseMemory(voidpf, voidpf) { return 0; }
int ZCALLBACK ErrorMemory(voidpf, voidpf) { return 0; }

}  // namespace

// "17" fails ParseDotted, then reads as a whole number. Starting from {1, 19, 0}, rows 5 and 17
// raise the version to {1, 21, 0}, so the format is 34. "3" stays at {1, 19, 0}, giving 9. "17a"
// leaves text after the number and falls to the last branch.
PackFormat PackFormatForIndex(std::string_view indexName) {
    Version v{};
    int number = 0;
    std::string_view rest = indexName;
    if (indexName == "legacy") {
        v = kLegacy;
    } else if (ParseDotted(indexName, v)) {
    } else if (ReadNumber(rest, number) && rest.empty()) {
        v = kBeforeNumbered;
        for (const NumberedIndex& n : kNumberedIndexes)
            if (n.number <= number) v = n.version;
    } else {
        // A name of no known shape gets the first format, with the same upper bound.
        return {kFormats[0].format, kLatestDeclaredFormat};
    }
    return {FormatOf(v), kLatestDeclaredFormat};
}

// OR-ing 0x20 lowercases ASCII letters and leaves '.' unchanged, so "1.12.JSON" also becomes
// "1.12". A name shorter than ".json" is returned as it is.
std::string IndexNameOf(std::string_view indexFileName) {
    constexpr std::string_view kJson = ".json";
    if (indexFileName.size() >= kJson.size()) {
        const std::string_view tail = indexFileName.substr(indexFileName.size() - kJson.size());
        bool same = true;
        for (size_t i = 0; i < kJson.size(); ++i)
            same = same && (tail[i] | 0x20) == kJson[i];
        if (same) indexFileName.remove_suffix(kJson.size());
    }
    return std::string(indexFileName);
}

// With no tracks the description is the wording's start alone. Only a lowercase ".ogg" ending is
// removed. `format` fills both pack_format and min_format, and maxFormat (kLatestDeclaredFormat)
// fills the upper ends. For index "1.12" that gives 3 and 999.
std::string PackMetadata(std::string_view indexName, const std::vector<std::string>& tracks, const PackWording& wording) {
    std::string description(wording.start);
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (i > 0) description += wording.separator;
        std::string_view t = tracks[i];
        if (t.ends_with(".ogg")) t.remove_suffix(4);
        description += t;
    }
    const PackFormat f = PackFormatForIndex(indexName);
    const std::string format = std::to_string(f.format), max = std::to_string(f.maxFormat);
    std::string out = "{\n  \"pack\": {\n    \"pack_format\": " + format + ",\n    \"supported_formats\": [" + format +
                      ", " + max + "],\n    \"min_format\": " + format + ",\n    \"max_format\": " + max +
                      ",\n    \"description\": ";
    AppendJsonText(out, description);
    out += "\n  }\n}\n";
    return out;
}

// The sounds/records path always comes first and keeps the track name as given, ".ogg" included.
std::vector<std::string> PackEntryNames(std::string_view track, bool legacy) {
    std::vector<std::string> names{"assets/minecraft/sounds/records/" + std::string(track)};
    if (legacy) names.push_back("assets/minecraft/records/" + std::string(track));
    return names;
}

std::string PackFileName(std::string_view fileStart, std::string_view indexName) {
    return std::string(fileStart) + std::string(indexName) + ".zip";
}

// The reserve is a capacity guess: each entry's bytes, its name twice (local header and central
// directory), and fixed room per entry and for the archive's end. Writes beyond it still grow the
// buffer.
std::string BuildZip(const std::vector<PackEntry>& entries) {
    size_t total = 1024;
    for (const PackEntry& e : entries) total += e.bytes.size() + 2 * e.name.size() + 128;
    MemoryZip memory;
    memory.bytes.reserve(total);
    zlib_filefunc64_def io{};
    io.zopen64_file = OpenMemory;
    io.zread_file = ReadMemory;
    io.zwrite_file = WriteMemory;
    io.ztell64_file = TellMemory;
    io.zseek64_file = SeekMemory;
    io.zclose_file = CloseMemory;
    io.zerror_file = ErrorMemory;
    io.opaque = &memory;
    // OpenMemory ignores the name "pack" and returns &memory as the stream.
    zipFile zip = zipOpen2_64("pack", APPEND_STATUS_CREATE, nullptr, &io);
    if (!zip) return {};
    bool ok = true;
    // `ok` short-circuits, so after the first failure no further entry is opened. The zip is still
    // closed below to release minizip's state. Stored entries use method 0 at level 0; the rest
    // are deflated at the best compression.
    for (const PackEntry& e : entries) {
        zip_fileinfo info{};
        // A fixed time (2020-01-01 00:00): the same discs give the same pack, byte for byte.
        info.tmz_date = {0, 0, 0, 1, 0, 2020};
        // Entries of 4 GB and more would need ZIP64; a disc never comes near.
        ok = ok && e.bytes.size() < 0xFFFFFFFFull &&
             zipOpenNewFileInZip64(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   e.store ? 0 : Z_DEFLATED, e.store ? 0 : Z_BEST_COMPRESSION, 0) == ZIP_OK &&
             zipWriteInFileInZip(zip, e.bytes.data(), static_cast<unsigned>(e.bytes.size())) == ZIP_OK &&
             zipCloseFileInZip(zip) == ZIP_OK;
    }
    // zipClose writes the central directory. Either its failure or any entry's failure yields an
    // empty string.
    if (zipClose(zip, nullptr) != ZIP_OK || !ok) return {};
    // The final write position marks the archive's end.
    memory.bytes.resize(memory.at);
    return std::move(memory.bytes);
}
