/*
 * Gives each test its own folder beside the test program, named after the process id, and removes
 * the whole folder afterwards. SetUp clears any leftover folder of that name and then creates it.
 * TearDown removes it again, so Path, Put, MakeReadOnly and LockExclusively belong between the two
 * calls. Removal goes through wide names and clears each entry's attributes first, so files made
 * read-only here still go.
 */
#include "tests/files/scratch_folder.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "tests/support/WindowDriver.h"

namespace {
// By wide names: a test may leave names the code page cannot hold.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW entry;
    // Lists every entry, files and folders alike; a missing folder gives INVALID_HANDLE_VALUE, and
    // then only the final RemoveDirectoryW is tried.
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            std::wstring path = folder + L"\\" + name;
            // A read-only entry refuses deletion, so its attributes are reset first.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(path);
            else DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    // Runs once the contents are gone; a folder that still holds anything stays.
    RemoveDirectoryW(folder.c_str());
}
void RemoveTree(const std::string& folder) {
    std::wstring wide(folder.size() + 1, L'\0');
    // One wide character per byte is always enough, and the count returned includes the
    // terminating zero; on failure it is 0 and the name ends up empty.
    wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, folder.c_str(), -1, wide.data(), static_cast<int>(wide.size()))));
    if (!wide.empty()) wide.pop_back();  // the terminating zero
    RemoveTree(wide);
}
}  // namespace

void ScratchFolder::SetUp() {
    // The process id keeps test processes running side by side out of each other's folders.
    root_ = testing_support::ProgramFolder() + "scratch_" + std::to_string(GetCurrentProcessId());
    RemoveTree(root_);
    ASSERT_TRUE(CreateDirectoryA(root_.c_str(), nullptr));
}

void ScratchFolder::TearDown() { RemoveTree(root_); }

// An empty name gives the root folder itself.
std::string ScratchFolder::Path(const std::string& name) const { return name.empty() ? root_ : root_ + "\\" + name; }

std::string ScratchFolder::Put(const std::string& name, const std::string& bytes) const {
    std::string path = Path(name);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << path;
    return path;
}

void ScratchFolder::MakeReadOnly(const std::string& name) const {
    ASSERT_TRUE(SetFileAttributesA(Path(name).c_str(), FILE_ATTRIBUTE_READONLY));
}

HANDLE ScratchFolder::LockExclusively(const std::string& name) const {
    HANDLE h = CreateFileA(Path(name).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE) << name;
    return h;
}

// Gives nullopt only when the file cannot be opened; an empty file gives an empty string.
std::optional<std::string> ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
