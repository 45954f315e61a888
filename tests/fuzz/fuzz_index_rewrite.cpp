// The index rewrite over any bytes. The input is the state file's hash on the first line, the
// track's file name on the second and the index after them (the seeds are real indexes so).
// Besides the sanitizers' findings it checks what IndexRewrite.h promises:
// - nothing found: the text is the index itself, nothing counted;
// - a stored hash that is not 40 hex digits is never found;
// - the new hash and size are written as they are and never decide what is found: a second
//   rewrite with marker texts (bytes the input does not hold) finds the same, and its output is
//   the index with each marker standing for exactly one span, every other byte unchanged: a
//   hash token of the stored hash (whole, any case) or a whole value (a text's bytes between its
//   quotes, a number's up to the next blank, comma or brace);
// - every changed span lies in one of the track's entries (an object right after the track's
//   current or legacy key and a colon), each such entry gets one size and at least one hash
//   (exactly one by name);
// - the rewrite is complete: rewriting its output again, with the new hash as the stored one,
//   finds the same entries by hash and changes nothing.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_check.h"
#include "tool/IndexRewrite.h"

namespace {

constexpr std::string_view kNewHash = "a94a8fe5ccb19ba61c4c0873d391e987982fbbd3";
constexpr std::string_view kSizes[] = {"0", "31337", "123456789012"};

bool IsAlnum(uint8_t b) { return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
char Fold(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Fold(x) == Fold(y); });
}

bool HoldsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    std::string folded(text);
    for (char& c : folded) c = Fold(c);
    return folded.find(lowerCase) != std::string::npos;
}

bool IsFortyHex(std::string_view s) {
    return s.size() == 40 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

const char* Name(IndexMatch m) {
    return m == IndexMatch::byHash ? "by hash" : m == IndexMatch::byName ? "by name" : "not found";
}

// The opening brace of the track's entry around position i of the index, or npos: the nearest
// brace before i is an opening one, preceded (over blanks) by a colon and, over blanks again, by
// one of the track's keys; the nearest brace after i is a closing one.
size_t TrackEntryAround(std::string_view index, size_t i, std::string_view track) {
    const size_t open = i == 0 ? std::string_view::npos : index.find_last_of("{}", i - 1);
    const size_t close = index.find_first_of("{}", i);
    if (open == std::string_view::npos || index[open] != '{' || close == std::string_view::npos || index[close] != '}')
        return std::string_view::npos;
    size_t k = open;
    while (k > 0 && IsBlank(index[k - 1])) --k;
    if (k == 0 || index[k - 1] != ':') return std::string_view::npos;
    --k;
    while (k > 0 && IsBlank(index[k - 1])) --k;
    const std::string_view before = index.substr(0, k);
    for (const char* form : {"\"minecraft/sounds/records/", "\"sounds/records/", "\"records/"}) {
        const std::string key = form + std::string(track) + "\"";
        if (before.ends_with(key)) return open;
    }
    return std::string_view::npos;
}

// Checks that `out` is the index with each run of the markers standing for one span as the
// header describes, and that the spans lie in the track's entries as promised.
void CheckEdits(std::string_view index, std::string_view stored, std::string_view track, const RewrittenIndex& r,
                char hashMarker, std::string_view sizeMarker) {
    const std::string_view out = r.text;
    struct Entry {
        int hashes = 0, sizes = 0;
    };
    std::map<size_t, Entry> entries;  // by the opening brace
    size_t i = 0, j = 0;              // in the index, in the output
    while (j < out.size()) {
        const bool hash = out[j] == hashMarker, size = out.compare(j, sizeMarker.size(), sizeMarker) == 0;
        if (!hash && !size) {
            FUZZ_CHECK(i < index.size() && index[i] == out[j], "output byte %zu differs from index byte %zu", j, i);
            ++i, ++j;
            continue;
        }
        FUZZ_CHECK(out.compare(j, hash ? 40 : sizeMarker.size(), hash ? std::string(40, hashMarker) : sizeMarker) == 0,
                   "a marker cut short at output byte %zu", j);
        const size_t begin = i;
        if (hash && r.match == IndexMatch::byHash) {
            FUZZ_CHECK(SameIgnoringCase(index.substr(i, 40), stored), "a hash replaced at %zu is not the stored one", i);
            i += 40;
            FUZZ_CHECK(i == index.size() || !IsAlnum(uint8_t(index[i])), "the hash at %zu is no whole token (after)", begin);
            // A letter before it must be the trail byte of a double-byte character.
            FUZZ_CHECK(begin == 0 || !IsAlnum(uint8_t(index[begin - 1])) || (begin >= 2 && uint8_t(index[begin - 2]) >= 0x80),
                       "the hash at %zu is no whole token (before)", begin);
        } else {
            const bool quoted = i > 0 && index[i - 1] == '"';
            while (i < index.size() && (quoted ? index[i] != '"' : !IsBlank(index[i]) && index[i] != ',' && index[i] != '}'))
                ++i;
            FUZZ_CHECK(i < index.size(), "the value at %zu has no end", begin);
        }
        const size_t entry = TrackEntryAround(index, begin, track);
        FUZZ_CHECK(entry != std::string_view::npos, "a %s written at %zu, outside the track's entries", hash ? "hash" : "size", begin);
        ++(hash ? entries[entry].hashes : entries[entry].sizes);
        j += hash ? 40 : sizeMarker.size();
    }
    FUZZ_CHECK(i == index.size(), "the output ends at index byte %zu of %zu", i, index.size());
    int hashes = 0, sizes = 0;
    for (const auto& [open, e] : entries) {
        FUZZ_CHECK(e.sizes == 1 && e.hashes >= 1 && (r.match == IndexMatch::byHash || e.hashes == 1),
                   "the entry at %zu got %d hashes and %d sizes", open, e.hashes, e.sizes);
        hashes += e.hashes, sizes += e.sizes;
    }
    FUZZ_CHECK(hashes == r.hashesReplaced && sizes == r.sizesSet, "%d hashes and %d sizes written, %d and %d counted", hashes,
               sizes, r.hashesReplaced, r.sizesSet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t line1 = input.find('\n');
    if (line1 == std::string_view::npos) return 0;
    const size_t line2 = input.find('\n', line1 + 1);
    if (line2 == std::string_view::npos) return 0;
    const std::string_view stored = input.substr(0, line1), track = input.substr(line1 + 1, line2 - line1 - 1);
    const std::string_view index = input.substr(line2 + 1);
    const std::string_view newSize = kSizes[size % 3];

    const RewrittenIndex r = RewriteIndex(index, stored, track, kNewHash, newSize);
    if (r.match == IndexMatch::notFound) {
        FUZZ_CHECK(r.text == index && r.hashesReplaced == 0 && r.sizesSet == 0, "nothing found, yet %d hashes, %d sizes",
                   r.hashesReplaced, r.sizesSet);
        return 0;
    }
    FUZZ_CHECK(r.match != IndexMatch::byHash || IsFortyHex(stored), "found by a stored hash that is no SHA-1");
    FUZZ_CHECK(r.hashesReplaced >= 1 && r.sizesSet >= 1, "%s, %d hashes, %d sizes", Name(r.match), r.hashesReplaced, r.sizesSet);

    // Markers: two byte values the input does not hold (no check when it holds them all).
    bool present[256] = {};
    for (char c : input) present[uint8_t(c)] = true;
    std::string markers;
    for (int b = 1; b < 256 && markers.size() < 2; ++b)
        if (!present[b]) markers += char(b);
    if (markers.size() == 2) {
        const std::string hashMarker(40, markers[0]), sizeMarker(3, markers[1]);
        const RewrittenIndex m = RewriteIndex(index, stored, track, hashMarker, sizeMarker);
        FUZZ_CHECK(m.match == r.match && m.hashesReplaced == r.hashesReplaced && m.sizesSet == r.sizesSet,
                   "other new texts found otherwise: %s %d %d against %s %d %d", Name(m.match), m.hashesReplaced,
                   m.sizesSet, Name(r.match), r.hashesReplaced, r.sizesSet);
        CheckEdits(index, stored, track, m, markers[0], sizeMarker);
    }

    if (!HoldsIgnoringCase(index, kNewHash) && !SameIgnoringCase(stored, kNewHash)) {
        const RewrittenIndex again = RewriteIndex(r.text, kNewHash, track, kNewHash, newSize);
        FUZZ_CHECK(again.match == IndexMatch::byHash && again.hashesReplaced == r.hashesReplaced &&
                       again.sizesSet == r.sizesSet && again.text == r.text,
                   "rewriting the output again: %s %d %d against %s %d %d%s", Name(again.match), again.hashesReplaced,
                   again.sizesSet, Name(r.match), r.hashesReplaced, r.sizesSet,
                   again.text == r.text ? "" : ", another text");
    }
    return 0;
}
