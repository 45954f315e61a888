// The WAV reader over any bytes: the input is the whole file. Besides the sanitizers' findings
// it checks what the reader promises its callers: a file it opens has a layout and a length,
// and reading it then never fails (every size was checked against the file at the start),
// gives exactly that many frames in blocks no larger than asked, and samples within full scale;
// a file it refuses gets one of the WAV reasons; no handle is left open.
#include <cstdint>
#include <vector>

#include "tests/fuzz/fuzz_check.h"
#include "tool/audio/WavReader.h"
#include "windows.h"

namespace {

bool IsWavReason(AudioProblem p) {
    switch (p) {
    case AudioProblem::NotAudio:
    case AudioProblem::Truncated:
    case AudioProblem::BadWavHeader:
    case AudioProblem::UnsupportedWav:
    case AudioProblem::NoAudio:
    case AudioProblem::UnsupportedLayout: return true;
    default: return false;
    }
}

void ReadWhole(WavReader& reader, size_t size) {
    const AudioStreamInfo info = reader.Info();
    FUZZ_CHECK(info.format == AudioFormat::Wav, "format %d", int(info.format));
    FUZZ_CHECK(info.channels >= 1 && info.rate >= 1 && info.rate <= 768000, "channels %d, rate %ld", info.channels,
               info.rate);
    FUZZ_CHECK(info.frames >= 1 && info.frames * info.channels <= int64_t(size), "%lld frames of %d channels in %zu bytes",
               (long long)info.frames, info.channels, size);
    // The caller's block size varies with the input, so blocks of one frame and odd sizes come up.
    const size_t block = 1 + size % 613;
    std::vector<float> out(block * size_t(info.channels));  // exactly as large as asked for
    int64_t total = 0;
    for (;;) {
        size_t frames = 99999;
        const AudioProblem p = reader.Read(out.data(), block, &frames);
        FUZZ_CHECK(p == AudioProblem::None, "read problem %d after %lld frames", int(p), (long long)total);
        FUZZ_CHECK(frames <= block, "%zu frames for a block of %zu", frames, block);
        if (frames == 0) break;
        for (size_t i = 0; i < frames * size_t(info.channels); ++i)
            FUZZ_CHECK(out[i] >= -1 && out[i] <= 1, "sample %zu of frame %lld is %f", i, (long long)total, double(out[i]));
        total += int64_t(frames);
        FUZZ_CHECK(total <= info.frames, "more frames than the %lld said", (long long)info.frames);
    }
    FUZZ_CHECK(total == info.frames, "%lld frames read, %lld said", (long long)total, (long long)info.frames);
    size_t frames = 99999;
    FUZZ_CHECK(reader.Read(out.data(), block, &frames) == AudioProblem::None && frames == 0, "a read after the end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    memory_file::Set(data, size);
    {
        WavReader reader;
        const AudioProblem p = reader.Open(memory_file::kPath);
        if (p == AudioProblem::None) ReadWhole(reader, size);
        else FUZZ_CHECK(IsWavReason(p), "problem %d", int(p));
    }
    FUZZ_CHECK(memory_file::OpenHandles() == 0, "%d handles left open", memory_file::OpenHandles());
    return 0;
}
