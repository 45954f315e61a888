/*
 * Finds whether an ANSI path from the open dialog is ambiguous because some name on it cannot be
 * held by the system's ANSI code page. Starting at the drive, each folder is listed by its wide
 * names, and the entries whose platform ANSI form equals the next part of the path are picked out.
 * Each entry is then tested character by character for an exact round trip through the code page.
 * The walk goes down through the entry that matches exactly. RefuseOutsideCodePage turns a found
 * character into the user's message.
 */
#include "tool/AnsiPath.h"

#include <windows.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "commands/TextOperations.h"
#include "tool/ToolMessages.h"

namespace {

std::wstring Wide(std::string_view ansi) {
    if (ansi.empty()) return {};
    // The first call only measures the length and the second one fills the string. A failed
    // conversion returns 0, which leaves an empty string.
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), n);
    return wide;
}

// The name as the ANSI functions (the open dialog among them) give it: the platform's own
// conversion, look-alikes and '?' included.
std::string Ansi(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(), n, nullptr, nullptr);
    return ansi;
}

// The first character of the name that the code page holds only as '?' or a look-alike.
uint32_t FirstOutside(std::wstring_view name) {
    for (size_t i = 0; i < name.size();) {
        const bool pair = IS_HIGH_SURROGATE(name[i]) && i + 1 < name.size() && IS_LOW_SURROGATE(name[i + 1]);
        const std::wstring_view one = name.substr(i, pair ? 2 : 1);
        BOOL usedDefault = FALSE;
        char bytes[8];
        const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, one.data(), static_cast<int>(one.size()), bytes,
                                          sizeof bytes, nullptr, &usedDefault);
        // A character fails if it yields no bytes, needs the default character, or converts back
        // to something else. With WC_NO_BEST_FIT_CHARS, look-alikes are refused here instead of
        // passing silently.
        if (n <= 0 || usedDefault || Wide(std::string_view(bytes, static_cast<size_t>(n))) != one)
            return pair ? 0x10000 + ((uint32_t(one[0]) - 0xD800) << 10) + (uint32_t(one[1]) - 0xDC00) : one[0];
        i += one.size();
    }
    return 0;
}

// Splits on both kinds of slash and drops empty parts. For example, "C:\\a\\\\b\\" gives {"C:",
// "a", "b"}.
std::vector<std::string> PartsOf(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '\\' || path[i] == '/') {
            if (i > start) parts.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

}  // namespace

uint32_t CharacterOutsideCodePage(const std::string& ansiPath) {
    const std::vector<std::string> parts = PartsOf(ansiPath);
    // UNC paths, relative paths and a bare drive give 0.
    if (parts.size() < 2 || parts[0].size() != 2 || parts[0][1] != ':') return 0;  // a drive's path only
    std::wstring folder = Wide(parts[0]) + L"\\";
    for (size_t i = 1; i < parts.size(); ++i) {
        WIN32_FIND_DATAW entry;
        HANDLE listing = FindFirstFileW((folder + L"*").c_str(), &entry);
        // A folder that cannot be listed ends the check with 0.
        if (listing == INVALID_HANDLE_VALUE) return 0;
        std::wstring exact;
        uint32_t outside = 0;
        do {
            // Ansi converts with best fit, as the dialog does, so a name shown with a look-alike
            // or '?' still matches its part.
            if (Ansi(entry.cFileName) != parts[i]) continue;
            const uint32_t c = FirstOutside(entry.cFileName);
            if (c == 0) exact = entry.cFileName;
            else if (outside == 0) outside = c;
        } while (FindNextFileW(listing, &entry));
        FindClose(listing);
        // One entry outside the code page decides the result, even when another entry matched
        // exactly.
        if (outside != 0) return outside;
        // No entry matched, so the path names nothing. Opening it will report that.
        if (exact.empty()) return 0;
        // The walk continues with the wide name, so the next listing happens in the real folder.
        folder += exact + L"\\";
    }
    return 0;
}

std::string CodePointName(uint32_t codePoint) {
    char name[16];
    // Uses at least four upper-case hex digits. For example, 0x41 gives "U+0041" and 0x1F600 gives
    // "U+1F600".
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

bool RefuseOutsideCodePage(const char* ansiPath) {
    // A null or empty path is never refused.
    if (!ansiPath || !*ansiPath) return false;
    const uint32_t c = CharacterOutsideCodePage(ansiPath);
    if (c == 0) return false;
    ShowToolMessage(ToolMessage::PathOutsideCodePage,
                    ConcatTexts(Part(MessagePart::OutsideCodePagePrefix), CodePointName(c).c_str(),
                                Part(MessagePart::OutsideCodePageSuffix))
                        .Get());
    return true;
}
