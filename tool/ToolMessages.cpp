/*
 * Expands the header's TOOL_MESSAGES and TOOL_MESSAGE_PARTS lists into constant texts and into two
 * tables. Each table is indexed by its enum's value, and because the enums expand the same lists
 * in the same order, they stay aligned. Lookups return both languages and Shown picks the one
 * displayed. ShowToolMessage passes text, style and title to ShowMessageBox and returns the user's
 * answer as an integer. LengthQuestionText and CutAudioWrittenText join parts with times to form
 * texts at run time.
 */
#include "tool/ToolMessages.h"

#include <iterator>

#include "commands/Calls.h"
#include "commands/InteractionCommands.h"
#include "runtime/Values.h"
#include "tool/DiscTable.h"

namespace {

// The texts live in the program's constant region, as every constant text of program code.
#define TOOL_MESSAGE_TEXTS(name, text, style, title, englishText, englishTitle)    \
    RT_CONSTANT const char k##name##Text[] = text;                                 \
    RT_CONSTANT const char k##name##Title[] = title;                               \
    RT_CONSTANT const char k##name##EnglishText[] = englishText;                   \
    RT_CONSTANT const char k##name##EnglishTitle[] = englishTitle;                 \
    static_assert(IsAscii(englishText) && IsAscii(englishTitle), "English is ASCII"); \
    static_assert(sizeof(text) == 1 || sizeof(englishText) > 1, "every text has its English twin");
// Each row becomes four constant arrays. The second assertion allows an empty text (sizeof 1, only
// the terminator) but requires a non-empty text to have a non-empty English text.
TOOL_MESSAGES(TOOL_MESSAGE_TEXTS)
#undef TOOL_MESSAGE_TEXTS

struct MessageRow {
    Bilingual text;
    int32_t style;
    Bilingual title;
};

// Row i is the message whose enum value is i.
constexpr MessageRow kMessageRows[] = {
#define TOOL_MESSAGE_ROW(name, text, style, title, englishText, englishTitle) \
    {{k##name##Text, k##name##EnglishText}, style, {k##name##Title, k##name##EnglishTitle}},
    TOOL_MESSAGES(TOOL_MESSAGE_ROW)
#undef TOOL_MESSAGE_ROW
};

// Unlike messages, every part must have a non-empty ASCII English text.
#define TOOL_MESSAGE_PART_TEXTS(name, text, englishText)  \
    RT_CONSTANT const char k##name##Part[] = text;        \
    RT_CONSTANT const char k##name##EnglishPart[] = englishText; \
    static_assert(IsAscii(englishText) && sizeof(englishText) > 1, "every part has its ASCII English twin");
TOOL_MESSAGE_PARTS(TOOL_MESSAGE_PART_TEXTS)
#undef TOOL_MESSAGE_PART_TEXTS

constexpr Bilingual kPartRows[] = {
#define TOOL_MESSAGE_PART_ROW(name, text, englishText) {k##name##Part, k##name##EnglishPart},
    TOOL_MESSAGE_PARTS(TOOL_MESSAGE_PART_ROW)
#undef TOOL_MESSAGE_PART_ROW
};

}  // namespace

// Every enumerator indexes its own row.
Bilingual MessageText(ToolMessage message) { return kMessageRows[static_cast<size_t>(message)].text; }
Bilingual MessageTitle(ToolMessage message) { return kMessageRows[static_cast<size_t>(message)].title; }
Bilingual PartText(MessagePart part) { return kPartRows[static_cast<size_t>(part)]; }
// The returned pointer refers to the constant region, so it outlives the call.
const char* Part(MessagePart part) { return Shown(PartText(part)); }

// The disc's time is formed once and used twice: as what the disc plays and as the length to cut
// to. "cat.ogg" is shown as "cat".
std::string LengthQuestionText(int audioSeconds, std::string_view track, int discSeconds) {
    if (track.ends_with(".ogg")) track.remove_suffix(4);
    const std::string disc = MinutesSecondsText(discSeconds);
    return Part(MessagePart::LengthQuestionAudio) + MinutesSecondsText(audioSeconds) + Part(MessagePart::LengthQuestionDisc) +
           std::string(track) + Part(MessagePart::LengthQuestionPlays) + disc + Part(MessagePart::LengthQuestionCut) + disc +
           Part(MessagePart::LengthQuestionFade);
}

// AudioWritten's own text comes first, so the box opens like the plain success message.
std::string CutAudioWrittenText(int discSeconds, std::string_view copyPath) {
    return std::string(Shown(MessageText(ToolMessage::AudioWritten))) + Part(MessagePart::CutWrittenPrefix) +
           MinutesSecondsText(discSeconds) + Part(MessagePart::CutWrittenSuffix) + std::string(copyPath);
}

int32_t ShowToolMessage(ToolMessage message) { return ShowToolMessage(message, Shown(MessageText(message))); }

// Style and title always come from the message's row; only the text comes from the caller.
int32_t ShowToolMessage(ToolMessage message, const char* text) {
    const MessageRow& row = kMessageRows[static_cast<size_t>(message)];
    return cmd::AsInt(cmd::Call(ShowMessageBox, text, row.style, Shown(row.title)));
}
