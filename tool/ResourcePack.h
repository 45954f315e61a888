// The resource pack that carries this run's discs: a zip the game reads from its resourcepacks
// folder. Unlike a rewritten asset index, which launchers put back when they check the game's
// files, a pack is the game's own way to replace a sound, so it lasts.
//
// The pure parts: which pack format an asset index's game version needs, the pack.mcmeta text,
// the entry names of a disc's sound, the pack's file name, and the zip itself (built in memory
// with zlib's minizip; Ogg entries stored, as they are compressed already, the rest deflated).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What pack.mcmeta declares. `format` is the pack format of the index's game version (what every
// version before 1.20.2 reads); the game from 1.20.2 reads the range [format, maxFormat] from
// "supported_formats", and from 1.21.9 from "min_format"/"max_format", so one pack serves the
// index's version and every later one without an "incompatible" mark.
struct PackFormat {
    int32_t format;
    int32_t maxFormat;
};
inline constexpr int32_t kLatestDeclaredFormat = 999;

// The format for an index name ("1.12", "legacy", "17"): dotted names are the version itself,
// "legacy" is 1.6, numbered indexes the version of the nearest known number at or below them;
// a name of none of these shapes gets the first format (the pack then loads everywhere, an older
// game marking it as made for an older version).
PackFormat PackFormatForIndex(std::string_view indexName);

// The index file name without its ".json" ("1.12.json" -> "1.12").
std::string IndexNameOf(std::string_view indexFileName);

// The description's words, UTF-8: its start and the separator between tracks.
struct PackWording {
    std::string_view start, separator;
};

// pack.mcmeta, UTF-8: the description (the wording's start, then the tracks without ".ogg", in
// the given order, with its separator between them: "唱片音乐：cat、ward") and the format fields.
std::string PackMetadata(std::string_view indexName, const std::vector<std::string>& tracks, const PackWording& wording);

// Where a disc track's sound goes in the pack ("cat.ogg"): assets/minecraft/sounds/records/,
// and for an index of 1.6 to 1.7.2 (legacy) also assets/minecraft/records/, where those read it.
std::vector<std::string> PackEntryNames(std::string_view track, bool legacy);

// The file name the save dialog offers, in the program's code page: fileStart, the index's name,
// ".zip" ("唱片音乐-1.12.zip").
std::string PackFileName(std::string_view fileStart, std::string_view indexName);

// A server may send a pack of at most this many bytes.
inline constexpr uint64_t kServerPackLimit = 100ull * 1024 * 1024;

struct PackEntry {
    std::string name;      // in the zip, '/' separated
    std::string_view bytes;
    bool store;            // stored as is (Ogg) rather than deflated
};

// The zip of the entries in their order; empty when minizip fails.
std::string BuildZip(const std::vector<PackEntry>& entries);
