/*
 * Defines each text's Chinese and English strings as constants and gathers them into kRows in
 * PROGRAM_TEXTS order, so the enum's value is the row index.
 */
#include "tool/ProgramTexts.h"

#include "runtime/Values.h"

namespace {

#define PROGRAM_TEXT_DEFINE(name, text, englishText)                 \
    RT_CONSTANT const char k##name##Chinese[] = text;                \
    RT_CONSTANT const char k##name##English[] = englishText;         \
    static_assert(IsAscii(englishText) && sizeof(englishText) > 1, "every text has its ASCII English twin");
PROGRAM_TEXTS(PROGRAM_TEXT_DEFINE)
#undef PROGRAM_TEXT_DEFINE

constexpr Bilingual kRows[] = {
#define PROGRAM_TEXT_ROW(name, text, englishText) {k##name##Chinese, k##name##English},
    PROGRAM_TEXTS(PROGRAM_TEXT_ROW)
#undef PROGRAM_TEXT_ROW
};

}  // namespace

// text must be one of the declared values; for example UpdatePrompt is 2 and reads row 2.
Bilingual TextPair(ProgramText text) { return kRows[static_cast<size_t>(text)]; }
