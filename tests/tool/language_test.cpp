// The program's two languages: which one a code page and a command line pick, every text's
// English twin (ASCII, present wherever the Chinese text is), the English window templates (the
// same windows with ASCII texts and no Chinese font), and the refusal of a chosen path whose
// name the code page cannot hold.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "forms/TemplateArchive.h"
#include "forms/TemplateFormat.h"
#include "forms/WindowMap.h"
#include "forms/units/ButtonProperties.h"
#include "forms/units/CheckBoxProperties.h"
#include "forms/units/CommonDlgProperties.h"
#include "forms/units/EditBoxProperties.h"
#include "forms/units/ListBoxProperties.h"
#include "forms/units/ProgressBarProperties.h"
#include "forms/units/TransLabelProperties.h"
#include "forms/units/WindowProperties.h"
#include "tests/files/scratch_folder.h"
#include "tool/AnsiPath.h"
#include "tool/Language.h"
#include "tool/ProgramHeader.h"
#include "tool/ProgramTexts.h"
#include "tool/ProgramWindows.h"
#include "tool/ToolMessages.h"
#include "tool/audio/AudioProblem.h"

namespace {

TEST(Language, PickedByCodePageAndCommandLine) {
    const struct {
        uint32_t codePage;
        const char* commandLine;
        Language expected;
    } cases[] = {
        {936, "Vellumtone.exe", Language::chinese},
        {1252, "Vellumtone.exe", Language::english},
        {950, "Vellumtone.exe", Language::english},
        {65001, "\"C:\\games\\Vellumtone.exe\"", Language::english},
        {936, "Vellumtone.exe --lang=en", Language::english},
        {1252, "Vellumtone.exe --lang=zh", Language::chinese},
        {1252, "\"C:\\a b\\Vellumtone.exe\"   --lang=zh  ", Language::chinese},
        {936, "Vellumtone.exe\t--lang=en", Language::english},
        {936, "Vellumtone.exe --lang=en --lang=zh", Language::chinese},  // the last one counts
        {936, "Vellumtone.exe other --lang=en words", Language::english},
        // Only the whole switch counts, and never in the program's own path.
        {936, "Vellumtone.exe --lang=english", Language::chinese},
        {936, "Vellumtone.exe --LANG=en", Language::chinese},
        {1252, "Vellumtone.exe -lang=zh", Language::english},
        {1252, "\"C:\\--lang=zh\\Vellumtone.exe\"", Language::english},
        {1252, "C:\\--lang=zh", Language::english},
        {936, "", Language::chinese},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageFor(c.codePage, c.commandLine), c.expected) << c.codePage << " " << c.commandLine;
}

// A twin is there wherever the Chinese text is, is ASCII and is not the Chinese text.
void ExpectTwin(const Bilingual& t, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_NE(t.chinese, nullptr);
    ASSERT_NE(t.english, nullptr);
    EXPECT_EQ(std::string(t.chinese).empty(), std::string(t.english).empty()) << t.chinese;
    EXPECT_TRUE(IsAscii(t.english)) << t.english;
    if (*t.chinese && !IsAscii(t.chinese)) {
        EXPECT_STRNE(t.chinese, t.english);
    }
}

TEST(Language, EveryTableRowHasAnAsciiEnglishTwin) {
    for (int32_t i = 0; i < kToolMessageCount; ++i) {
        ExpectTwin(MessageText(static_cast<ToolMessage>(i)), "message text " + std::to_string(i));
        ExpectTwin(MessageTitle(static_cast<ToolMessage>(i)), "message title " + std::to_string(i));
        EXPECT_NE(*MessageTitle(static_cast<ToolMessage>(i)).english, '\0');
    }
    for (int32_t i = 0; i < kMessagePartCount; ++i) ExpectTwin(PartText(static_cast<MessagePart>(i)), "part " + std::to_string(i));
    for (int32_t i = 0; i < kProgramTextCount; ++i) ExpectTwin(TextPair(static_cast<ProgramText>(i)), "text " + std::to_string(i));
    for (int i = 1; i <= static_cast<int>(AudioProblem::Stopped); ++i) {
        ExpectTwin(AudioProblemTexts(static_cast<AudioProblem>(i)), "audio problem " + std::to_string(i));
        EXPECT_NE(*AudioProblemTexts(static_cast<AudioProblem>(i)).english, '\0');
    }
    for (const Bilingual& p : program_windows::kReleaseNoteParagraphs) ExpectTwin(p, "release note");
}

// The texts and blocks of a unit's property data, as its type's Serialise reads them.
struct Collected {
    std::vector<std::string> texts, blocks;
};
class CollectingReader : public tpl::ByteReader {
public:
    using ByteReader::ByteReader;
    Collected got;
    void Text(std::string& s) {
        ByteReader::Text(s);
        got.texts.push_back(s);
    }
    void Block(std::string& b) {
        ByteReader::Block(b);
        got.blocks.push_back(b);
    }
    void TextArray(std::vector<std::string>& items) {
        ByteReader::TextArray(items);
        got.texts.insert(got.texts.end(), items.begin(), items.end());
    }
};

template <class Properties>
bool Collect(const std::vector<uint8_t>& data, Collected& out) {
    CollectingReader r(data.data(), data.size());
    Properties p;
    Serialise(r, p);
    out = r.got;
    return !r.Failed();
}

bool CollectUnit(const tpl::UnitDef& u, Collected& out) {
    switch (u.type) {
    case tpl::kWindowType: return Collect<tpl::WindowProperties>(u.propertyData, out);
    case tpl::kTransLabelType: return Collect<tpl::TransLabelProperties>(u.propertyData, out);
    case tpl::kButtonType: return Collect<tpl::ButtonProperties>(u.propertyData, out);
    case tpl::kCheckBoxType: return Collect<tpl::CheckBoxProperties>(u.propertyData, out);
    case tpl::kListBoxType: return Collect<tpl::ListBoxProperties>(u.propertyData, out);
    case tpl::kCommonDlgType: return Collect<tpl::CommonDlgProperties>(u.propertyData, out);
    case tpl::kEditBoxType: return Collect<tpl::EditBoxProperties>(u.propertyData, out);
    case tpl::kProgressBarType: return Collect<tpl::ProgressBarProperties>(u.propertyData, out);
    default: ADD_FAILURE() << "a unit type this test does not read yet: " << std::hex << u.type; return false;
    }
}

bool IsChineseFont(const std::string& block) {
    return block.size() == tpl::kLogFontSize && (static_cast<uint8_t>(block[23]) == 134 || !IsAscii(block.substr(28)));
}

// The English windows are the Chinese ones unit for unit, with every text ASCII and no Chinese font.
TEST(Language, EnglishTemplatesAreTheWindowsInAscii) {
    const std::vector<tpl::WindowDef> chinese = program_windows::Definitions();
    const std::vector<tpl::WindowDef> english = program_windows::EnglishDefinitions();
    ASSERT_EQ(english.size(), chinese.size());
    int chineseFonts = 0, nonAsciiTexts = 0;
    for (size_t w = 0; w < english.size(); ++w) {
        EXPECT_EQ(english[w].windowId, chinese[w].windowId);
        ASSERT_EQ(english[w].units.size(), chinese[w].units.size());
        for (size_t i = 0; i < english[w].units.size(); ++i) {
            const tpl::UnitDef& e = english[w].units[i];
            const tpl::UnitDef& z = chinese[w].units[i];
            SCOPED_TRACE(testing::Message() << std::hex << e.id);
            EXPECT_EQ(e.id, z.id);
            EXPECT_EQ(e.type, z.type);
            EXPECT_EQ(e.rect.left, z.rect.left);
            EXPECT_EQ(e.rect.top, z.rect.top);
            EXPECT_EQ(e.rect.width, z.rect.width);
            EXPECT_EQ(e.rect.height, z.rect.height);
            EXPECT_EQ(e.flags, z.flags);
            EXPECT_EQ(e.events.size(), z.events.size());
            Collected en, zh;
            ASSERT_TRUE(CollectUnit(e, en));
            ASSERT_TRUE(CollectUnit(z, zh));
            ASSERT_EQ(en.texts.size(), zh.texts.size());
            for (size_t t = 0; t < en.texts.size(); ++t) {
                EXPECT_TRUE(IsAscii(en.texts[t])) << en.texts[t];
                if (!IsAscii(zh.texts[t])) ++nonAsciiTexts;
            }
            for (const std::string& b : en.blocks) EXPECT_FALSE(IsChineseFont(b));
            for (const std::string& b : zh.blocks) chineseFonts += IsChineseFont(b);
        }
    }
    // What the English set replaced: the Chinese set's texts and fonts are there to replace.
    EXPECT_GE(nonAsciiTexts, 12);
    EXPECT_EQ(chineseFonts, 2);
    EXPECT_EQ(kEnglishProgramHeader.templateData, kEnglishTemplateBlock.data());
    EXPECT_EQ(kEnglishProgramHeader.templateDataSize, kEnglishTemplateBlock.size());
    EXPECT_EQ(&ProgramHeaderIn(Language::english), &kEnglishProgramHeader);
    EXPECT_EQ(&ProgramHeaderIn(Language::chinese), &kProgramHeader);
    forms::WindowMap map;
    EXPECT_TRUE(forms::LoadTemplates(kEnglishTemplateBlock.data(), kEnglishTemplateBlock.size(),
                                     kEnglishProgramHeader.codeBase, map));
    EXPECT_EQ(map.Records().size(), 2u);
}

// ---- paths the code page cannot hold (this test runs under code page 936) ----

class AnsiPathTest : public ScratchFolder {
protected:
    // Makes the file by its wide name; returns its path as an ANSI program is given it.
    std::string PutWide(const std::wstring& relative) const {
        const std::wstring path = WidePath() + L"\\" + relative;
        HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        EXPECT_NE(h, INVALID_HANDLE_VALUE);
        CloseHandle(h);
        return AnsiOf(path);
    }
    void MakeWideFolder(const std::wstring& relative) const { CreateDirectoryW((WidePath() + L"\\" + relative).c_str(), nullptr); }
    std::wstring WidePath() const {
        const std::string p = Path();
        return std::wstring(p.begin(), p.end());  // the scratch folder's path is ASCII
    }
    static std::string AnsiOf(const std::wstring& wide) {
        char out[MAX_PATH * 2] = {};
        WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, out, sizeof out, nullptr, nullptr);
        return out;
    }
};

TEST_F(AnsiPathTest, NamesTheFirstCharacterTheCodePageCannotHold) {
    ASSERT_EQ(GetACP(), 936u);
    EXPECT_EQ(CharacterOutsideCodePage(Put("plain.ogg", "x")), 0u);
    EXPECT_EQ(CharacterOutsideCodePage(PutWide(L"\u4E2D\u6587.ogg")), 0u);  // Chinese: in the code page
    EXPECT_EQ(CharacterOutsideCodePage(PutWide(L"a\uD55C\u4E2D.ogg")), 0xD55Cu);  // Hangul: not
    EXPECT_EQ(CharacterOutsideCodePage(PutWide(L"\U0001F3B5.ogg")), 0x1F3B5u);  // beyond the basic plane
    MakeWideFolder(L"\uD55C");
    EXPECT_EQ(CharacterOutsideCodePage(PutWide(L"\uD55C\\inside.ogg")), 0xD55Cu);  // in a folder's name
    EXPECT_EQ(CharacterOutsideCodePage(Path("missing.ogg")), 0u);
    EXPECT_EQ(CharacterOutsideCodePage("relative.ogg"), 0u);
    EXPECT_EQ(CodePointName(0x4E2D), "U+4E2D");
    EXPECT_EQ(CodePointName(0xE9), "U+00E9");
    EXPECT_EQ(CodePointName(0x1F3B5), "U+1F3B5");
}

// A name the code page holds only as a look-alike (or '?') may be another file's ANSI name: the
// choice is refused rather than read as that file.
TEST_F(AnsiPathTest, ALookAlikeNameIsRefusedEvenBesideTheFileItNames) {
    const std::string lookAlike = PutWide(L"\u0100bc.ogg");  // "Ā": not in code page 936
    const std::string ansiName = lookAlike.substr(Path().size() + 1);
    if (ansiName.find('?') == std::string::npos) Put(ansiName, "another file");
    EXPECT_EQ(CharacterOutsideCodePage(lookAlike), 0x100u);
}

}  // namespace
