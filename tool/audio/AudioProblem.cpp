/*
 * Builds the bilingual text table from the AUDIO_PROBLEMS rows in enum order, so that an
 * AudioProblem indexes it directly.
 */
#include "tool/audio/AudioProblem.h"

#include <iterator>

namespace {
// Each English text must be ASCII, and must not be empty wherever the Chinese one is not (sizeof 1
// means "").
#define AUDIO_PROBLEM_CHECK(name, text, englishText) \
    static_assert(IsAscii(englishText) && (sizeof(text) == 1 || sizeof(englishText) > 1), "ASCII English twin");
AUDIO_PROBLEMS(AUDIO_PROBLEM_CHECK)
#undef AUDIO_PROBLEM_CHECK

constexpr Bilingual kTexts[] = {
#define AUDIO_PROBLEM_TEXT(name, text, englishText) {text, englishText},
    AUDIO_PROBLEMS(AUDIO_PROBLEM_TEXT)
#undef AUDIO_PROBLEM_TEXT
};
}  // namespace

Bilingual AudioProblemTexts(AudioProblem problem) {
    const auto i = static_cast<size_t>(problem);
    return i < std::size(kTexts) ? kTexts[i] : Bilingual{"", ""};
}

const char* AudioProblemText(AudioProblem problem) { return AudioProblemTexts(problem).chinese; }
