#include "tool/ProgramRoutines.h"

#include "commands/Calls.h"
#include "commands/WindowCommands.h"
#include "tool/DiscList.h"
#include "tool/SkinSettings.h"
#include "tool/UnitAccess.h"

// The program's module objects: the skin object.
void GlobalsInit() { MakeSkinObject(); }
void GlobalsRelease() {}

void ShowAboutRoutine() {
    cmd::Call(OpenWindow, UnitReference(kAboutWindowUnit), cmd::kOmitted, true);  // returns once it is closed
}

void SelectionRoutine() {
    const std::string track = DiscTrackAt(ReadIntProperty(kDiscList, kListSelection));
    WriteTextProperty(kSelectedDiscBox, kLabelCaption, track.c_str());
}

// The about window is left as its template makes it: only the main window is skinned.
void AboutCreatedRoutine() {}

void ProgramExitHook() {
    ExitRoutine();
    GlobalsRelease();
}
