// A program of this runtime that trims its working set as the program does:
//   trim_child direct FOLDER   one TrimWorkingSet on the main thread, then the end
//   trim_child window FOLDER   a hidden top-level window whose procedure hands WM_ACTIVATEAPP to
//                              StartTrimOnDeactivate, as the skin's procedure does; ends on WM_CLOSE
//   trim_child skinned FOLDER [box]
//                              a window taken over by the skin, as the program's main window is: with
//                              "box", a message box (no owner, as the program's) comes and goes
//                              first, while the window is not yet shown; then the window is shown
//                              ("trim child"), and the program ends when it is closed, its end
//                              waiting for running trims as the program's does
// FOLDER becomes the current folder after the runtime's start (which makes the program's own
// folder current), so that "\empty.exe" names the root of the drive the test chose.
#include <windows.h>

#include <string>

#include "runtime/RuntimeApplication.h"
#include "skin/SkinEngine.h"
#include "skin/SkinPictures.h"
#include "trimmer/TrimWorkingSet.h"

namespace {

LRESULT CALLBACK ChildWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATEAPP:
        StartTrimOnDeactivate(wParam);
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RunWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ChildWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TrimChildWindow";
    RegisterClassA(&windowClass);
    CreateWindowExA(0, "TrimChildWindow", "trim child", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                    windowClass.hInstance, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
}

LRESULT CALLBACK SkinnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

// GDI+ and the skin object as the program sets them up, one plain window taken over.
void RunSkinned(bool startBox) {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    dll::GdiplusStartup(&token, &input, nullptr);
    skin::SkinEngine* engine = skin::NewSkinEngine();
    skin::settings.gdiplusToken = token;
    engine->SetBackground(gdip::Optional<const char*>(), skin::pictures::Background(), 0, 0, 3);

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = SkinnedWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "TrimChildSkinned";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "TrimChildSkinned", "trim child", WS_POPUP | WS_MINIMIZEBOX, 100, 100, 400, 300, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
    engine->SkinWindow(window, 10, 1, 1, 0, 0, 0, 0);
    if (startBox) MessageBoxA(nullptr, "start box", "trim child", MB_OK);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    skin::ReleaseSkinEngine(engine);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    InitRuntime();
    if (!SetCurrentDirectoryA(argv[2])) return 3;
    const std::string mode = argv[1];
    if (mode == "direct") TrimWorkingSet(nullptr);
    else if (mode == "window") RunWindow();
    else if (mode == "skinned") RunSkinned(argc > 3 && std::string(argv[3]) == "box");
    else return 2;
    EndProgram(0);
}
