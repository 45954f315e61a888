// The resource pack through the window: the save dialog, its answers and what it leaves. Every
// pack made is copied, with the sounds it must hold, into tool_e2e-packs beside the test, listed
// in packs.txt; tool_e2e_pack_check then reads each as the game would (check_packs.py).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/Sha1.h"
#include "tests/tool_e2e/ToolSteps.h"

namespace tool_e2e {
namespace {

using namespace testing_support;

constexpr char kPackFilterShown[] = "资源包（*.zip）";

std::string PackFolder() { return ProgramFolder() + "tool_e2e-packs"; }

// One disc the pack must hold: its track and the bytes of its sound.
struct PackedDisc {
    std::string track;
    std::string sound;
};

// Keeps the pack and its expected sounds for the check from outside.
void KeepForCheck(const std::string& caseName, const std::string& packPath, const std::string& indexName, bool legacy,
                  const std::vector<PackedDisc>& discs) {
    CreateDirectoryA(PackFolder().c_str(), nullptr);
    const std::optional<std::string> pack = ReadFileBytes(packPath);
    ASSERT_TRUE(pack) << packPath;
    ASSERT_TRUE(WriteFileBytes(PackFolder() + "\\" + caseName + ".zip", *pack));
    std::string line = caseName + ".zip\t" + indexName + "\t" + (legacy ? "1" : "0");
    for (const PackedDisc& d : discs) {
        const std::string soundName = caseName + "-" + d.track;
        ASSERT_TRUE(WriteFileBytes(PackFolder() + "\\" + soundName, d.sound));
        line += "\t" + d.track + "=" + soundName;
    }
    FILE* list = std::fopen((PackFolder() + "\\packs.txt").c_str(), "ab");
    ASSERT_NE(list, nullptr);
    std::fputs((line + "\n").c_str(), list);
    std::fclose(list);
}

Expected PackNotWritten(const std::string& path) {
    return {"无法写入资源包：\r\n" + path + "\r\n该文件夹无法写入，或同名文件正被其他程序使用。未生成资源包，原有文件保持不变。", 0x10,
            "错误"};
}

Expected PackWritten(const std::string& path, const std::string& bytes) {
    return {"资源包已生成：\r\n" + path + "\r\n大小：" + std::to_string(bytes.size()) + " 字节\r\nSHA-1：" + Sha1Hex(bytes) +
                "\r\n启用方法：进入游戏，选项 → 资源包，把它移到右侧（已选中的资源包）一栏，点击完成。",
            0, "资源包已生成"};
}

class PackEndToEnd : public ToolEndToEnd {
protected:
    // A press of the pack button and the path given to its save dialog; the dialog.
    HWND PressPackAndSave(ToolRun& run, const std::string& path) {
        EXPECT_TRUE(run.Click(kPackButtonPlace));
        HWND dialog = run.NextDialog();
        EXPECT_TRUE(dialog && IsFileDialog(dialog));
        EXPECT_EQ(FileDialogFilterShown(dialog), kPackFilterShown);
        EXPECT_TRUE(ChooseInFileDialog(dialog, path));
        return dialog;
    }

    // The platform's question before a file is replaced, answered; with Yes the save dialog
    // closes and the tool goes on (the question's end is not yet the dialog's).
    void AnswerReplaceQuestion(ToolRun& run, HWND saveDialog, int answer) {
        Box box = run.AnswerBox(answer);
        EXPECT_EQ(box.buttons, (std::vector<int>{IDYES, IDNO})) << box.title << ": " << box.text;
        if (answer == IDYES) EXPECT_TRUE(WaitUntilGone(saveDialog, 20000));
    }

    void ChooseAndSelect(ToolRun& run, const GameFolder& game, int item, const std::string& audio, const std::string& name) {
        ChooseAudio(run, game.PutOutside(name, audio), audio);
        ASSERT_TRUE(run.SelectDisc(item));
    }
};

std::string DefaultPackPath(const GameFolder& game, const std::string& indexName) {
    return game.Root() + "\\resourcepacks\\唱片音乐-" + indexName + ".zip";
}

// One disc, no write, for each index name: the pack in the resourcepacks folder the tool made,
// under the name it offers, and nothing else written.
TEST_F(PackEndToEnd, OneDiscWithoutAWriteForEachVersion) {
    const struct {
        const char* index;
        DiscKeys keys;
    } cases[] = {{"1.12", DiscKeys::current}, {"1.13", DiscKeys::current}, {"1.16", DiscKeys::current},
                 {"1.19", DiscKeys::current}, {"5", DiscKeys::current},    {"17", DiscKeys::current},
                 {"26", DiscKeys::current},   {"legacy", DiscKeys::legacy}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const std::string indexName = c.index;
        GameFolder game("pack_" + indexName);
        const std::string indexText = Render(MakeIndex(50, c.keys, DiscHashes::stock), IndexShape::minified);
        auto run = StartWithIndex(game, game.PutIndex(indexName + ".json", indexText));
        const std::string audio = PlainOgg(2);
        ChooseAndSelect(*run, game, 3, audio, "music.ogg");  // cat.ogg
        const std::string path = DefaultPackPath(game, indexName);
        // The dialog offers the name in the resourcepacks folder: the name alone, as offered, lands there.
        ASSERT_TRUE(run->Click(kPackButtonPlace));
        HWND dialog = run->NextDialog();
        ASSERT_NE(dialog, nullptr);
        std::string offered;
        WaitFor([&] { return !(offered = ControlText(GetDlgItem(dialog, 0x47C))).empty(); });
        EXPECT_EQ(offered, "唱片音乐-" + indexName + ".zip");
        EXPECT_EQ(FileDialogFilterShown(dialog), kPackFilterShown);
        ASSERT_TRUE(ChooseInFileDialog(dialog, offered));
        const std::optional<std::string> pack = [&] {
            std::optional<std::string> bytes;
            WaitFor([&] { return (bytes = ReadFileBytes(path)).has_value(); });
            return bytes;
        }();
        ASSERT_TRUE(pack) << path;
        ExpectBox(*run, PackWritten(path, *pack));
        EXPECT_EQ(EntryCount(game.Root() + "\\resourcepacks"), 1);
        EXPECT_EQ(EntryCount(game.Root() + "\\assets\\objects"), 0);  // nothing installed
        EXPECT_EQ(EntryCount("D:\\"), 0);
        EXPECT_EQ(ReadFileBytes(game.Index(indexName + ".json")), indexText);
        KeepForCheck("one_" + indexName, path, indexName, c.keys == DiscKeys::legacy, {{"cat.ogg", audio}});
        EndWithEscape(*run);
    }
}

// Three discs written, then packed with the one selected; before any audio the button refuses;
// a cancelled dialog writes nothing; the overwrite prompt's No keeps the earlier pack, Yes
// replaces it; a pack held open by another program is not replaced and nothing is left behind.
TEST_F(PackEndToEnd, ThreeWrittenDiscsCancelOverwriteAndAFileInUse) {
    GameFolder game("pack_three");
    const std::string indexText = Render(MakeIndex(50, DiscKeys::current, DiscHashes::stock), IndexShape::minified);
    auto run = StartWithIndex(game, game.PutIndex("1.19.json", indexText));
    const std::string packs = game.Root() + "\\resourcepacks";
    const std::string path = packs + "\\唱片音乐-1.19.zip";

    ASSERT_TRUE(run->Click(kPackButtonPlace));
    ExpectBox(*run, kNoAudioChosen);
    EXPECT_EQ(GetFileAttributesA(packs.c_str()), INVALID_FILE_ATTRIBUTES);

    std::vector<PackedDisc> discs;
    const struct {
        int item, audio;
    } writes[] = {{3, 1}, {11, 2}, {0, 3}};  // cat, ward, 13
    for (const auto& w : writes) {
        const std::string audio = PlainOgg(w.audio);
        ChooseAndSelect(*run, game, w.item, audio, "w" + std::to_string(w.audio) + ".ogg");
        WriteAndExpectSuccess(*run, "1.19.json");
        discs.push_back({run->DiscItem(w.item).substr(0, run->DiscItem(w.item).size() - 3), audio});
    }
    EXPECT_EQ(discs[0].track, "cat.ogg");

    ASSERT_TRUE(run->Click(kPackButtonPlace));
    ASSERT_TRUE(run->CancelFile());
    EXPECT_EQ(run->LastFilterShown(), kPackFilterShown);
    ASSERT_TRUE(WaitFor([&] { return GetFileAttributesA(packs.c_str()) != INVALID_FILE_ATTRIBUTES; }));
    EXPECT_EQ(EntryCount(packs), 0);

    PressPackAndSave(*run, path);
    std::optional<std::string> first;
    ASSERT_TRUE(WaitFor([&] { return (first = ReadFileBytes(path)).has_value(); }));
    ExpectBox(*run, PackWritten(path, *first));
    KeepForCheck("three_written", path, "1.19", false, discs);

    // A fourth disc, for the pack only (no write): the same name asks before replacing.
    const std::string fourth = PlainOgg(4);
    ChooseAndSelect(*run, game, 5, fourth, "p4.ogg");
    const std::string fourthTrack = run->DiscItem(5);
    AnswerReplaceQuestion(*run, PressPackAndSave(*run, path), IDNO);
    ASSERT_TRUE(run->CancelFile());
    EXPECT_EQ(ReadFileBytes(path), first);
    AnswerReplaceQuestion(*run, PressPackAndSave(*run, path), IDYES);
    std::optional<std::string> second;
    ASSERT_TRUE(WaitFor([&] { return (second = ReadFileBytes(path)) != first; }));
    ExpectBox(*run, PackWritten(path, *second));
    discs.push_back({fourthTrack, fourth});
    KeepForCheck("four_replaced", path, "1.19", false, discs);
    EXPECT_EQ(EntryCount(game.Root() + "\\assets\\objects\\" + Sha1Hex(fourth).substr(0, 2)), 0);  // not installed

    // Held open by another program without sharing: not replaced, no temporary file left.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    AnswerReplaceQuestion(*run, PressPackAndSave(*run, path), IDYES);
    ExpectBox(*run, PackNotWritten(path));
    CloseHandle(held);
    EXPECT_EQ(ReadFileBytes(path), second);
    EXPECT_EQ(EntryCount(packs), 1);
    EndWithEscape(*run);
}

// A pack over the 100 MB a server may send: said before writing; No writes nothing, Yes writes it.
TEST_F(PackEndToEnd, APackOverTheServersLimitIsAnnouncedFirst) {
    const std::string bigPath = ProgramFolder() + "tool_e2e-packaudio\\big_mono.ogg";
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    ASSERT_TRUE(GetFileAttributesExA(bigPath.c_str(), GetFileExInfoStandard, &facts)) << "make_pack_audio.py";
    ASSERT_GT(facts.nFileSizeLow, 100u * 1024 * 1024);
    GameFolder game("pack_large");
    auto run = StartWithIndex(game, game.PutIndex("17.json", Render(MakeIndex(50, DiscKeys::current, DiscHashes::stock), IndexShape::minified)));
    ASSERT_TRUE(run->Click(kChooseOggButtonPlace));
    ASSERT_TRUE(run->ChooseFile(bigPath));
    ASSERT_TRUE(WaitFor([&] { return run->Text(kOggInfoBoxPlace).find(std::to_string(facts.nFileSizeLow)) != std::string::npos; }, 120000));
    ASSERT_TRUE(run->SelectDisc(3));
    const std::string path = DefaultPackPath(game, "17");
    for (const int answer : {IDNO, IDYES}) {
        PressPackAndSave(*run, path);
        Box box = run->AnswerBox(answer);
        EXPECT_EQ(box.title, "资源包超过100 MB");
        EXPECT_EQ(box.buttons, (std::vector<int>{IDYES, IDNO}));
        EXPECT_NE(box.text.find("MB，超过100 MB：服务器无法把它发给玩家"), std::string::npos) << box.text;
        if (answer == IDNO) EXPECT_EQ(EntryCount(game.Root() + "\\resourcepacks"), 0);
    }
    std::optional<std::string> pack;
    ASSERT_TRUE(WaitFor([&] { return (pack = ReadFileBytes(path)).has_value(); }, 60000));
    EXPECT_GT(pack->size(), 100u * 1024 * 1024);
    ExpectBox(*run, PackWritten(path, *pack));
    EndWithEscape(*run);
}

// A folder that cannot be written (made so by the test's set-up, tool_e2e_pack_lock): a clear
// message and nothing left there; the program goes on.
TEST_F(PackEndToEnd, AFolderThatCannotBeWrittenGetsAMessageAndNothing) {
    const std::string locked = ProgramFolder() + "tool_e2e-locked";
    ASSERT_NE(GetFileAttributesA(locked.c_str()), INVALID_FILE_ATTRIBUTES) << "made by tool_e2e_pack_lock";
    ASSERT_FALSE(WriteFileBytes(locked + "\\probe", "x")) << "the folder must refuse writes";
    GameFolder game("pack_locked");
    auto run = StartWithIndex(game, game.PutIndex("5.json", Render(MakeIndex(50, DiscKeys::current, DiscHashes::stock), IndexShape::minified)));
    ChooseAndSelect(*run, game, 11, PlainOgg(3), "m.ogg");
    const std::string path = locked + "\\唱片音乐-5.zip";
    PressPackAndSave(*run, path);
    ExpectBox(*run, PackNotWritten(path));
    EXPECT_EQ(EntryCount(locked), 0);
    // The program goes on: the same pack in the offered folder.
    PressPackAndSave(*run, DefaultPackPath(game, "5"));
    std::optional<std::string> pack;
    ASSERT_TRUE(WaitFor([&] { return (pack = ReadFileBytes(DefaultPackPath(game, "5"))).has_value(); }));
    ExpectBox(*run, PackWritten(DefaultPackPath(game, "5"), *pack));
    EndWithEscape(*run);
}

}  // namespace
}  // namespace tool_e2e
