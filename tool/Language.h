// The language every text the program shows is in, picked once at start: Chinese where the
// system's ANSI code page is 936 (the texts are GBK bytes), English elsewhere, where GBK bytes
// would be drawn as unreadable characters. "--lang=zh" or "--lang=en" on the command line picks
// it instead; nothing else there is read.
#pragma once
#include <cstdint>
#include <string_view>

enum class Language { chinese, english };

// A text the program shows, in both languages. The English one is ASCII: it must read the same
// under every code page.
struct Bilingual {
    const char* chinese;
    const char* english;
};

// The language for a code page and a command line (the program's path first, as
// GetCommandLineA gives it): the last "--lang=zh" or "--lang=en" among the arguments, else
// Chinese for code page 936 and English for any other.
Language LanguageFor(uint32_t ansiCodePage, std::string_view commandLine);

// The program's language: LanguageFor(GetACP(), GetCommandLineA()), taken at the first call.
Language ProgramLanguage();

// The text in the program's language.
inline const char* Shown(const Bilingual& text) {
    return ProgramLanguage() == Language::english ? text.english : text.chinese;
}

// True when every byte of the text is ASCII (compile-time checks of the English texts).
constexpr bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) > 0x7F) return false;
    return true;
}
