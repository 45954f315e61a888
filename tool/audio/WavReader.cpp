/*
 * Parses a RIFF/WAVE file and turns its samples into interleaved floats. Open walks the chunks
 * after the 12-byte header until it reaches "data", and hands each "fmt " chunk to ReadFormat,
 * which sets the encoding, block size, rate and channel count. Open leaves the file positioned at
 * the first sample and sets framesLeft_, which each Read counts down. Read must therefore follow a
 * successful Open.
 */
#include "tool/audio/WavReader.h"

#include <cmath>
#include <cstring>

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// The sub-format GUID of WAVE_FORMAT_EXTENSIBLE after its first two bytes (the format tag).
constexpr unsigned char kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// The high byte is widened to unsigned before the shift by 24, so a byte of 0x80 or more is never
// shifted into the sign bit of an int.
uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// A float sample within full scale, as every integer encoding is: overs are clipped, NaN and
// infinity are silence. Unclipped, a 64-bit value beyond the float range would turn infinite,
// and loud overs add up to infinity in a mix down to mono; the encoder must see neither.
float FullScale(double v) {
    if (!std::isfinite(v)) return 0.0f;
    return v > 1 ? 1.0f : v < -1 ? -1.0f : float(v);
}

}  // namespace

AudioProblem WavReader::Open(const char* path) {
    info_ = AudioStreamInfo{};
    info_.format = AudioFormat::Wav;
    if (AudioProblem p = file_.Open(path); p != AudioProblem::None) return p;
    unsigned char head[12];
    if (!file_.ReadExactly(head, sizeof head) || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
        return AudioProblem::NotAudio;
    bool haveFormat = false;
    for (;;) {
        unsigned char chunk[8];
        if (!file_.ReadExactly(chunk, sizeof chunk)) return AudioProblem::Truncated;  // no data chunk came
        const uint32_t size = Le32(chunk + 4);
        // Bytes after this chunk's 8-byte header, against which the declared size is checked.
        const int64_t rest = file_.Size() - file_.Tell();
        if (!std::memcmp(chunk, "data", 4)) {
            if (!haveFormat) return AudioProblem::BadWavHeader;
            // A streamed file's writer leaves 0 or 0xFFFFFFFF; any other size must be there.
            const int64_t bytes = size == 0 || size == 0xFFFFFFFF ? rest : int64_t(size);
            if (bytes > rest) return AudioProblem::Truncated;
            // A partial frame at the end is dropped: 10 bytes with a block of 4 give 2 frames.
            // ReadFormat's block check keeps blockAlign_ above zero.
            framesLeft_ = bytes / blockAlign_;
            break;
        }
        // A chunk before the data must lie wholly within the file, or the file was cut inside it.
        if (int64_t(size) > rest) return AudioProblem::Truncated;
        const int64_t body = file_.Tell();
        if (!std::memcmp(chunk, "fmt ", 4)) {
            if (AudioProblem p = ReadFormat(size); p != AudioProblem::None) return p;
            haveFormat = true;
        }
        // Chunks are padded to an even size; the pad byte of a last chunk may be missing.
        const int64_t next = body + size + (size & 1);
        // Clamping lets a last chunk lack its pad byte. The next header read then fails as
        // Truncated rather than the seek failing.
        if (!file_.Seek(next > file_.Size() ? file_.Size() : next, SEEK_SET)) return AudioProblem::Truncated;
    }
    info_.frames = framesLeft_;
    return framesLeft_ > 0 ? AudioProblem::None : AudioProblem::NoAudio;
}

// The fmt chunk (the caller moves on to the next chunk).
AudioProblem WavReader::ReadFormat(uint32_t chunkSize) {
    if (chunkSize < 16) return AudioProblem::BadWavHeader;
    // Zeroed, so a chunk of 16 to 39 bytes reads as zeros past its end. Bytes beyond 40 are left
    // for the caller's seek to skip.
    unsigned char f[40] = {};
    const size_t take = chunkSize < sizeof f ? chunkSize : sizeof f;
    if (!file_.ReadExactly(f, take)) return AudioProblem::Truncated;
    uint16_t tag = Le16(f);
    const uint16_t channels = Le16(f + 2);
    const uint32_t rate = Le32(f + 4);
    blockAlign_ = Le16(f + 12);
    const uint16_t bits = Le16(f + 14);
    if (tag == kFormatExtensible) {
        if (chunkSize < 40) return AudioProblem::BadWavHeader;
        if (std::memcmp(f + 26, kSubFormatTail, sizeof kSubFormatTail)) return AudioProblem::UnsupportedWav;
        // For the extensible form, the real format tag is the first two bytes of the sub-format,
        // at offset 24.
        tag = Le16(f + 24);
    }
    if (tag == kFormatPcm && bits == 8) encoding_ = Encoding::Unsigned8;
    else if (tag == kFormatPcm && bits == 16) encoding_ = Encoding::Signed16;
    else if (tag == kFormatPcm && bits == 24) encoding_ = Encoding::Signed24;
    else if (tag == kFormatPcm && bits == 32) encoding_ = Encoding::Signed32;
    else if (tag == kFormatFloat && bits == 32) encoding_ = Encoding::Float32;
    else if (tag == kFormatFloat && bits == 64) encoding_ = Encoding::Float64;
    else return AudioProblem::UnsupportedWav;
    // The block must be exactly one sample per channel: stereo 16-bit gives 2 * 16 / 8 = 4 bytes,
    // mono 24-bit gives 3.
    if (channels == 0 || rate == 0 || blockAlign_ != uint32_t(channels) * bits / 8) return AudioProblem::BadWavHeader;
    if (rate > 768000) return AudioProblem::UnsupportedLayout;
    info_.channels = channels;
    info_.rate = long(rate);
    return AudioProblem::None;
}

AudioProblem WavReader::Read(float* out, size_t maxFrames, size_t* frames) {
    *frames = 0;
    // Takes the smaller of the request and the frames remaining, so Read returns no frames once
    // the data chunk is used up.
    const size_t n = int64_t(maxFrames) < framesLeft_ ? maxFrames : size_t(framesLeft_);
    if (n == 0) return AudioProblem::None;
    raw_.resize(n * blockAlign_);
    if (!file_.ReadExactly(raw_.data(), raw_.size())) return AudioProblem::Truncated;
    framesLeft_ -= int64_t(n);
    const unsigned char* p = raw_.data();
    const size_t count = n * size_t(info_.channels);
    switch (encoding_) {
    case Encoding::Unsigned8:
        // Unsigned 8-bit is centred on 128: a byte of 0 gives -1, 128 gives 0 and 255 gives
        // 127/128.
        for (size_t i = 0; i < count; ++i) out[i] = float(int(p[i]) - 128) * (1.0f / 128);
        break;
    case Encoding::Signed16:
        for (size_t i = 0; i < count; ++i) out[i] = float(int16_t(Le16(p + 2 * i))) * (1.0f / 32768);
        break;
    case Encoding::Signed24:
        for (size_t i = 0; i < count; ++i) {
            const unsigned char* s = p + 3 * i;
            // The three bytes fill the top 24 bits, and the shift right by 8 extends the sign.
            // Bytes 00 00 80 give 0x80000000, then -8388608, which is -1.0.
            const int32_t v = int32_t(uint32_t(s[0]) << 8 | uint32_t(s[1]) << 16 | uint32_t(s[2]) << 24) >> 8;
            out[i] = float(v) * (1.0f / 8388608);
        }
        break;
    case Encoding::Signed32:
        // Dividing by 2^31 maps the most negative value to exactly -1.
        for (size_t i = 0; i < count; ++i) out[i] = float(int32_t(Le32(p + 4 * i))) * (1.0f / 2147483648.0f);
        break;
    case Encoding::Float32:
        for (size_t i = 0; i < count; ++i) {
            float v;
            // The copy reads the bytes whatever their alignment in raw_.
            std::memcpy(&v, p + 4 * i, 4);
            out[i] = FullScale(v);
        }
        break;
    case Encoding::Float64:
        for (size_t i = 0; i < count; ++i) {
            double v;
            std::memcpy(&v, p + 8 * i, 8);
            out[i] = FullScale(v);
        }
        break;
    }
    *frames = n;
    return AudioProblem::None;
}
