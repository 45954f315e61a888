// The program in its two languages, driven from outside: English wherever the ANSI code page is
// not 936, Chinese where it is, and "--lang=en" / "--lang=zh" over either. CTest runs this
// program twice: under zh_CN.UTF-8 (code page 936) and under en_US.UTF-8 (1252, a Western
// Windows's); the tool started inherits the code page (Wine gives a process its Wine parent's).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "tests/support/ProcessRunner.h"
#include "tests/tool_e2e/GameFolder.h"
#include "tests/tool_e2e/IndexShapes.h"
#include "tests/tool_e2e/ToolRun.h"
#include "tests/tool_e2e/ToolSteps.h"
#include "tool/Language.h"
#include "tool/ProgramTexts.h"
#include "tool/ProgramWindows.h"
#include "tool/ToolMessages.h"

using namespace tool_e2e;

namespace {

bool Ascii(const std::string& s) { return IsAscii(s); }

// The program's quoted path, then the switch when there is one.
std::string CommandLine(const GameFolder& game, const char* langSwitch) {
    std::string line = testing_support::Quote(game.Program());
    if (langSwitch) line.append(" ").append(langSwitch);
    return line;
}

std::string English(ToolMessage m) { return MessageText(m).english; }
std::string EnglishTitle(ToolMessage m) { return MessageTitle(m).english; }
std::string English(MessagePart p) { return PartText(p).english; }
std::string English(ProgramText t) { return TextPair(t).english; }

// The filter's first entry as the dialog shows it: the part before its first '|'.
std::string FirstFilterName(ProgramText filter) {
    const std::string f = English(filter);
    return f.substr(0, f.find('|'));
}

void ExpectEnglishBox(ToolRun& run, ToolMessage m, const std::string& text, int answer = 0) {
    const Box box = run.AnswerBox(answer);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, EnglishTitle(m));
    EXPECT_TRUE(Ascii(box.text) && Ascii(box.title)) << box.text;
}
void ExpectEnglishBox(ToolRun& run, ToolMessage m) { ExpectEnglishBox(run, m, English(m)); }

// Every text of the window and its children, read from outside, is ASCII.
void ExpectAllAscii(HWND window) {
    EXPECT_TRUE(Ascii(testing_support::WindowText(window))) << testing_support::WindowText(window);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string text = testing_support::ControlText(child);
        EXPECT_TRUE(Ascii(text)) << text;
    }
}

class ToolLanguages : public ToolEndToEnd {};

// The whole flow in English: start, index, audio (a stereo file: the mono question), a write,
// the list's mark, the about window; every text read from outside ASCII and the English table's.
void RunEnglishFlow(const char* langSwitch, const std::string& caseName) {
    SCOPED_TRACE(langSwitch ? langSwitch : "no switch");
    GameFolder game(caseName);
    const std::string indexName = "1.12.json";
    const IndexModel model = MakeIndex(50, DiscKeys::current, DiscHashes::stock, 5);
    const std::string indexPath = game.PutIndex(indexName, Render(model, IndexShape::minified));
    const std::string audioPath = game.PutOutside("music\\stereo.wav", AudioInput("wav_s16_stereo_44100.wav"));

    ToolRun run(CommandLine(game, langSwitch), true);
    run.ExpectMainTitle("[V1.4] Vellumtone");
    ExpectEnglishBox(run, ToolMessage::FolderFound);
    ASSERT_TRUE(run.ChooseFile(indexPath));
    EXPECT_EQ(run.LastFilterShown(), FirstFilterName(ProgramText::IndexFilter));
    HWND main = run.MainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(run.Text(kJsonPathBoxPlace), indexPath);
    const struct {
        UnitPlace place;
        const char* text;
    } captions[] = {
        {kChooseOggButtonPlace, "Choose audio"},     {kReplaceButtonPlace, "Replace"},
        {kAboutButtonPlace, "About V1.4"},           {kRestoreButtonPlace, "Restore original"},
        {kOverwriteBoxPlace, "Write over the original index (backed up first)"},
        {kOggPathBoxPlace, "Audio file"},            {kOggInfoBoxPlace, "Audio file SHA-1"},
        {kSelectedDiscBoxPlace, "Debug: original track"},
    };
    for (const auto& c : captions) EXPECT_EQ(run.Text(c.place), c.text);
    ExpectAllAscii(main);

    // The audio: its dialog's filter, the mono question, the fingerprint line.
    ASSERT_TRUE(run.Click(kChooseOggButtonPlace));
    ASSERT_TRUE(run.ChooseFile(audioPath));
    EXPECT_EQ(run.LastFilterShown(), FirstFilterName(ProgramText::AudioFilter));
    ExpectEnglishBox(run, ToolMessage::StereoQuestion, English(ToolMessage::StereoQuestion), IDYES);
    EXPECT_TRUE(WaitFor([&] { return run.Text(kOggInfoBoxPlace).rfind("SHA-1:  ", 0) == 0; })) << run.Text(kOggInfoBoxPlace);
    EXPECT_NE(run.Text(kOggInfoBoxPlace).find("\r\nSize:   "), std::string::npos);
    EXPECT_EQ(run.Text(kOggPathBoxPlace), audioPath);

    // A write to D: and its two boxes; the disc's mark in the list.
    ASSERT_TRUE(run.SelectDisc(3));
    EXPECT_TRUE(WaitFor([&] { return run.Text(kSelectedDiscBoxPlace) == "cat.ogg"; }));
    ASSERT_TRUE(run.Click(kReplaceButtonPlace));
    ExpectEnglishBox(run, ToolMessage::IndexWritten,
                     English(MessagePart::IndexWrittenPrefix) + indexName + English(MessagePart::IndexWrittenSuffix));
    ExpectEnglishBox(run, ToolMessage::AudioWritten);
    EXPECT_TRUE(ReadFileBytes("D:\\" + indexName).has_value());
    EXPECT_TRUE(WaitFor([&] { return run.DiscItem(3) == "cat.ogg" + English(ProgramText::ReplacedMark); })) << run.DiscItem(3);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(Ascii(run.DiscItem(i)));
    ExpectAllAscii(main);

    // The about window: its title and the English notes, whole.
    ASSERT_TRUE(run.Click(kAboutButtonPlace));
    HWND about = testing_support::WaitForProcessWindow(run.Id(), "WTWindow", "About", 30000);
    ASSERT_NE(about, nullptr);
    HWND notes = testing_support::ChildWithRect(about, kAboutTextLabelPlace.left, kAboutTextLabelPlace.top,
                                                kAboutTextLabelPlace.width, kAboutTextLabelPlace.height);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(testing_support::WindowText(notes), program_windows::ReleaseNotes(Language::english));
    ExpectAllAscii(about);
    ASSERT_TRUE(run.PressEscape(about));
    EXPECT_TRUE(testing_support::WaitUntilGone(about, 30000));
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(main) != FALSE; }));
    ASSERT_TRUE(run.PressEscape(main));
    EXPECT_EQ(run.WaitExit(), 0u);
}

// The start in Chinese: the boxes, the window titles and the notes byte for byte as they always
// were (under 1252 the GBK bytes are shown as 1252 characters and read back as the same bytes).
void RunChineseStart(const char* langSwitch, const std::string& caseName) {
    SCOPED_TRACE(langSwitch ? langSwitch : "no switch");
    GameFolder game(caseName);
    const std::string indexPath = game.PutIndex("1.12.json", Render(MakeIndex(20, DiscKeys::current, DiscHashes::stock), IndexShape::minified));
    ToolRun run(CommandLine(game, langSwitch), true);
    ExpectBox(run, kFolderFound);
    ASSERT_TRUE(run.ChooseFile(indexPath));
    EXPECT_EQ(run.LastFilterShown(), "json文件（*.json）");
    HWND main = run.MainWindow();  // found by its Chinese title
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(run.Text(kChooseOggButtonPlace), "读入ogg");
    EXPECT_EQ(run.Text(kReplaceButtonPlace), "替换ogg文件");
    EXPECT_EQ(run.Text(kOggInfoBoxPlace), kOggInfoCaption);
    ASSERT_TRUE(run.Click(kAboutButtonPlace));
    HWND about = testing_support::WaitForProcessWindow(run.Id(), "WTWindow", "关于", 30000);
    ASSERT_NE(about, nullptr);
    HWND notes = testing_support::ChildWithRect(about, kAboutTextLabelPlace.left, kAboutTextLabelPlace.top,
                                                kAboutTextLabelPlace.width, kAboutTextLabelPlace.height);
    ASSERT_NE(notes, nullptr);
    const std::string head = "程序版本：V1.4" + std::string(45, ' ') + "【按ESC关闭】\r\n\r\nV1.4更新内容";
    EXPECT_EQ(testing_support::WindowText(notes).substr(0, head.size()), head);
    ASSERT_TRUE(run.PressEscape(about));
    EXPECT_TRUE(testing_support::WaitUntilGone(about, 30000));
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(main) != FALSE; }));
    ASSERT_TRUE(run.PressEscape(main));
    EXPECT_EQ(run.WaitExit(), 0u);
}

bool Western() { return GetACP() != 936; }

TEST_F(ToolLanguages, EnglishWhereTheCodePageIsNotChineseOrWhenAsked) {
    if (Western()) {
        ASSERT_EQ(GetACP(), 1252u);
        RunEnglishFlow(nullptr, "english_1252");
    }
    RunEnglishFlow("--lang=en", Western() ? "english_switch_1252" : "english_switch_936");
}

TEST_F(ToolLanguages, ChineseWhereTheCodePageIsChineseOrWhenAsked) {
    if (!Western()) RunChineseStart(nullptr, "chinese_936");
    RunChineseStart("--lang=zh", Western() ? "chinese_switch_1252" : "chinese_switch_936");
}

// A chosen file whose name the code page cannot hold is refused with the character named, never
// read as another file: the audio (a name of other script, and a look-alike beside the file its
// ANSI form names) and the index.
TEST_F(ToolLanguages, APathOutsideTheCodePageIsRefusedWithItsCharacter) {
    GameFolder game("outside_code_page");
    const std::string indexPath = game.PutIndex("1.12.json", Render(MakeIndex(20, DiscKeys::current, DiscHashes::stock), IndexShape::minified));
    const std::string folder = game.PutOutside("music\\plain.ogg", PlainOgg(2));
    const std::wstring music(folder.begin(), folder.end() - std::string("plain.ogg").size());  // ASCII path
    // Under 1252 Chinese characters are outside; under 936 Hangul ones are.
    const std::wstring foreign = Western() ? L"\u97F3\u4E50.ogg" : L"\uD55C\uAE00.ogg";
    const uint32_t foreignFirst = Western() ? 0x97F3 : 0xD55C;
    const std::string bytes = PlainOgg(3);
    for (const std::wstring& name : {foreign, std::wstring(L"\u0100bc.ogg")}) {
        HANDLE h = CreateFileW((music + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(h);
    }
    // The look-alike's ANSI form, where the code page gives one, names another file.
    char lookAlike[MAX_PATH] = {};
    WideCharToMultiByte(CP_ACP, 0, (music + L"\u0100bc.ogg").c_str(), -1, lookAlike, sizeof lookAlike, nullptr, nullptr);
    if (!std::string(lookAlike).ends_with("?bc.ogg")) {
        ASSERT_TRUE(WriteFileBytes(lookAlike, PlainOgg(4)));
    }

    auto refusal = [&](uint32_t c) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
        const Bilingual prefix = PartText(MessagePart::OutsideCodePagePrefix), suffix = PartText(MessagePart::OutsideCodePageSuffix);
        return Western() ? Expected{std::string(prefix.english) + name + suffix.english, 0x30, "Note"}
                         : Expected{std::string(prefix.chinese) + name + suffix.chinese, 0x30, "提示"};
    };
    ToolRun run(game.Program());
    if (Western()) run.ExpectMainTitle("[V1.4] Vellumtone");
    run.AnswerBox();  // found
    // The index first: refused, and the tool goes on without one.
    const std::string indexFolder = game.Index("");
    const std::wstring foreignIndex = std::wstring(indexFolder.begin(), indexFolder.end()) + (Western() ? L"\u7D22\u5F15.json" : L"\uC0C9.json");
    {
        HANDLE h = CreateFileW(foreignIndex.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        CloseHandle(h);
    }
    ASSERT_TRUE(run.ChooseFile(foreignIndex));
    ExpectBox(run, refusal(Western() ? 0x7D22 : 0xC0C9));
    ASSERT_NE(run.MainWindow(), nullptr);
    EXPECT_EQ(run.Text(kJsonPathBoxPlace), Western() ? "Index file" : kStepsCaption);

    const std::string infoBefore = run.Text(kOggInfoBoxPlace);
    for (const auto& [name, c] : {std::pair{foreign, foreignFirst}, std::pair{std::wstring(L"\u0100bc.ogg"), 0x100u}}) {
        ASSERT_TRUE(run.Click(kChooseOggButtonPlace));
        ASSERT_TRUE(run.ChooseFile(music + name));
        ExpectBox(run, refusal(c));
        EXPECT_EQ(run.Text(kOggInfoBoxPlace), infoBefore) << "nothing was read";
    }
    // A name the code page holds is read as ever.
    ASSERT_TRUE(run.Click(kChooseOggButtonPlace));
    ASSERT_TRUE(run.ChooseFile(folder));
    EXPECT_TRUE(WaitFor([&] { return run.Text(kOggPathBoxPlace) == folder; }));
    ASSERT_TRUE(run.PressEscape(run.MainWindow()));
    EXPECT_EQ(run.WaitExit(), 0u);
}

}  // namespace
