// The edit box, button, list box, common dialog and transparent label unit types, and the
// window commands, in real windows of the child program under Wine: properties by number,
// styles, events raised by a user's clicks and by property writes, the file dialog answered
// from outside, the labels' painting read off the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <objbase.h>  // before gdiplus.h: IStream, PROPID
#include <gdiplus.h>

#include "skin/SkinPictures.h"
#include "skin/controls/ControlRecords.h"
#include "tests/support/WindowDriver.h"
#include "tests/units/UnitTestWindows.h"
#include "tests/units/UnitsChildDriver.h"

using namespace units_test;

namespace {

// Type tags that each answer's type field is compared with as text; each case states which of
// these a property reads back as.
constexpr const char* kText = "80000004";
constexpr const char* kInt = "80000301";
constexpr const char* kLogical = "80000002";
constexpr const char* kBytes = "80000005";

// gtest builds a new fixture object for each test, so every test starts its own UnitsChild in
// SetUp and works on that child's windows only.
class UnitsTest : public ::testing::Test {
protected:
    // ASSERT_TRUE inside SetUp stops the test before its body. The child's window is brought to
    // the front so that the clicks and key presses sent later reach it.
    void SetUp() override {
        ASSERT_TRUE(child_.Start()) << "the child's window did not come up";
        SetForegroundWindow(child_.Window());
    }

    // Requests are single text lines, such as "read list 16" or "write list 16 i:5". The value's
    // prefix tells the child its type: "i:" for a number, "l:" for a logical, "b:" for hex bytes,
    // and whatever TextArg builds for a text.
    Answer Read(const std::string& unit, int index) { return child_.Request("read " + unit + " " + std::to_string(index)); }
    Answer Write(const std::string& unit, int index, const std::string& value) {
        return child_.Request("write " + unit + " " + std::to_string(index) + " " + value);
    }
    Answer WriteInt(const std::string& unit, int index, int value) { return Write(unit, index, "i:" + std::to_string(value)); }
    Answer WriteText(const std::string& unit, int index, const std::string& bytes) { return Write(unit, index, TextArg(bytes)); }
    // ReadText turns the hex answer back into raw bytes. ReadInt relies on std::stoi, which throws
    // if the answer's value is not a decimal number.
    std::string ReadText(const std::string& unit, int index) { return FromHex(Read(unit, index).value); }
    int ReadInt(const std::string& unit, int index) { return std::stoi(Read(unit, index).value); }

    UnitsChild child_;
};

// ---- properties by number ----

struct DefaultCase {
    const char* unit;
    int index;
    const char* type;
    std::string value;  // decimal, or a text's bytes in hex
};

// Reads every listed property of the untouched "d-" units. The gaps in the index runs (such as
// edit 12 or list 14) are not checked here.
TEST_F(UnitsTest, OwnPropertiesOfEachTypeStartAtTheTypesDefaults) {
    const DefaultCase cases[] = {
        // EditBox: content, border, colours, hide selection, length, multi-line, scroll bars,
        // alignment, input mode, password character, case, spin, spin range, selection.
        {"d-edit", 8, kText, ""},         {"d-edit", 9, kInt, "1"},       {"d-edit", 10, kInt, "0"},
        {"d-edit", 11, kInt, "16777215"}, {"d-edit", 13, kLogical, "1"},  {"d-edit", 14, kInt, "0"},
        {"d-edit", 15, kLogical, "0"},    {"d-edit", 16, kInt, "0"},      {"d-edit", 17, kInt, "0"},
        {"d-edit", 18, kInt, "0"},        {"d-edit", 19, kText, Hex("*")}, {"d-edit", 20, kInt, "0"},
        {"d-edit", 21, kInt, "0"},        {"d-edit", 22, kInt, "0"},      {"d-edit", 23, kInt, "100"},
        {"d-edit", 24, kInt, "0"},        {"d-edit", 25, kInt, "0"},      {"d-edit", 26, kText, ""},
        // Button: picture, type, caption, alignments.
        {"d-button", 8, kBytes, ""}, {"d-button", 9, kInt, "0"}, {"d-button", 10, kText, Hex("按钮")},
        {"d-button", 11, kInt, "1"}, {"d-button", 12, kInt, "1"},
        // ListBox: border, sorted, multi-column, extra height, colours, multiple selection,
        // selection, items, item values.
        {"d-list", 8, kInt, "1"},  {"d-list", 9, kLogical, "0"},  {"d-list", 10, kLogical, "0"},
        {"d-list", 11, kInt, "1"}, {"d-list", 12, kInt, "0"},     {"d-list", 13, kInt, "16777215"},
        {"d-list", 15, kLogical, "0"}, {"d-list", 16, kInt, "-1"}, {"d-list", 17, kBytes, ""},
        {"d-list", 18, kBytes, ""},
        // CommonDlg: type, title, file name, filter, initial filter, folder, extension, the five
        // file flags, the font settings, the help settings.
        {"d-dialog", 8, kInt, "0"},      {"d-dialog", 9, kText, ""},      {"d-dialog", 10, kText, ""},
        {"d-dialog", 11, kText, ""},     {"d-dialog", 12, kInt, "0"},     {"d-dialog", 13, kText, ""},
        {"d-dialog", 14, kText, ""},     {"d-dialog", 15, kLogical, "0"}, {"d-dialog", 16, kLogical, "1"},
        {"d-dialog", 17, kLogical, "1"}, {"d-dialog", 18, kLogical, "1"}, {"d-dialog", 19, kLogical, "0"},
        {"d-dialog", 20, kInt, "0"},     {"d-dialog", 21, kLogical, "0"}, {"d-dialog", 25, kText, ""},
        {"d-dialog", 26, kInt, "0"},     {"d-dialog", 27, kText, ""},     {"d-dialog", 28, kInt, "0"},
        {"d-dialog", 29, kInt, "0"},
        // TransLabel: caption, effect, text colour, alignments, word wrap.
        {"d-label", 8, kText, Hex("透明标签")}, {"d-label", 9, kInt, "0"},  {"d-label", 11, kInt, "0"},
        {"d-label", 12, kInt, "0"},            {"d-label", 13, kLogical, "0"}, {"d-label", 14, kInt, "1"},
        // CheckBox: caption, checked, alignments.
        {"d-check", 8, kText, Hex("选择框")}, {"d-check", 9, kLogical, "0"}, {"d-check", 10, kInt, "0"},
        {"d-check", 11, kInt, "1"},
        // ProgressBar: position, minimum, maximum.
        {"d-bar", 8, kInt, "0"}, {"d-bar", 9, kInt, "0"}, {"d-bar", 10, kInt, "100"},
    };
    // EXPECT rather than ASSERT, so one wrong default does not hide the rest. Each message names
    // the unit and index.
    for (const DefaultCase& c : cases) {
        Answer a = Read(c.unit, c.index);
        EXPECT_EQ(a.type, c.type) << c.unit << " property " << c.index;
        EXPECT_EQ(a.value, c.value) << c.unit << " property " << c.index;
    }
}

// A number written to a property and the number a read must then give back.
struct ClampCase {
    const char* unit;
    int index;
    int written;
    int read;
};

// The cases run in order on one child, so later cases see earlier writes. The bar's range starts
// at 10..100. Writing 5 to the maximum gives 11, one above the minimum. Writing 30 to the minimum
// then gives 10, one below that maximum. A position of 50 then reads 11. The list holds twelve
// items, so selection 20 becomes 11 and -5 becomes -1.
TEST_F(UnitsTest, ChoicesAndNumbersAreClampedWhenWritten) {
    const ClampCase cases[] = {
        {"button", 9, 5, 1},     {"button", 11, 9, 2},   {"button", 12, -3, 0},  // type, alignments
        {"label", 9, 7, 3},      {"label", 12, 5, 2},    {"label", 14, 9, 2},    // effect, alignments
        {"dialog", 8, 6, 3},     {"dialog", 12, -4, 0},  {"dialog", 26, -3, 0},  // type, filter, size
        {"dialog", 28, 9, 5},                                                    // help command
        {"list", 11, 40000, 32767}, {"list", 11, -2, 0}, {"list", 11, 4, 4},     // extra item height
        {"list", 16, 20, 11},    {"list", 16, -5, -1},   {"list", 16, 3, 3},     // selection
        {"d-edit", 9, 8, 5},     {"d-edit", 14, -1, 0},                          // border, length
        {"check", 10, 9, 2},     {"check", 11, -3, 0},                           // alignments
        {"bar", 8, 500, 100},    {"bar", 8, 5, 10},                              // position within 10..100
        {"bar", 10, 5, 11},      {"bar", 9, 30, 10},     {"bar", 8, 50, 11},     // a range never empty
    };
    // Each write is followed at once by its read, so the read shows the clamped value and not the
    // one written.
    for (const ClampCase& c : cases) {
        WriteInt(c.unit, c.index, c.written);
        EXPECT_EQ(ReadInt(c.unit, c.index), c.read) << c.unit << " property " << c.index << " written " << c.written;
    }
}

// The height is first measured with no extra height, so the second reading can be checked as
// exactly plain + 7.
TEST_F(UnitsTest, ExtraItemHeightIsAddedToTheFontsItemHeight) {
    HWND list = child_.Control("list");
    WriteInt("list", 11, 0);
    auto plain = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    WriteInt("list", 11, 7);
    EXPECT_EQ(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0), plain + 7);
    // Twelve taller items overflow the list: a vertical scroll bar, not a horizontal one.
    RECT client;
    GetClientRect(list, &client);
    // The scroll-bar check only means something when twelve items at the new height are taller
    // than the client area. Otherwise the test stops here instead of judging a list that fits.
    ASSERT_GT(12 * (plain + 7), client.bottom);
    auto style = static_cast<DWORD>(GetWindowLongA(list, GWL_STYLE));
    EXPECT_EQ(style & (WS_VSCROLL | WS_HSCROLL), static_cast<DWORD>(WS_VSCROLL));
}

// Style bits a unit's control must have, must lack, and extended bits it must have. A zero in any
// mask checks nothing.
struct StyleCase {
    const char* unit;
    const char* className;  // "" where the class is the type's own choice
    DWORD required;
    DWORD forbidden;
    DWORD requiredEx;
    // Compared with style & BS_TYPEMASK, so an exact button kind can be required even though
    // BS_PUSHBUTTON is zero and cannot be tested as a bit.
    int typeBits;           // the low four style bits, -1 when they do not matter
};

// Every listed control also carries WS_CHILD and WS_CLIPSIBLINGS through kChild.
TEST_F(UnitsTest, ControlsAreCreatedWithTheirStyles) {
    constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;
    const StyleCase cases[] = {
        // The list's vertical scroll bar shows only when the items need it (see the item height).
        {"list", "ListBox", kChild | WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT,
         LBS_SORT | LBS_MULTICOLUMN | LBS_EXTENDEDSEL | WS_HSCROLL, WS_EX_CLIENTEDGE, -1},
        {"json", "Edit", kChild | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL,
         WS_VISIBLE | ES_AUTOHSCROLL | WS_HSCROLL | ES_NOHIDESEL | ES_READONLY | ES_PASSWORD, WS_EX_CLIENTEDGE, -1},
        {"edit", "Edit", kChild | WS_VISIBLE | ES_AUTOHSCROLL, ES_MULTILINE | WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE, -1},
        {"button", "Button", kChild | WS_VISIBLE | BS_MULTILINE | BS_CENTER | BS_VCENTER, BS_ICON | BS_BITMAP, 0, BS_PUSHBUTTON},
        {"defbutton", "Button", kChild | WS_VISIBLE | BS_MULTILINE, 0, 0, BS_DEFPUSHBUTTON},
        {"dialog", "_EL_CommonDlg", kChild, WS_VISIBLE, 0, -1},
        {"label", "", kChild | WS_VISIBLE, WS_BORDER, WS_EX_TRANSPARENT, -1},
        {"check", "Button", kChild | WS_VISIBLE | WS_TABSTOP | BS_MULTILINE | BS_LEFT | BS_VCENTER,
         BS_PUSHLIKE | BS_RIGHT | BS_ICON | BS_BITMAP, 0, BS_AUTOCHECKBOX},
    };
    for (const StyleCase& c : cases) {
        HWND h = child_.Control(c.unit);
        ASSERT_NE(h, nullptr) << c.unit;
        char cls[64] = {};
        GetClassNameA(h, cls, sizeof cls);
        // An empty className skips the class check. The comparison ignores case, because the class
        // name may come back in a different case from the one registered.
        if (*c.className) {
            EXPECT_STRCASEEQ(cls, c.className) << c.unit;
        }
        auto style = static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE));
        auto exStyle = static_cast<DWORD>(GetWindowLongA(h, GWL_EXSTYLE));
        EXPECT_EQ(style & c.required, c.required) << c.unit << std::hex << " style " << style;
        EXPECT_EQ(style & c.forbidden, 0u) << c.unit << std::hex << " style " << style;
        EXPECT_EQ(exStyle & c.requiredEx, c.requiredEx) << c.unit << std::hex << " extended style " << exStyle;
        if (c.typeBits >= 0) {
            EXPECT_EQ(static_cast<int>(style & BS_TYPEMASK), c.typeBits) << c.unit;
        }
    }
    // The dialog unit's own window class must have CS_DBLCLKS as its only class style and no
    // background brush.
    HWND dialog = child_.Control("dialog");
    EXPECT_EQ(GetClassLongA(dialog, GCL_STYLE), static_cast<DWORD>(CS_DBLCLKS));
    EXPECT_EQ(GetClassLongPtrA(dialog, GCLP_HBRBACKGROUND), 0);
}

// ---- events ----

HWND GetGUIThreadInfoFocus(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// The list comes up with item 0 selected from its stored selection, yet no list event is logged.
// The window's created event is counted as well, which shows that events do reach their handlers.
TEST_F(UnitsTest, ListShowsItsStoredSelectionWithoutRaisingAnEvent) {
    EXPECT_EQ(SendMessageA(child_.Control("list"), LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(child_.CountInHistory("event window 0"), 1u) << "the window's created event reached its handler";
    EXPECT_EQ(child_.CountInHistory("event list 0"), 0u);
}

// Which way a button is pressed; the other button is pressed after it, so that a second event
// of the first would show before the second's.
struct PressWay {
    const char* name;
    void (*press)(HWND button);
};

// Each way starts from an empty history. The default button is pressed second, and its event is
// awaited. Because the child handles input in order, a second event from the first button would
// already be logged by then, so a count of exactly one proves one event per press.
TEST_F(UnitsTest, ButtonRaisesEvent0OncePerClick) {
    const PressWay ways[] = {
        {"a click", [](HWND b) { ClickCentre(b); }},
        {"BM_CLICK", [](HWND b) { PostMessageA(b, BM_CLICK, 0, 0); }},
    };
    for (const PressWay& way : ways) {
        child_.ForgetHistory();
        way.press(child_.Control("button"));
        way.press(child_.Control("defbutton"));
        ASSERT_TRUE(child_.WaitForLine("event defbutton 0")) << way.name;
        EXPECT_EQ(child_.CountInHistory("event button 0"), 1u) << way.name;
    }
}

// The test waits until the child's own thread reports the edit as focused. A Return pressed
// earlier could go elsewhere.
TEST_F(UnitsTest, EnterPressesTheDefaultButton) {
    ClickCentre(child_.Control("edit"));
    ASSERT_TRUE(WaitFor([&] { return GetGUIThreadInfoFocus(child_.Window()) == child_.Control("edit"); }));
    PressKey(VK_RETURN);
    EXPECT_TRUE(child_.WaitForLine("event defbutton 0"));
    EXPECT_EQ(child_.CountInHistory("event button 0"), 0u);
}

// ---- the check box ----

// Lines of the check box's event 0 in the history, each with the state its handler read.
size_t CheckEvents(UnitsChild& child) {
    size_t n = 0;
    for (const std::string& line : child.History()) n += line.rfind("event check 0", 0) == 0;
    return n;
}

// The template check box starts checked, while the default "d-check" starts unchecked. Writing the
// caption changes what the window shows but raises no event.
TEST_F(UnitsTest, CheckBoxComesUpWithTheTemplatesCaptionAndState) {
    HWND box = child_.Control("check");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(testing_support::WindowText(box), kCheckCaption);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(ReadText("check", 8), kCheckCaption);
    Answer checked = Read("check", 9);
    EXPECT_EQ(checked.type, kLogical);
    EXPECT_EQ(checked.value, "1");
    EXPECT_EQ(SendMessageA(child_.Control("d-check"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // A new caption is what the control shows.
    WriteText("check", 8, "新的标题");
    EXPECT_EQ(testing_support::WindowText(box), "新的标题");
    EXPECT_EQ(CheckEvents(child_), 0u);
}

// The box starts checked, so the first click must log checked=0. This shows the handler runs after
// the control's state has changed, not before.
TEST_F(UnitsTest, AClickTogglesTheCheckBoxAndRaisesEvent0OnceAfterTheChange) {
    HWND box = child_.Control("check");
    child_.ForgetHistory();
    ClickCentre(box);
    ASSERT_TRUE(child_.WaitForLine("event check 0 checked=0")) << "the handler reads the new state";
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(ReadInt("check", 9), 0);
    ClickCentre(box);
    ASSERT_TRUE(child_.WaitForLine("event check 0 checked=1"));
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(ReadInt("check", 9), 1);
    EXPECT_EQ(CheckEvents(child_), 2u) << "one event per click";
}

// The last line of every answer is its result line, here "= done". States 0, 1, 0 test both
// directions, and 0 is written twice: once from the template's checked state and once from
// checked.
TEST_F(UnitsTest, WritingTheCheckedStateSetsTheBoxWithoutAnEvent) {
    HWND box = child_.Control("check");
    child_.ForgetHistory();
    for (int state : {0, 1, 0}) {
        Answer a = Write("check", 9, "l:" + std::to_string(state));
        ASSERT_EQ(a.lines.back(), "= done");
        EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), state ? BST_CHECKED : BST_UNCHECKED) << state;
        EXPECT_EQ(ReadInt("check", 9), state);
    }
    // A write's event would have been logged before its answer.
    EXPECT_EQ(CheckEvents(child_), 0u);
}

// LB_GETITEMRECT fills client coordinates, which are turned into screen coordinates for ClickAt.
// For an index with no item the rectangle stays zero and the point becomes the list's client
// origin.
POINT ItemCentre(HWND list, int index) {
    RECT r{};
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(list, &p);
    return p;
}

// The first click proves a user's selection raises event 0. The history is then cleared, so the
// later count covers only the write and the double click.
TEST_F(UnitsTest, UserSelectionRaisesEvent0AndProgramSelectionNothing) {
    HWND list = child_.Control("list");
    ClickAt(ItemCentre(list, 3));
    ASSERT_TRUE(child_.WaitForLine("event list 0"));
    EXPECT_EQ(ReadInt("list", 16), 3);

    child_.ForgetHistory();
    Answer written = WriteInt("list", 16, 5);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 5);
    EXPECT_EQ(ReadInt("list", 16), 5);
    ClickAt(ItemCentre(list, 7), true);  // a double click: selection, then event 1
    ASSERT_TRUE(child_.WaitForLine("event list 1"));
    // Counts only the lines in the write's own answer. An event raised by the write would be
    // logged before that answer.
    EXPECT_EQ(written.Count("event list 0"), 0u);
    EXPECT_EQ(child_.CountInHistory("event list 0"), 1u) << "only the double click's selection";
}

// Both the single-line edit and the multi-line json box are tested, and both a non-empty and an
// empty content. The empty write still has to raise event 0 once.
TEST_F(UnitsTest, ContentWritesRaiseEvent0OnceAndReadBack) {
    for (const char* unit : {"edit", "json"}) {
        for (const std::string content : {"abc", ""}) {
            Answer a = WriteText(unit, 8, content);
            EXPECT_EQ(a.Count("event " + std::string(unit) + " 0"), 1u) << unit << " '" << content << "'";
            Answer read = Read(unit, 8);
            EXPECT_EQ(read.type, kText);
            EXPECT_EQ(FromHex(read.value), content) << unit;
            // The read's answer must hold no event for the unit, so no event arrives late after
            // the write has answered.
            EXPECT_EQ(read.Count("event " + std::string(unit) + " 0"), 0u) << unit << ": no late second event";
        }
    }
}

// Each WM_CHAR (lParam 1, a repeat count of one) changes the text and raises event 0. The test
// waits for two events before reading, so both characters have been handled.
TEST_F(UnitsTest, ReadingTheContentAfterTheUserTypedYieldsTheTypedText) {
    WriteText("edit", 8, "");
    HWND edit = child_.Control("edit");
    child_.ForgetHistory();
    for (char c : std::string("hi")) PostMessageA(edit, WM_CHAR, static_cast<WPARAM>(c), 1);
    ASSERT_TRUE(WaitFor([&] { return child_.CountInHistory("event edit 0") == 2; }));
    EXPECT_EQ(ReadText("edit", 8), "hi");
}

// The items property's form: a 16-bit count, then each item as a 32-bit byte count and its bytes.
std::string ItemsBlock(const std::vector<std::string>& items) {
    std::string b;
    b += static_cast<char>(items.size() & 0xFF);
    b += static_cast<char>(items.size() >> 8);
    for (const std::string& item : items) {
        auto n = static_cast<uint32_t>(item.size());
        for (int i = 0; i < 4; ++i) b += static_cast<char>(n >> (8 * i));
        b += item;
    }
    return b;
}

// Turning on sorting (property 9) needs LBS_SORT, which only takes effect when the control is
// created. So the unit must replace its control, keeping the items, now sorted, and showing it.
// Property 17 must then read back the sorted block.
TEST_F(UnitsTest, AStyleThePlatformFixesAtCreationMakesANewControlWithTheSameState) {
    HWND list = child_.Control("list");
    Write("list", 17, "b:" + Hex(ItemsBlock({"wait.ogg", "cat.ogg", "mall.ogg"})));
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(FromHex(child_.Request("call ListItemText list i:0").value), "wait.ogg");
    WriteInt("list", 9, 1);  // sorted
    HWND sorted = child_.Control("list");
    EXPECT_NE(sorted, list) << "a new control";
    EXPECT_TRUE(GetWindowLongA(sorted, GWL_STYLE) & LBS_SORT);
    EXPECT_TRUE(IsWindowVisible(sorted));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FromHex(child_.Request("call ListItemText list i:" + std::to_string(i)).value),
                  (std::vector<std::string>{"cat.ogg", "mall.ogg", "wait.ogg"})[i]);
    EXPECT_EQ(Read("list", 17).value, Hex(ItemsBlock({"cat.ogg", "mall.ogg", "wait.ogg"})));

    // Multi-line (property 15) is the same kind of style for the edit. The text with its CR LF
    // must survive the new control, and no content event may be raised while it is rebuilt.
    HWND edit = child_.Control("edit");
    WriteText("edit", 8, "kept\r\nacross");
    Answer recreated = WriteInt("edit", 15, 1);  // multi-line
    HWND multi = child_.Control("edit");
    EXPECT_NE(multi, edit);
    EXPECT_TRUE(GetWindowLongA(multi, GWL_STYLE) & ES_MULTILINE);
    EXPECT_EQ(ReadText("edit", 8), "kept\r\nacross");
    EXPECT_EQ(recreated.Count("event edit 0"), 0u) << "re-creating raises nothing";
}

// The spin range is written before the spin is turned on, so the up-down control is made with it.
// UDM_GETRANGE packs the maximum in the low word and the minimum in the high word, which is
// MAKELONG(50, 5).
TEST_F(UnitsTest, SpinBuddyIsAnUpDownControlBesideASingleLineBox) {
    WriteInt("edit", 22, 5);   // spin minimum
    WriteInt("edit", 23, 50);  // spin maximum
    WriteInt("edit", 21, 1);   // spin buddy: a new control with an up-down control beside it
    HWND edit = child_.Control("edit");
    HWND spin = FindWindowExA(child_.Window(), nullptr, "msctls_updown32", nullptr);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(spin, UDM_GETBUDDY, 0, 0)), edit);
    EXPECT_EQ(SendMessageA(spin, UDM_GETRANGE, 0, 0), MAKELONG(50, 5));
    EXPECT_TRUE(IsWindowVisible(spin));
    // Property 5 is the unit's visibility. Hiding the box must hide its up-down control too.
    WriteInt("edit", 5, 0);  // hidden with its box
    EXPECT_FALSE(IsWindowVisible(spin));
}

// The json box starts hidden, as the style test requires. Its written text is kept by the unit and
// given to the control only when the box is shown.
TEST_F(UnitsTest, AHiddenBoxGetsItsTextWhenShown) {
    HWND json = child_.Control("json");
    WriteText("json", 8, "shown\r\nnow");
    EXPECT_EQ(GetWindowTextLengthA(json), 0) << "a hidden box's control waits for its text";
    WriteInt("json", 5, 1);  // visible
    EXPECT_TRUE(IsWindowVisible(json));
    wchar_t shown[64] = {};
    // Read with WM_GETTEXT in wide characters straight from the control, so the CR LF pair and the
    // text are checked as the control holds them, not as the unit stores them.
    SendMessageW(json, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(shown));  // the control's own text
    EXPECT_TRUE(std::wstring(shown) == L"shown\r\nnow");
    EXPECT_EQ(ReadText("json", 8), "shown\r\nnow");
}

// ---- the edit box's store ----

TEST_F(UnitsTest, ContentKeepsEveryByteAndLineEnd) {
    const std::string contents[] = {
        "{\"a\":1}\r\n{\"b\":2}\n\rend\r\n",
        "\"name\":\"\xE5\x90\x8D\xE5\xAD\x97 \xE2\x9C\x93 \xF0\x9F\x8E\xB5\"",  // UTF-8 names
        "\x80\xFF\xA1\x0A\xFE\x7F|\x81",                                         // not valid GBK
    };
    for (const char* unit : {"json", "edit", "label"})  // the label's caption is its property 8 too
        for (const std::string& content : contents) {
            WriteText(unit, 8, content);
            EXPECT_EQ(Hex(ReadText(unit, 8)), Hex(content)) << unit;
        }
}

// Builds a single line of JSON-like entries until the text is at least atLeast bytes long, then
// closes it. Each entry is numbered by i, so no two are alike. snprintf cuts an entry at 159 bytes
// should it ever be longer than the buffer.
std::string LongOneLineIndex(size_t atLeast) {
    std::string text = "{\"objects\":{";
    for (int i = 0; text.size() < atLeast; ++i) {
        char entry[160];
        std::snprintf(entry, sizeof entry,
                      "\"minecraft/sounds/\xE9\x9F\xB3\xE4\xB9\x90/track%06d.ogg\":{\"hash\":\"%08x%032x\",\"size\":%d},", i,
                      i * 2654435761u, i, 1000 + i);
        text += entry;
    }
    text += "\"end\":{}}}";
    return text;
}

// A second thread sends WM_NULL to the window every 20 ms while the 500 KB write and read run. Any
// send that times out after 20 s counts as unanswered. The json box stays hidden throughout, as
// the last check requires.
TEST_F(UnitsTest, LongOneLineContentIsKeptExactlyWhileTheWindowKeepsAnswering) {
    const std::string index = LongOneLineIndex(500 * 1024);
    HWND window = child_.Window();
    std::atomic<bool> done{false};
    std::atomic<int> unanswered{0}, answered{0};
    std::thread pinger([&] {
        // done is atomic because the test thread sets it while the pinger reads it. join makes
        // sure the counters are final before they are checked.
        while (!done) {
            DWORD_PTR r = 0;
            if (SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &r)) ++answered;
            else ++unanswered;
            Sleep(20);
        }
    });
    Answer written = WriteText("json", 8, index);
    std::string read = ReadText("json", 8);
    done = true;
    pinger.join();
    EXPECT_EQ(written.Count("event json 0"), 1u);
    EXPECT_EQ(read.size(), index.size());
    EXPECT_TRUE(read == index);
    EXPECT_EQ(unanswered, 0) << "the window stopped answering for 20 s";
    EXPECT_GT(answered, 0);
    EXPECT_FALSE(IsWindowVisible(child_.Control("json")));
}

// ---- the window commands ----

TEST_F(UnitsTest, ListItemTextYieldsTheItemOrTheEmptyText) {
    const std::pair<int, std::string> cases[] = {{-1, ""}, {0, kDiscItems[0]}, {11, kDiscItems[11]}, {12, ""}, {500, ""}};
    for (const auto& [index, text] : cases) {
        Answer a = child_.Request("call ListItemText list i:" + std::to_string(index));
        EXPECT_EQ(a.type, kText);
        EXPECT_EQ(FromHex(a.value), text) << "index " << index;
    }
}

// The handle comes back as a 32-bit signed number, so the expected value is the HWND cut to int32
// in the same way.
TEST_F(UnitsTest, WindowHandleIsThePlatformWindowOfTheWindowOrUnit) {
    for (const char* unit : {"list", "json", "dialog", "label"}) {
        Answer a = child_.Request(std::string("call WindowHandle ") + unit);
        EXPECT_EQ(a.type, kInt);
        EXPECT_EQ(a.value, std::to_string(static_cast<int32_t>(reinterpret_cast<intptr_t>(child_.Control(unit))))) << unit;
    }
    EXPECT_EQ(child_.Request("call WindowHandle window").value,
              std::to_string(static_cast<int32_t>(reinterpret_cast<intptr_t>(child_.Window()))));
}

// "post call" runs the call from the child's message loop, so the request does not wait for it.
// The error box is then read from outside, its default button is pressed, and the child must exit
// with code 0xFFFFFFFF.
TEST_F(UnitsTest, WindowHandleOfAUnitOfAWindowNotLoadedEndsTheProgram) {
    child_.Request("post call WindowHandle second-label");
    HWND box = testing_support::WaitForProcessDialog(child_.Id(), 15000);
    ASSERT_NE(box, nullptr);
    testing_support::WaitUntilBoxReady(box);
    testing_support::BoxSeen seen = testing_support::ReadBox(box);
    EXPECT_EQ(seen.caption, "错误");
    EXPECT_EQ(seen.text, testing_support::RuntimeErrorBoxText("指定窗口或窗口组件不存在或尚未载入"));
    testing_support::PressDefaultButton(box);
    EXPECT_EQ(child_.Process().Wait(15000), 0xFFFFFFFFu);
}

// A modal open, with a "-" parent and l:1. The answer "= 80000002 1" must not appear while the
// second window is open. It comes only after WM_CLOSE, and by then the main window is enabled
// again.
TEST_F(UnitsTest, OpenWindowModalDisablesTheOtherWindowUntilItCloses) {
    child_.Request("post call OpenWindow second - l:1");
    ASSERT_TRUE(WaitFor([&] { return child_.Window("second") && IsWindowVisible(child_.Window("second")); }));
    EXPECT_TRUE(child_.WaitForLine("event second 0"));
    EXPECT_TRUE(WaitFor([&] { return !IsWindowEnabled(child_.Window()); }));
    EXPECT_EQ(child_.CountInHistory("= 80000002 1"), 0u) << "returned before the window closed";
    PostMessageA(child_.Window("second"), WM_CLOSE, 0, 0);
    Answer a = child_.AwaitAnswer();
    EXPECT_EQ(a.type, kLogical);
    EXPECT_EQ(a.value, "1");
    EXPECT_TRUE(IsWindowEnabled(child_.Window()));
}

// A parent that is not on screen makes OpenWindow answer 0 and create nothing. With no parent it
// opens a window that is not modal, so it answers 1 at once and the main window stays enabled.
TEST_F(UnitsTest, OpenWindowWithoutModalReturnsAtOnceAndAMissingParentOpensNothing) {
    EXPECT_EQ(child_.Request("call OpenWindow second u:second").value, "0") << "the parent is not on screen";
    EXPECT_EQ(child_.Window("second"), nullptr);
    EXPECT_EQ(child_.Request("call OpenWindow second").value, "1");
    EXPECT_TRUE(IsWindowVisible(child_.Window("second")));
    EXPECT_TRUE(IsWindowEnabled(child_.Window()));
}


// ---- the file dialog, answered from outside ----

constexpr int kFileNameBox = 0x47C;
constexpr int kFileTypeBox = 0x470;

// Creates the folder in the temp directory. An existing folder is reused, and CREATE_ALWAYS
// empties any file already there. The handles are closed at once because only the names matter. An
// absolute path is returned for comparison with the dialog's answers.
std::string MakeFolder(const std::string& name, std::initializer_list<const char*> files) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string folder = std::string(temp) + name;
    CreateDirectoryA(folder.c_str(), nullptr);
    for (const char* f : files) {
        HANDLE h = CreateFileA((folder + "\\" + f).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        CloseHandle(h);
    }
    char full[MAX_PATH];
    GetFullPathNameA(folder.c_str(), MAX_PATH, full, nullptr);
    return full;
}

// Changes ASCII A–Z only, so multi-byte GBK bytes, which are all at or above 0x80, pass through
// unchanged.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return s;
}

// Two passes over code page 936: the first gets the length in wide characters, the second fills
// the buffer. An empty input gives an empty string.
std::wstring WideOf(const std::string& gbk) {
    int n = MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), w.data(), n);
    return w;
}

// A negative CB_GETLBTEXTLEN (an error) is treated as length zero. The buffer gets one more slot
// for the terminator and is then cut at the first NUL.
std::vector<std::wstring> ComboItems(HWND combo) {
    std::vector<std::wstring> items;
    auto n = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::wstring text(static_cast<size_t>(length < 0 ? 0 : length) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(wcslen(text.c_str()));
        items.push_back(text);
    }
    return items;
}

// The dialog's current folder: CDM_GETFOLDERPATH answers into memory of the dialog's process.
std::string DialogFolder(HWND dialog, DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    constexpr size_t kSize = 2048;
    void* remote = VirtualAllocEx(process, nullptr, kSize, MEM_COMMIT, PAGE_READWRITE);
    SendMessageA(dialog, CDM_GETFOLDERPATH, kSize / 2, reinterpret_cast<LPARAM>(remote));
    std::string bytes(kSize, '\0');
    ReadProcessMemory(process, remote, bytes.data(), kSize, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return bytes.c_str();
}

// What FindOtherDialog looks for: a visible dialog of process pid that is not except. found stays
// null until one is seen.
struct OtherDialogSearch {
    DWORD pid;
    HWND except;
    HWND found;
};

// "#32770" is the system dialog class. Returning FALSE stops EnumWindows at the first match. TRUE
// keeps it going past windows of other processes, the excluded dialog, and hidden windows.
BOOL CALLBACK FindOtherDialog(HWND h, LPARAM lp) {
    auto* s = reinterpret_cast<OtherDialogSearch*>(lp);
    DWORD owner = 0;
    GetWindowThreadProcessId(h, &owner);
    char cls[16] = {};
    GetClassNameA(h, cls, sizeof cls);
    if (owner != s->pid || h == s->except || std::string(cls) != "#32770" || !IsWindowVisible(h)) return TRUE;
    s->found = h;
    return FALSE;
}

// Returns null when no such top-level window exists, which the callers poll with WaitFor.
HWND OtherDialog(DWORD pid, HWND except) {
    OtherDialogSearch s{pid, except, nullptr};
    EnumWindows(FindOtherDialog, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

// ---- the check box under the skin ----

// A picture the skin carries, decoded by GDI+ here: its pixels as ARGB, row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<Gdiplus::ARGB> pixels;
    Gdiplus::ARGB At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// GDI+ is started and shut down around each call. The Bitmap lives in its own inner scope, so it
// is destroyed before the stream is released and before GdiplusShutdown. CreateStreamOnHGlobal
// with TRUE hands the memory to the stream, which frees it on Release. If the stream cannot be
// made, the picture stays 0 by 0.
Picture Decode(const ByteSet* bytes) {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    Picture picture;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes->length);
    std::copy_n(bytes->Bytes(), bytes->length, static_cast<uint8_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    if (SUCCEEDED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        {
            Gdiplus::Bitmap bitmap(stream);
            picture.width = static_cast<int>(bitmap.GetWidth());
            picture.height = static_cast<int>(bitmap.GetHeight());
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x) {
                    Gdiplus::Color c;
                    bitmap.GetPixel(x, y, &c);
                    picture.pixels.push_back(c.GetValue());
                }
        }
        stream->Release();
    }
    Gdiplus::GdiplusShutdown(token);
    return picture;
}

// The picture's pixel laid over what the screen showed.
COLORREF Over(COLORREF under, Gdiplus::ARGB over) {
    const int alpha = static_cast<int>(over >> 24);
    auto mix = [&](int u, int o) { return (u * (255 - alpha) + o * alpha + 127) / 255; };
    return RGB(mix(GetRValue(under), (over >> 16) & 0xFF), mix(GetGValue(under), (over >> 8) & 0xFF), mix(GetBValue(under), over & 0xFF));
}

// GetRValue and its kin give bytes that are promoted to int before subtracting, so std::abs sees
// the signed difference. Every channel must be within the tolerance.
bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string Describe(COLORREF c) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// The skin paints the box picture at the client's left edge, centred vertically, over the
// window's background: the empty picture, and over it the checked one when the box is on.
TEST_F(UnitsTest, UnderTheSkinTheCheckBoxIsTakenOverAndShowsTheSkinsPictures) {
    HWND box = child_.Control("check");
    RECT outer{};
    GetWindowRect(box, &outer);
    MoveTo({outer.right + 60, outer.bottom + 60});  // no hover look over the pictures
    ASSERT_EQ(child_.Request("skin").lines.back(), "= done");
    EXPECT_EQ(child_.Request("skinkind check").value, std::to_string(skin::controls::kCheckBox));
    GetWindowRect(box, &outer);
    const Picture empty = Decode(skin::pictures::CheckBoxEmpty());
    const Picture on = Decode(skin::pictures::CheckBoxChecked());
    ASSERT_EQ(empty.width, 13);
    ASSERT_EQ(on.width, 13);

    child_.ForgetHistory();
    Write("check", 9, "l:0");
    // The checked state is written, not clicked, so both captures come without events. The count
    // checked after the captures proves this.
    const Capture off = CaptureSettled(outer);
    KeepCapture(off, "check_off");
    Write("check", 9, "l:1");
    const Capture checked = CaptureSettled(outer);
    KeepCapture(checked, "check_on");
    EXPECT_EQ(CheckEvents(child_), 0u);

    // The picture is centred vertically. For a capture 19 high, top = (19 - 13) / 2 = 3. At least
    // two rows above and below must lie outside the picture, so row 0 and the last row show only
    // the background.
    const int top = (off.height - 13) / 2;
    ASSERT_GE(top, 2);
    int marked = 0;
    for (int x = 0; x < 13; ++x) {
        // What lies behind the picture, from the rows above and below it (they must agree).
        const COLORREF behind = off.At(x, 0);
        ASSERT_TRUE(Near(behind, off.At(x, off.height - 1), 8)) << "a background too uneven to judge by, column " << x;
        for (int y = 0; y < 13; ++y) {
            // Unchecked: the empty picture blended over the background taken from row 0 of the
            // same column, within 8 per channel.
            const COLORREF expectedOff = Over(behind, empty.At(x, y));
            EXPECT_TRUE(Near(off.At(x, top + y), expectedOff, 8))
                << x << "," << y << " unchecked: seen " << Describe(off.At(x, top + y)) << " expected " << Describe(expectedOff);
            // Checked: the checked picture over the unchecked look.
            const COLORREF expectedOn = Over(off.At(x, top + y), on.At(x, y));
            EXPECT_TRUE(Near(checked.At(x, top + y), expectedOn, 6))
                << x << "," << y << " checked: seen " << Describe(checked.At(x, top + y)) << " expected " << Describe(expectedOn);
            // Counts pixels where the checked look moves more than 40 from the unchecked one. More
            // than five are needed, so a checked picture that is nearly see-through cannot pass as
            // a mark.
            marked += !Near(expectedOn, off.At(x, top + y), 40);
        }
    }
    EXPECT_GT(marked, 5) << "the mark tells the two looks apart";

    // A real click still toggles it and raises its event once, through the skin's procedure.
    ClickCentre(box);
    ASSERT_TRUE(child_.WaitForLine("event check 0 checked=0"));
    EXPECT_EQ(ReadInt("check", 9), 0);
    EXPECT_EQ(CheckEvents(child_), 1u);
}

// ---- the progress bar ----

// The template's position and range are the control's own, read from outside; a position or
// range written by program goes to the control at once.
TEST_F(UnitsTest, TheProgressBarIsAProgressControlWithTheTemplatesPositionAndRange) {
    HWND bar = child_.Control("bar");
    ASSERT_NE(bar, nullptr);
    char className[64] = {};
    GetClassNameA(bar, className, sizeof className);
    EXPECT_STREQ(className, "msctls_progress32");
    EXPECT_TRUE(IsWindowVisible(bar));
    auto position = [&] { return SendMessageA(bar, PBM_GETPOS, 0, 0); };
    auto low = [&] { return SendMessageA(bar, PBM_GETRANGE, TRUE, 0); };
    auto high = [&] { return SendMessageA(bar, PBM_GETRANGE, FALSE, 0); };
    EXPECT_EQ(ReadInt("bar", 8), 40);
    EXPECT_EQ(ReadInt("bar", 9), 10);
    EXPECT_EQ(ReadInt("bar", 10), 100);
    EXPECT_EQ(position(), 40);
    EXPECT_EQ(low(), 10);
    EXPECT_EQ(high(), 100);
    WriteInt("bar", 10, 1000);
    WriteInt("bar", 8, 700);
    EXPECT_EQ(high(), 1000);
    EXPECT_EQ(position(), 700);
    EXPECT_EQ(ReadInt("bar", 8), 700);
    WriteInt("bar", 9, 0);
    EXPECT_EQ(low(), 0);
}

// The pixels in which two captures of one place differ.
int DifferentPixels(const Capture& a, const Capture& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) n += !Near(a.At(x, y), b.At(x, y), 12);
    return n;
}

// Under the skin the bar is painted as the skin paints progress bars (its rounded track and
// fill) instead of the platform's look, the fill ending where the position says; a bar hidden
// at the take-over and shown later is painted by the skin as well.
TEST_F(UnitsTest, UnderTheSkinTheProgressBarIsPaintedByTheSkin) {
    HWND bar = child_.Control("bar");
    RECT outer{};
    GetWindowRect(bar, &outer);
    WriteInt("bar", 9, 0);
    WriteInt("bar", 8, 50);
    const Capture plain = CaptureSettled(outer);
    ASSERT_EQ(child_.Request("skin").lines.back(), "= done");
    WriteInt("bar", 8, 25);
    WriteInt("bar", 8, 50);  // painted again, now by the skin
    const Capture skinned = CaptureSettled(outer);
    KeepCapture(plain, "bar_plain");
    KeepCapture(skinned, "bar_skinned");
    // More than a quarter of the pixels must change, so small shifts in the platform's look cannot
    // pass as the skin's.
    EXPECT_GT(DifferentPixels(plain, skinned), skinned.width * skinned.height / 4) << "the skin's look, not the platform's";
    const int y = skinned.height / 2;
    // At half fill, a point at 2/5 of the width lies inside the fill and points at 3/5 and 9/10
    // lie on the track. The fill must differ from the track, and the two track points must match.
    const COLORREF fill = skinned.At(skinned.width * 2 / 5, y), track = skinned.At(skinned.width * 3 / 5, y);
    EXPECT_FALSE(Near(fill, track, 20)) << "filled " << Describe(fill) << ", track " << Describe(track);
    EXPECT_TRUE(Near(track, skinned.At(skinned.width * 9 / 10, y), 12)) << "the track beyond the fill";

    // The bar is hidden and shown again through property 5. Once shown, it must look almost like
    // the skinned capture, differing in fewer than one pixel in fifty.
    Write("bar", 5, "l:0");
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(bar) == FALSE; }));
    Write("bar", 5, "l:1");
    const Capture shown = CaptureSettled(outer);
    KeepCapture(shown, "bar_shown");
    EXPECT_LT(DifferentPixels(shown, skinned), skinned.width * skinned.height / 50);
}

// The open is posted so that the test thread stays free to work the modal dialog. Open waits up to
// 20 s for a dialog of the child's process, then for its name box and visibility. It returns null
// if no dialog came, and the callers assert on that.
class FileDialogTest : public UnitsTest {
protected:
    // Opens the dialog from the child's message loop and waits until it is ready for input.
    HWND Open() {
        child_.Request("post call DialogOpen dialog");
        HWND dialog = testing_support::WaitForProcessDialog(child_.Id(), 20000);
        if (dialog) WaitFor([&] { return GetDlgItem(dialog, kFileNameBox) && IsWindowVisible(dialog); });
        return dialog;
    }
    // The name is set with WM_SETTEXT, and the test waits until the box reads it back before a
    // button is pressed.
    void TypeName(HWND dialog, const std::string& name) {
        HWND box = GetDlgItem(dialog, kFileNameBox);
        SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
        WaitFor([&] { return testing_support::WindowText(box) == name; });
    }
    std::string Cwd() { return FromHex(child_.Request("cwd").value); }
};

// The folder (property 13) and title (property 9) are written once for both runs. The file-type
// list shows the unit's filter as it already is, and the confirmed path is stored in property 10.
// Paths are compared in lower case, because the case may differ.
TEST_F(FileDialogTest, ShowsTheUnitsSettingsAndStoresTheConfirmedPath) {
    const std::string folder = MakeFolder("units_dialog_open", {"a.ogg", "b.txt"});
    WriteText("dialog", 13, folder);
    WriteText("dialog", 9, "选择ogg文件");
    const std::string programFolder = Cwd();
    // Keeping the current folder first: the second run then moves it to the chosen file's.
    for (int keep : {1, 0}) {
        WriteInt("dialog", 19, keep);
        HWND dialog = Open();
        ASSERT_NE(dialog, nullptr);
        // It belongs to the window the user works in, which waits for it.
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), child_.Window());
        EXPECT_FALSE(IsWindowEnabled(child_.Window()));
        EXPECT_EQ(testing_support::WindowText(dialog), "选择ogg文件");
        EXPECT_EQ(Lower(DialogFolder(dialog, child_.Id())), Lower(folder));
        HWND types = GetDlgItem(dialog, kFileTypeBox);
        EXPECT_EQ(ComboItems(types), std::vector<std::wstring>{WideOf("ogg文件（*.ogg）")});
        TypeName(dialog, "a.ogg");
        testing_support::PressButton(dialog, IDOK);
        Answer a = child_.AwaitAnswer();
        EXPECT_EQ(a.type, kLogical);
        EXPECT_EQ(a.value, "1");
        EXPECT_EQ(Lower(ReadText("dialog", 10)), Lower(folder + "\\a.ogg"));
        EXPECT_EQ(Lower(Cwd()), Lower(keep ? programFolder : folder)) << "keep the current folder " << keep;
        EXPECT_TRUE(IsWindowEnabled(child_.Window()));
    }
}

// A filter and initial choice written to the dialog, the descriptions the file-type list must
// show, and the selected index, which is -1 when the list is empty.
struct FilterCase {
    std::string filter;
    int initial;
    std::vector<std::string> descriptions;
    int selected;
};

// The cases cover a trailing "||" and trailing blanks that add no entries, a GBK character whose
// second byte is the separator byte and must not split the description, and an empty filter. With
// the empty filter, initial choice 3 selects nothing. Each dialog is cancelled and must answer 0.
TEST_F(FileDialogTest, FilterBecomesTheFileTypeChoices) {
    const FilterCase cases[] = {
        {kOggFilter, 0, {"ogg文件（*.ogg）"}, 0},
        {"A|*.a|B|*.b||", 1, {"A", "B"}, 1},
        {"A|*.a|B|*.b  \t", 0, {"A", "B"}, 0},
        {"\xB0\x7C\xCE\xC4|*.ogg", 0, {"\xB0\x7C\xCE\xC4"}, 0},  // a second byte that reads as "|"
        {"", 3, {}, -1},
    };
    for (const FilterCase& c : cases) {
        WriteText("dialog", 11, c.filter);
        WriteInt("dialog", 12, c.initial);
        HWND dialog = Open();
        ASSERT_NE(dialog, nullptr) << c.filter;
        HWND types = GetDlgItem(dialog, kFileTypeBox);
        std::vector<std::wstring> expected;
        for (const std::string& d : c.descriptions) expected.push_back(WideOf(d));
        EXPECT_EQ(ComboItems(types), expected) << c.filter;
        EXPECT_EQ(SendMessageW(types, CB_GETCURSEL, 0, 0), c.selected) << c.filter;
        testing_support::PressButton(dialog, IDCANCEL);
        EXPECT_EQ(child_.AwaitAnswer().value, "0");
    }
}

// The first run relies on the default empty file name, the second on a written one. In both, the
// name typed and then cancelled must not replace it.
TEST_F(FileDialogTest, CancelLeavesTheFileNameAsItWas) {
    for (const std::string name : {"", "C:\\earlier\\x.ogg"}) {
        if (!name.empty()) WriteText("dialog", 10, name);
        HWND dialog = Open();
        ASSERT_NE(dialog, nullptr);
        TypeName(dialog, "something.ogg");
        testing_support::PressButton(dialog, IDCANCEL);
        Answer a = child_.AwaitAnswer();
        EXPECT_EQ(a.type, kLogical);
        EXPECT_EQ(a.value, "0");
        EXPECT_EQ(ReadText("dialog", 10), name);
    }
}

// With must-exist on (property 16), pressing OK on a missing name brings up a second dialog of the
// same process. That dialog is found by excluding the file dialog. After it closes, the file
// dialog must still be open and is cancelled. With must-exist off, the missing name is accepted
// and stored as a full path.
TEST_F(FileDialogTest, FileMustExistMakesTheDialogRefuseAMissingName) {
    const std::string folder = MakeFolder("units_dialog_exist", {"a.ogg"});
    WriteText("dialog", 13, folder);
    for (int mustExist : {1, 0}) {
        WriteInt("dialog", 16, mustExist);
        HWND dialog = Open();
        ASSERT_NE(dialog, nullptr);
        TypeName(dialog, "missing.ogg");
        testing_support::PressButton(dialog, IDOK);
        if (mustExist) {
            HWND warning = nullptr;
            ASSERT_TRUE(WaitFor([&] { return (warning = OtherDialog(child_.Id(), dialog)) != nullptr; }));
            testing_support::PressDefaultButton(warning);
            ASSERT_TRUE(WaitFor([&] { return !IsWindow(warning); }));
            EXPECT_TRUE(IsWindow(dialog)) << "the dialog stays after refusing";
            testing_support::PressButton(dialog, IDCANCEL);
            EXPECT_EQ(child_.AwaitAnswer().value, "0");
        } else {
            EXPECT_EQ(child_.AwaitAnswer().value, "1");
            EXPECT_EQ(Lower(ReadText("dialog", 10)), Lower(folder + "\\missing.ogg"));
        }
    }
}

// ---- the transparent label on screen ----

RECT ScreenRectOf(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return r;
}

// The caption's expected width in pixels, measured in the stock GUI font on the screen's DC, with
// the old font put back before the DC is released.
int TextWidth(const std::string& text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

// Where a capture differs from the window's background.
struct Ink {
    int count = 0;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    std::vector<bool> rows;  // which rows hold ink
};

// Looks only at columns fromX up to but not including toX, where a toX of -1 means the full width.
// Any pixel that is not exactly kBackColour counts as ink, so anti-aliasing counts too.
Ink InkOf(const Capture& c, int fromX = 0, int toX = -1) {
    Ink ink;
    ink.rows.assign(static_cast<size_t>(c.height), false);
    if (toX < 0) toX = c.width;
    for (int y = 0; y < c.height; ++y)
        for (int x = fromX; x < toX; ++x)
            if (c.At(x, y) != kBackColour) {
                ++ink.count;
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                ink.rows[static_cast<size_t>(y)] = true;
            }
    return ink;
}

// Counts the runs of inked rows. For example, rows F T T F T give two bands. Each line of wrapped
// text is one band.
int Bands(const Ink& ink) {
    int bands = 0;
    for (size_t y = 0; y < ink.rows.size(); ++y) bands += ink.rows[y] && (y == 0 || !ink.rows[y - 1]);
    return bands;
}

// label_ is measured once in SetUp. The "settle" request lets the child finish its pending
// painting, so captures and traces begin from a drawn window.
class LabelTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        SetForegroundWindow(child_.Window());
        label_ = ScreenRectOf(child_.Control("label"));
        child_.Request("settle");
    }
    // The label's capture once the condition holds (or the last one after the wait).
    Capture LabelWhen(const std::function<bool(const Capture&)>& condition, const RECT& rect) {
        Capture c = CaptureSettled(rect);
        WaitFor([&] { return condition(c = CaptureScreen(rect)); });
        return c;
    }
    RECT label_{};
};

// Only columns below 150 are looked at, because the label overlapped by this one lies beyond. The
// ink must start within 2 pixels of the left edge and end within the width of the caption text
// "label" plus one. The "wrap" label's empty caption must leave its whole rectangle as background.
TEST_F(LabelTest, DrawsItsTextAndNothingElseOverTheWindowsBackground) {
    Capture c = CaptureSettled(label_);
    Ink ink = InkOf(c, 0, 150);  // left of the overlapping label
    EXPECT_GT(ink.count, 10) << "the caption is drawn";
    EXPECT_FALSE(ink.rows[0]) << "the top row shows the window's background";
    EXPECT_LE(ink.left, 2) << "left-aligned";
    EXPECT_LE(ink.right, TextWidth("label") + 1);
    Capture empty = CaptureSettled(ScreenRectOf(child_.Control("wrap")));
    EXPECT_EQ(InkOf(empty).count, 0) << "an empty caption paints nothing";
}

// If the ampersands were taken as mnemonics, "&&&&" would be drawn as two and end near the width
// of "&&". The ASSERT makes sure the two widths are far enough apart to tell which happened.
TEST_F(LabelTest, AmpersandsAreDrawnNotTakenAsMnemonics) {
    WriteText("label", 8, "&&&&");
    const int four = TextWidth("&&&&"), two = TextWidth("&&");
    ASSERT_GT(four, two + 4);
    Capture c = LabelWhen([&](const Capture& c) { return InkOf(c, 0, 150).right > two + 2; }, label_);
    Ink ink = InkOf(c, 0, 150);
    EXPECT_GE(ink.right, four - 3);
    EXPECT_LE(ink.right, four + 1);
}

// backInk counts ink only over the width of "BACK" in the label behind. The 40-letter caption must
// reach past column 140. After the one-letter caption is written, the columns between the "W" and
// the label behind must be background again, and the label behind must be drawn exactly as before.
TEST_F(LabelTest, AShorterCaptionLeavesNoTraceAndTheLabelBehindStays) {
    const RECT back = ScreenRectOf(child_.Control("back"));
    const int backText = TextWidth("BACK");
    auto backInk = [&] { return InkOf(CaptureSettled({back.left, back.top, back.left + backText + 2, back.bottom})).count; };
    const int backBefore = backInk();
    ASSERT_GT(backBefore, 10);
    WriteText("label", 8, std::string(40, 'W'));
    Capture wide = CaptureSettled(label_);
    ASSERT_GT(InkOf(wide, 0, 150).right, 140) << "the long caption reaches across";
    WriteText("label", 8, "W");
    const int from = TextWidth("W") + 2, to = back.left - label_.left - 1;
    Capture c = LabelWhen([&](const Capture& c) { return InkOf(c, from, to).count == 0; }, label_);
    EXPECT_EQ(InkOf(c, from, to).count, 0) << "no trace of the longer caption";
    EXPECT_GT(InkOf(c, 0, from).count, 0) << "the short caption is drawn";
    EXPECT_EQ(backInk(), backBefore) << "the label behind is drawn again where the old caption covered it";
}

// The CR LF caption must become two bands, one per line. Setting vertical alignment (property 14)
// to bottom must then leave every pixel as it was, because alignment has no effect while word wrap
// is on.
TEST_F(LabelTest, WordWrapDrawsLineByLineWhateverTheVerticalAlignment) {
    const RECT wrap = ScreenRectOf(child_.Control("wrap"));
    WriteText("wrap", 8, "one\r\ntwo");
    Capture lines = LabelWhen([](const Capture& c) { return Bands(InkOf(c)) == 2; }, wrap);
    EXPECT_EQ(Bands(InkOf(lines)), 2);
    WriteInt("wrap", 14, 2);  // bottom: no effect with word wrap
    Capture after = CaptureSettled(wrap);
    size_t differ = 0;
    // Assumes both captures are the same size, which holds because both are taken of the same wrap
    // rectangle.
    for (size_t i = 0; i < after.pixels.size(); ++i) differ += after.pixels[i] != lines.pixels[i];
    Ink a = InkOf(after), b = InkOf(lines);
    EXPECT_EQ(differ, 0u) << a.top << " " << a.bottom << " " << a.count << " / " << b.top << " " << b.bottom << " " << b.count;
}

// A pixel counts as black when every channel is below 0x20. With effect 3 such pixels must appear;
// with effect 0 none may appear. LabelWhen waits for the expected state before the check.
TEST_F(LabelTest, ShadowEffectDrawsInBlackBehindTheText) {
    auto blackPixels = [](const Capture& c) {
        int n = 0;
        for (COLORREF p : c.pixels) n += GetRValue(p) < 0x20 && GetGValue(p) < 0x20 && GetBValue(p) < 0x20;
        return n;
    };
    WriteText("label", 8, "XXXX");
    for (int effect : {0, 3}) {
        WriteInt("label", 9, effect);
        Capture c = LabelWhen([&](const Capture& c) { return (blackPixels(c) > 0) == (effect == 3); }, label_);
        EXPECT_EQ(blackPixels(c) > 0, effect == 3) << "effect " << effect;
    }
}

// Starts searching at from. Returns lines.size() when no line has the prefix, so a missing line
// makes the following order checks fail.
size_t IndexOf(const std::vector<std::string>& lines, const std::string& prefix, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0) return i;
    return lines.size();
}

// The trace answer lists the paints the caption write causes. The required order is the window's
// background, then the label behind, then this label, all before "written". A later paint of the
// label after "written" shows the write also left it invalid for its next paint.
TEST_F(LabelTest, ACaptionWriteRepaintsWhatLiesBehindBeforeTheLabel) {
    // (The set-up painted what was pending, so the trace shows only what the write causes.)
    Answer a = child_.Request("trace label 8 " + TextArg("new caption"));
    const auto& l = a.lines;
    size_t window = IndexOf(l, "paint window "), back = IndexOf(l, "paint back WM_PAINT"),
           label = IndexOf(l, "paint label WM_PAINT"), written = IndexOf(l, "written");
    ASSERT_LT(written, l.size());
    EXPECT_LT(window, back) << "the window's background first";
    EXPECT_LT(back, label) << "then the label behind";
    EXPECT_LT(label, written) << "then the label, at once";
    EXPECT_LT(IndexOf(l, "paint label WM_PAINT", written), l.size()) << "and the label stays invalid for its next paint";
}

}  // namespace
