// The disc tracks a player can replace in a game version: what DiscList shows once an asset
// index is loaded. A pure function over the index text.
//
// The twelve tracks of the disc table come first, in its order, whether the index names them or
// not (every version has them). Then every other disc track the index names under a disc key
// ("minecraft/sounds/records/<t>.ogg", "sounds/records/<t>.ogg" or "records/<t>.ogg" followed by
// a colon): first those of the game's later versions in the order the game added them (pigstep,
// otherside, 5, relic, precipice, creator, creator_music_box, tears, lava_chicken), then any
// others in byte order of their names. Each track once, as its file name ("pigstep.ogg").
#pragma once
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> DiscTracksOf(std::string_view index);

// The text of a list item: the track, followed by " √" (in English " (new)") when it was replaced in this run.
std::string DiscItemText(const std::string& track, bool replaced);
