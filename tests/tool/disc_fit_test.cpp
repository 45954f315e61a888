// What fits a song to a disc, as pure functions: the disc lengths and their M:SS texts, the
// write's question, the loudness gain decided from a measure, the fade-out's shape, the kept
// frames and the shaped copies' names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tool/DiscTable.h"
#include "tool/DiscTracks.h"
#include "tool/ToolMessages.h"
#include "tool/audio/AudioShaping.h"
#include "tool/audio/Loudness.h"

namespace {

// Each listed disc track maps to its length in seconds, and any other name maps to -1. Matching is
// exact and case-sensitive: "CAT.ogg" and "cat" without ".ogg" both give -1, as does the empty
// name.
TEST(DiscLengths, EveryListedDiscHasItsLengthAndOthersNone) {
    const struct {
        const char* track;
        int seconds;
    } cases[] = {{"13.ogg", 178}, {"cat.ogg", 185}, {"blocks.ogg", 345}, {"mellohi.ogg", 96}, {"11.ogg", 71},
                 {"ward.ogg", 251}, {"wait.ogg", 238}, {"pigstep.ogg", 149}, {"precipice.ogg", 299},
                 {"creator_music_box.ogg", 73}, {"lava_chicken.ogg", 134},
                 {"cat", -1}, {"custom.ogg", -1}, {"", -1}, {"CAT.ogg", -1}};
    for (const auto& c : cases) EXPECT_EQ(DiscLengthSeconds(c.track), c.seconds) << c.track;
    // Every disc the list can offer by name (the twelve and the later ones) is in the table.
    const std::string later = "\"minecraft/sounds/records/pigstep.ogg\":{},\"minecraft/sounds/records/otherside.ogg\":{},"
                              "\"minecraft/sounds/records/5.ogg\":{},\"minecraft/sounds/records/relic.ogg\":{},"
                              "\"minecraft/sounds/records/precipice.ogg\":{},\"minecraft/sounds/records/creator.ogg\":{},"
                              "\"minecraft/sounds/records/creator_music_box.ogg\":{},\"minecraft/sounds/records/tears.ogg\":{},"
                              "\"minecraft/sounds/records/lava_chicken.ogg\":{}";
    const std::vector<std::string> tracks = DiscTracksOf(later);
    // The twelve first discs plus the nine keys above make 21, so every name the list can offer is
    // checked against the table.
    ASSERT_EQ(tracks.size(), 21u);
    for (const std::string& t : tracks) EXPECT_GT(DiscLengthSeconds(t), 0) << t;
}

TEST(DiscLengths, MinutesAndSeconds) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "0:00"}, {9, "0:09"}, {59, "0:59"}, {60, "1:00"}, {71, "1:11"}, {185, "3:05"}, {240, "4:00"},
                 {345, "5:45"}, {3600, "60:00"}};
    // Minutes are seconds / 60 and never wrap into hours (3600 gives "60:00"), while the seconds
    // are always two digits (9 gives "0:09").
    for (const auto& c : cases) EXPECT_EQ(MinutesSecondsText(c.seconds), c.text) << c.seconds;
}

TEST(DiscLengths, TheWritesQuestionAndSuccessText) {
    // The question shows the song's length and the disc's length, both as M:SS, and names the disc
    // without its ".ogg". For example 240 and 185 become "4:00" and "3:05".
    EXPECT_EQ(LengthQuestionText(240, "cat.ogg", 185),
              "所选音乐长 4:00，唱片 cat 在游戏中只播放 3:05（1.19.4 及以后的版本）。是否截短到 3:05 并在结尾淡出？");
    EXPECT_EQ(LengthQuestionText(75, "11.ogg", 71),
              "所选音乐长 1:15，唱片 11 在游戏中只播放 1:11（1.19.4 及以后的版本）。是否截短到 1:11 并在结尾淡出？");
    // The success text breaks lines with CRLF and gives the written path as passed.
    EXPECT_EQ(CutAudioWrittenText(185, "C:\\g\\ConvertedMusic\\a_185s.ogg"),
              "写入ogg文件完成！\r\n已截短到 3:05 并在结尾淡出：\r\nC:\\g\\ConvertedMusic\\a_185s.ogg");
}

// The cases fit a target of -19 LUFS with a band of 1 LU either side that gives 0. Outside the
// band the gain is the target less the measure, and raising is capped so the peak plus the gain
// stays at or below -1.5. For example, -25 with a peak of -4 wants +6, the cap gives -1.5 - (-4) =
// 2.5, and 2.5 is chosen.
TEST(Loudness, GainDecidedFromTheMeasure) {
    // HUGE_VAL is positive infinity here, so -inf stands for the loudness and peak measured on
    // silence.
    const double inf = HUGE_VAL;
    const struct {
        double lufs, peak, gain;
        const char* why;
    } cases[] = {
        {-9.0, -0.3, -10.0, "a mastered song turned down to the target"},
        {-9.0, 2.0, -10.0, "a peak over full scale is no matter when turning down"},
        {-19.0, -0.1, 0.0, "on target"},
        {-18.0, -3.0, 0.0, "within 1 LU above"},
        {-20.0, -3.0, 0.0, "within 1 LU below"},
        {-17.9, -8.0, -1.1, "just outside the tolerance"},
        {-25.0, -10.0, 6.0, "a quiet file brought up"},
        {-25.0, -4.0, 2.5, "brought up only until its true peak is at -1.5 dBTP (-1 less the encoder's margin)"},
        {-30.0, -1.52, 0.0, "a gain below 0.05 dB is none"},
        {-25.0, -1.0, -0.5, "a quiet file whose peak is over the ceiling comes down to it"},
        {-inf, -inf, 0.0, "silence"},
    };
    for (const auto& c : cases) EXPECT_NEAR(LoudnessGainDb(c.lufs, c.peak), c.gain, 1e-9) << c.why;
}

TEST(AudioShaping, FadeOutShape) {
    const struct {
        int64_t frame, frames, fade;
        double gain;
    } cases[] = {
        {0, 100, 11, 1.0},    {88, 100, 11, 1.0},  // before the fade
        {89, 100, 11, 1.0},                        // its first frame
        {94, 100, 11, 0.25},                       // half way: (5/10)^2
        {98, 100, 11, 0.01},                       // (1/10)^2
        {99, 100, 11, 0.0},                        // the last frame is silent
        {150, 100, 11, 0.0},                       // past the end
        {5, 100, 0, 1.0},     {99, 100, 0, 1.0},   // no fade
        {5, -1, 11, 1.0},                          // length unknown: no fade
        {0, 1, 1, 0.0},
    };
    // A length of -1 (unknown) or a fade of 0 leaves the gain at 1. Inside the fade the cases fit
    // ((frames - 1 - frame) / (fade - 1))^2: frame 94 of 100 with a fade of 11 gives (5/10)^2 =
    // 0.25.
    for (const auto& c : cases)
        EXPECT_NEAR(FadeOutGain(c.frame, c.frames, c.fade), c.gain, 1e-6) << c.frame << " of " << c.frames;
    // Steadily down, and the last half second of a 3-second fade more than 20 dB down at its start.
    const int64_t rate = 44100, frames = 185 * rate, fade = 3 * rate;
    // Steps of 997 frames sample the whole 3-second fade, and f + 1 < frames keeps both compared
    // frames before the end.
    for (int64_t f = frames - fade; f + 1 < frames; f += 997)
        EXPECT_GE(FadeOutGain(f, frames, fade), FadeOutGain(f + 1, frames, fade));
    // Under the square law above, half a second before the end gives (22049 / 132299)^2 ≈ 0.028,
    // about -31 dB.
    EXPECT_LT(20 * std::log10(FadeOutGain(frames - rate / 2, frames, fade)), -30.0);
}

TEST(AudioShaping, KeptFramesAndNames) {
    // Kept frames are the rate times the kept seconds, but never more than the song has. For
    // example, 240 s at 44100 Hz keeps 185 * 44100 frames.
    EXPECT_EQ(KeptFrames(240 * 44100, 44100, 185), 185 * 44100);
    EXPECT_EQ(KeptFrames(100 * 44100, 44100, 185), 100 * 44100);
    // An unknown length (-1) keeps the full disc length, and a keep of 0 below keeps every frame.
    EXPECT_EQ(KeptFrames(-1, 48000, 185), 185 * 48000);
    EXPECT_EQ(KeptFrames(1234, 48000, 0), 1234);
    const struct {
        AudioShape shape;
        bool downmixed;
        const char* name;
    } cases[] = {
        {{.mono = true, .gainDb = -10}, true, "歌曲_mono_-19LUFS.ogg"},
        {{.gainDb = 3}, false, "歌曲_-19LUFS.ogg"},
        {{.keepSeconds = 185, .fadeSeconds = 3}, false, "歌曲_185s.ogg"},
        {{}, false, "歌曲.ogg"},
    };
    // The name keeps only the song's base name, swaps the extension for ".ogg" and adds a mark for
    // each change made: "_mono" when downmixed, "_-19LUFS" when a gain is set, and "_185s" for the
    // kept seconds.
    for (const auto& c : cases) EXPECT_EQ(ShapedFileName("C:\\音乐\\歌曲.mp3", c.shape, c.downmixed), c.name);
}

}  // namespace
