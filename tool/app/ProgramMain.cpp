// The program's entry: hands the header and the start routine to the runtime's framework.
#include <windows.h>

#include "runtime/ApplicationFramework.h"
#include "tool/Language.h"
#include "tool/ProgramHeader.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // The language is picked once, before any window is made: it chooses the templates.
    return framework::RunApplication(ProgramHeaderIn(ProgramLanguage()), ProgramStartRoutine);
}
