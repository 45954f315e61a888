// The short texts the program shows besides its messages and windows: the file dialogs' filters,
// the update prompt, the parts of the audio file's fingerprint line, the mark of a replaced disc,
// the skin's caption-button tips. Each in Chinese and in English (tool/Language.h).
#pragma once
#include <cstdint>
#include <string_view>

#include "tool/Language.h"

// X(name, text, English text). The English texts are ASCII (checked when compiled).
#define PROGRAM_TEXTS(X) \
    X(IndexFilter, "json文件（*.json）|*.json", "Index files (*.json)|*.json") \
    X(AudioFilter, "音频文件（*.ogg;*.mp3;*.wav;*.flac）|*.ogg;*.mp3;*.wav;*.flac|ogg文件（*.ogg）|*.ogg", \
      "Audio files (*.ogg;*.mp3;*.wav;*.flac)|*.ogg;*.mp3;*.wav;*.flac|Ogg files (*.ogg)|*.ogg") \
    X(UpdatePrompt, "发现更新！是否打开pinehall查看？", "A newer version is out! Open its page on pinehall?") \
    X(UpdateTitle, "发现更新", "Update found") \
    X(HashLabel, "sha1：  ", "SHA-1:  ") /* then the hash */ \
    X(SizeLabel, "\r\n文件大小：   ", "\r\nSize:   ") /* then the size in bytes */ \
    X(ReplacedMark, " √", " (new)") /* after a replaced disc's name in the list */ \
    X(HelpTip, "帮助", "Help") \
    X(MenuTip, "主菜单", "Menu") \
    X(MinimizeTip, "最小化", "Minimize") \
    X(MaximizeTip, "最大化", "Maximize") \
    X(CloseTip, "关闭", "Close") \
    X(PackFilter, "资源包（*.zip）|*.zip", "Resource packs (*.zip)|*.zip") \
    X(PackFileStart, "唱片音乐-", "Disc music-") /* then the index's name, ".zip" */

enum class ProgramText : int32_t {
#define PROGRAM_TEXT_ENUM(name, text, englishText) name,
    PROGRAM_TEXTS(PROGRAM_TEXT_ENUM)
#undef PROGRAM_TEXT_ENUM
};

inline constexpr int32_t kProgramTextCount = 0
#define PROGRAM_TEXT_COUNT(name, text, englishText) +1
    PROGRAM_TEXTS(PROGRAM_TEXT_COUNT)
#undef PROGRAM_TEXT_COUNT
    ;

// The text in both languages, and in the program's.
Bilingual TextPair(ProgramText text);
inline const char* Say(ProgramText text) { return Shown(TextPair(text)); }

// The resource pack's description in pack.mcmeta, which is UTF-8 whatever the code page: its
// start, then the tracks with the separator between them ("唱片音乐：cat、ward").
struct Utf8Bilingual {
    const char8_t* chinese;
    const char8_t* english;
};
inline constexpr Utf8Bilingual kPackDescriptionStart{u8"唱片音乐：", u8"Disc music: "};
inline constexpr Utf8Bilingual kPackDescriptionSeparator{u8"、", u8", "};
inline std::string_view ShownUtf8(const Utf8Bilingual& text) {
    return reinterpret_cast<const char*>(ProgramLanguage() == Language::english ? text.english : text.chinese);
}
