// The twelve music-disc tracks the tool replaces, in the order DiscList shows them.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct DiscRecord {
    const char* fileName;   // as the asset index and the list show it; the state file's key
    const char* stockHash;  // the game's own SHA-1 of the track, 40 lower-case hex digits
    const char* stockSize;  // the game's own byte count of the track, decimal text
};

inline constexpr int32_t kDiscCount = 12;

extern const std::array<DiscRecord, kDiscCount> DiscTable;

// The record a DiscList selection index picks: 0 to 11 pick the record of that index, any
// other value (-1: nothing selected) picks none.
const DiscRecord* PickDiscRecord(int32_t selectionIndex);

// How long the game plays each disc from 1.19.4 on (it stops the disc then, whatever the file
// holds), in seconds: every disc the game has, the twelve and the later ones, by track file name.
struct DiscLength {
    const char* fileName;
    int seconds;
};
inline constexpr int32_t kDiscLengthCount = 21;
extern const std::array<DiscLength, kDiscLengthCount> DiscLengths;

// The track's length, or -1 for a track the table does not know.
int DiscLengthSeconds(std::string_view fileName);
// Whole seconds as minutes and two-digit seconds: 185 -> "3:05", 71 -> "1:11", 59 -> "0:59".
std::string MinutesSecondsText(int seconds);
