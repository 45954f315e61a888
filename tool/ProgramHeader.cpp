/*
 * Two program headers share the code table, the constant-region markers and the support-library
 * table, and differ only in the template block and its size. ProgramHeaderIn returns the English
 * header only for Language::english. ProgramStartRoutine runs the start-up steps in a fixed order.
 */
#include "tool/ProgramHeader.h"

#include "runtime/RuntimeEntryTable.h"
#include "runtime/SupportLibraries.h"
#include "runtime/Values.h"
#include "tool/Language.h"
#include "tool/ProgramCode.h"
#include "tool/ProgramRoutines.h"
#include "tool/ProgramWindows.h"

extern const ProgramHeader kProgramHeader = {
    3,
    0,
    0x1AF61,
    kProgramCode,
    kConstantRegionStartMarker,
    kConstantRegionEndMarker,
    kTemplateBlock.data(),
    static_cast<uint32_t>(kTemplateBlock.size()),
    kSupportLibraryCount,
    kSupportLibraryTable,
};

// The same program with the English templates.
extern const ProgramHeader kEnglishProgramHeader = {
    3,
    0,
    0x1AF61,
    kProgramCode,
    kConstantRegionStartMarker,
    kConstantRegionEndMarker,
    kEnglishTemplateBlock.data(),
    static_cast<uint32_t>(kEnglishTemplateBlock.size()),
    kSupportLibraryCount,
    kSupportLibraryTable,
};

const ProgramHeader& ProgramHeaderIn(Language language) {
    return language == Language::english ? kEnglishProgramHeader : kProgramHeader;
}

// The globals exist before the exit hook that releases them is registered, and the start window is
// loaded only after ProgramInit; runMessageLoop blocks until the loop ends.
int ProgramStartRoutine() {
    const RuntimeEntryTable& runtime = RuntimeEntries();
    runtime.runtimeService(kServiceInitRuntime, 0, 0);
    GlobalsInit();
    runtime.runtimeService(kServiceRegisterExitRoutine, reinterpret_cast<intptr_t>(&ProgramExitHook), 0);
    ProgramInit();  // the one module initialiser that does something
    runtime.loadStartWindow(kMainWindowId);
    runtime.runMessageLoop();
    return 0;
}
