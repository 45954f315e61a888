/*
 * Picks the program's language once, from the system's ANSI code page, and lets a --lang flag
 * among the command-line arguments override it.
 */
#include "tool/Language.h"

#include <windows.h>

namespace {

constexpr uint32_t kChineseCodePage = 936;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The command line after the program's path (quoted or not).
std::string_view ArgumentsOf(std::string_view line) {
    size_t at = 0;
    // A quoted program path ends at its closing quote, so spaces inside it are not taken as breaks
    // between arguments. With no closing quote, nothing counts as an argument.
    if (!line.empty() && line[0] == '"') {
        const size_t close = line.find('"', 1);
        at = close == std::string_view::npos ? line.size() : close + 1;
    } else {
        while (at < line.size() && !IsBlank(line[at])) ++at;
    }
    return line.substr(at);
}

}  // namespace

Language LanguageFor(uint32_t ansiCodePage, std::string_view commandLine) {
    Language language = ansiCodePage == kChineseCodePage ? Language::chinese : Language::english;
    std::string_view rest = ArgumentsOf(commandLine);
    // Words are split at spaces and tabs, and a later flag overrides an earlier one: "app.exe
    // --lang=zh --lang=en" gives English whatever the code page.
    while (!rest.empty()) {
        size_t start = 0;
        while (start < rest.size() && IsBlank(rest[start])) ++start;
        size_t end = start;
        while (end < rest.size() && !IsBlank(rest[end])) ++end;
        const std::string_view word = rest.substr(start, end - start);
        if (word == "--lang=zh") language = Language::chinese;
        if (word == "--lang=en") language = Language::english;
        rest = rest.substr(end);
    }
    return language;
}

Language ProgramLanguage() {
    static const Language picked = LanguageFor(GetACP(), GetCommandLineA());
    return picked;
}
