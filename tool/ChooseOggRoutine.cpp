// ChooseOggButton: the audio file to install, its fingerprint shown and kept for the write.
// Any audio file the conversion reads may be chosen; one that is not Ogg Vorbis, or whose
// channels the user has mixed down to mono (only a mono disc fades with distance from the
// jukebox), is converted into the tool's own folder, and that file is the one installed.
#include <string>

#include "commands/Calls.h"
#include "commands/FileCommands.h"
#include "commands/TextOperations.h"
#include "commands/WindowCommands.h"
#include "tool/AudioFingerprint.h"
#include "tool/BackgroundJob.h"
#include "tool/ProgramRoutines.h"
#include "tool/ToolMessages.h"
#include "tool/ToolVariables.h"
#include "tool/UnitAccess.h"
#include "tool/audio/AudioConversion.h"

namespace {

RT_CONSTANT const char kAudioFilter[] =
    "音频文件（*.ogg;*.mp3;*.wav;*.flac）|*.ogg;*.mp3;*.wav;*.flac|ogg文件（*.ogg）|*.ogg";
constexpr int32_t kAnsweredYes = 5;  // the message box command's code for Yes

void ShowUnreadable(const char* reason) {
    ShowToolMessage(ToolMessage::AudioUnreadable, ConcatTexts(kAudioUnreadablePrefix, reason).Get());
}

// The file to install: a file installed as chosen is only checked, on the spot; a conversion runs
// off the window's thread, with the progress bar, and may be stopped.
ConversionResult Convert(const char* chosen, const std::string& folder, const AudioFileFacts& facts, bool mono) {
    if (IsInstalledAsChosen(facts.stream, mono)) return ConvertAudioFile(chosen, folder.c_str(), mono);
    const std::string input = chosen;  // the worker reads its own copy, not the runtime's text
    const std::optional<ConversionResult> converted = RunAudioJob(
        [&](ProgressSpan span) { return ConvertAudioFile(input.c_str(), folder.c_str(), mono, span); });
    if (converted) return *converted;
    ConversionResult failed;
    failed.problem = AudioProblem::OutOfMemory;  // the only failure that leaves the job without a result
    return failed;
}

}  // namespace

void ChooseOggRoutine() {
    WriteTextProperty(kFileDialog, kDialogFilter, kAudioFilter);
    // A cancelled dialog changes nothing: the earlier choice, if any, stays with its texts.
    if (!cmd::AsBool(cmd::Call(DialogOpen, UnitReference(kFileDialog)))) return;

    // Nothing of the earlier choice changes until the file to install is there: a file that
    // cannot be read or converted is like a cancelled dialog, after its message.
    Text chosen = ReadTextProperty(kFileDialog, kDialogFileName);
    const AudioFileFacts facts = ProbeAudioFile(chosen.Get());
    if (!facts.Readable()) {
        ShowUnreadable(facts.Reason());
        return;
    }
    const bool mono = facts.stream.channels > 1 && ShowToolMessage(ToolMessage::StereoQuestion) == kAnsweredYes;
    Text runDirectory = cmd::TakeText(cmd::Call(RunDirectory));
    const ConversionResult result = Convert(chosen.Get(), ConvertedAudioFolder(runDirectory.Get()), facts, mono);
    if (result.problem == AudioProblem::Stopped) return;  // the player stopped it: the earlier choice stays
    if (result.outcome == ConversionOutcome::Failed) {
        ShowUnreadable(result.Reason());
        return;
    }

    ToolVariables& tool = Tool();
    WriteTextProperty(kOggPathBox, kLabelCaption, chosen);  // the file the user chose, converted or not
    tool.oggPath = Text::Copy(result.installPath.c_str());
    AudioFingerprint print = FingerprintFile(tool.oggPath.Get());
    tool.oggHash = std::move(print.hash);
    WriteTextProperty(kOggInfoBox, kLabelCaption, print.infoText);
    tool.oggSizeText = std::move(print.sizeText);
}
