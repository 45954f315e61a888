/*
 * Places a rewritten index over the chosen index file, keeps and restores a backup made once
 * beside it, and writes the audio copies that old versions read from a virtual or resources
 * folder. WriteIndexInPlace and RestoreIndexFromBackup share the path that BackupPathOf gives.
 * Their writes to the index go through ReplaceWhole, which refuses a read-only target before
 * WriteWholeFile is called. GameReadCopies only works out the target paths from the index's
 * top-level flags, and WriteGameReadCopies then writes the bytes to them.
 */
#include "tool/IndexPlacement.h"

#include <windows.h>

#include <optional>

#include "commands/Calls.h"
#include "commands/FileCommands.h"
#include "tool/audio/AtomicOutputFile.h"

namespace {

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsFolder(const std::string& path) {
    const DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// A read-only file is never replaced: the platform refuses to, and the player set it so.
bool IsReadOnly(const std::string& path) {
    const DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY);
}

std::optional<std::string> ReadBytes(const std::string& path) {
    if (!Exists(path)) return std::nullopt;
    Bytes bytes = cmd::TakeBytes(cmd::Call(ReadWholeFile, path.c_str()));
    // An empty read of a file whose size is not zero counts as a failure, so an unreadable index
    // is never backed up as an empty file.
    if (bytes.Length() == 0 && cmd::AsInt(cmd::Call(FileSize, path.c_str())) != 0) return std::nullopt;
    return std::string(bytes.View());
}

bool ReplaceWhole(const std::string& path, std::string_view bytes) {
    return !IsReadOnly(path) && WriteWholeFile(path, bytes);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string WithBackslashes(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

}  // namespace

std::string BackupPathOf(const std::string& indexPath) { return indexPath + ".bak"; }

InPlaceOutcome WriteIndexInPlace(const std::string& indexPath, std::string_view text) {
    // This is checked before the backup, so a file that cannot be replaced gets no backup either.
    if (IsReadOnly(indexPath)) return InPlaceOutcome::notReplaced;
    const std::string backup = BackupPathOf(indexPath);
    // An existing backup is left as it is. It holds the bytes from before the first rewrite, and a
    // later run must not overwrite it with an index that was already rewritten.
    if (!Exists(backup)) {
        std::optional<std::string> original = ReadBytes(indexPath);
        if (!original || !WriteWholeFile(backup, *original)) return InPlaceOutcome::backupFailed;
    }
    return ReplaceWhole(indexPath, text) ? InPlaceOutcome::written : InPlaceOutcome::notReplaced;
}

RestoreOutcome RestoreIndexFromBackup(const std::string& indexPath) {
    std::optional<std::string> backup = ReadBytes(BackupPathOf(indexPath));
    if (!backup) return RestoreOutcome::noBackup;
    return ReplaceWhole(indexPath, *backup) ? RestoreOutcome::restored : RestoreOutcome::notReplaced;
}

bool IndexFlag(std::string_view index, std::string_view name) {
    // Only a top-level member can have the literal true as its value: an entry's key is followed
    // by its object, and its members are "hash" and "size". So the whole text may be searched,
    // wherever the flag stands among the members.
    const std::string key = "\"" + std::string(name) + "\"";
    // Each occurrence of the quoted name is tried in turn. For "virtual" : true, the scan skips
    // the blanks, passes the colon and more blanks, and then finds the four bytes true. An
    // occurrence with no colon after it is a value and is passed over.
    for (size_t k = index.find(key); k != std::string_view::npos; k = index.find(key, k + 1)) {
        size_t i = k + key.size();
        while (i < index.size() && IsBlank(index[i])) ++i;
        if (i >= index.size() || index[i] != ':') continue;
        ++i;
        while (i < index.size() && IsBlank(index[i])) ++i;
        if (index.substr(i, 4) == "true") return true;
    }
    return false;
}

std::string GameReadCopy::Path() const { return root + "\\" + WithBackslashes(key); }

std::vector<GameReadCopy> GameReadCopies(std::string_view index, const std::string& runDirectory,
                                         const std::string& indexFileName, const std::vector<std::string>& keys) {
    std::string root;
    // A virtual index wins over map_to_resources. The name "1.7.2.json" gives the folder
    // assets\virtual\1.7.2, and a name of five bytes or fewer keeps its whole text.
    if (IndexFlag(index, "virtual")) {
        std::string name = indexFileName;
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) name.resize(name.size() - 5);
        root = runDirectory + "\\assets\\virtual\\" + name;
    } else if (IndexFlag(index, "map_to_resources")) {
        root = runDirectory + "\\resources";
    }
    std::vector<GameReadCopy> copies;
    if (root.empty() || !IsFolder(root)) return copies;
    for (const std::string& key : keys) copies.push_back({root, key});
    return copies;
}

std::vector<std::string> WriteGameReadCopies(const std::vector<GameReadCopy>& copies, std::string_view bytes) {
    std::vector<std::string> failed;
    // The key "sounds/records/cat.ogg" makes root\sounds and then root\sounds\records, one folder
    // per slash. For a folder that already exists the call just fails, and a write that still
    // cannot be made shows up in the returned list.
    for (const GameReadCopy& copy : copies) {
        // The key's folders (a launcher may not have made them yet); the root exists. Keys are ASCII.
        for (size_t slash = copy.key.find('/'); slash != std::string::npos; slash = copy.key.find('/', slash + 1))
            CreateDirectoryA((copy.root + "\\" + WithBackslashes(copy.key.substr(0, slash))).c_str(), nullptr);
        if (!ReplaceWhole(copy.Path(), bytes)) failed.push_back(copy.Path());
    }
    return failed;
}
