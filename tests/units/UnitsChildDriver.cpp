/*
 * Drives units_child.exe from outside: it starts the child with a fresh temp log, sends requests
 * as WM_COPYDATA to its hidden control window and reads the answers back from that log. NewLines
 * is the only reader of the log. It takes the complete lines past consumed_, adds them to
 * history_, and Request and AwaitAnswer turn them into an Answer. Windows are found by enumerating
 * the top-level windows of the child's process, and controls by control id. Mouse and keys go
 * through SendInput, and captures copy the screen DC into COLORREF arrays.
 */
#include "tests/units/UnitsChildDriver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/support/ChildLog.h"
#include "tests/support/ProcessRunner.h"
#include "tests/units/UnitTestWindows.h"

namespace units_test {
namespace {

struct Search {
    DWORD pid;
    const char* className;
    const char* title;
    HWND found;
};

// Skips windows of other processes or classes and, when a title is given, other titles; returning
// FALSE stops EnumWindows at the first match.
BOOL CALLBACK FindTopLevel(HWND hwnd, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (pid != s->pid || std::strcmp(cls, s->className) != 0) return TRUE;
    if (s->title && testing_support::WindowText(hwnd) != s->title) return TRUE;
    s->found = hwnd;
    return FALSE;
}

// Stays nullptr when no window matched, since only the callback sets found.
HWND FindTopLevelOf(DWORD pid, const char* className, const char* title) {
    Search s{pid, className, title, nullptr};
    EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each "= " line overwrites type and value, so the last one wins: "= 0 1F" gives type "0", value
// "1F"; "= done" gives type "done" and an empty value.
Answer AnswerOf(std::vector<std::string> lines) {
    Answer a;
    for (const std::string& line : lines) {
        if (line.rfind("= ", 0) != 0) continue;
        std::string rest = line.substr(2);
        size_t blank = rest.find(' ');
        a.type = rest.substr(0, blank);
        a.value = blank == std::string::npos ? "" : rest.substr(blank + 1);
    }
    a.lines = std::move(lines);
    return a;
}

}  // namespace

size_t Answer::Count(const std::string& line) const {
    size_t n = 0;
    for (const std::string& l : lines) n += l == line;
    return n;
}

bool UnitsChild::Start() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    char file[MAX_PATH];
    // With 0 as the unique number the call creates the file to claim the name; it is deleted so
    // the child opens its log fresh.
    GetTempFileNameA(temp, "unl", 0, file);
    logPath_ = file;
    DeleteFileA(logPath_.c_str());
    if (!process_.Start(testing_support::SiblingCommand("units_child.exe", {logPath_}))) return false;
    // Up only once "ready" is logged and both the control window and the "units" window exist;
    // NewLines then consumes the start-up lines so no later answer holds them.
    bool up = WaitFor([&] { return ReadLog().find("ready\n") != std::string::npos && ControlWindow() && Window(); }, 30000);
    NewLines();
    return up;
}

std::string UnitsChild::ReadLog() const { return testing_support::ChildLog::Read(logPath_); }

// Only text up to the last newline is taken, so a half-written line waits for a later call: with
// the log "ready\nev" and consumed_ 0, end is 5, "ready\n" is returned and consumed_ becomes 6.
std::vector<std::string> UnitsChild::NewLines() {
    std::string all = ReadLog();
    size_t end = all.rfind('\n');
    if (end == std::string::npos || end + 1 <= consumed_) return {};
    std::string fresh = all.substr(consumed_, end + 1 - consumed_);
    consumed_ = end + 1;
    std::vector<std::string> lines = SplitLines(fresh);
    history_.insert(history_.end(), lines.begin(), lines.end());
    return lines;
}

const std::vector<std::string>& UnitsChild::History() {
    NewLines();
    return history_;
}

size_t UnitsChild::CountInHistory(const std::string& line) {
    size_t n = 0;
    for (const std::string& l : History()) n += l == line;
    return n;
}

void UnitsChild::ForgetHistory() {
    NewLines();
    history_.clear();
}

// Searches the whole history, so a line logged before this call counts too unless ForgetHistory
// cleared it.
bool UnitsChild::WaitForLine(const std::string& line, DWORD timeoutMs) {
    return WaitFor([&] { return CountInHistory(line) > 0; }, timeoutMs);
}

HWND UnitsChild::ControlWindow() const { return FindTopLevelOf(process_.Id(), "UnitsChildControl", nullptr); }

HWND UnitsChild::Window(const char* title) const { return FindTopLevelOf(process_.Id(), "WTWindow", title); }

// Units of the second window are looked up in the window titled "second", all others in "units".
HWND UnitsChild::Control(const char* unitName) const {
    const UnitName* u = FindUnit(unitName);
    HWND window = Window(u && u->windowId == kSecondWindowId ? "second" : "units");
    return window ? GetDlgItem(window, ControlIdOf(unitName)) : nullptr;
}

// Reading first keeps earlier lines out of this answer; the child runs the request inside its
// WM_COPYDATA handler, and the read afterwards collects what it logged.
Answer UnitsChild::Request(const std::string& request, DWORD timeoutMs) {
    NewLines();
    COPYDATASTRUCT data{1, static_cast<DWORD>(request.size()), const_cast<char*>(request.data())};
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(ControlWindow(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, timeoutMs, &answer);
    return AnswerOf(NewLines());
}

// Lines are gathered across polls because each NewLines returns only fresh ones; on timeout
// without a "= " line the Answer's type stays empty.
Answer UnitsChild::AwaitAnswer(DWORD timeoutMs) {
    std::vector<std::string> lines;
    WaitFor(
        [&] {
            for (std::string& l : NewLines()) lines.push_back(std::move(l));
            for (const std::string& l : lines)
                if (l.rfind("= ", 0) == 0) return true;
            return false;
        },
        timeoutMs);
    return AnswerOf(std::move(lines));
}

// The "post" request logs no answer of its own; the real one comes when the child's message loop
// runs it, which AwaitAnswer waits for.
Answer UnitsChild::Posted(const std::string& request, DWORD timeoutMs) {
    Request("post " + request);
    return AwaitAnswer(timeoutMs);
}

std::string Hex(const std::string& bytes) { return testing_support::ToHex(bytes); }

// Hex digits are read in pairs and a trailing odd digit is dropped: "41420" gives "AB".
std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16));
    return out;
}

std::string TextArg(const std::string& bytes) { return "t:" + Hex(bytes); }

namespace {

// Absolute input is scaled to 0..65535 over the primary screen: on a 1920-pixel-wide screen x 959
// becomes MulDiv(959, 65535, 1919) = 32750.
void SendMouse(POINT p, DWORD flags) {
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = MulDiv(p.x, 65535, w - 1);
    in.mi.dy = MulDiv(p.y, 65535, h - 1);
    in.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
    SendInput(1, &in, sizeof in);
}

// One pixel of slack, since scaling to and from 65535 can round.
bool CursorAt(POINT p) {
    POINT now;
    return GetCursorPos(&now) && std::abs(now.x - p.x) <= 1 && std::abs(now.y - p.y) <= 1;
}

}  // namespace

// The pointer must arrive before the press so the click lands on the point; a double click is two
// down/up pairs back to back.
void ClickAt(POINT p, bool twice) {
    SendMouse(p, 0);
    WaitFor([&] { return CursorAt(p); }, 3000);
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        SendMouse(p, MOUSEEVENTF_LEFTDOWN);
        SendMouse(p, MOUSEEVENTF_LEFTUP);
    }
}

void MoveTo(POINT p) {
    SendMouse(p, 0);
    WaitFor([&] { return CursorAt(p); }, 3000);
}

void ClickCentre(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void PressKey(WORD vk) {
    INPUT in[2]{};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof in[0]);
}

// The negative height makes row 0 the top row, matching Capture::At; the DIB holds B, G, R, unused
// per pixel, and GdiFlush completes the BitBlt before the bits are read.
Capture CaptureScreen(const RECT& rect) {
    Capture c;
    c.rect = rect;
    c.width = rect.right - rect.left;
    c.height = rect.bottom - rect.top;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = c.width;
    bi.bmiHeader.biHeight = -c.height;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, c.width, c.height, screen, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    auto* p = static_cast<const uint8_t*>(bits);
    c.pixels.resize(static_cast<size_t>(c.width) * c.height);
    for (size_t i = 0; i < c.pixels.size(); ++i) c.pixels[i] = RGB(p[4 * i + 2], p[4 * i + 1], p[4 * i]);
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return c;
}

// Polls every 60 ms up to 100 times, about six seconds; if the screen never holds still, the last
// capture is returned.
Capture CaptureSettled(const RECT& rect) {
    Capture previous = CaptureScreen(rect);
    for (int i = 0; i < 100; ++i) {
        Sleep(60);
        Capture now = CaptureScreen(rect);
        if (now.pixels == previous.pixels) return now;
        previous = std::move(now);
    }
    return previous;
}

// Pixels go back to B, G, R, 0 order, and the negative height stores the file top-down like the
// capture.
void KeepCapture(const Capture& c, const char* name) {
    const char* folder = std::getenv("UNITS_PICTURES");
    if (!folder || !*folder) return;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = c.width;
    info.biHeight = -c.height;  // top-down
    info.biPlanes = 1;
    info.biBitCount = 32;
    std::vector<uint8_t> bits;
    for (COLORREF p : c.pixels) bits.insert(bits.end(), {GetBValue(p), GetGValue(p), GetRValue(p), 0});
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + bits.size());
    std::ofstream out(std::string(folder) + "\\" + name + ".bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(reinterpret_cast<const char*>(bits.data()), static_cast<std::streamsize>(bits.size()));
}

}  // namespace units_test
