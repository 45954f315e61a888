// The program opens files by their ANSI names. A name holding characters the system's ANSI code
// page cannot hold comes out of the open dialog with '?' in their place, or with a look-alike
// ("A" for "Ā") that may name another file beside it: such a choice cannot be opened as the player
// made it, and is refused with the character named.
#pragma once
#include <cstdint>
#include <string>

// The first character the ANSI code page cannot hold in the real path behind ansiPath (an
// absolute path as the open dialog gives it): each folder on the way is listed by its wide names
// for the entries whose ANSI form is that part of the path. Any such entry whose name the code
// page cannot hold makes the choice ambiguous, even beside an entry that matches exactly. 0 when
// every part names its entry exactly, or names none (opening the path then says so).
uint32_t CharacterOutsideCodePage(const std::string& ansiPath);

// "U+4E2D": the character's code point as players and tools write it (four digits at least).
std::string CodePointName(uint32_t codePoint);

// For the routines: true when the path was refused, after the message naming the character.
bool RefuseOutsideCodePage(const char* ansiPath);
