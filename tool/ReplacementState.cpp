/*
 * StateFilePath builds the ini path from the run directory, and CreateReplacementState writes each
 * disc's stock hash and size under its file name. Reads fall back to those stock values key by
 * key, and pairs keeps DiscTable's order so that Pick can map a record to its pair.
 */
#include "tool/ReplacementState.h"

#include "commands/Calls.h"
#include "commands/FileCommands.h"
#include "commands/TextOperations.h"

const SearchPair* ReplacementState::Pick(int32_t selectionIndex) const {
    const DiscRecord* record = PickDiscRecord(selectionIndex);
    // A null record gives null; otherwise the record's offset from DiscTable's start is its slot
    // in pairs, so the third record picks pairs[2].
    return record ? &pairs[static_cast<size_t>(record - DiscTable.data())] : nullptr;
}

Text StateFilePath() {
    Text runDirectory = cmd::TakeText(cmd::Call(RunDirectory));
    return ConcatTexts(runDirectory, "\\assets\\indexes\\Changejson.ini");
}

void CreateReplacementState(const char* path) {
    for (const DiscRecord& disc : DiscTable) {
        cmd::Call(WriteIniValue, path, kHashSection, disc.fileName, disc.stockHash);
        cmd::Call(WriteIniValue, path, kSizeSection, disc.fileName, disc.stockSize);
    }
}

SearchPair ReadSearchPair(const char* path, const DiscRecord& disc) {
    return {cmd::TakeText(cmd::Call(ReadIniValue, path, kHashSection, disc.fileName, disc.stockHash)),
            cmd::TakeText(cmd::Call(ReadIniValue, path, kSizeSection, disc.fileName, disc.stockSize))};
}

ReplacementState ReadReplacementState(const char* path) {
    ReplacementState state;
    for (size_t i = 0; i < DiscTable.size(); ++i) state.pairs[i] = ReadSearchPair(path, DiscTable[i]);
    return state;
}
