/*
 * Turns a chosen file into the Ogg Vorbis file to install, applying a gain, a cut and a fade on
 * the way. Shape decodes through AudioSource block by block, scales each frame, and hands the
 * block to OggVorbisEncoder, which writes into an AtomicOutputFile that is committed only at the
 * end. PrepareChosenAudio measures loudness on the first half of the progress span and then shapes
 * on the second half, measuring and shaping again when the peak comes near the ceiling; without a
 * gain it falls back to ConvertAudioFile.
 */
#include "tool/audio/AudioShaping.h"

#include <windows.h>

#include <cmath>
#include <new>
#include <vector>

#include "tool/audio/AtomicOutputFile.h"
#include "tool/audio/AudioSource.h"
#include "tool/audio/Loudness.h"
#include "tool/audio/OggVorbisEncoder.h"

namespace {

// The encoded file's peak is checked when the gain brings the peak within this range of the
// ceiling, held at the ceiling less an allowance for the difference between meters, and made
// again at most this many times.
constexpr double kPeakCheckRangeDb = 3.0;
constexpr double kMeterAllowanceDb = 0.2;
constexpr int kPeakAttempts = 3;

ConversionResult Failed(AudioProblem problem) {
    ConversionResult r;
    r.problem = problem;
    return r;
}

ConversionResult Shape(const char* path, const char* outputFolder, const AudioShape& shape, ProgressSpan span) {
    AudioSource source;
    if (AudioProblem p = source.Open(path); p != AudioProblem::None) return Failed(p);
    const AudioStreamInfo stream = source.Info();
    // More than two channels kept as they are is refused before anything is written; with mono,
    // any count becomes one channel.
    if (!shape.mono && stream.channels > 2) return Failed(AudioProblem::TooManyChannels);
    const int channels = shape.mono ? 1 : stream.channels;
    const int64_t kept = KeptFrames(stream.frames, stream.rate, shape.keepSeconds);
    // The fade exists only with a cut: 3 seconds at 44100 Hz gives 132300 fade frames; without
    // keepSeconds it is 0, and FadeOutGain then gives 1 throughout.
    const int64_t fadeFrames = shape.keepSeconds > 0 ? int64_t(std::llround(shape.fadeSeconds * double(stream.rate))) : 0;
    const float gain = float(std::pow(10.0, shape.gainDb / 20.0));

    const std::string folder = outputFolder;
    if (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return Failed(AudioProblem::CannotWrite);
    const std::string target = JoinPath(folder, ShapedFileName(path, shape, channels < stream.channels));
    AtomicOutputFile out;  // discarded (no file left) on every early return
    if (!out.Create(folder, target)) return Failed(AudioProblem::CannotWrite);
    {
        OggVorbisEncoder encoder(out);
        if (AudioProblem p = encoder.Start(channels, stream.rate, kOggVorbisQuality); p != AudioProblem::None)
            return Failed(p);
        // The block is sized for the source's channels, not the output's: the samples arrive
        // interleaved in the source's layout and are passed to the encoder with that width.
        const size_t width = size_t(stream.channels);
        std::vector<float> block(kConversionBlockFrames * width);
        int64_t done = 0;
        for (;;) {
            if (span.StopRequested()) return Failed(AudioProblem::Stopped);
            size_t frames = 0;
            if (AudioProblem p = source.Read(block.data(), kConversionBlockFrames, &frames); p != AudioProblem::None)
                return Failed(p);
            // Clamping at kept ends the loop even while the source has more: with kept 10000 and
            // done 8192, a block of 4096 is cut to 1808, and the next turn yields 0.
            if (kept >= 0 && done + int64_t(frames) > kept) frames = size_t(kept - done);
            if (frames == 0) break;
            for (size_t i = 0; i < frames; ++i) {
                const float g = gain * FadeOutGain(done + int64_t(i), kept, fadeFrames);
                for (size_t c = 0; c < width; ++c) block[i * width + c] *= g;
            }
            if (AudioProblem p = encoder.Write(block.data(), frames, stream.channels); p != AudioProblem::None)
                return Failed(p);
            done += int64_t(frames);
            const int64_t whole = kept >= 0 ? kept : stream.frames;
            if (whole > 0) span.Report(double(done) / double(whole));
        }
        // A stream that yields no frame at all is refused even though the encoder was started; the
        // output is discarded.
        if (done == 0) return Failed(AudioProblem::NoAudio);
        if (AudioProblem p = encoder.Finish(); p != AudioProblem::None) return Failed(p);
    }
    // The input is closed before Commit, because Commit may replace the very file being read.
    source.Close();
    if (!out.Commit()) return Failed(AudioProblem::CannotWrite);
    span.Report(1);
    return {ConversionOutcome::Converted, target, AudioProblem::None};
}

}  // namespace

// With frames 10 and fadeFrames 4, the fade starts at frame 6 and gives 1, 0.444, 0.111, then 0 at
// frame 9; a fade of one frame silences only the last frame.
float FadeOutGain(int64_t frame, int64_t frames, int64_t fadeFrames) {
    if (fadeFrames <= 0 || frames < 0) return 1.0f;
    const int64_t fadeStart = frames - fadeFrames;
    if (frame < fadeStart) return 1.0f;
    if (fadeFrames == 1 || frame >= frames - 1) return 0.0f;
    const double rest = double(frames - 1 - frame) / double(fadeFrames - 1);
    return float(rest * rest);
}

// 185 seconds at 44100 Hz keeps 8158500 frames: the whole stream when it is shorter, and that
// count when its length is unknown; without keepSeconds the stream's own count comes back, -1
// included.
int64_t KeptFrames(int64_t frames, long rate, double keepSeconds) {
    if (keepSeconds <= 0) return frames;
    const int64_t keep = std::llround(keepSeconds * double(rate));
    return frames < 0 ? keep : std::min(frames, keep);
}

std::string ShapedFileName(const char* inputPath, const AudioShape& shape, bool downmixed) {
    std::string name = ConvertedFileName(inputPath, downmixed);
    name.resize(name.size() - 4);  // ".ogg"
    // The suffix shows only whether a gain is applied, never its size, so every gain tried for a
    // file writes to the same name.
    if (shape.gainDb != 0) name.append("_").append(std::to_string(std::lround(kDiscLoudnessLufs))).append("LUFS");
    if (shape.keepSeconds > 0) name.append("_").append(std::to_string(std::lround(shape.keepSeconds))).append("s");
    return name.append(".ogg");
}

ConversionResult ShapeAudioFile(const char* path, const char* outputFolder, const AudioShape& shape, ProgressSpan span) {
    // Allocation failures anywhere in Shape, from its vectors or strings, become OutOfMemory
    // instead of escaping.
    try {
        return Shape(path, outputFolder, shape, span);
    } catch (const std::bad_alloc&) {
        return Failed(AudioProblem::OutOfMemory);
    }
}

ConversionResult PrepareChosenAudio(const char* path, const char* outputFolder, const ChosenAudioOptions& options,
                                    ProgressSpan span) {
    if (options.matchDiscLoudness) {
        // Measuring is a decoding pass like the conversion's: it takes the first half of the bar.
        const LoudnessMeasure m = MeasureLoudness(path, options.mono, span.Part(0, 0.5));
        if (m.problem != AudioProblem::None) return Failed(m.problem);
        if (double gain = LoudnessGainDb(m.integratedLufs, m.truePeakDbtp); gain != 0) {
            // Encoding can raise sharp peaks by more than the margin: where the peak comes near
            // the ceiling the encoded file is measured, and made again with less gain if over.
            // The file's name does not depend on the gain: whether one of that name was there before.
            const AudioFileFacts facts = ProbeAudioFile(path);
            const bool downmixed = options.mono && facts.stream.channels > 1;
            const bool existedBefore =
                GetFileAttributesA(JoinPath(outputFolder, ShapedFileName(path, {.gainDb = gain}, downmixed)).c_str()) !=
                INVALID_FILE_ATTRIBUTES;
            ConversionResult r;
            for (int attempt = 0; attempt < kPeakAttempts; ++attempt) {
                r = ShapeAudioFile(path, outputFolder, {.mono = options.mono, .gainDb = gain}, span.Part(0.5, 1));
                // A shaping that failed or was stopped, and a predicted peak more than
                // kPeakCheckRangeDb under the ceiling, end the loop without measuring the output.
                if (r.outcome != ConversionOutcome::Converted ||
                    m.truePeakDbtp + gain < kTruePeakCeilingDbtp - kPeakCheckRangeDb)
                    return r;
                // The encoded file is measured as it is, without mixdown, since it already has the
                // output channels.
                const LoudnessMeasure out = MeasureLoudness(r.installPath.c_str(), false, span.Part(0.5, 1));
                if (out.problem == AudioProblem::Stopped) {
                    // Stopped while checking: the new file goes too, unless an earlier choice made it.
                    if (!existedBefore) DeleteFileA(r.installPath.c_str());
                    return Failed(AudioProblem::Stopped);
                }
                if (out.problem != AudioProblem::None) return Failed(out.problem);
                // If the output's true peak is 0.5 dB above the ceiling less the allowance, the
                // gain drops by 0.5 dB, and the next attempt overwrites the same file name.
                const double excess = out.truePeakDbtp - (kTruePeakCeilingDbtp - kMeterAllowanceDb);
                if (excess <= 0) return r;
                gain -= excess;
            }
            // After the last attempt the file is kept, even if its peak was still above.
            return r;
        }
        // With no gain, the plain conversion fills the second half of the bar that measuring left.
        span = span.Part(0.5, 1);
    }
    return ConvertAudioFile(path, outputFolder, options.mono, span);
}
