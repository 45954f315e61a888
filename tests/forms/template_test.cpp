// The template block: written by the writer, read back by the loader; every way a block can be
// cut short or bent; in-place changes; lookups; and the program's own two windows.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "forms/Events.h"
#include "forms/FontData.h"
#include "forms/TemplateWriter.h"
#include "forms/WindowMap.h"
#include "forms/units/CheckBoxProperties.h"
#include "forms/units/ProgressBarProperties.h"
#include "forms/units/TransLabelProperties.h"
#include "forms/units/WindowProperties.h"
#include "tool/ProgramCode.h"
#include "tool/ProgramHeader.h"
#include "tool/ProgramRoutines.h"
#include "tool/ProgramWindows.h"

using namespace tpl;
using forms::WindowMap;
using forms::WindowRecord;

namespace {

// A code base of its own: the loader only adds offsets to it.
const int kCodeBase[16] = {};

// Two windows; the first has a unit with children, cursor data, a tag, a second text, an event
// host and three bindings (-1, 0 and 24).
std::vector<WindowDef> SampleWindows() {
    // Event pairs are (event, stored offset): unit 0 binds event 0 to offset 0 and event 1 to
    // none, and unit 1 binds event 0 to offset 24 and event -7 to none. Unit 2's property data is
    // two raw bytes rather than a typed structure, so its record's end can be checked byte for
    // byte.
    return {
        {.windowId = 0x52000A01, .word1 = 0x11111111, .word2 = 0x22222222, .text1 = "一", .text2 = "two",
         .units = {
             {.type = kWindowType, .id = 0x06000A01, .rect = {1, 2, 300, 200}, .flags = kUnitVisible,
              .events = {{0, 0}, {1, kNoHandler}}, .propertyData = PropertyBytes(WindowProperties{.title = "样本"})},
             {.type = kTransLabelType, .id = 0x16000A02, .name = "标签一", .rect = {-5, 6, 70, 80},
              .flags = kUnitVisible | kUnitTabStop, .tabOrder = 3, .tag = "标记", .events = {{0, 24}, {-7, kNoHandler}},
              .cursorData = std::string("\x01\x00\x00\x00", 4), .children = {0x16000A03}, .eventHost = 0x16000A03,
              .secondText = "第二", .propertyData = PropertyBytes(TransLabelProperties{.caption = "文字"})},
             {.type = kTransLabelType, .id = 0x16000A03, .name = "标签二", .rect = {9, 10, 11, 12}, .flags = kUnitDisabled,
              .propertyData = {0xAA, 0xBB}},
         }},
        {.windowId = 0x52000A02, .units = {{.type = kWindowType, .id = 0x06000A02, .rect = {0, 0, 10, 10}}}},
    };
}

// When marks is given, the writer records the byte position of each named field, which lets the
// patching test bend one word of an otherwise valid block.
std::vector<uint8_t> SampleBlock(std::vector<FieldMark>* marks = nullptr) {
    return SerialiseTemplates(SampleWindows(), marks);
}

// size may be less than the vector's length, so a block can be cut short without copying it; every
// handler offset is rebased onto kCodeBase.
bool Load(const std::vector<uint8_t>& block, size_t size, WindowMap& map) {
    return forms::LoadTemplates(block.data(), size, kCodeBase, map);
}

// The fields every unit record carries, read back through a window record so they can be compared
// with a definition or an expected row.
struct Unit {
    uint32_t id, type;
    std::string name;
    int32_t left, top, width, height;
    uint32_t flags;
};

// Layout(i) is dereferenced unchecked, so i must be below unitCount; each layout member is a
// position in the window's unit bytes that Word, Int and ZText read at.
Unit ReadUnit(const WindowRecord& w, int32_t i) {
    auto l = *w.Layout(i);
    return {w.UnitIdAt(i), w.Word(l.type), w.ZText(l.name), w.Int(l.left), w.Int(l.top), w.Int(l.width), w.Int(l.height), w.Word(l.flags)};
}

void ExpectUnit(const WindowRecord& w, int32_t i, const UnitDef& d) {
    // Failures inside name the unit index that was being compared.
    SCOPED_TRACE(i);
    Unit u = ReadUnit(w, i);
    EXPECT_EQ(u.id, d.id);
    EXPECT_EQ(u.type, d.type);
    EXPECT_EQ(u.name, d.name);
    EXPECT_EQ(u.left, d.rect.left);
    EXPECT_EQ(u.top, d.rect.top);
    EXPECT_EQ(u.width, d.rect.width);
    EXPECT_EQ(u.height, d.rect.height);
    EXPECT_EQ(u.flags, d.flags);
}

// Writes v over the four bytes at the given position in host byte order and returns the word that
// was there; the position plus 4 must lie inside the block.
uint32_t PatchedWord(std::vector<uint8_t>& block, size_t at, uint32_t v) {
    uint32_t old;
    std::memcpy(&old, block.data() + at, 4);
    std::memcpy(block.data() + at, &v, 4);
    return old;
}

// nth counts down over marks of the same name, so nth 1 picks the second such field; a missing
// mark adds a failure and gives position 0.
size_t MarkAt(const std::vector<FieldMark>& marks, const char* what, int nth = 0) {
    for (const FieldMark& m : marks)
        if (std::strcmp(m.what, what) == 0 && nth-- == 0) return m.position;
    ADD_FAILURE() << "no mark " << what;
    return 0;
}

TEST(Templates, RoundTrip) {
    std::vector<uint8_t> block = SampleBlock();
    WindowMap map;
    // The full block, size included, must load; the remaining expectations read the map this
    // produces.
    ASSERT_TRUE(Load(block, block.size(), map));
    ASSERT_EQ(map.Records().size(), 2u);
    std::vector<WindowDef> defs = SampleWindows();
    // Find is dereferenced directly, so this relies on the window id surviving the round trip.
    WindowRecord& w = *map.Find(0x52000A01);
    EXPECT_EQ(w.word1, 0x11111111u);
    EXPECT_EQ(w.word2, 0x22222222u);
    EXPECT_EQ(w.text1, "一");
    EXPECT_EQ(w.text2, "two");
    ASSERT_EQ(w.unitCount, 3);
    // Units come back in the order they were defined, so definition i is compared with record i.
    for (int32_t i = 0; i < 3; ++i) ExpectUnit(w, i, defs[0].units[static_cast<size_t>(i)]);
    auto l = *w.Layout(1);
    // Only unit 1 sets the second text, tag, cursor data, one child, event host and tab order, so
    // these are read from its layout.
    EXPECT_EQ(w.ZText(l.secondText), "第二");
    EXPECT_EQ(w.ZText(l.tag), "标记");
    EXPECT_EQ(w.Counted(l.cursorData), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(w.Int(l.childCount), 1);
    EXPECT_EQ(w.Word(l.children), 0x16000A03u);
    EXPECT_EQ(w.Word(l.eventHost), 0x16000A03u);
    EXPECT_EQ(w.Int(l.tabOrder), 3);
    // The sixteen bytes of slots, read as four words, all come back zero.
    for (size_t slot = l.slots; slot < l.slots + 16; slot += 4) EXPECT_EQ(w.Word(slot), 0u);
    // The type's property data is the record's rest, byte for byte.
    std::vector<uint8_t> data = PropertyBytes(TransLabelProperties{.caption = "文字"});
    // The bytes from propertyData up to end are the type's data, so unit 1's must equal a fresh
    // serialisation of the same TransLabelProperties.
    EXPECT_EQ(std::vector<uint8_t>(w.units.begin() + static_cast<ptrdiff_t>(l.propertyData),
                                   w.units.begin() + static_cast<ptrdiff_t>(l.end)),
              data);
    // Unit 2 was given raw bytes AA BB as its data, so its record ends with exactly those two.
    EXPECT_EQ(std::vector<uint8_t>(w.UnitBytes(2).end() - 2, w.UnitBytes(2).end()), (std::vector<uint8_t>{0xAA, 0xBB}));
    EXPECT_EQ(map.Find(0x52000A02)->unitCount, 1);
}

// Each stored offset comes back as the code base plus that offset, while kNoHandler and unbound
// events both read 0; a handler at offset 0 is told apart from none only because the base is
// nonzero.
TEST(Templates, HandlersAreRebasedToTheCodeBase) {
    std::vector<uint8_t> block = SampleBlock();
    WindowMap map;
    ASSERT_TRUE(Load(block, block.size(), map));
    WindowRecord& w = *map.Find(0x52000A01);
    // ToCodeAddress turns the base pointer into the 32-bit address handlers are given in, and
    // FromCodeAddress turns it back into the same pointer.
    const uint32_t base = forms::ToCodeAddress(kCodeBase);
    EXPECT_NE(base, 0u);
    EXPECT_EQ(w.HandlerOf(0, 0), base);       // offset 0: the code base itself, a handler
    EXPECT_EQ(w.HandlerOf(0, 1), 0u);         // -1: none
    EXPECT_EQ(w.HandlerOf(1, 0), base + 24);
    EXPECT_EQ(w.HandlerOf(1, -7), 0u);
    EXPECT_EQ(w.HandlerOf(1, 5), 0u);         // not bound at all
    EXPECT_EQ(forms::FromCodeAddress(base), static_cast<const void*>(kCodeBase));
}

TEST(Templates, Lookups) {
    std::vector<uint8_t> block = SampleBlock();
    WindowMap map;
    ASSERT_TRUE(Load(block, block.size(), map));
    // A window id the block never held finds nothing.
    EXPECT_EQ(map.Find(0x52000A03), nullptr);
    WindowRecord& w = *map.Find(0x52000A01);
    // IndexOf searches only this window's units, and the window unit sits at index 0.
    EXPECT_EQ(w.IndexOf(0x06000A01), 0);       // the window's own id: its own record
    EXPECT_EQ(w.IndexOf(0x16000A03), 2);
    EXPECT_EQ(w.IndexOf(0x06000A02), -1);      // the other window's id is not in this one
    EXPECT_EQ(w.IndexOf(0x16009999), -1);
    EXPECT_EQ(w.UnitIdAt(2), 0x16000A03u);
    // Indices outside 0 to unitCount-1 give id 0, no layout and empty bytes rather than failing.
    EXPECT_EQ(w.UnitIdAt(3), 0u);
    EXPECT_EQ(w.UnitIdAt(-1), 0u);
    EXPECT_FALSE(w.Layout(3).has_value());
    EXPECT_TRUE(w.UnitBytes(3).empty());
}

TEST(Templates, EveryShortenedBlockFails) {
    std::vector<uint8_t> block = SampleBlock();
    // Every length short of the whole block must be refused, and a refused load must leave the map
    // with no records, so nothing partly read is kept.
    for (size_t size = 0; size < block.size(); ++size) {
        WindowMap map;
        EXPECT_FALSE(Load(block, size, map)) << "cut at " << size;
        EXPECT_TRUE(map.Records().empty());
    }
    // One trailing zero byte is enough for the whole block to be refused.
    block.push_back(0);  // nothing may follow the last window record either
    WindowMap map;
    EXPECT_FALSE(Load(block, block.size(), map));
}

TEST(Templates, CountsAndOffsetsThatDoNotFit) {
    std::vector<FieldMark> marks;
    const std::vector<uint8_t> good = SampleBlock(&marks);
    // field and nth choose a writer mark, extra moves into that field (4 into the unit offsets
    // reaches unit 1's entry), and value is the word written there.
    struct Case {
        const char* field;
        int nth;
        size_t extra;  // bytes into the field
        uint32_t value;
    } cases[] = {
        {"window list size", 0, 0, 24},          // a third window the block does not hold
        {"window list size", 0, 0, 12},          // not 8 per window
        {"window texts", 0, 0, 0x7FFFFFFF},      // a counted text past the end
        {"unit count", 0, 0, 99},                // more ids and offsets than the table holds
        {"unit count", 0, 0, 0xFFFFFFFF},
        {"unit table size", 0, 0, 0x00100000},   // a table past the end of the block
        {"unit offsets", 0, 4, 0x00010000},      // unit 1's record past the end of the table
        {"unit record size", 1, 0, 0x00010000},  // a record longer than its table
        {"child count", 1, 0, 1000},             // children past the end of the record
        {"cursor data", 1, 0, 1000},
        {"event count", 1, 0, 1000},
        {"event count", 1, 0, 0x80000000},
    };
    // Each case patches a fresh copy of the good block, so only one word differs from it at a
    // time.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.value));
        std::vector<uint8_t> block = good;
        PatchedWord(block, MarkAt(marks, c.field, c.nth) + c.extra, c.value);
        WindowMap map;
        EXPECT_FALSE(Load(block, block.size(), map));
    }
    // The same block unpatched loads.
    std::vector<uint8_t> block = good;
    // Loading the untouched copy shows that each refusal above comes from its patch and not from
    // the marks or the copy.
    WindowMap map;
    EXPECT_TRUE(Load(block, block.size(), map));
}

// Replacing a text inside a unit record must resize that record and slide everything after it,
// both in the record and in the records that follow.
TEST(Templates, ATextChangedInPlaceMovesTheRestOfTheRecord) {
    std::vector<uint8_t> block = SampleBlock();
    WindowMap map;
    ASSERT_TRUE(Load(block, block.size(), map));
    WindowRecord& w = *map.Find(0x52000A01);
    std::vector<WindowDef> defs = SampleWindows();
    // Taken before any change; each pass below compares with this original size.
    const size_t recordSize = w.UnitBytes(1).size();
    const std::vector<uint8_t> lastRecord(w.UnitBytes(2).begin(), w.UnitBytes(2).end());
    // Longer, empty and shorter texts in turn; each replaces whatever the previous pass left, so
    // the size depends only on the original tag and the new one.
    for (std::string tag : {"一个长得多的标记文字", "", "短"}) {
        SCOPED_TRACE(tag);
        w.ReplaceZText(1, &forms::UnitLayout::tag, tag);
        auto l = *w.Layout(1);
        EXPECT_EQ(w.ZText(l.tag), tag);
        // The record grows or shrinks by exactly the difference in byte length: for the empty tag
        // it shrinks by the six bytes of the original.
        EXPECT_EQ(w.UnitBytes(1).size(), recordSize + tag.size() - std::strlen("标记"));
        EXPECT_EQ(w.Int(l.flags), static_cast<int32_t>(kUnitVisible | kUnitTabStop));  // fields after the tag moved along
        // The event table also lies after the tag, so offset 24 must still be found and rebased.
        EXPECT_EQ(w.HandlerOf(1, 0), forms::ToCodeAddress(kCodeBase) + 24);
        // The record after it is found where it now starts, unchanged.
        EXPECT_EQ(std::vector<uint8_t>(w.UnitBytes(2).begin(), w.UnitBytes(2).end()), lastRecord);
        // Unit 2 keeps its id, name, rectangle and flags, and unit 0 before the change is
        // untouched too.
        ExpectUnit(w, 2, defs[0].units[2]);
        ExpectUnit(w, 0, defs[0].units[0]);
    }
    // The new cursor data holds zero bytes; being counted, all five bytes must be kept.
    w.ReplaceCounted(1, &forms::UnitLayout::cursorData, std::string("\x02\x00\x00\x00\x09", 5));
    EXPECT_EQ(w.Counted(w.Layout(1)->cursorData), std::string("\x02\x00\x00\x00\x09", 5));
    // Changing the cursor data leaves the tag from the loop's last pass in place.
    EXPECT_EQ(w.ZText(w.Layout(1)->tag), "短");
    ExpectUnit(w, 2, defs[0].units[2]);
}

// The window unit's property data: each format version carries the fields it names; a field a
// version does not carry reads as its default.
TEST(WindowPropertyData, FormatVersions) {
    // Every version is written with non-default values, so a field a version does not carry shows
    // up as its default when read back.
    for (int32_t version = 1; version <= 6; ++version) {
        SCOPED_TRACE(version);
        WindowProperties written{.version = version, .border = 5, .escapeCloses = 0, .showInTaskbar = 0, .dragByClient = 1,
                                 .option20 = 2, .alwaysOnTop = 1, .option22 = 1, .className = "类名", .icon = "ico",
                                 .title = "标题", .helpFile = "h.hlp"};
        // The size follows from the version alone; the expected figure below is worked out case by
        // case.
        std::vector<uint8_t> data = PropertyBytes(written);
        // 14 numbers, then 1, 2, 1 and 1 more from versions 2, 3, 4 and 5, the class name in 6,
        // then three blocks and two texts.
        size_t expected = 4 * 14 + (version > 1 ? 4 : 0) + (version > 2 ? 8 : 0) + (version > 3 ? 4 : 0) +
                          (version > 4 ? 4 : 0) + (version == 6 ? 4 + 4 : 0) + 3 * 4 + 3 + 4 + 4 + 4 + 5;
        EXPECT_EQ(data.size(), expected);
        WindowProperties read;
        ASSERT_TRUE(ReadPropertyData(data.data(), data.size(), read));
        EXPECT_EQ(read.border, 5);
        // escapeCloses is carried by every version, so the written 0 is always read.
        EXPECT_EQ(read.escapeCloses, 0);
        // showInTaskbar arrives with version 2, so version 1 reads its default of 1.
        EXPECT_EQ(read.showInTaskbar, version > 1 ? 0 : 1);
        // dragByClient and option20 arrive together in version 3, the eight extra bytes, so both
        // read 0 below it.
        EXPECT_EQ(read.dragByClient, version > 2 ? 1 : 0);
        EXPECT_EQ(read.option20, version > 2 ? 2 : 0);
        EXPECT_EQ(read.alwaysOnTop, version > 3 ? 1 : 0);
        EXPECT_EQ(read.option22, version > 4 ? 1 : 0);
        // The class name is carried only by version 6.
        EXPECT_EQ(read.className, version == 6 ? "类名" : "");
        EXPECT_EQ(read.icon, "ico");
        EXPECT_EQ(read.title, "标题");
        EXPECT_EQ(read.helpFile, "h.hlp");
    }
    // The defaults of a window whose data holds nothing but the version.
    std::vector<uint8_t> newer = PropertyBytes(WindowProperties{.version = 6});
    // Only the version's first byte changes, so everything after it is still valid version-6 data
    // and the refusal comes from the version alone.
    newer[0] = 7;  // a version this program does not know
    WindowProperties read;
    EXPECT_FALSE(ReadPropertyData(newer.data(), newer.size(), read));
    // A default-constructed structure holds the values a field absent from the data reads as.
    WindowProperties defaults;
    EXPECT_EQ(defaults.border, 2);
    EXPECT_EQ(defaults.pictureMode, 1);
    EXPECT_EQ(defaults.backColour, 0xFF000000u);
    EXPECT_EQ(defaults.maxButton, 0);
    EXPECT_EQ(defaults.minButton, 1);
    EXPECT_EQ(defaults.controlBox, 1);
    EXPECT_EQ(defaults.startPosition, 1);
    EXPECT_EQ(defaults.movable, 1);
    EXPECT_EQ(defaults.escapeCloses, 1);
    EXPECT_EQ(defaults.showInTaskbar, 1);
}

// The check box's data, laid out by hand: version, checked, the two alignments, the font block
// and the caption.
TEST(CheckBoxPropertyData, Layout) {
    // Four bytes, low byte first, matching how the writer lays out each number.
    auto word = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    const std::string font = FontBlock({.height = -12, .charSet = 134, .face = "宋体"});
    const std::string caption = "直接覆盖";
    // Version 1, checked 1, horizontal 2, vertical 0 and a word of 60, then the font block, then
    // the caption with its byte count in front.
    const std::string expected = word(1) + word(1) + word(2) + word(0) + word(60) + font + word(uint32_t(caption.size())) + caption;
    std::vector<uint8_t> data =
        PropertyBytes(CheckBoxProperties{.checked = 1, .horizontalAlign = 2, .verticalAlign = 0, .font = font, .caption = caption});
    // Compared as whole strings, so any extra, missing or reordered byte fails.
    EXPECT_EQ(std::string(data.begin(), data.end()), expected);
    CheckBoxProperties read;
    ASSERT_TRUE(ReadPropertyData(data.data(), data.size(), read));
    EXPECT_EQ(read.checked, 1);
    EXPECT_EQ(read.horizontalAlign, 2);
    EXPECT_EQ(read.verticalAlign, 0);
    EXPECT_EQ(read.font, font);
    EXPECT_EQ(read.caption, caption);
    // A version this program does not know, and data cut short, are refused.
    data[0] = 2;
    EXPECT_FALSE(ReadPropertyData(data.data(), data.size(), read));
    data[0] = 1;
    // Dropping the caption's last byte leaves its count larger than the bytes left, which must be
    // refused.
    EXPECT_FALSE(ReadPropertyData(data.data(), data.size() - 1, read));
}

// The progress bar's data: version, position, minimum, maximum.
TEST(ProgressBarPropertyData, Layout) {
    auto word = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // The minimum of -5 is written as its 32-bit two's complement word.
    std::vector<uint8_t> data = PropertyBytes(ProgressBarProperties{.position = 7, .minimum = -5, .maximum = 1000});
    EXPECT_EQ(std::string(data.begin(), data.end()), word(1) + word(7) + word(uint32_t(-5)) + word(1000));
    ProgressBarProperties read;
    ASSERT_TRUE(ReadPropertyData(data.data(), data.size(), read));
    EXPECT_EQ(read.position, 7);
    EXPECT_EQ(read.minimum, -5);
    EXPECT_EQ(read.maximum, 1000);
    // One byte short of the maximum's word is refused.
    EXPECT_FALSE(ReadPropertyData(data.data(), data.size() - 1, read));
    data[0] = 2;
    EXPECT_FALSE(ReadPropertyData(data.data(), data.size(), read));
    // Defaults run from 0 to 100 with the position at 0.
    const ProgressBarProperties defaults;
    EXPECT_EQ(defaults.position, 0);
    EXPECT_EQ(defaults.minimum, 0);
    EXPECT_EQ(defaults.maximum, 100);
}

// ---- the program's own block ----

struct ExpectedUnit {
    // One row of the expected main window table; the flags are compared as whole words.
    uint32_t id, type;
    const char* name;
    Rect rect;
    uint32_t flags;
};

// MainWindow's units as the tool's window layout gives them.
constexpr ExpectedUnit kMainWindowUnits[] = {
    {0x06010000, 0x00010001, "", {50, 50, 537, 420}, 1},
    {0x16013E84, 0x00020005, "透明标签2", {48, 48, 160, 56}, 1},
    {0x16013E4C, 0x00020005, "透明标签1", {368, 304, 168, 16}, 1},
    {0x16011EF9, 0x00020005, "json文件目录标签", {24, 219, 424, 32}, 1},
    {0x16013E35, 0x0001000B, "按钮1", {344, 152, 100, 45}, 5},
    {0x16011F05, 0x00020005, "选择的原音乐文件标签", {592, 256, 136, 32}, 1},
    {0x16011F03, 0x0001000F, "选择音乐文件列表框", {216, 40, 120, 160}, 5},
    {0x16011EFA, 0x00020005, "文件ogg标签", {32, 273, 424, 24}, 1},
    {0x16011EE0, 0x00010005, "json内容编辑框", {528, 144, 72, 72}, 4},
    {0x16011EDD, 0x00020005, "文件哈希预览标签", {24, 251, 416, 24}, 1},
    {0x16010010, 0x0001000B, "替换ogg文件按钮", {344, 39, 100, 105}, 5},
    {0x16010008, 0x0001001F, "通用对话框1", {528, 8, 48, 32}, 0},
    {0x16010002, 0x0001000B, "读入ogg按钮1", {48, 100, 160, 101}, 5},
    {0x16013E90, 0x0001000C, "直接覆盖选择框", {24, 328, 300, 24}, 5},
    {0x16013E91, 0x0001000B, "还原原版按钮", {344, 322, 100, 40}, 5},
    {0x16013E92, 0x0001000B, "生成资源包按钮", {344, 368, 100, 40}, 5},
    {0x16013E93, 0x0001000C, "音量一致选择框", {24, 356, 300, 24}, 5},
    {0x16013E94, 0x00010012, "进度条", {24, 388, 300, 16}, 0},
};

TEST(ProgramTemplates, TheHeaderNamesTheWholeBlock) {
    // The header's size and pointer both describe exactly the block the tool holds, 4539 bytes.
    EXPECT_EQ(kProgramHeader.templateDataSize, 4539u);
    EXPECT_EQ(kProgramHeader.templateData, kTemplateBlock.data());
    EXPECT_EQ(kTemplateBlock.size(), 4539u);
    EXPECT_EQ(kProgramHeader.buildWord1, 3u);
    EXPECT_EQ(kProgramHeader.supportLibraryCount, 5);
    WindowMap map;
    // The program's block must load with the header's own code base, and its records keep the
    // block's order.
    EXPECT_TRUE(forms::LoadTemplates(kTemplateBlock.data(), kTemplateBlock.size(), kProgramHeader.codeBase, map));
    EXPECT_EQ(map.Records().size(), 2u);
    EXPECT_EQ(map.Records()[0].windowId, 0x52010001u);
    EXPECT_EQ(map.Records()[1].windowId, 0x52013E38u);
}

TEST(ProgramTemplates, MainWindowUnits) {
    WindowMap map;
    ASSERT_TRUE(forms::LoadTemplates(kTemplateBlock.data(), kTemplateBlock.size(), kProgramHeader.codeBase, map));
    WindowRecord& w = *map.Find(0x52010001);
    EXPECT_EQ(w.word1, 0x00BE6000u);
    EXPECT_EQ(w.word2, 0x19010005u);
    // The table has a row for every unit, in the order the block holds them.
    ASSERT_EQ(w.unitCount, static_cast<int32_t>(std::size(kMainWindowUnits)));
    for (int32_t i = 0; i < w.unitCount; ++i) {
        SCOPED_TRACE(i);
        const ExpectedUnit& e = kMainWindowUnits[i];
        Unit u = ReadUnit(w, i);
        EXPECT_EQ(u.id, e.id);
        EXPECT_EQ(u.type, e.type);
        EXPECT_EQ(u.name, e.name);
        EXPECT_EQ(u.left, e.rect.left);
        EXPECT_EQ(u.top, e.rect.top);
        EXPECT_EQ(u.width, e.rect.width);
        EXPECT_EQ(u.height, e.rect.height);
        EXPECT_EQ(u.flags, e.flags);
        auto l = *w.Layout(i);
        // No unit of the main window sets a tab order, event host, tag or cursor data.
        EXPECT_EQ(w.Int(l.tabOrder), 0);
        EXPECT_EQ(w.Word(l.eventHost), 0u);
        EXPECT_EQ(w.ZText(l.tag), "");
        EXPECT_EQ(w.Counted(l.cursorData), "");
    }
    tpl::WindowProperties p;
    auto l = *w.Layout(0);
    // The window unit's data runs from propertyData to end, and it is read as window properties.
    ASSERT_TRUE(tpl::ReadPropertyData(w.units.data() + l.propertyData, l.end - l.propertyData, p));
    EXPECT_EQ(p.version, 6);
    EXPECT_EQ(p.title, "【V1.4】Vellumtone");
    // Border 0, together with minimize on and maximize off, are the values the program's window is
    // built from.
    EXPECT_EQ(p.border, 0);
    EXPECT_EQ(p.startPosition, 1);
    EXPECT_EQ(p.escapeCloses, 1);
    EXPECT_EQ(p.backColour, 0xFF000000u);
    EXPECT_EQ(p.minButton, 1);
    EXPECT_EQ(p.maxButton, 0);
    EXPECT_EQ(p.className, "");
}

// The main window's progress bar: hidden until a job runs, counting permille.
TEST(ProgramTemplates, TheProgressBarCountsPermille) {
    WindowMap map;
    ASSERT_TRUE(forms::LoadTemplates(kTemplateBlock.data(), kTemplateBlock.size(), kProgramHeader.codeBase, map));
    WindowRecord& w = *map.Find(0x52010001);
    // The progress bar is the last unit, and its type is checked before its data is read as
    // progress bar properties.
    const int32_t last = w.unitCount - 1;
    ASSERT_EQ(ReadUnit(w, last).type, 0x00010012u);
    auto l = *w.Layout(last);
    tpl::ProgressBarProperties p;
    ASSERT_TRUE(tpl::ReadPropertyData(w.units.data() + l.propertyData, l.end - l.propertyData, p));
    EXPECT_EQ(p.position, 0);
    EXPECT_EQ(p.minimum, 0);
    // A maximum of 1000 with a minimum of 0 lets the position count in permille.
    EXPECT_EQ(p.maximum, 1000);
}

// The bindings: each bound event reaches its routine, every other event of every unit none.
TEST(ProgramTemplates, EventBindings) {
    WindowMap map;
    ASSERT_TRUE(forms::LoadTemplates(kTemplateBlock.data(), kTemplateBlock.size(), kProgramHeader.codeBase, map));
    // Each binding names a window id, a unit id and the routine that unit's event 0 must reach.
    struct Binding {
        uint32_t window, unit;
        forms::EventHandler handler;
    } bindings[] = {
        {0x52010001, 0x06010000, forms::HandlerFor<&StartupRoutine>},
        {0x52010001, 0x16013E35, forms::HandlerFor<&ShowAboutRoutine>},
        {0x52010001, 0x16011F03, forms::HandlerFor<&SelectionRoutine>},
        {0x52010001, 0x16010010, forms::HandlerFor<&WriteRoutine>},
        {0x52010001, 0x16010002, forms::HandlerFor<&ChooseOggRoutine>},
        {0x52013E38, 0x06013E37, forms::HandlerFor<&AboutCreatedRoutine>},
        {0x52010001, 0x16013E91, forms::HandlerFor<&RestoreRoutine>},
        {0x52010001, 0x16013E92, forms::HandlerFor<&PackRoutine>},
        {0x52010001, 0x16013E93, forms::HandlerFor<&LoudnessBoxRoutine>},
    };
    // Counts every nonzero handler over all records, units and events from -10 to 20.
    int bound = 0;
    for (WindowRecord& w : map.Records()) {
        for (int32_t i = 0; i < w.unitCount; ++i) {
            for (int32_t event = -10; event <= 20; ++event) {
                uint32_t handler = w.HandlerOf(i, event);
                if (handler == 0) continue;
                ++bound;
                // Only event 0 is ever bound in the program's block.
                EXPECT_EQ(event, 0);
                const Binding* b = nullptr;
                for (const Binding& c : bindings)
                    if (c.window == w.windowId && c.unit == w.UnitIdAt(i)) b = &c;
                ASSERT_NE(b, nullptr) << std::hex << w.UnitIdAt(i);
                // The code address leads to an EventHandler slot, which must hold the table's
                // routine for that unit.
                EXPECT_EQ(*static_cast<const forms::EventHandler*>(forms::FromCodeAddress(handler)), b->handler);
            }
        }
    }
    // Each unit binds at most event 0 and each table entry matches one unit, so equal counts mean
    // no binding is missing and none is extra.
    EXPECT_EQ(bound, static_cast<int>(std::size(bindings)));
    // AboutButton's handler is stored with offset 0: the code base itself.
    EXPECT_EQ(map.Find(0x52010001)->HandlerOf(4, 0), forms::ToCodeAddress(kProgramHeader.codeBase));
}

TEST(ProgramTemplates, AboutWindow) {
    WindowMap map;
    ASSERT_TRUE(forms::LoadTemplates(kTemplateBlock.data(), kTemplateBlock.size(), kProgramHeader.codeBase, map));
    // The about window has two units: its window unit and one transparent label.
    WindowRecord& w = *map.Find(0x52013E38);
    EXPECT_EQ(w.word1, 0x024E3DA0u);
    EXPECT_EQ(w.word2, 0x19013E4Au);
    ASSERT_EQ(w.unitCount, 2);
    // Both are read at once; only the fields that matter are checked.
    Unit window = ReadUnit(w, 0), label = ReadUnit(w, 1);
    EXPECT_EQ(window.id, 0x06013E37u);
    EXPECT_EQ(window.width, 512);
    EXPECT_EQ(window.height, 402);
    EXPECT_EQ(label.id, 0x16013E39u);
    EXPECT_EQ(label.type, 0x00020005u);
    EXPECT_EQ(label.name, "透明标签1");
    EXPECT_EQ(label.left, 16);
    EXPECT_EQ(label.width, 488);
    EXPECT_EQ(label.height, 376);
    tpl::TransLabelProperties p;
    auto l = *w.Layout(1);
    ASSERT_TRUE(tpl::ReadPropertyData(w.units.data() + l.propertyData, l.end - l.propertyData, p));
    // The caption starts with the version, 45 spaces and the note about Escape, then two blank
    // lines before the update notes.
    const std::string head = "程序版本：V1.4" + std::string(45, ' ') + "【按ESC关闭】\r\n\r\nV1.4更新内容\r\n\r\n【重要更新】";
    EXPECT_EQ(p.caption.substr(0, head.size()), head);
    EXPECT_EQ(p.wordWrap, 1);
    // The label's font block is 60 bytes long.
    ASSERT_EQ(p.font.size(), 60u);
    int32_t height;
    // The first four bytes hold the height, -12 as in the check box test's font.
    std::memcpy(&height, p.font.data(), 4);
    EXPECT_EQ(height, -12);
    // Byte 23 holds the character set, 134 as in the check box test's font.
    EXPECT_EQ(static_cast<uint8_t>(p.font[23]), 134);
    // The face name begins at byte 28 and ends with a zero.
    EXPECT_STREQ(p.font.data() + 28, "微软雅黑");
}

}  // namespace
