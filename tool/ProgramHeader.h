// The program's header and start routine.
#pragma once
#include "runtime/ProgramHeader.h"

#include "tool/Language.h"

extern const ProgramHeader kProgramHeader;         // the Chinese templates
extern const ProgramHeader kEnglishProgramHeader;  // the English templates
// The header whose templates are in the language.
const ProgramHeader& ProgramHeaderIn(Language language);

// The program's start: the runtime, the globals, the exit hook, the module initialisers, the
// start window, the message loop. Returns 0: the loop has ended.
int ProgramStartRoutine();
