#include "tool/IndexRewrite.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "commands/GbkSearch.h"
#include "commands/GbkText.h"
#include "tool/DiscKeys.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

struct Span {
    size_t begin;
    size_t end;  // one past the last byte
};

struct Edit {
    Span span;
    std::string_view with;
};

bool IsAsciiLetterOrDigit(uint8_t b) { return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

size_t SkipBlanks(std::string_view text, size_t i) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    return i;
}

// The entry whose opening brace is at `open`: up to the next brace, when that is a closing one.
// An index entry holds only its hash and size (texts and numbers without braces); anything
// else is no entry.
std::optional<Span> EntryAt(std::string_view text, size_t open) {
    size_t close = text.find_first_of("{}", open + 1);
    if (close == kNone || text[close] != '}') return std::nullopt;
    return Span{open, close + 1};
}

// A member of an entry: where its key begins, and its value's bytes. The member reaches up to
// the byte at value.end (a text's closing quote, or what ends a number).
struct Member {
    size_t key;
    Span value;
    // Two members of one object never share a byte; in a damaged entry they may (an unquoted
    // value with no comma after it runs on over the next member, or a key's text is found
    // inside the other member's value), and then the two cannot both be set.
    bool Overlaps(const Member& other) const { return key <= other.value.end && other.key <= value.end; }
};

// The member "key" of the entry, its value being a text's bytes between its quotes, or a
// number's (any other token) bytes up to the next comma, brace or blank.
std::optional<Member> FindMember(std::string_view text, Span entry, std::string_view quotedKey) {
    std::string_view inside = text.substr(0, entry.end - 1);
    for (size_t k = inside.find(quotedKey, entry.begin + 1); k != kNone; k = inside.find(quotedKey, k + 1)) {
        size_t colon = SkipBlanks(inside, k + quotedKey.size());
        if (colon >= inside.size() || inside[colon] != ':') continue;  // the key's text as a value
        size_t value = SkipBlanks(inside, colon + 1);
        if (value >= inside.size()) return std::nullopt;
        if (inside[value] == '"') {
            size_t close = inside.find('"', value + 1);
            if (close == kNone) return std::nullopt;
            return Member{k, {value + 1, close}};
        }
        size_t end = value;
        while (end < inside.size() && !IsBlank(inside[end]) && inside[end] != ',' && inside[end] != '}') ++end;
        if (end == value) return std::nullopt;
        return Member{k, {value, end}};
    }
    return std::nullopt;
}

constexpr std::string_view kHashKey = "\"hash\"";
constexpr std::string_view kSizeKey = "\"size\"";

// One of the track's entries with both members the rewrite sets.
struct TrackEntry {
    std::string_view key;  // without its quotes
    Span hash;             // the "hash" value's bytes
    Span size;             // the "size" value's bytes
};

// The track's entries under its current and legacy keys: each key followed by a colon and an
// object holding a hash and a size. One pass finds the keys' common tail "records/<track>" and
// looks at what stands before it; the key's opening quote is never the trail byte of a GBK
// character.
std::vector<TrackEntry> FindTrackEntries(std::string_view text, std::string_view trackFileName) {
    const std::string tail = "records/" + std::string(trackFileName) + "\"";
    const std::boyer_moore_horspool_searcher searcher(tail.begin(), tail.end());
    std::vector<TrackEntry> entries;
    for (auto it = text.begin();;) {
        it = std::search(it, text.end(), searcher);
        if (it == text.end()) break;
        const size_t at = static_cast<size_t>(it - text.begin());
        it += static_cast<std::ptrdiff_t>(tail.size());
        const std::string_view head = DiscKeyHeadBefore(text, at);
        if (head.empty()) continue;
        size_t colon = SkipBlanks(text, at + tail.size());
        if (colon >= text.size() || text[colon] != ':') continue;
        size_t open = SkipBlanks(text, colon + 1);
        if (open >= text.size() || text[open] != '{') continue;
        std::optional<Span> entry = EntryAt(text, open);
        if (!entry) continue;
        std::optional<Member> hash = FindMember(text, *entry, kHashKey);
        std::optional<Member> size = FindMember(text, *entry, kSizeKey);
        const std::string_view key = text.substr(at - head.size() + 1, head.size() - 1 + tail.size() - 1);
        if (hash && size && !hash->Overlaps(*size)) entries.push_back({key, hash->value, size->value});
    }
    return entries;
}

// The whole-token occurrences of the hash inside one entry's hash value, each an edit. The
// value's first byte follows a quote or a colon, so the walk starts there.
int ReplaceHashTokens(std::string_view text, Span value, const GbkSearch& search, size_t m,
                      std::string_view newHash, std::vector<Edit>& edits) {
    const auto bytes = reinterpret_cast<const uint8_t*>(text.data());
    int replaced = 0;
    size_t walkKnown = value.begin;  // a position known to lie on the walk, at or before the candidate
    for (size_t from = value.begin, p; (p = search.Next(text.data(), value.end, from)) != GbkSearch::kNone;) {
        // A double-byte character before the match is no letter, even when its trail byte
        // reads as one; so the byte before counts only when it starts a character itself.
        bool letterBefore = p > value.begin && IsAsciiLetterOrDigit(bytes[p - 1]) && gbk::OnWalk(bytes, walkKnown, p - 1);
        bool letterAfter = p + m < value.end && IsAsciiLetterOrDigit(bytes[p + m]);
        walkKnown = p;
        if (letterBefore || letterAfter) {
            from = p + (gbk::IsLeadByte(bytes[p]) ? 2 : 1);
            continue;
        }
        edits.push_back({{p, p + m}, newHash});
        ++replaced;
        from = p + m;
    }
    return replaced;
}

void FindByHash(std::string_view text, const std::vector<TrackEntry>& entries, std::string_view storedHash,
                std::string_view newHash, std::string_view newSizeText, std::vector<Edit>& edits,
                RewrittenIndex& result) {
    if (!IsSha1Hex(storedHash)) return;
    GbkSearch search(storedHash.data(), storedHash.size(), true);
    for (const TrackEntry& e : entries) {
        int replaced = ReplaceHashTokens(text, e.hash, search, storedHash.size(), newHash, edits);
        if (replaced == 0) continue;
        result.hashesReplaced += replaced;
        result.keys.emplace_back(e.key);
        edits.push_back({e.size, newSizeText});
        ++result.sizesSet;
    }
    if (result.hashesReplaced) result.match = IndexMatch::byHash;
}

void FindByName(const std::vector<TrackEntry>& entries, std::string_view newHash, std::string_view newSizeText,
                std::vector<Edit>& edits, RewrittenIndex& result) {
    for (const TrackEntry& e : entries) {
        result.keys.emplace_back(e.key);
        edits.push_back({e.hash, newHash});
        edits.push_back({e.size, newSizeText});
        ++result.hashesReplaced;
        ++result.sizesSet;
    }
    if (result.hashesReplaced) result.match = IndexMatch::byName;
}

std::string Apply(std::string_view text, std::vector<Edit>& edits) {
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.span.begin < b.span.begin; });
    std::string out;
    out.reserve(text.size() + 64 * edits.size());
    size_t copied = 0;
    for (const Edit& e : edits) {
        if (e.span.begin < copied) continue;  // never so while entries with overlapping members are refused
        out.append(text, copied, e.span.begin - copied);
        out.append(e.with);
        copied = e.span.end;
    }
    out.append(text, copied);
    return out;
}

}  // namespace

bool IsSha1Hex(std::string_view text) {
    return text.size() == 40 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

RewrittenIndex RewriteIndex(std::string_view index, std::string_view storedHash, std::string_view trackFileName,
                            std::string_view newHash, std::string_view newSizeText) {
    RewrittenIndex result;
    std::vector<Edit> edits;
    const std::vector<TrackEntry> entries = FindTrackEntries(index, trackFileName);
    FindByHash(index, entries, storedHash, newHash, newSizeText, edits, result);
    if (result.match == IndexMatch::notFound) FindByName(entries, newHash, newSizeText, edits, result);
    result.text = Apply(index, edits);
    return result;
}
