// ChooseOggButton: the audio file to install, its fingerprint shown and kept for the write.
// Any audio file the conversion reads may be chosen; one that is not Ogg Vorbis, or whose
// channels the user has mixed down to mono (only a mono disc fades with distance from the
// jukebox), is converted into the tool's own folder, and that file is the one installed. With
// LoudnessBox ticked the file is also brought to the original discs' loudness (a copy with a
// gain, unless it is within the tolerance already: tool/audio/Loudness.h).
//
// Toggling LoudnessBox after a choice prepares the chosen file again with the new setting and the
// same mono answer, so the fingerprint shown is always that of the file a write installs. When
// that fails (the file is gone) the box goes back to where it was and the earlier choice stays.
#include <optional>
#include <string>

#include "commands/Calls.h"
#include "commands/FileCommands.h"
#include "commands/TextOperations.h"
#include "commands/WindowCommands.h"
#include "tool/AnsiPath.h"
#include "tool/AudioFingerprint.h"
#include "tool/BackgroundJob.h"
#include "tool/ProgramRoutines.h"
#include "tool/ProgramTexts.h"
#include "tool/ToolMessages.h"
#include "tool/ToolVariables.h"
#include "tool/UnitAccess.h"
#include "tool/audio/AudioConversion.h"
#include "tool/audio/AudioShaping.h"

namespace {

constexpr int32_t kAnsweredYes = 5;  // the message box command's code for Yes

void ShowUnreadable(AudioProblem problem) {
    ShowToolMessage(ToolMessage::AudioUnreadable,
                    ConcatTexts(Part(MessagePart::AudioUnreadablePrefix), Shown(AudioProblemTexts(problem))).Get());
}

// The file to install for the chosen one: a file installed as chosen is only checked, on the
// spot; measuring and converting run off the window's thread, with the progress bar, and may be
// stopped (AudioProblem::Stopped).
ConversionResult Prepare(const Text& chosen, const AudioFileFacts& facts, const ChosenAudioOptions& options) {
    Text runDirectory = cmd::TakeText(cmd::Call(RunDirectory));
    const std::string folder = ConvertedAudioFolder(runDirectory.Get());
    if (!options.matchDiscLoudness && IsInstalledAsChosen(facts.stream, options.mono))
        return ConvertAudioFile(chosen.Get(), folder.c_str(), options.mono);
    const std::string input(chosen.View());  // the worker reads its own copy, not the runtime's text
    const std::optional<ConversionResult> prepared = RunAudioJob(
        [&](ProgressSpan span) { return PrepareChosenAudio(input.c_str(), folder.c_str(), options, span); });
    if (prepared) return *prepared;
    ConversionResult failed;
    failed.problem = AudioProblem::OutOfMemory;  // the only failure that leaves the job without a result
    return failed;
}

// The file to install for the chosen one, shown with its fingerprint and kept for the write;
// false when it cannot be read or converted (after the message) or the player stopped the work,
// and nothing changes.
bool PrepareAndShow(const Text& chosen, bool mono) {
    const AudioFileFacts facts = ProbeAudioFile(chosen.Get());
    if (!facts.Readable()) {
        ShowUnreadable(facts.problem);
        return false;
    }
    const ChosenAudioOptions options{.mono = mono, .matchDiscLoudness = ReadIntProperty(kLoudnessBox, kCheckBoxChecked) != 0};
    const ConversionResult result = Prepare(chosen, facts, options);
    if (result.problem == AudioProblem::Stopped) return false;  // the player stopped it: the earlier choice stays
    if (result.outcome == ConversionOutcome::Failed) {
        ShowUnreadable(result.problem);
        return false;
    }

    ToolVariables& tool = Tool();
    WriteTextProperty(kOggPathBox, kLabelCaption, chosen);  // the file the user chose, converted or not
    tool.chosenPath = chosen.View();
    tool.chosenMono = mono;
    tool.oggPath = Text::Copy(result.installPath.c_str());
    AudioFingerprint print = FingerprintFile(tool.oggPath.Get());
    tool.oggHash = std::move(print.hash);
    WriteTextProperty(kOggInfoBox, kLabelCaption, print.infoText);
    tool.oggSizeText = std::move(print.sizeText);
    return true;
}

}  // namespace

void ChooseOggRoutine() {
    WriteTextProperty(kFileDialog, kDialogFilter, Say(ProgramText::AudioFilter));
    // A cancelled dialog changes nothing: the earlier choice, if any, stays with its texts.
    if (!cmd::AsBool(cmd::Call(DialogOpen, UnitReference(kFileDialog)))) return;

    // Nothing of the earlier choice changes until the file to install is there: a file that
    // cannot be read or converted is like a cancelled dialog, after its message.
    Text chosen = ReadTextProperty(kFileDialog, kDialogFileName);
    if (RefuseOutsideCodePage(chosen.Get())) return;
    const AudioFileFacts facts = ProbeAudioFile(chosen.Get());
    if (!facts.Readable()) {
        ShowUnreadable(facts.problem);
        return;
    }
    const bool mono = facts.stream.channels > 1 && ShowToolMessage(ToolMessage::StereoQuestion) == kAnsweredYes;
    PrepareAndShow(chosen, mono);
}

void LoudnessBoxRoutine() {
    const ToolVariables& tool = Tool();
    if (tool.chosenPath.empty()) return;  // read when a file is chosen
    if (!PrepareAndShow(Text::Copy(tool.chosenPath.c_str()), tool.chosenMono))
        WriteIntProperty(kLoudnessBox, kCheckBoxChecked, ReadIntProperty(kLoudnessBox, kCheckBoxChecked) ? 0 : 1);
}
