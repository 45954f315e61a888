#include "tool/DiscTracks.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

#include "tool/DiscKeys.h"
#include "tool/DiscTable.h"
#include "tool/ProgramTexts.h"

namespace {

// The discs the game added after the twelve, in the order it added them.
constexpr std::string_view kLaterDiscs[] = {"pigstep.ogg",  "otherside.ogg", "5.ogg",
                                            "relic.ogg",    "precipice.ogg", "creator.ogg",
                                            "creator_music_box.ogg", "tears.ogg", "lava_chicken.ogg"};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The track of the disc key whose "records/" stands at `at`, or nothing: the key must open with
// one of the three forms and close with ".ogg" and a quote, then a colon.
std::string_view TrackAt(std::string_view text, size_t at) {
    if (DiscKeyHeadBefore(text, at).empty()) return {};
    const size_t begin = at + std::string_view("records/").size();
    const size_t quote = text.find('"', begin);
    if (quote == std::string_view::npos) return {};
    const std::string_view track = text.substr(begin, quote - begin);
    if (track.size() <= 4 || !track.ends_with(".ogg") || track.find('/') != std::string_view::npos) return {};
    size_t colon = quote + 1;
    while (colon < text.size() && IsBlank(text[colon])) ++colon;
    if (colon >= text.size() || text[colon] != ':') return {};
    return track;
}

}  // namespace

std::vector<std::string> DiscTracksOf(std::string_view index) {
    std::set<std::string, std::less<>> named;
    constexpr std::string_view kRecords = "records/";
    const std::boyer_moore_horspool_searcher searcher(kRecords.begin(), kRecords.end());
    for (auto it = index.begin(); (it = std::search(it, index.end(), searcher)) != index.end(); it += kRecords.size()) {
        std::string_view track = TrackAt(index, static_cast<size_t>(it - index.begin()));
        if (!track.empty()) named.emplace(track);
    }
    std::vector<std::string> tracks;
    for (const DiscRecord& disc : DiscTable) {
        tracks.emplace_back(disc.fileName);
        named.erase(std::string(disc.fileName));
    }
    for (std::string_view later : kLaterDiscs) {
        if (auto found = named.find(later); found != named.end()) {
            tracks.push_back(*found);
            named.erase(found);
        }
    }
    std::copy(named.begin(), named.end(), std::back_inserter(tracks));  // the rest, in name order
    return tracks;
}

std::string DiscItemText(const std::string& track, bool replaced) {
    return replaced ? track + Say(ProgramText::ReplacedMark) : track;
}
