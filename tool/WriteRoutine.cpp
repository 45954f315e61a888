// ReplaceButton: installs the chosen audio file as the selected disc track. The audio file goes
// into the object store under its hash; the index's copy at the root of drive D gets the new
// hash and size in the track's entry. The chosen index file itself is only read. The writes of
// one run add up in that copy: it holds every disc replaced since the program started.
//
// Everything that can refuse the write is settled before the first file is touched: no index
// text, no audio file or no fingerprint, the track not in the index, and an audio file that is
// no longer what its shown fingerprint says (deleted, or written again since it was chosen). The
// object is made from the bytes read for that last check, so the hash and size the index names
// are always those of the object installed. A refusal shows why and the program goes on.
//
// A disc the game stops after its own length (tool/DiscTable.h) gets a question when the audio is
// longer, before anything is written: Yes installs a copy cut to that length with a fade-out
// (made in the conversion folder; the chosen or converted file stays as it is), whose
// fingerprint the index then names; No installs the audio as it is.
//
// Every output is written whole (a temporary file in the same folder, renamed over the target):
// the object first, then the index that names it. A failure while writing ends the program; what
// is there then is either the complete file or none, and an index never names a missing object.
#include <optional>
#include <string>
#include <vector>

#include "commands/Calls.h"
#include "commands/FileCommands.h"
#include "commands/TextCommands.h"
#include "commands/TextOperations.h"
#include "runtime/RuntimeEntryTable.h"
#include "tool/AudioFingerprint.h"
#include "tool/BackgroundJob.h"
#include "tool/DiscList.h"
#include "tool/DiscTable.h"
#include "tool/IndexFile.h"
#include "tool/IndexPlacement.h"
#include "tool/IndexRewrite.h"
#include "tool/ProgramRoutines.h"
#include "tool/ReplacementState.h"
#include "tool/ToolMessages.h"
#include "tool/ToolVariables.h"
#include "tool/UnitAccess.h"
#include "tool/audio/AtomicOutputFile.h"
#include "tool/audio/AudioShaping.h"

namespace {

RT_CONSTANT const char kObjectsTail[] = "\\assets\\objects\\";
RT_CONSTANT const char kOutputFolder[] = "D:\\";
constexpr int32_t kLastTrack = 11;
constexpr int32_t kAnsweredYes = 5;  // the message box command's code for Yes

[[noreturn]] void EndProgram() {
    RuntimeEntries().endProgram(0);
    __builtin_unreachable();
}

// The audio file's bytes as they are now, when they are still those the shown fingerprint
// describes (the same SHA-1 and size); nothing otherwise.
std::optional<Bytes> ReadUnchangedAudio(const ToolVariables& tool) {
    Bytes content = cmd::TakeBytes(cmd::Call(ReadWholeFile, tool.oggPath));
    if (cmd::AsInt(cmd::Call(FileSize, tool.oggPath)) < 0) return std::nullopt;  // gone
    if (std::to_string(content.Length()) != tool.oggSizeText.View()) return std::nullopt;
    Text hash = cmd::TakeText(cmd::Call(ToLowerCase, ComputeSha1Hex(content.Get())));
    if (hash.View() != tool.oggHash.View()) return std::nullopt;
    return content;
}

// What a write installs: the chosen audio file as its fingerprint shows it, or the copy of it cut
// to the disc's length.
struct InstalledAudio {
    std::string path, hash, sizeText;
    Bytes bytes;
    int cutSeconds = 0;  // > 0: a cut copy
};

InstalledAudio AsShown(const ToolVariables& tool, Bytes bytes) {
    return {std::string(tool.oggPath.View()), std::string(tool.oggHash.View()), std::string(tool.oggSizeText.View()),
            std::move(bytes)};
}

// The copy of the audio cut to the disc's length, when the audio is longer than the game plays
// the track and the player agrees; nothing when no cut is wanted. A copy that cannot be made is
// said and refuses the write (*refused), as does a cut the player stopped, without a word.
std::optional<InstalledAudio> OfferCut(const ToolVariables& tool, const std::string& track, bool* refused) {
    const int discSeconds = DiscLengthSeconds(track);
    if (discSeconds <= 0) return std::nullopt;
    const AudioFileFacts facts = ProbeAudioFile(tool.oggPath.Get());
    if (!facts.Readable() || facts.stream.frames < 0 || facts.stream.frames <= int64_t(discSeconds) * facts.stream.rate)
        return std::nullopt;
    const int audioSeconds = int((facts.stream.frames + facts.stream.rate - 1) / facts.stream.rate);
    if (ShowToolMessage(ToolMessage::LengthQuestion, LengthQuestionText(audioSeconds, track, discSeconds).c_str()) !=
        kAnsweredYes)
        return std::nullopt;
    Text runDirectory = cmd::TakeText(cmd::Call(RunDirectory));
    // The cut runs off the window's thread, with the progress bar; a stopped cut writes nothing.
    const std::string input(tool.oggPath.View()), folder = ConvertedAudioFolder(runDirectory.Get());
    const ConversionResult cut =
        RunAudioJob([&](ProgressSpan span) {
            return ShapeAudioFile(input.c_str(), folder.c_str(),
                                  {.keepSeconds = double(discSeconds), .fadeSeconds = kDiscFadeSeconds}, span);
        }).value_or(ConversionResult{.problem = AudioProblem::OutOfMemory});
    if (cut.problem == AudioProblem::Stopped) {
        *refused = true;
        return std::nullopt;
    }
    if (cut.outcome != ConversionOutcome::Converted) {
        ShowToolMessage(ToolMessage::AudioUnreadable, ConcatTexts(Part(MessagePart::AudioUnreadablePrefix), Shown(AudioProblemTexts(cut.problem))).Get());
        *refused = true;
        return std::nullopt;
    }
    Bytes bytes = cmd::TakeBytes(cmd::Call(ReadWholeFile, cut.installPath.c_str()));
    Text hash = cmd::TakeText(cmd::Call(ToLowerCase, ComputeSha1Hex(bytes.Get())));
    if (!IsSha1Hex(hash.View())) {
        ShowToolMessage(ToolMessage::AudioFingerprintMissing);
        *refused = true;
        return std::nullopt;
    }
    const std::string size = std::to_string(bytes.Length());
    return InstalledAudio{cut.installPath, std::string(hash.View()), size, std::move(bytes), discSeconds};
}

// The object folder for the hash: there already, or made now (its last level only). When it can
// be neither the program ends.
void EnsureObjectFolder(const Text& objectFolder) {
    if (cmd::AsBool(cmd::Call(FileExists, objectFolder))) return;
    if (cmd::AsBool(cmd::Call(MakeDirectory, objectFolder))) return;
    ShowToolMessage(ToolMessage::FolderNotCreated);
    ShowToolMessage(ToolMessage::FolderNotCreatedDebug,
                    ConcatTexts(Part(MessagePart::FolderNotCreatedPrefix), objectFolder).Get());
    EndProgram();
}

// The object under its hash. One that is there with the same content already is kept: the store
// is content-addressed, so equal bytes are the same object.
bool InstallObject(const std::string& objectPath, const Bytes& audio) {
    Bytes present = cmd::TakeBytes(cmd::Call(ReadWholeFile, objectPath.c_str()));
    if (present.Length() == audio.Length() && present.View() == audio.View()) return true;
    present.Reset();
    return WriteWholeFile(objectPath, audio.View());
}

// The track's replacement in this run, replacing an earlier one of the same track; true when the
// track had none yet (its list item gains its mark).
bool RecordReplacement(ToolVariables& tool, const std::string& track, const InstalledAudio& audio) {
    const size_t earlier = std::erase_if(tool.replacements, [&](const DiscReplacement& r) { return r.track == track; });
    std::erase_if(tool.packDiscs, [&](const DiscReplacement& r) { return r.track == track; });
    tool.replacements.push_back({track, audio.path, audio.hash, audio.sizeText});
    return earlier == 0;
}

enum class IndexPlace { driveD, original };

// Shows why the index could not be put over the original; the original is as it was.
void ShowInPlaceFailure(InPlaceOutcome outcome) {
    ShowToolMessage(outcome == InPlaceOutcome::backupFailed ? ToolMessage::BackupFailed : ToolMessage::IndexNotReplaced);
}

// The rewritten index where the player wants it: over the chosen index after a backup when the
// check box says so, else on D:\ (and, when D:\ cannot be written, over the original if the
// player agrees). Nothing when it was not written; the program ends when the player declines.
std::optional<IndexPlace> PlaceIndex(const ToolVariables& tool, const std::string& output, int32_t selection) {
    const std::string indexPath(tool.indexPath.View());
    bool original = ReadIntProperty(kOverwriteBox, kCheckBoxChecked) != 0;
    if (!original) {
        if (WriteWholeFile(std::string(kOutputFolder) + std::string(tool.indexFileName.View()), output))
            return IndexPlace::driveD;
        if (ShowToolMessage(ToolMessage::DriveDUnwritable) != kAnsweredYes) {
            ShowToolMessage(selection == kLastTrack ? ToolMessage::IndexNotWrittenLastTrack : ToolMessage::IndexNotWritten);
            EndProgram();
        }
    }
    const InPlaceOutcome outcome = WriteIndexInPlace(indexPath, output);
    if (outcome == InPlaceOutcome::written) return IndexPlace::original;
    ShowInPlaceFailure(outcome);
    return std::nullopt;
}

}  // namespace

void WriteRoutine() {
    ToolVariables& tool = Tool();
    Text runDirectory = cmd::TakeText(cmd::Call(RunDirectory));

    // The replacements of one run add up: a later write starts from the text the previous one
    // produced; the first reads the index afresh. Edits in JsonTextBox are discarded. JsonTextBox
    // ends up holding exactly the text written, or the text started from when the write is refused.
    Text index = tool.runIndex.empty() ? ReadIndexText(tool.indexPath.Get()) : Text::Copy(tool.runIndex);
    auto refuse = [&](ToolMessage why) {
        WriteTextProperty(kJsonTextBox, kEditContent, index);
        ShowToolMessage(why);
    };
    if (index.Length() == 0) return refuse(ToolMessage::IndexUnreadable);
    if (tool.oggPath.Length() == 0) return refuse(ToolMessage::NoAudioChosen);
    if (!IsSha1Hex(tool.oggHash.View())) return refuse(ToolMessage::AudioFingerprintMissing);

    const int32_t selection = ReadIntProperty(kDiscList, kListSelection);
    const std::string track = DiscTrackAt(selection);
    std::string output;  // with no track selected, the index as it is
    std::vector<std::string> keys;  // the rewritten entries' keys
    // The twelve have a search hash in the state file; later discs are found by name.
    const DiscRecord* disc = PickDiscRecord(selection);
    const SearchPair pair = disc && !track.empty() ? ReadSearchPair(StateFilePath().Get(), *disc) : SearchPair{};
    auto rewrite = [&](std::string_view hash, std::string_view size) {
        if (track.empty()) {
            output = index.View();
            return true;
        }
        RewrittenIndex r = RewriteIndex(index.View(), pair.hash.View(), track, hash, size);
        if (r.match == IndexMatch::notFound) return false;
        output = std::move(r.text);
        keys = std::move(r.keys);
        return true;
    };
    if (!rewrite(tool.oggHash.View(), tool.oggSizeText.View())) return refuse(ToolMessage::HashNotFound);

    std::optional<Bytes> unchanged = ReadUnchangedAudio(tool);
    if (!unchanged) return refuse(ToolMessage::AudioChanged);
    bool cutRefused = false;
    std::optional<InstalledAudio> audio = OfferCut(tool, track, &cutRefused);
    if (cutRefused) {  // said why, or stopped by the player; nothing written
        WriteTextProperty(kJsonTextBox, kEditContent, index);
        return;
    }
    if (audio) {
        unchanged.reset();
        rewrite(audio->hash, audio->sizeText);  // the track was found above: it is found again
    } else {
        audio = AsShown(tool, std::move(*unchanged));
        unchanged.reset();
    }
    index.Reset();

    tool.objectFolder = ConcatTexts(runDirectory, kObjectsTail, audio->hash.substr(0, 2).c_str());
    EnsureObjectFolder(tool.objectFolder);
    const std::string objectPath = std::string(tool.objectFolder.View()) + "\\" + audio->hash;
    if (!InstallObject(objectPath, audio->bytes)) {
        audio.reset();
        ShowToolMessage(ToolMessage::AudioNotWritten);
        EndProgram();
    }

    const std::optional<IndexPlace> place = PlaceIndex(tool, output, selection);
    if (!place) {
        WriteTextProperty(kJsonTextBox, kEditContent, tool.runIndex.empty() ? nullptr : tool.runIndex.c_str());
        return;
    }
    // Old versions play copies named by the keys, not the object.
    const std::vector<std::string> copiesFailed = WriteGameReadCopies(
        GameReadCopies(output, std::string(runDirectory.View()), std::string(tool.indexFileName.View()), keys),
        audio->bytes.View());
    const InstalledAudio installed{audio->path, audio->hash, audio->sizeText, Bytes(), audio->cutSeconds};
    audio.reset();

    WriteTextProperty(kJsonTextBox, kEditContent, output.c_str());
    tool.runIndex = std::move(output);
    if (!track.empty() && RecordReplacement(tool, track, installed)) ShowDiscTracks(selection);

    if (*place == IndexPlace::original)
        ShowToolMessage(ToolMessage::IndexWrittenInPlace,
                        ConcatTexts(Part(MessagePart::InPlaceWrittenPrefix), tool.indexPath,
                                    Part(MessagePart::InPlaceWrittenSuffix))
                            .Get());
    else
        ShowToolMessage(ToolMessage::IndexWritten,
                        ConcatTexts(Part(MessagePart::IndexWrittenPrefix), tool.indexFileName, Part(MessagePart::IndexWrittenSuffix)).Get());
    if (!copiesFailed.empty()) {
        std::string paths;
        for (const std::string& p : copiesFailed) paths += "\r\n" + p;
        ShowToolMessage(ToolMessage::GameCopiesNotWritten,
                        ConcatTexts(Part(MessagePart::GameCopiesNotWrittenPrefix), paths.c_str()).Get());
    }
    if (installed.cutSeconds > 0)
        ShowToolMessage(ToolMessage::AudioWritten, CutAudioWrittenText(installed.cutSeconds, installed.path).c_str());
    else
        ShowToolMessage(ToolMessage::AudioWritten);
}
