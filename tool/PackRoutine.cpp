// PackButton: every disc assigned in this run as one resource pack, saved where the player says
// (the game's resourcepacks folder offered). The discs are those written by the replace button,
// those given to an earlier pack, and the disc selected now with the audio chosen now. Each
// disc's sound is the installed object (or, for one never written, the chosen file), read again
// and checked against the fingerprint it was assigned with; the pack is built in memory, then
// written whole. Nothing is written before the player has confirmed the file name, and a pack
// too large for a server to send is written only after the player agrees.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands/Calls.h"
#include "commands/FileCommands.h"
#include "commands/WindowCommands.h"
#include "gdiplus/Gdiplus.h"
#include "tool/AudioFingerprint.h"
#include "tool/DiscList.h"
#include "tool/IndexFile.h"
#include "tool/IndexPlacement.h"
#include "tool/IndexRewrite.h"
#include "tool/ProgramRoutines.h"
#include "tool/ProgramTexts.h"
#include "tool/ResourcePack.h"
#include "tool/ToolMessages.h"
#include "tool/ToolVariables.h"
#include "tool/UnitAccess.h"
#include "tool/audio/AtomicOutputFile.h"

namespace {

RT_CONSTANT const char kPackFolderTail[] = "\\resourcepacks";
RT_CONSTANT const char kObjectsTail[] = "\\assets\\objects\\";
constexpr WORD kProgramIconNumber = 129;
constexpr int32_t kIconPixels = 128;
constexpr int32_t kAnsweredYes = 5;

std::string LowerHex(const Text& hex) {
    std::string s(hex.View());
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
    return s;
}

// The file's bytes when they are still what the disc was assigned with.
std::optional<Bytes> ReadChecked(const std::string& path, const DiscReplacement& disc) {
    if (cmd::AsInt(cmd::Call(FileSize, path.c_str())) < 0) return std::nullopt;
    Bytes content = cmd::TakeBytes(cmd::Call(ReadWholeFile, path.c_str()));
    if (std::to_string(content.Length()) != disc.sizeText) return std::nullopt;
    if (LowerHex(ComputeSha1Hex(content.Get())) != disc.hash) return std::nullopt;
    return content;
}

// The program's icon drawn at 128 x 128, as PNG bytes; empty when GDI+ cannot make it.
std::string IconPicture() {
    HMODULE program = GetModuleHandleA(nullptr);
    HICON icon = static_cast<HICON>(LoadImageA(program, MAKEINTRESOURCEA(kProgramIconNumber), IMAGE_ICON, 32, 32, 0));
    if (!icon) icon = static_cast<HICON>(LoadImageA(program, "DEFAULT_ICON", IMAGE_ICON, 32, 32, 0));
    if (!icon) return {};
    auto source = gdip::Make<gdip::PlusBitmap>();
    auto canvas = gdip::Make<gdip::PlusBitmap>();
    std::string png;
    if (source->CreateBitmapFromHICON(icon) &&
        canvas->CreateBitmap(kIconPixels, kIconPixels, gdip::kPixelFormat32bppARGB)) {
        auto g = gdip::Make<gdip::PlusGraphics>();
        g->GetImageGraphicsContext(canvas.Get());
        g->SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);  // the icon's pixels kept sharp
        g->SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        g->DrawImageRect(source.Get(), 0.0f, 0.0f, float(kIconPixels), float(kIconPixels));
        g.Reset();
        Bytes bytes(canvas->SaveImageToStream(gdip::kPngFormat));
        png.assign(bytes.View());
    }
    DestroyIcon(icon);
    return png;
}

// The save dialog of the common dialog unit; its open-mode settings are put back afterwards.
std::optional<std::string> AskPackPath(const std::string& folder, const std::string& fileName) {
    const Text oldFilter = ReadTextProperty(kFileDialog, kDialogFilter);
    const Text oldFolder = ReadTextProperty(kFileDialog, kDialogFolder);
    const Text oldName = ReadTextProperty(kFileDialog, kDialogFileName);
    WriteIntProperty(kFileDialog, kDialogType, 1);
    WriteIntProperty(kFileDialog, kDialogMustExist, 0);
    WriteIntProperty(kFileDialog, kDialogOverwrite, 1);
    WriteTextProperty(kFileDialog, kDialogExtension, "zip");
    WriteTextProperty(kFileDialog, kDialogFilter, Say(ProgramText::PackFilter));
    WriteTextProperty(kFileDialog, kDialogFolder, folder.c_str());
    WriteTextProperty(kFileDialog, kDialogFileName, fileName.c_str());
    std::optional<std::string> path;
    if (cmd::AsBool(cmd::Call(DialogOpen, UnitReference(kFileDialog))))
        path = std::string(ReadTextProperty(kFileDialog, kDialogFileName).View());
    WriteIntProperty(kFileDialog, kDialogType, 0);
    WriteIntProperty(kFileDialog, kDialogMustExist, 1);
    WriteTextProperty(kFileDialog, kDialogExtension, "");
    WriteTextProperty(kFileDialog, kDialogFilter, oldFilter);
    WriteTextProperty(kFileDialog, kDialogFolder, oldFolder);
    WriteTextProperty(kFileDialog, kDialogFileName, oldName);
    return path;
}

std::string Megabytes(size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(bytes) / (1024.0 * 1024.0));
    return text;
}

}  // namespace

void PackRoutine() {
    ToolVariables& tool = Tool();
    if (tool.oggPath.Length() == 0) return void(ShowToolMessage(ToolMessage::NoAudioChosen));

    // This run's discs: the written ones, then those given to earlier packs; the pair selected
    // now joins them (in place of an earlier assignment of the same track) when it is new.
    std::vector<DiscReplacement> discs = tool.replacements;
    for (const DiscReplacement& p : tool.packDiscs) {
        std::erase_if(discs, [&](const DiscReplacement& d) { return d.track == p.track; });
        discs.push_back(p);
    }
    std::optional<DiscReplacement> chosenNow;
    const std::string track = DiscTrackAt(ReadIntProperty(kDiscList, kListSelection));
    if (!track.empty()) {
        DiscReplacement now{track, std::string(tool.oggPath.View()), std::string(tool.oggHash.View()),
                            std::string(tool.oggSizeText.View())};
        const bool known = std::any_of(discs.begin(), discs.end(), [&](const DiscReplacement& d) {
            return d.track == now.track && d.hash == now.hash;
        });
        if (!known) {
            if (!IsSha1Hex(now.hash)) return void(ShowToolMessage(ToolMessage::AudioFingerprintMissing));
            std::erase_if(discs, [&](const DiscReplacement& d) { return d.track == now.track; });
            discs.push_back(now);
            chosenNow = now;
        }
    }
    // The list selects its first item when the index is read, so this is a guard only.
    if (discs.empty()) return void(ShowToolMessage(ToolMessage::NoDiscForPack));

    const std::string runDirectory(cmd::TakeText(cmd::Call(RunDirectory)).View());
    const std::string indexName = IndexNameOf(tool.indexFileName.View());
    const bool legacy = indexName == "legacy" || IndexFlag(ReadIndexText(tool.indexPath.Get()).View(), "virtual");

    // The sounds: a written disc's object, else the file chosen for it.
    std::vector<Bytes> sounds;
    std::vector<std::string> tracks;
    for (const DiscReplacement& d : discs) {
        const bool written = std::any_of(tool.replacements.begin(), tool.replacements.end(),
                                         [&](const DiscReplacement& r) { return r.track == d.track && r.hash == d.hash; });
        const std::string path = written ? runDirectory + kObjectsTail + d.hash.substr(0, 2) + "\\" + d.hash : d.audioPath;
        std::optional<Bytes> sound = ReadChecked(path, d);
        if (!sound && written) sound = ReadChecked(d.audioPath, d);
        if (!sound) {
            if (chosenNow && d.track == chosenNow->track) return void(ShowToolMessage(ToolMessage::AudioChanged));
            return void(ShowToolMessage(ToolMessage::PackAudioUnreadable,
                                        (std::string(Part(MessagePart::PackAudioUnreadablePrefix)) + path + Part(MessagePart::PackAudioUnreadableSuffix)).c_str()));
        }
        sounds.push_back(std::move(*sound));
        tracks.push_back(d.track);
    }

    const std::string metadata = PackMetadata(indexName, tracks, {ShownUtf8(kPackDescriptionStart), ShownUtf8(kPackDescriptionSeparator)});
    const std::string icon = IconPicture();
    std::vector<PackEntry> entries{{"pack.mcmeta", metadata, false}, {"pack.png", icon, false}};
    for (size_t i = 0; i < discs.size(); ++i)
        for (std::string& name : PackEntryNames(discs[i].track, legacy)) entries.push_back({std::move(name), sounds[i].View(), true});
    std::string zip = BuildZip(entries);
    entries.clear();
    sounds.clear();

    const std::string folder = runDirectory + kPackFolderTail;
    CreateDirectoryA(folder.c_str(), nullptr);  // made when missing; the dialog starts there
    const std::optional<std::string> path = AskPackPath(folder, PackFileName(Say(ProgramText::PackFileStart), indexName));
    if (!path) return;  // cancelled: nothing changes
    if (zip.size() > kServerPackLimit &&
        ShowToolMessage(ToolMessage::PackTooLarge, (std::string(Part(MessagePart::PackTooLargePrefix)) + Megabytes(zip.size()) + Part(MessagePart::PackTooLargeSuffix)).c_str()) !=
            kAnsweredYes)
        return;
    if (zip.empty() || !WriteWholeFile(*path, zip))
        return void(ShowToolMessage(ToolMessage::PackNotWritten,
                                    (std::string(Part(MessagePart::PackNotWrittenPrefix)) + *path + Part(MessagePart::PackNotWrittenSuffix)).c_str()));
    if (chosenNow) {
        std::erase_if(tool.packDiscs, [&](const DiscReplacement& d) { return d.track == chosenNow->track; });
        tool.packDiscs.push_back(*chosenNow);
    }

    const std::string hash = LowerHex(ComputeSha1Hex(Bytes::Copy(zip.data(), zip.size()).Get()));
    ShowToolMessage(ToolMessage::PackWritten, (std::string(Part(MessagePart::PackWrittenPrefix)) + *path + Part(MessagePart::PackSizeLabel) + std::to_string(zip.size()) +
                                               Part(MessagePart::PackHashLabel) + hash + Part(MessagePart::PackWrittenSuffix)).c_str());
}
