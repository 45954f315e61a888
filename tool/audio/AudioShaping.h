// What the jukebox needs of a file beyond its format: a gain (the discs' loudness, see
// Loudness.h) and a cut at the disc's length with a fade-out, so that a song the game stops
// after the disc's length ends softly instead of mid-bar. ShapeAudioFile writes the shaped
// Ogg Vorbis file (quality and blocks as AudioConversion.h) into the conversion folder; the
// input is never changed.
//
// The fade: over the kept part's last fadeSeconds the samples are scaled by FadeOutGain, the
// square of the fraction of the fade still to come (1 where it starts, 0 at the last frame): it
// falls slowly first and reaches silence smoothly, so the last half second of a 3-second fade
// is more than 30 dB below the music.
// Nothing here throws.
#pragma once
#include <cstdint>
#include <string>

#include "tool/audio/AudioConversion.h"
#include "tool/audio/WorkProgress.h"

inline constexpr double kDiscFadeSeconds = 3.0;

struct AudioShape {
    bool mono = false;         // the channels mixed down to their mean
    double gainDb = 0;         // every sample scaled by 10^(gainDb/20)
    double keepSeconds = 0;    // > 0: only the first keepSeconds are kept
    double fadeSeconds = 0;    // the kept part's last fadeSeconds fade out (with keepSeconds only)
};

// The gain at `frame` of a stream of `frames` frames whose last `fadeFrames` fade out: 1 before
// the fade, ((frames - 1 - frame) / (fadeFrames - 1))^2 within it, so the last frame is silent.
float FadeOutGain(int64_t frame, int64_t frames, int64_t fadeFrames);

// Frames kept of a stream of `frames` (-1: unknown) at `rate` for keepSeconds (0: all, -1 when unknown).
int64_t KeptFrames(int64_t frames, long rate, double keepSeconds);

// The file name of the shaped copy of inputPath: its name, "_mono" when mixed down, "_-19LUFS"
// when a gain was applied, "_<seconds>s" when cut, then ".ogg": "歌曲_mono_-19LUFS.ogg",
// "歌曲_mono_185s.ogg".
std::string ShapedFileName(const char* inputPath, const AudioShape& shape, bool downmixed);

// Decodes, shapes and encodes the file into outputFolder (made when missing) as ShapedFileName;
// the file appears complete or not at all. Converted with installPath, or Failed with the
// problem (Stopped when the span asks to stop: then no file is left behind).
ConversionResult ShapeAudioFile(const char* path, const char* outputFolder, const AudioShape& shape,
                                ProgressSpan span = {});

// The file a chosen audio file becomes before it can be installed: converted as
// ConvertAudioFile does and, with matchDiscLoudness, measured and given the discs' loudness
// (a file within the tolerance, or one that needs no conversion, keeps ConvertAudioFile's way:
// an Ogg Vorbis file of the right loudness and channels is installed as chosen). When the gain
// brings the true peak within 3 dB of the ceiling, the encoded file is measured too and made
// again with less gain while its true peak is above -1.2 dBTP (sharp clicks grow in encoding).
struct ChosenAudioOptions {
    bool mono = false;
    bool matchDiscLoudness = false;
};
ConversionResult PrepareChosenAudio(const char* path, const char* outputFolder, const ChosenAudioOptions& options,
                                    ProgressSpan span = {});
