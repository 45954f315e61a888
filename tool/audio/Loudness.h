// How loud a file plays, as EBU R128 measures it (libebur128: integrated loudness in LUFS, true
// peak in dBTP), and the gain that brings it to the game's own discs: those measure -16.6 to
// -21.7 LUFS, -19 in the middle, so a mastered song (-8 to -10 LUFS) plays some ten decibels
// louder than every other disc unless it is turned down.
//
// The decision (LoudnessGainDb) is a pure function of the two measures:
//   - within kLoudnessToleranceLu of kDiscLoudnessLufs, or silent: 0 (the file is left as it is);
//   - otherwise the gain to the target, lowered where the true peak would rise above
//     kTruePeakCeilingDbtp less kEncoderPeakMarginDb (Vorbis encoding lets peaks grow a little,
//     and the installed file must stay at or below the ceiling): never clipped;
//   - a gain that ends up smaller than kSmallestGainDb is 0.
// Nothing here throws.
#pragma once
#include "tool/audio/AudioProblem.h"
#include "tool/audio/WorkProgress.h"

inline constexpr double kDiscLoudnessLufs = -19.0;
inline constexpr double kLoudnessToleranceLu = 1.0;
inline constexpr double kTruePeakCeilingDbtp = -1.0;
inline constexpr double kEncoderPeakMarginDb = 0.5;
inline constexpr double kSmallestGainDb = 0.05;

struct LoudnessMeasure {
    AudioProblem problem = AudioProblem::None;
    double integratedLufs = 0;  // -HUGE_VAL for silence
    double truePeakDbtp = 0;    // -HUGE_VAL for silence
};

// Decodes the whole file and measures it as it will be encoded: mono mixes the channels down to
// their mean first. Problems as the conversion's; Stopped when the span asks to stop.
LoudnessMeasure MeasureLoudness(const char* path, bool mono, ProgressSpan span = {});

// The gain in dB to apply; 0 leaves the file as it is.
double LoudnessGainDb(double integratedLufs, double truePeakDbtp);
