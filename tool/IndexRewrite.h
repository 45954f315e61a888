// The rewrite of an asset index for one replaced disc track: a pure function over the index
// text (GBK bytes; bytes that are not GBK, such as UTF-8 names, pass through untouched).
//
// Only the track's own entries are ever changed: the objects under the key
// "minecraft/sounds/records/<track>" (current indexes) or "sounds/records/<track>" and
// "records/<track>" (legacy indexes, which list each disc twice), each holding a "hash" and a
// "size" member. An entry whose size cannot be set is no entry here: writing its hash alone would
// name the new object with the old size. Nor is one whose hash and size members overlap (a damaged
// entry: an unquoted value that runs on over the other member, a key found inside a value).
//
// By hash: in each of those entries whose "hash" value holds the stored hash as a whole token (no
// ASCII letter or digit right before or after it; ASCII case ignored; a double-byte character
// before it is no letter), that token is replaced by the new hash and the entry's "size" value is
// set to the new size text, whatever number it held. Other discs' entries that hold the same hash
// (a player who put one disc's music on another) stay as they are.
//
// By name, when none of the track's entries holds the stored hash: each of the track's entries
// gets the new hash as its "hash" value and the new size text as its "size" value.
//
// A stored hash that is not 40 hexadecimal digits (a hand-edited state file) is absent: the
// rewrite goes by name.
//
// Every other byte stays as it was: line ends, spacing, the order of the members.
// The cost is linear in the length of the index.
#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class IndexMatch {
    byHash,    // the stored hash was found in the track's entries and replaced
    byName,    // the hash was not there; the track's entries, found by their keys, were rewritten
    notFound,  // neither: the text is the index unchanged
};

struct RewrittenIndex {
    std::string text;
    IndexMatch match = IndexMatch::notFound;
    int hashesReplaced = 0;  // occurrences of the hash replaced, or entries given the new hash by name
    int sizesSet = 0;        // entries whose "size" value was set
    std::vector<std::string> keys;  // the keys of the entries rewritten ("records/cat.ogg"), in text order
};

// storedHash: the search hash of the track's pair in the state file; trackFileName: the track's
// file name as the disc list has it ("cat.ogg"); newHash, newSizeText: the chosen audio file's
// lower-case SHA-1 and decimal size text, written as they are.
RewrittenIndex RewriteIndex(std::string_view index, std::string_view storedHash, std::string_view trackFileName,
                            std::string_view newHash, std::string_view newSizeText);

// True for 40 hexadecimal digits of either case: the only stored hash the rewrite looks for.
bool IsSha1Hex(std::string_view text);
