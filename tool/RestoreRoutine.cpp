// RestoreButton: the chosen index back as it was before the tool first put a rewritten index over
// it, from the backup beside it (asked first). Installed objects stay: they are named by their
// content and harm nothing. The backup stays too: it is the player's way back every time.
#include <windows.h>

#include <string>

#include "commands/TextOperations.h"
#include "tool/DiscList.h"
#include "tool/IndexPlacement.h"
#include "tool/ProgramRoutines.h"
#include "tool/ToolMessages.h"
#include "tool/ToolVariables.h"
#include "tool/UnitAccess.h"

namespace {
constexpr int32_t kAnsweredYes = 5;  // the message box command's code for Yes

void ShowNoBackup(const std::string& backup) {
    ShowToolMessage(ToolMessage::NoBackup,
                    ConcatTexts(Part(MessagePart::NoBackupPrefix), backup.c_str(), Part(MessagePart::NoBackupSuffix)).Get());
}
}  // namespace

void RestoreRoutine() {
    ToolVariables& tool = Tool();
    if (tool.indexPath.Length() == 0) {
        ShowToolMessage(ToolMessage::IndexUnreadable);
        return;
    }
    const std::string indexPath(tool.indexPath.View());
    const std::string backup = BackupPathOf(indexPath);
    if (GetFileAttributesA(backup.c_str()) == INVALID_FILE_ATTRIBUTES) {
        ShowNoBackup(backup);
        return;
    }
    const Text question =
        ConcatTexts(Part(MessagePart::RestoreQuestionPrefix), backup.c_str(), Part(MessagePart::RestoreQuestionSuffix));
    if (ShowToolMessage(ToolMessage::RestoreQuestion, question.Get()) != kAnsweredYes) return;
    switch (RestoreIndexFromBackup(indexPath)) {
    case RestoreOutcome::noBackup: ShowNoBackup(backup); return;
    case RestoreOutcome::notReplaced: ShowToolMessage(ToolMessage::RestoreFailed); return;
    case RestoreOutcome::restored: break;
    }
    // The index is the original again: this run's replacements are no longer in it, and the next
    // write starts from it.
    tool.runIndex.clear();
    tool.replacements.clear();
    ShowDiscTracks(ReadIntProperty(kDiscList, kListSelection));
    ShowToolMessage(ToolMessage::Restored, ConcatTexts(Part(MessagePart::RestoredPrefix), indexPath.c_str()).Get());
}
