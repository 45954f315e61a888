// A long conversion through the window: fifteen minutes of WAV (made at test time with sox) are
// converted off the window's thread. Read from outside while it runs: the progress bar moves
// and the window answers messages at once; clicks on the units are refused; Escape or the
// close button asks whether to stop. Yes leaves nothing in the conversion folder and the earlier
// choice shown (or, from the close button, ends the program); No lets the conversion finish.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>

#include "tests/support/WindowDriver.h"
#include "tests/tool_e2e/GameFolder.h"
#include "tests/tool_e2e/IndexShapes.h"
#include "tests/tool_e2e/ToolRun.h"
#include "tests/tool_e2e/ToolSteps.h"

using namespace tool_e2e;

namespace {

const Expected kStopQuestion{"正在处理音频，是否停止？", 0x20, "停止"};
constexpr UnitPlace kProgressBarPlace{24, 388, 300, 16};
constexpr char kLongWav[] = "long_mono_44100.wav";
constexpr char kLongConverted[] = "long_mono_44100.ogg";
constexpr DWORD kAnswerMs = 5000;  // a window that is alive answers a message at once

// A message answered by the window's thread, or nothing when it does not answer in time.
std::optional<LRESULT> Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs, &answer)) return std::nullopt;
    return static_cast<LRESULT>(answer);
}

class ToolJob : public ToolEndToEnd {
protected:
    void SetUp() override {
        ToolEndToEnd::SetUp();
        ASSERT_NE(GetFileAttributesA(AudioInputPath(kLongWav).c_str()), INVALID_FILE_ATTRIBUTES)
            << "no " << kLongWav << " in " << AudioInputFolder();
        game_ = std::make_unique<GameFolder>(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const std::string index = game_->PutIndex("1.12.json", Render(MakeIndex(20, DiscKeys::current, DiscHashes::stock), IndexShape::minified));
        run_ = StartWithIndex(*game_, index);
        main_ = run_->MainWindow();
        ASSERT_NE(main_, nullptr);
        bar_ = run_->Unit(kProgressBarPlace);
        ASSERT_NE(bar_, nullptr) << "the progress bar";
        EXPECT_FALSE(IsWindowVisible(bar_)) << "hidden while nothing runs";
    }

    std::string Folder() const { return game_->Root() + "\\ConvertedMusic"; }
    bool FolderExists() const { return GetFileAttributesA(Folder().c_str()) != INVALID_FILE_ATTRIBUTES; }

    // Chooses the long WAV and watches the bar move: each read answered by the window at once.
    void StartLongConversion() {
        ASSERT_TRUE(run_->Click(kChooseOggButtonPlace));
        ASSERT_TRUE(run_->ChooseFile(AudioInputPath(kLongWav)));
        ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(bar_) != FALSE; })) << "the bar is shown while converting";
        std::optional<LRESULT> first;
        ASSERT_TRUE(WaitFor([&] {
            first = Ask(bar_, PBM_GETPOS);
            return !first || *first > 0;
        }, 60000));
        ASSERT_TRUE(first) << "the window did not answer";
        std::optional<LRESULT> later;
        ASSERT_TRUE(WaitFor([&] {
            later = Ask(bar_, PBM_GETPOS);
            return !later || *later > *first;
        }, 60000)) << "the bar stands at " << *first;
        ASSERT_TRUE(later) << "the window did not answer";
        EXPECT_LT(*later, 1000) << "seen moving before the end";
        const std::optional<LRESULT> high = Ask(bar_, PBM_GETRANGE, FALSE, 0);  // FALSE: the high end
        ASSERT_TRUE(high);
        EXPECT_EQ(*high, 1000);
        // The window itself answers too, and its title is what it was.
        char title[64] = {};
        ASSERT_TRUE(Ask(main_, WM_GETTEXT, sizeof title, reinterpret_cast<LPARAM>(title)));
        EXPECT_STREQ(title, kMainTitle);
    }

    void ExpectStopQuestion(int answer) {
        HWND main = main_;
        ASSERT_TRUE(run_->PressEscape(main));
        ExpectQuestion(*run_, kStopQuestion, answer);
    }

    std::unique_ptr<GameFolder> game_;
    std::unique_ptr<ToolRun> run_;
    HWND main_ = nullptr;
    HWND bar_ = nullptr;
};

TEST_F(ToolJob, EscapeAndYesStopTheConversionAndKeepTheEarlierChoice) {
    const std::string plain = PlainOgg(3);
    const std::string plainPath = game_->PutOutside("earlier.ogg", plain);
    ChooseAudio(*run_, plainPath, plain);

    StartLongConversion();
    // A click on a unit meanwhile is refused: the about window does not open, so the Escape
    // after it comes to the main window and asks.
    ASSERT_TRUE(run_->Click(kAboutButtonPlace));
    ExpectStopQuestion(IDYES);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(bar_) == FALSE; })) << "the bar is hidden once stopped";
    EXPECT_EQ(testing_support::FindProcessWindow(run_->Id(), "WTWindow", "关于"), nullptr);
    EXPECT_FALSE(FolderExists()) << "nothing is left in " << Folder();
    EXPECT_EQ(run_->Text(kOggPathBoxPlace), plainPath);
    EXPECT_EQ(run_->Text(kOggInfoBoxPlace), InfoText(plain));
    EXPECT_EQ(testing_support::FindProcessDialog(run_->Id()), nullptr) << "no further box";

    // The window is itself again: Escape ends the program.
    EndWithEscape(*run_);
}

TEST_F(ToolJob, NoLetsTheConversionFinish) {
    StartLongConversion();
    ExpectStopQuestion(IDNO);
    ASSERT_TRUE(WaitFor([&] { return run_->Text(kOggInfoBoxPlace) != kOggInfoCaption; }, 300000)) << "the conversion ended";
    EXPECT_FALSE(IsWindowVisible(bar_));
    const std::optional<std::string> converted = ReadFileBytes(Folder() + "\\" + kLongConverted);
    ASSERT_TRUE(converted) << "no " << kLongConverted << " in " << Folder();
    EXPECT_EQ(EntryCount(Folder()), 1);
    EXPECT_EQ(run_->Text(kOggInfoBoxPlace), InfoText(*converted));
    EXPECT_EQ(run_->Text(kOggPathBoxPlace), AudioInputPath(kLongWav));
    EndWithEscape(*run_);
}

// The close button (its middle at 520, 10 on the skinned frame) asks too; Yes stops the
// conversion and then closes the window, and the program ends as it always does.
TEST_F(ToolJob, TheCloseButtonAsksAndYesStopsAndEndsTheProgram) {
    StartLongConversion();
    SendMessageA(main_, WM_MOUSEMOVE, 0, MAKELPARAM(520, 10));
    SendMessageA(main_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(520, 10));
    SendMessageA(main_, WM_LBUTTONUP, 0, MAKELPARAM(520, 10));
    ExpectQuestion(*run_, kStopQuestion, IDYES);
    EXPECT_EQ(run_->WaitExit(), 0u);
    EXPECT_FALSE(FolderExists()) << "nothing is left in " << Folder();
}

}  // namespace
