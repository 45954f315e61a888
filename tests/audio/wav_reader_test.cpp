// The WAV reader's samples from float files whose values a writer left beyond full scale: a
// table of stored values and what the reader gives for each, in 32- and 64-bit files made here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/files/scratch_folder.h"
#include "tool/audio/WavReader.h"

namespace {

void Le(std::string& to, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) to += char(v >> (8 * i) & 0xFF);
}

// A mono IEEE float WAV of the samples, 4 or 8 bytes each.
template <typename Sample>
std::string FloatWav(const std::vector<Sample>& samples) {
    const int bytes = sizeof(Sample);
    std::string fmt, data, out = "RIFF";
    Le(fmt, 3, 2), Le(fmt, 1, 2), Le(fmt, 48000, 4), Le(fmt, 48000 * bytes, 4), Le(fmt, bytes, 2), Le(fmt, 8 * bytes, 2);
    for (Sample s : samples) data.append(reinterpret_cast<const char*>(&s), bytes);
    Le(out, 4 + 8 + fmt.size() + 8 + data.size(), 4);
    out += "WAVEfmt ";
    Le(out, fmt.size(), 4);
    out += fmt + "data";
    Le(out, data.size(), 4);
    return out + data;
}

class WavSamples : public ScratchFolder {
protected:
    std::vector<float> ReadAll(const std::string& bytes) {
        WavReader reader;
        EXPECT_EQ(reader.Open(Put("in.wav", bytes).c_str()), AudioProblem::None);
        std::vector<float> all, block(4);
        for (size_t frames; reader.Read(block.data(), block.size(), &frames) == AudioProblem::None && frames;)
            all.insert(all.end(), block.begin(), block.begin() + frames);
        return all;
    }
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST_F(WavSamples, FloatSamplesBeyondFullScaleAreClippedAndNonNumbersSilent) {
    const struct {
        double stored;
        float read;
    } cases[] = {
        {0.5, 0.5f},   {-0.25, -0.25f}, {1.0, 1.0f},    {-1.0, -1.0f}, {1.5, 1.0f},  {-2.0, -1.0f},
        {3e38, 1.0f},  {-3e38, -1.0f},  {kInf, 0.0f},   {-kInf, 0.0f}, {kNan, 0.0f},
    };
    std::vector<float> singles;
    std::vector<double> doubles = {1e300, -1e300, 1e39};  // beyond the range of a float
    std::vector<float> expected, expectedDoubles = {1.0f, -1.0f, 1.0f};
    for (const auto& c : cases) {
        singles.push_back(float(c.stored));
        doubles.push_back(c.stored);
        expected.push_back(c.read);
        expectedDoubles.push_back(c.read);
    }
    EXPECT_EQ(ReadAll(FloatWav(singles)), expected);
    EXPECT_EQ(ReadAll(FloatWav(doubles)), expectedDoubles);
}

}  // namespace
