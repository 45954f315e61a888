// The tool's variables: texts that live for the whole run. Each assignment frees the text it
// replaces; ExitRoutine frees them all.
#pragma once
#include <string>
#include <vector>

#include "runtime/ValueHolders.h"

// A disc replaced in this run: the track and what was installed for it.
struct DiscReplacement {
    std::string track;      // "cat.ogg"
    std::string audioPath;  // the file installed (the converted one where a conversion was made)
    std::string hash;       // its SHA-1, 40 lower-case hex digits
    std::string sizeText;   // its size in bytes, decimal
};

struct ToolVariables {
    Text oggPath;        // the chosen audio file, as the file dialog returned it
    Text oggHash;        // its SHA-1, 40 lower-case hex digits
    Text oggSizeText;    // its size in bytes, decimal
    Text indexPath;      // the chosen asset index, as the file dialog returned it
    Text indexFileName;  // the part of indexPath after "indexes" and one more character
    Text objectFolder;   // the object store's folder for the audio file's hash
    std::string chosenPath;  // the file the user chose (oggPath may be its converted form)
    bool chosenMono = false;  // the answer to the mono question for it

    std::vector<std::string> discTracks;        // DiscList's tracks in list order, plain names
    std::string runIndex;                       // the index text the last write of this run produced
    std::vector<DiscReplacement> replacements;  // this run's, one per track, latest last
    // Discs given to a resource pack only (no write), one per track; a later write of the track
    // takes its place.
    std::vector<DiscReplacement> packDiscs;
};

ToolVariables& Tool();
