/*
 * Measures a file's integrated loudness and true peak with libebur128, decoding it block by block
 * through AudioSource and mixing it to mono first when asked, as the conversion would.
 * LoudnessGainDb turns the measure into the gain toward the discs' loudness, limited so that the
 * raised true peak stays under the ceiling less the encoder's margin.
 */
#include "tool/audio/Loudness.h"

#include <ebur128.h>

#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "tool/audio/AudioConversion.h"
#include "tool/audio/AudioSource.h"

namespace {

struct MeterDeleter {
    // ebur128_destroy takes the pointer's address, so the address of the local copy is passed.
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterDeleter>;

// A linear peak of 0.5 gives about -6.02 dB; zero, from silence, gives minus infinity.
double ToDecibels(double linear) { return linear > 0 ? 20.0 * std::log10(linear) : -HUGE_VAL; }

LoudnessMeasure Failed(AudioProblem problem) { return {problem, 0, 0}; }

LoudnessMeasure Measure(const char* path, bool mono, ProgressSpan span) {
    AudioSource source;
    if (AudioProblem p = source.Open(path); p != AudioProblem::None) return Failed(p);
    const AudioStreamInfo stream = source.Info();
    const int channels = mono ? 1 : stream.channels;
    // The histogram mode keeps the meter's memory the same whatever the file's length.
    Meter meter(ebur128_init(unsigned(channels), static_cast<unsigned long>(stream.rate),
                             EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK | EBUR128_MODE_HISTOGRAM));
    if (!meter) return Failed(AudioProblem::OutOfMemory);
    std::vector<float> block(kConversionBlockFrames * size_t(stream.channels));
    std::vector<float> mixed(mono ? kConversionBlockFrames : 0);
    int64_t done = 0;
    for (;;) {
        if (span.StopRequested()) return Failed(AudioProblem::Stopped);
        size_t frames = 0;
        if (AudioProblem p = source.Read(block.data(), kConversionBlockFrames, &frames); p != AudioProblem::None)
            return Failed(p);
        if (frames == 0) break;
        const float* samples = block.data();
        // Mono is the mean of the channels: stereo samples 0.8 and 0.2 become 0.5.
        if (mono && stream.channels > 1) {
            const float share = 1.0f / float(stream.channels);
            for (size_t i = 0; i < frames; ++i) {
                float sum = 0;
                for (int c = 0; c < stream.channels; ++c) sum += block[i * size_t(stream.channels) + size_t(c)];
                mixed[i] = sum * share;
            }
            samples = mixed.data();
        }
        if (ebur128_add_frames_float(meter.get(), samples, frames) != EBUR128_SUCCESS)
            return Failed(AudioProblem::OutOfMemory);
        done += int64_t(frames);
        // Progress is reported only when the stream's length is known; otherwise the bar jumps to
        // the end.
        if (stream.frames > 0) span.Report(double(done) / double(stream.frames));
    }
    if (done == 0) return Failed(AudioProblem::NoAudio);
    LoudnessMeasure m;
    // A failed global loudness becomes minus infinity, for which LoudnessGainDb gives no gain.
    if (ebur128_loudness_global(meter.get(), &m.integratedLufs) != EBUR128_SUCCESS) m.integratedLufs = -HUGE_VAL;
    double peak = 0;
    // The loudest channel's true peak is the file's; a channel whose peak cannot be read counts as
    // silent.
    for (int c = 0; c < channels; ++c) {
        double channelPeak = 0;
        if (ebur128_true_peak(meter.get(), unsigned(c), &channelPeak) == EBUR128_SUCCESS && channelPeak > peak)
            peak = channelPeak;
    }
    m.truePeakDbtp = ToDecibels(peak);
    span.Report(1);
    return m;
}

}  // namespace

LoudnessMeasure MeasureLoudness(const char* path, bool mono, ProgressSpan span) {
    try {
        return Measure(path, mono, span);
    } catch (const std::bad_alloc&) {
        return Failed(AudioProblem::OutOfMemory);
    }
}

double LoudnessGainDb(double integratedLufs, double truePeakDbtp) {
    if (!std::isfinite(integratedLufs)) return 0;  // silence: nothing to bring up
    if (std::fabs(integratedLufs - kDiscLoudnessLufs) <= kLoudnessToleranceLu) return 0;
    double gain = kDiscLoudnessLufs - integratedLufs;
    const double ceiling = kTruePeakCeilingDbtp - kEncoderPeakMarginDb;
    // A file 6 LU below the target whose true peak is 2 dB under this ceiling gets 2 dB, not 6; a
    // peak already above the ceiling makes the gain negative.
    if (std::isfinite(truePeakDbtp) && truePeakDbtp + gain > ceiling) gain = ceiling - truePeakDbtp;
    return std::fabs(gain) < kSmallestGainDb ? 0 : gain;
}
