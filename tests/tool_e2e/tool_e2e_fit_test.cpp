// A song fitted to the jukebox through the tool's window: a four-minute stereo MP3 at -9 LUFS and
// a quiet mono Ogg Vorbis file at -19 LUFS (make_fit_audio.py) chosen with loudness matching on,
// the disc-length question answered at the write, the check box toggled after the choice. What
// is installed is checked on disk here (files, objects, the index) and listed in fit.txt for
// check_fit_outputs.py, which measures it with ffmpeg and sox (length, fade, loudness, peak).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/Sha1.h"
#include "tests/support/WindowDriver.h"
#include "tests/tool_e2e/GameFolder.h"
#include "tests/tool_e2e/IndexShapes.h"
#include "tests/tool_e2e/ToolRun.h"
#include "tests/tool_e2e/ToolSteps.h"

using namespace tool_e2e;
using testing_support::Sha1Hex;

namespace {

std::string FitFolder() { return testing_support::ProgramFolder() + "tool_e2e-fit"; }
std::string FitInput(const std::string& name) { return ReadFileBytes(FitFolder() + "\\" + name).value_or(""); }

const Expected kMonoQuestion{"所选音乐是立体声，放入唱片机后不会随距离衰减。是否转换为单声道？", 0x20, "单声道"};
const Expected kCatQuestion{"所选音乐长 4:00，唱片 cat 在游戏中只播放 3:05（1.19.4 及以后的版本）。是否截短到 3:05 并在结尾淡出？",
                            0x20, "唱片长度"};

// An installed file for the measuring check: a copy in the fit folder and its line "name kind".
void ListForTheCheck(const std::string& name, const std::string& kind, const std::string& bytes) {
    ASSERT_TRUE(WriteFileBytes(FitFolder() + "\\installed_" + name + ".ogg", bytes));
    const std::string line = name + " " + kind + "\n";
    FILE* list = std::fopen((FitFolder() + "\\fit.txt").c_str(), "ab");
    ASSERT_NE(list, nullptr);
    std::fwrite(line.data(), 1, line.size(), list);
    std::fclose(list);
}

class DiscFit : public ToolEndToEnd {
protected:
    void SetUp() override {
        ToolEndToEnd::SetUp();
        keepLoudnessBox_ = true;
        ASSERT_GT(FitInput("loud.mp3").size(), 1000000u) << "make_fit_audio.py makes the inputs in " << FitFolder();
    }

    // The write to D: of the selected disc; the question (if any) is checked and answered first.
    void Write(ToolRun& run, const Expected* question, int answer, const Expected& lastBox) {
        ASSERT_TRUE(run.Click(kReplaceButtonPlace));
        if (question) {
            Box box = run.AnswerBox(answer);
            EXPECT_EQ(box.text, question->text);
            EXPECT_EQ(box.title, question->title);
            EXPECT_EQ(box.icon, question->icon);
            EXPECT_EQ(box.buttons, (std::vector<int>{IDYES, IDNO}));
        }
        ExpectBox(run, IndexWritten("1.20.json"));
        ExpectBox(run, lastBox);
    }

    // The file the window shows once the routine that makes it has run.
    std::string ShownFile(ToolRun& run, const std::string& path) {
        std::string bytes;
        WaitFor([&] {
            bytes = ReadFileBytes(path).value_or("");
            return !bytes.empty() && run.Text(kOggInfoBoxPlace) == InfoText(bytes);
        }, 180000);
        EXPECT_EQ(run.Text(kOggInfoBoxPlace), InfoText(bytes)) << path;
        return bytes;
    }
};

// Loud and long on cat: made mono and turned down at the choice; at the write Yes installs a copy
// cut to 3:05 with a fade-out (the leveled file kept), No the whole leveled file. Then the box
// turned off: the same choice is converted again without a gain, and that is what is shown and
// installed (on blocks, longer than the song: no question).
TEST_F(DiscFit, ALoudLongSongOnCat) {
    GameFolder game("fit_loud");
    const IndexModel model = MakeIndex(60, DiscKeys::current, DiscHashes::stock);
    const std::string indexPath = game.PutIndex("1.20.json", Render(model, IndexShape::minified));
    const std::string song = FitInput("loud.mp3");
    const std::string chosenPath = game.PutOutside("歌曲.mp3", song);
    const std::string converted = game.Root() + "\\ConvertedMusic";

    auto run = StartWithIndex(game, indexPath);
    ASSERT_TRUE(run->Click(kChooseOggButtonPlace));
    ASSERT_TRUE(run->ChooseFile(chosenPath));
    ExpectQuestion(*run, kMonoQuestion, IDYES);
    const std::string leveled = ShownFile(*run, converted + "\\歌曲_mono_-19LUFS.ogg");
    ASSERT_FALSE(leveled.empty());
    EXPECT_EQ(EntryCount(converted), 1);  // no temporary file, no unleveled copy

    ASSERT_TRUE(run->SelectDisc(3));
    const std::string cutPath = converted + "\\歌曲_mono_-19LUFS_185s.ogg";
    Write(*run, &kCatQuestion, 0 /* the default button: Yes */,
          {"写入ogg文件完成！\r\n已截短到 3:05 并在结尾淡出：\r\n" + cutPath, 0, "成功写入"});
    const std::string cut = ReadFileBytes(cutPath).value_or("");
    ASSERT_FALSE(cut.empty());
    EXPECT_EQ(ReadFileBytes(game.Object(Sha1Hex(cut))), cut);
    EXPECT_EQ(ReadFileBytes(d_->Path("1.20.json")),
              Render(WithTrack(model, "cat.ogg", Sha1Hex(cut), std::to_string(cut.size())), IndexShape::minified));
    EXPECT_EQ(ReadFileBytes(converted + "\\歌曲_mono_-19LUFS.ogg"), leveled);  // kept
    EXPECT_EQ(run->Text(kOggInfoBoxPlace), InfoText(leveled));               // still the choice
    EXPECT_EQ(ReadFileBytes(chosenPath), song);
    ListForTheCheck("yes_cat", "cut", cut);

    Write(*run, &kCatQuestion, IDNO, kAudioWritten);
    EXPECT_EQ(ReadFileBytes(game.Object(Sha1Hex(leveled))), leveled);
    EXPECT_EQ(ReadFileBytes(d_->Path("1.20.json")),
              Render(WithTrack(model, "cat.ogg", Sha1Hex(leveled), std::to_string(leveled.size())), IndexShape::minified));
    ListForTheCheck("no_cat", "whole", leveled);

    // Off after the choice: converted again, no question (the mono answer stands).
    ASSERT_TRUE(run->Click(kLoudnessBoxPlace));
    const std::string plain = ShownFile(*run, converted + "\\歌曲_mono.ogg");
    ASSERT_FALSE(plain.empty());
    EXPECT_FALSE(BoxChecked(*run, kLoudnessBoxPlace));
    EXPECT_EQ(testing_support::FindProcessDialog(run->Id()), nullptr);
    ASSERT_TRUE(run->SelectDisc(2));
    Write(*run, nullptr, 0, kAudioWritten);
    EXPECT_EQ(ReadFileBytes(game.Object(Sha1Hex(plain))), plain);
    ListForTheCheck("off_blocks", "unleveled", plain);
    EndWithEscape(*run);
}

// A mono Ogg Vorbis file at the discs' loudness, shorter than the disc: nothing to do, installed
// byte for byte as chosen, no question, nothing converted.
TEST_F(DiscFit, AQuietMonoOggIsInstalledAsChosen) {
    GameFolder game("fit_quiet");
    const IndexModel model = MakeIndex(60, DiscKeys::current, DiscHashes::stock);
    const std::string indexPath = game.PutIndex("1.20.json", Render(model, IndexShape::minified));
    const std::string quiet = FitInput("quiet.ogg");
    ASSERT_FALSE(quiet.empty());
    const std::string chosenPath = game.PutOutside("quiet.ogg", quiet);
    auto run = StartWithIndex(game, indexPath);
    ASSERT_TRUE(BoxChecked(*run, kLoudnessBoxPlace));
    ASSERT_TRUE(run->Click(kChooseOggButtonPlace));
    ASSERT_TRUE(run->ChooseFile(chosenPath));
    EXPECT_EQ(ShownFile(*run, chosenPath), quiet);
    ASSERT_TRUE(run->SelectDisc(0));  // 11: 71 seconds, the file has 20
    Write(*run, nullptr, 0, kAudioWritten);
    EXPECT_EQ(ReadFileBytes(game.Object(Sha1Hex(quiet))), quiet);
    EXPECT_EQ(GetFileAttributesA((game.Root() + "\\ConvertedMusic").c_str()), INVALID_FILE_ATTRIBUTES);
    EndWithEscape(*run);
}

// A quiet file with sharp clicks: brought up only as far as its true peak allows, and kept
// under the ceiling once encoded (the clicks grow in encoding; check_fit_outputs.py measures).
TEST_F(DiscFit, ASharpQuietFileStaysUnderThePeakCeiling) {
    GameFolder game("fit_peaky");
    const IndexModel model = MakeIndex(60, DiscKeys::current, DiscHashes::stock);
    const std::string indexPath = game.PutIndex("1.20.json", Render(model, IndexShape::minified));
    const std::string peaky = FitInput("peaky.wav");
    ASSERT_FALSE(peaky.empty());
    const std::string chosenPath = game.PutOutside("peaky.wav", peaky);
    auto run = StartWithIndex(game, indexPath);
    ASSERT_TRUE(run->Click(kChooseOggButtonPlace));
    ASSERT_TRUE(run->ChooseFile(chosenPath));
    const std::string leveled = ShownFile(*run, game.Root() + "\\ConvertedMusic\\peaky_-19LUFS.ogg");
    ASSERT_FALSE(leveled.empty());
    ASSERT_TRUE(run->SelectDisc(0));
    Write(*run, nullptr, 0, kAudioWritten);
    EXPECT_EQ(ReadFileBytes(game.Object(Sha1Hex(leveled))), leveled);
    ListForTheCheck("peaky", "peak", leveled);
    EndWithEscape(*run);
}

}  // namespace
