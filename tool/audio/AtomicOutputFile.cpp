#include "tool/audio/AtomicOutputFile.h"

bool AtomicOutputFile::Create(const std::string& folder, const std::string& target) {
    Discard();
    char temp[MAX_PATH];
    // A unique name, made (as an empty file) by the platform in the same folder, so the rename
    // never crosses volumes.
    if (!GetTempFileNameA(folder.c_str(), "cvt", 0, temp)) return false;
    temp_ = temp;
    target_ = target;
    file_.emplace(CreateFileA(temp, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!IsOpen()) {
        Discard();
        return false;
    }
    return true;
}

bool AtomicOutputFile::Write(const void* data, size_t size) {
    DWORD wrote = 0;
    return IsOpen() && WriteFile(file_->Get(), data, DWORD(size), &wrote, nullptr) && wrote == size;
}

bool AtomicOutputFile::Commit() {
    if (!IsOpen() || !FlushFileBuffers(file_->Get()) || !file_->Close()) return false;
    file_.reset();
    if (!MoveFileExA(temp_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return false;
    temp_.clear();
    return true;
}

void AtomicOutputFile::Discard() {
    file_.reset();
    if (!temp_.empty()) DeleteFileA(temp_.c_str());
    temp_.clear();
}

namespace {

// The last backslash of a path in the ANSI code page: a double-byte character's trail byte may be
// 0x5C too.
size_t LastBackslash(const std::string& path) {
    size_t last = std::string::npos;
    for (size_t i = 0; i < path.size(); ++i) {
        if (IsDBCSLeadByte(static_cast<BYTE>(path[i]))) ++i;
        else if (path[i] == '\\') last = i;
    }
    return last;
}

}  // namespace

bool WriteWholeFile(const std::string& target, std::string_view bytes) {
    const size_t slash = LastBackslash(target);
    // "D:\x" keeps its backslash: "D:" alone names the drive's current folder, not its root.
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 2 && target[1] == ':' ? 3 : slash);
    AtomicOutputFile file;
    return file.Create(folder, target) && file.Write(bytes.data(), bytes.size()) && file.Commit();
}
