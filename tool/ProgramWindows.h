// The tool's two windows, MainWindow and AboutWindow, as readable definitions: every unit with
// its type, id, stored name, place, flags, settings and event bindings. The compiler serialises
// them into the program's template blocks (read-only data): kTemplateBlock with the Chinese texts
// and the Chinese fonts, kEnglishTemplateBlock with their English twins and the system's default
// GUI font (a Chinese face would name no font on a Western system). The program loads the block
// of its language (tool/Language.h).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "forms/FontData.h"
#include "forms/TemplateWriter.h"
#include "forms/units/ButtonProperties.h"
#include "forms/units/CheckBoxProperties.h"
#include "forms/units/CommonDlgProperties.h"
#include "forms/units/EditBoxProperties.h"
#include "forms/units/ListBoxProperties.h"
#include "forms/units/ProgressBarProperties.h"
#include "forms/units/TransLabelProperties.h"
#include "forms/units/WindowProperties.h"
#include "tool/Language.h"
#include "tool/ProgramCode.h"

// MainWindow and its units.
inline constexpr uint32_t kMainWindowId = 0x52010001;
// Each MainWindow unit id is named once here and used both by the unit's definition below and by
// ProgramUnits.h, which addresses a unit as window id, unit id and type, so a changed value
// reaches the template and the routines together.
inline constexpr uint32_t kMainWindowUnitId = 0x06010000;
inline constexpr uint32_t kStepsLabelId = 0x16013E84;
inline constexpr uint32_t kCreditLabelId = 0x16013E4C;
inline constexpr uint32_t kJsonPathBoxId = 0x16011EF9;
// The about button's event 0 is bound to ShowAboutRoutine, which opens AboutWindow and returns
// only once it is closed.
inline constexpr uint32_t kAboutButtonId = 0x16013E35;
inline constexpr uint32_t kSelectedDiscBoxId = 0x16011F05;
// SelectionRoutine reads this list's selection through kDiscList and shows the track it picks.
inline constexpr uint32_t kDiscListId = 0x16011F03;
inline constexpr uint32_t kOggPathBoxId = 0x16011EFA;
inline constexpr uint32_t kJsonTextBoxId = 0x16011EE0;
inline constexpr uint32_t kOggInfoBoxId = 0x16011EDD;
inline constexpr uint32_t kReplaceButtonId = 0x16010010;
inline constexpr uint32_t kFileDialogId = 0x16010008;
inline constexpr uint32_t kChooseOggButtonId = 0x16010002;
inline constexpr uint32_t kOverwriteBoxId = 0x16013E90;
inline constexpr uint32_t kRestoreButtonId = 0x16013E91;
inline constexpr uint32_t kPackButtonId = 0x16013E92;
inline constexpr uint32_t kProgressBarId = 0x16013E94;
inline constexpr uint32_t kLoudnessBoxId = 0x16013E93;
// AboutWindow and its unit.
inline constexpr uint32_t kAboutWindowId = 0x52013E38;
// AboutWindow's ids are used the same way; ShowAboutRoutine opens the window through
// kAboutWindowUnit, which is built from these two.
inline constexpr uint32_t kAboutWindowUnitId = 0x06013E37;
inline constexpr uint32_t kAboutTextLabelId = 0x16013E39;

namespace program_windows {

using namespace tpl;

// Makes a single binding of event number 0 to the handler's code-table offset, which
// HandlerOffsetOf computes from the enum's position. What event 0 means depends on the unit type:
// ProgramRoutines.h gives the window's creation, a button's click, the list's selection change and
// a check box's toggle.
constexpr std::vector<EventBinding> On0(ProgramHandler h) { return {{0, HandlerOffsetOf(h)}}; }

// A text of a template in the block's language.
constexpr const char* In(Language l, Bilingual text) { return l == Language::english ? text.english : text.chinese; }

// A caption: white text, left-aligned, one line, vertically centred.
constexpr TransLabelProperties WhiteLine(const char* caption) {
    // Shared by the credit line and the index and audio path labels; wordWrap 0 keeps a long path
    // on one line.
    return {.textColour = 0xFFFFFF, .horizontalAlign = 0, .verticalAlign = 1, .wordWrap = 0, .caption = caption};
}
// font holds serialised font bytes or nothing, and an empty string leaves the button in the
// system's default GUI font. Only ChooseOggButton passes one, and FontIn makes it empty in the
// English block, so every English button uses the default font.
constexpr ButtonProperties PlainButton(const char* caption, std::string font = {}) {
    return {.type = 0, .horizontalAlign = 1, .verticalAlign = 1, .font = font, .caption = caption};
}

// The tool's settings on both windows: no frame (the skin draws one), centred, control box and
// minimise button, Escape closes, in the taskbar, the default class.
constexpr WindowProperties ToolWindow(const char* title) {
    // Both windows use these settings and differ only in their title, so a change here applies to
    // both. border 0 leaves the frame to the skin, maxButton 0 with minButton 1 gives a minimise
    // button only, and escapeCloses 1 is what the about text's Esc hint depends on.
    return {.version = 6, .border = 0, .pictureMode = 1, .backColour = 0xFF000000, .maxButton = 0, .minButton = 1,
            .controlBox = 1, .startPosition = 1, .movable = 1, .escapeCloses = 1, .showInTaskbar = 1, .title = title};
}

// The about text uses this face in the Chinese block; FontIn turns it into font bytes and drops it
// entirely in English.
constexpr FontSpec kYaHei9 = {.height = -12, .weight = 400, .charSet = 134, .face = "微软雅黑"};
// It has the same height, weight and character set as kYaHei9 but no face name, and only
// ChooseOggButton uses it, in the Chinese block.
constexpr FontSpec kNinePoint = {.height = -12, .weight = 400, .charSet = 134, .face = ""};
// A Chinese font in Chinese; in English none, which is the system's default GUI font.
constexpr std::string FontIn(Language l, const FontSpec& chinese) {
    // An empty result serialises no font, so the unit falls back to the system's default GUI font
    // and the Chinese spec is ignored.
    if (l == Language::english) return {};
    // FontBlock turns the spec into the byte string that the unit's font field stores.
    return FontBlock(chinese);
}

// Builds MainWindow for one language. Ids, rectangles, flags and bindings are the same in both
// languages, and In picks each caption and the title; the list's twelve track file names are not
// translated. The window unit comes first and its event 0 runs StartupRoutine. JsonTextBox,
// FileDialog and ProgressBar lack kUnitVisible, so the template does not show them.
constexpr WindowDef MainWindow(Language l) {
    // word1 and word2 go into the window record as given. The overwrite box starts unchecked and
    // the loudness box checked, and the list starts with selection 0. The dialog starts as type 0
    // (open, per ProgramUnits.h) with file-must-exist and the overwrite prompt on.
    return {
        .windowId = kMainWindowId,
        .word1 = 0x00BE6000,
        .word2 = 0x19010005,
        .units = {
            {.type = kWindowType, .id = kMainWindowUnitId, .rect = {50, 50, 537, 420}, .flags = kUnitVisible,
             .events = On0(ProgramHandler::StartupRoutine),
             .propertyData = PropertyBytes(ToolWindow(In(l, {"【V1.4】Vellumtone", "[V1.4] Vellumtone"})))},
            {.type = kTransLabelType, .id = kStepsLabelId, .name = "透明标签2", .rect = {48, 48, 160, 56}, .flags = kUnitVisible,
             .propertyData = PropertyBytes(TransLabelProperties{
                 .textColour = 0xFFFFFF, .horizontalAlign = 0, .wordWrap = 1,
                 .caption = In(l, {"修改步骤：\r\n1.读入您想要的ogg文件\r\n2.选择您要替换的游戏内文件\r\n3.点击替换即可！",
                                   "1. Choose audio\r\n2. Pick the disc to replace\r\n3. Press Replace"})})},
            {.type = kTransLabelType, .id = kCreditLabelId, .name = "透明标签1", .rect = {368, 304, 168, 16}, .flags = kUnitVisible,
             .propertyData = PropertyBytes(WhiteLine(In(l, {"制作：Vellumtone 工作室", "By Vellumtone Studio"})))},
            {.type = kTransLabelType, .id = kJsonPathBoxId, .name = "json文件目录标签", .rect = {24, 219, 424, 32}, .flags = kUnitVisible,
             .propertyData = PropertyBytes(WhiteLine(In(l, {"json文件目录标签", "Index file"})))},
            {.type = kButtonType, .id = kAboutButtonId, .name = "按钮1", .rect = {344, 152, 100, 45},
             .flags = kUnitVisible | kUnitTabStop, .events = On0(ProgramHandler::ShowAboutRoutine),
             .propertyData = PropertyBytes(PlainButton(In(l, {"关于V1.4更新", "About V1.4"})))},
            {.type = kTransLabelType, .id = kSelectedDiscBoxId, .name = "选择的原音乐文件标签", .rect = {592, 256, 136, 32},
             .flags = kUnitVisible,
             .propertyData = PropertyBytes(TransLabelProperties{
                 .textColour = 0, .horizontalAlign = 0, .verticalAlign = 1, .wordWrap = 0, .caption = In(l, {"调试：原音乐文件标签", "Debug: original track"})})},
            {.type = kListBoxType, .id = kDiscListId, .name = "选择音乐文件列表框", .rect = {216, 40, 120, 160},
             .flags = kUnitVisible | kUnitTabStop, .events = On0(ProgramHandler::SelectionRoutine),
             .propertyData = PropertyBytes(ListBoxProperties{
                 .version = 3, .border = 1, .sorted = 0, .multiColumn = 0, .extraItemHeight = 1, .textColour = 0,
                 .backColour = 0xFFFFFF, .multipleSelection = 0, .currentSelection = 0,
                 .items = {"11.ogg", "13.ogg", "blocks.ogg", "cat.ogg", "chirp.ogg", "far.ogg", "mall.ogg", "mellohi.ogg",
                           "stal.ogg", "strad.ogg", "wait.ogg", "ward.ogg"}})},
            {.type = kTransLabelType, .id = kOggPathBoxId, .name = "文件ogg标签", .rect = {32, 273, 424, 24}, .flags = kUnitVisible,
             .propertyData = PropertyBytes(WhiteLine(In(l, {"ogg文件目录", "Audio file"})))},
            {.type = kEditBoxType, .id = kJsonTextBoxId, .name = "json内容编辑框", .rect = {528, 144, 72, 72}, .flags = kUnitTabStop,
             .propertyData = PropertyBytes(EditBoxProperties{
                 .version = 2, .border = 1, .textColour = 0, .backColour = 0xFFFFFF, .hideSelection = 1, .maxLength = 0,
                 .multiLine = 1, .scrollBars = 2, .alignment = 0, .inputMode = 0})},
            {.type = kTransLabelType, .id = kOggInfoBoxId, .name = "文件哈希预览标签", .rect = {24, 251, 416, 24}, .flags = kUnitVisible,
             .propertyData = PropertyBytes(TransLabelProperties{
                 .textColour = 0xFFFFFF, .horizontalAlign = 0, .wordWrap = 1, .caption = In(l, {"ogg文件哈希值预览", "Audio file SHA-1"})})},
            {.type = kButtonType, .id = kReplaceButtonId, .name = "替换ogg文件按钮", .rect = {344, 39, 100, 105},
             .flags = kUnitVisible | kUnitTabStop, .events = On0(ProgramHandler::WriteRoutine),
             .propertyData = PropertyBytes(PlainButton(In(l, {"替换ogg文件", "Replace"})))},
            {.type = kCommonDlgType, .id = kFileDialogId, .name = "通用对话框1", .rect = {528, 8, 48, 32}, .flags = 0,
             .propertyData = PropertyBytes(CommonDlgProperties{
                 .type = 0, .initialFilter = 0, .createPrompt = 0, .fileMustExist = 1, .overwritePrompt = 1,
                 .pathMustExist = 1, .keepCurrentFolder = 0, .filter = In(l, {"支持的格式：|  *.ogg", "Supported formats:|  *.ogg"})})},
            {.type = kButtonType, .id = kChooseOggButtonId, .name = "读入ogg按钮1", .rect = {48, 100, 160, 101},
             .flags = kUnitVisible | kUnitTabStop, .events = On0(ProgramHandler::ChooseOggRoutine),
             .propertyData = PropertyBytes(PlainButton(In(l, {"读入ogg", "Choose audio"}), FontIn(l, kNinePoint)))},
            // Where the index goes, and the way back: a row below the labels.
            {.type = kCheckBoxType, .id = kOverwriteBoxId, .name = "直接覆盖选择框", .rect = {24, 328, 300, 24},
             .flags = kUnitVisible | kUnitTabStop,
             .propertyData = PropertyBytes(CheckBoxProperties{.checked = 0, .caption = In(l, {"直接覆盖原json（先自动备份）", "Write over the original index (backed up first)"})})},
            {.type = kButtonType, .id = kRestoreButtonId, .name = "还原原版按钮", .rect = {344, 322, 100, 40},
             .flags = kUnitVisible | kUnitTabStop, .events = On0(ProgramHandler::RestoreRoutine),
             .propertyData = PropertyBytes(PlainButton(In(l, {"还原原版", "Restore original"})))},
            {.type = kButtonType, .id = kPackButtonId, .name = "生成资源包按钮", .rect = {344, 368, 100, 40},
             .flags = kUnitVisible | kUnitTabStop, .events = On0(ProgramHandler::PackRoutine),
             .propertyData = PropertyBytes(PlainButton(In(l, {"生成资源包", "Resource pack"})))},
            // Whether the chosen audio is brought to the original discs' loudness.
            {.type = kCheckBoxType, .id = kLoudnessBoxId, .name = "音量一致选择框", .rect = {24, 356, 300, 24},
             .flags = kUnitVisible | kUnitTabStop, .events = On0(ProgramHandler::LoudnessBoxRoutine),
             .propertyData = PropertyBytes(CheckBoxProperties{.checked = 1, .caption = In(l, {"音量与原版唱片一致", "Loudness like the original discs"})})},
            // The progress of a long audio job, shown only while one runs (the skin paints it).
            {.type = kProgressBarType, .id = kProgressBarId, .name = "进度条", .rect = {24, 388, 300, 16}, .flags = 0,
             .propertyData = PropertyBytes(ProgressBarProperties{.maximum = 1000})},
        },
    };
}

// Release notes as paragraph pairs in display order. ReleaseNotes joins one column of them, so a
// new row appears in both about texts, and both halves of a row must say the same thing.
inline constexpr Bilingual kReleaseNoteParagraphs[] = {
    {"V1.4更新内容", "What's new in V1.4"},
    {"【重要更新】", "[Important]"},
    {"1.修复了无法写出json的问题！", "1. Fixed: the index could not be written!"},
    {"2.修复无法打开更新网页的问题。", "2. Fixed: the update page could not be opened."},
    {"注意事项", "Please note"},
    {"由于程序原因，无法写入到C盘。程序会自动在D盘下生成新的json，请手动覆盖原json！",
     "The program cannot write to drive C, so it writes the new index to drive D. Copy it over the original index "
     "yourself!"},
    {"程序在1.2版本的基础上，将会自动在json目录下生成一个ini文件，用来记录音乐文件的位置，该ini会自动进行更新，"
     "如果将来需要修改，请勿改名、移动和删除该ini。",
     "Since version 1.2 the program writes an ini file beside the index that records where the music files are; it "
     "keeps it up to date itself. To make changes later, do not rename, move or delete that ini."},
    {"作者：Vellumtone 工作室。感谢每一位帮忙测试、反馈问题的玩家，欢迎到论坛留言！",
     "By Vellumtone Studio. Thanks to every player who helped test and reported problems; leave us a note on the "
     "forum!"},
    {"发布日期：2019年02月14日", "Released: 14 February 2019"},
};

// The version line, then each paragraph after an empty line.
constexpr std::string ReleaseNotes(Language l) {
    // The first line is the version, a fixed run of 45 spaces, then the Esc hint. The padding is
    // not measured against the label's width, so how it looks depends on the language's text and
    // font.
    std::string text = std::string(In(l, {"程序版本：V1.4", "Version: V1.4"})) + std::string(45, ' ') +
                       In(l, {"【按ESC关闭】", "[Esc closes]"});
    // Each paragraph is preceded by CRLF CRLF, which gives one blank line between blocks and none
    // at the end; for example, the text opens with the version line, a blank line, then the
    // "What's new" heading.
    for (const Bilingual& paragraph : kReleaseNoteParagraphs) {
        text += "\r\n\r\n";
        text += In(l, paragraph);
    }
    return text;
}

// AboutWindow holds only the window unit, bound to AboutCreatedRoutine (which does nothing), and
// one word-wrapping label whose caption is the release notes. The label uses kYaHei9 in Chinese
// and the default GUI font in English.
constexpr WindowDef AboutWindow(Language l) {
    return {
        .windowId = kAboutWindowId,
        .word1 = 0x024E3DA0,
        .word2 = 0x19013E4A,
        .units = {
            {.type = kWindowType, .id = kAboutWindowUnitId, .rect = {50, 50, 512, 402}, .flags = kUnitVisible,
             .events = On0(ProgramHandler::AboutCreatedRoutine), .propertyData = PropertyBytes(ToolWindow(In(l, {"关于", "About"})))},
            {.type = kTransLabelType, .id = kAboutTextLabelId, .name = "透明标签1", .rect = {16, 16, 488, 376},
             .flags = kUnitVisible,
             .propertyData = PropertyBytes(TransLabelProperties{.textColour = 0, .horizontalAlign = 0, .wordWrap = 1,
                                                                .font = FontIn(l, kYaHei9), .caption = ReleaseNotes(l)})},
        },
    };
}

// Both languages produce MainWindow then AboutWindow with identical units, ids and bindings; only
// the texts and fonts differ.
constexpr std::vector<WindowDef> DefinitionsIn(Language l) { return {MainWindow(l), AboutWindow(l)}; }
// These wrappers take no parameters because TemplateBlock takes the definition function as a
// template argument, and a language cannot be passed to it there.
constexpr std::vector<WindowDef> Definitions() { return DefinitionsIn(Language::chinese); }
constexpr std::vector<WindowDef> EnglishDefinitions() { return DefinitionsIn(Language::english); }

}  // namespace program_windows

// std::array needs its length as a constant, so the definitions are serialised here once only to
// measure them. ProgramWindows.cpp serialises them again to fill the array, so both must stay the
// same call.
inline constexpr size_t kTemplateBlockSize = tpl::SerialiseTemplates(program_windows::Definitions()).size();
// The English block is measured separately because its texts and missing font bytes give it its
// own length.
inline constexpr size_t kEnglishTemplateBlockSize = tpl::SerialiseTemplates(program_windows::EnglishDefinitions()).size();
// The program's template blocks, in read-only data.
extern const std::array<uint8_t, kTemplateBlockSize> kTemplateBlock;
// Each header in ProgramHeader.cpp points at one of these blocks with its size.
extern const std::array<uint8_t, kEnglishTemplateBlockSize> kEnglishTemplateBlock;
