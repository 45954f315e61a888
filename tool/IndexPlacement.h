// Where the rewritten index goes besides the copy at the root of drive D: over the chosen index
// file itself, after a backup beside it that is made once and never overwritten (the player's
// way back); putting that backup back; and the copies of the disc's audio that old game versions
// read instead of the object store. Every file is written whole (a temporary file in the same
// folder, renamed over the target): the index is never left half written.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// "<index path>.bak": "...\indexes\1.19.json" gives "...\indexes\1.19.json.bak".
std::string BackupPathOf(const std::string& indexPath);

enum class InPlaceOutcome {
    written,      // the backup is there (made now or earlier) and the index holds the text
    backupFailed,  // no backup could be made: the index was not touched
    notReplaced,   // read-only, or held by another program: the index is as it was
};
// Backs the index up (its bytes as they are now) when no backup exists yet, then replaces the
// index file by the text.
InPlaceOutcome WriteIndexInPlace(const std::string& indexPath, std::string_view text);

enum class RestoreOutcome {
    restored,     // the index holds the backup's bytes again; the backup stays
    noBackup,     // nothing changed
    notReplaced,  // the index could not be replaced and is as it was
};
RestoreOutcome RestoreIndexFromBackup(const std::string& indexPath);

// True when the index's top-level member `name` is the literal true ("virtual": true), before or
// after "objects".
bool IndexFlag(std::string_view index, std::string_view name);

// A file old versions play for a key of a replaced track: <root>\<key>.
struct GameReadCopy {
    std::string root;  // an existing folder
    std::string key;   // "sounds/records/cat.ogg"
    std::string Path() const;
};

// The copies for the keys of a replaced track, in the keys' order:
// - an index marked "virtual": true (1.6 to 1.7.2): root <run>\assets\virtual\<index name
//   without ".json">, when that folder exists;
// - an index marked "map_to_resources": true (before 1.6): root <run>\resources, when that
//   folder exists.
// None for other indexes.
std::vector<GameReadCopy> GameReadCopies(std::string_view index, const std::string& runDirectory,
                                         const std::string& indexFileName, const std::vector<std::string>& keys);

// Writes the bytes to each copy whole, making the key's folders below the root that are
// missing; the paths that could not be written.
std::vector<std::string> WriteGameReadCopies(const std::vector<GameReadCopy>& copies, std::string_view bytes);
