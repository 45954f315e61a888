// The tool end to end: the program started in a prepared game folder under Wine, its boxes and
// dialogs answered, its controls clicked and its labels read as a user does, and the files it
// leaves checked on disk: the state file, the rewritten index at D:\, the object under its hash,
// the original index untouched.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Sha1.h"
#include "tests/support/WindowDriver.h"
#include "tests/tool_e2e/GameFolder.h"
#include "tests/tool_e2e/IndexShapes.h"
#include "tests/tool_e2e/ToolRun.h"
#include "tests/tool_e2e/ToolSteps.h"

using namespace tool_e2e;
using testing_support::Sha1Hex;

namespace {

// ---- the main path, over the index shapes ----

struct MainCase {
    const char* name;  // the case's folder (may hold GBK characters)
    IndexShape shape;
    DiscKeys keys;
    DiscHashes hashes;
    int fillers;
    int track;          // the list index chosen
    bool clickTrack;    // false: the list's first selection is kept
};

TEST_F(ToolEndToEnd, ReplacesTheSelectedTrackInEveryShapeOfIndex) {
    const MainCase cases[] = {
        {"minified_cat", IndexShape::minified, DiscKeys::current, DiscHashes::stock, 400, 3, true},
        {"spaced_ward", IndexShape::spaced, DiscKeys::current, DiscHashes::stock, 400, 11, true},
        {"pretty2_mall", IndexShape::prettyTwo, DiscKeys::current, DiscHashes::stock, 300, 6, true},
        {"pretty4_11_我的世界", IndexShape::prettyFour, DiscKeys::current, DiscHashes::stock, 300, 0, false},
        {"legacy_far", IndexShape::spaced, DiscKeys::legacy, DiscHashes::stock, 300, 5, true},
        {"newer_ward", IndexShape::minified, DiscKeys::current, DiscHashes::newer, 400, 11, true},
        {"newer_cat", IndexShape::minified, DiscKeys::current, DiscHashes::newer, 400, 3, true},
        {"large_blocks", IndexShape::minified, DiscKeys::current, DiscHashes::stock, 40000, 2, true},
    };
    uint32_t seed = 7;
    for (const MainCase& c : cases) {
        SCOPED_TRACE(c.name);
        d_ = std::make_unique<DDrive>();
        GameFolder game(c.name);
        const std::string indexName = "1.12.json";
        const IndexModel model = MakeIndex(c.fillers, c.keys, c.hashes, ++seed);
        const std::string indexText = Render(model, c.shape);
        const std::string indexPath = game.PutIndex(indexName, indexText);
        const std::string audio = PlainOgg(static_cast<int>(seed) - 7);
        const std::string audioPath = game.PutOutside("音乐\\new disc.ogg", audio);
        const std::string hash = Sha1Hex(audio);
        const StockTrack& track = kStockTracks[c.track];

        auto run = StartWithIndex(game, indexPath);
        EXPECT_EQ(run->Text(kJsonPathBoxPlace), indexPath);
        EXPECT_EQ(ReadFileBytes(game.StateFile()), StockStateFile());  // the first run made it
        EXPECT_FALSE(run->Visible(kJsonTextBoxPlace));
        EXPECT_EQ(run->DiscSelection(), 0);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(run->DiscItem(i), kStockTracks[i].fileName);

        ChooseAudio(*run, audioPath, audio);
        if (c.clickTrack) {
            ASSERT_TRUE(run->SelectDisc(c.track));
            // The list shows its selection on the press; the selection routine runs on the release.
            EXPECT_TRUE(WaitFor([&] { return run->Text(kSelectedDiscBoxPlace) == track.fileName; }))
                << run->Text(kSelectedDiscBoxPlace);
        } else {
            EXPECT_EQ(run->Text(kSelectedDiscBoxPlace), kSelectedCaption);
        }
        WriteAndExpectSuccess(*run, indexName);

        const std::string expected = Render(WithTrack(model, track.fileName, hash, std::to_string(audio.size())), c.shape);
        std::optional<std::string> written = ReadFileBytes(d_->Path(indexName));
        ASSERT_TRUE(written);
        EXPECT_TRUE(*written == expected) << "the rewritten index differs (" << written->size() << " bytes, "
                                          << expected.size() << " expected)";
        EXPECT_EQ(ReadFileBytes(game.Object(hash)), audio);
        EXPECT_EQ(ReadFileBytes(indexPath), indexText);
        EXPECT_EQ(ReadFileBytes(game.StateFile()), StockStateFile());
        EXPECT_EQ(EntryCount(game.ObjectFolder(hash)), 1);  // the probe file is gone again
        EndWithEscape(*run);
    }
}

// ---- every disc of the version, several in one run ----

// The list holds every disc the index names; the later ones are written by name; the writes of
// one run add up in one output, a disc written twice keeps its latest audio, and each replaced
// disc's item is marked while the label shows the plain track name.
TEST_F(ToolEndToEnd, EveryDiscOfTheIndexAndSeveralInOneRun) {
    GameFolder game("every_disc");
    const IndexModel model = WithLaterDiscs(MakeIndex(300, DiscKeys::current, DiscHashes::newer));
    const std::string indexPath = game.PutIndex("26.json", Render(model, IndexShape::minified));
    auto run = StartWithIndex(game, indexPath);
    std::vector<std::string> tracks;
    for (const StockTrack& t : kStockTracks) tracks.push_back(t.fileName);
    for (const char* t : kLaterTracks) tracks.push_back(t);
    for (size_t i = 0; i < tracks.size(); ++i) EXPECT_EQ(run->DiscItem(static_cast<int>(i)), tracks[i]);
    EXPECT_EQ(run->DiscItem(21), "");  // 21 items

    IndexModel expected = model;
    const struct {
        int item;
        int audio;
    } writes[] = {{12, 1}, {16, 2}, {20, 3}, {3, 4}, {11, 5}, {3, 6}};  // pigstep, precipice, lava_chicken, cat, ward, cat again
    std::vector<bool> replaced(tracks.size());
    for (const auto& w : writes) {
        const std::string& track = tracks[static_cast<size_t>(w.item)];
        SCOPED_TRACE(track);
        const std::string audio = PlainOgg(w.audio);
        const std::string audioPath = game.PutOutside("disc" + std::to_string(w.audio) + ".ogg", audio);
        const std::string hash = Sha1Hex(audio);
        ChooseAudio(*run, audioPath, audio);
        ASSERT_TRUE(run->SelectDisc(w.item));
        EXPECT_TRUE(WaitFor([&] { return run->Text(kSelectedDiscBoxPlace) == track; })) << run->Text(kSelectedDiscBoxPlace);
        WriteAndExpectSuccess(*run, "26.json");
        expected = WithTrack(expected, track, hash, std::to_string(audio.size()));
        EXPECT_EQ(ReadFileBytes(d_->Path("26.json")), Render(expected, IndexShape::minified));
        EXPECT_EQ(ReadFileBytes(game.Object(hash)), audio);
        replaced[static_cast<size_t>(w.item)] = true;
        for (size_t i = 0; i < tracks.size(); ++i)
            EXPECT_EQ(run->DiscItem(static_cast<int>(i)), replaced[i] ? tracks[i] + " √" : tracks[i]);
        EXPECT_EQ(run->DiscSelection(), w.item);
    }
    EXPECT_EQ(ReadFileBytes(indexPath), Render(model, IndexShape::minified));  // only read
    EndWithEscape(*run);
}

// ---- the index applied where the game reads it ----

bool Checked(ToolRun& run, const UnitPlace& place) { return SendMessageA(run.Unit(place), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// With the check box on, the index itself is replaced after a backup made once; nothing goes to
// D:. 还原原版 puts the backup back (asked first); without a backup it says so.
TEST_F(ToolEndToEnd, TheIndexReplacedInPlaceAfterABackupAndRestored) {
    GameFolder game("in_place");
    const IndexModel model = MakeIndex(200, DiscKeys::current, DiscHashes::stock);
    const std::string original = Render(model, IndexShape::prettyFour);
    const std::string indexPath = game.PutIndex("1.19.json", original);
    const std::string backup = indexPath + ".bak";
    auto run = StartWithIndex(game, indexPath);
    EXPECT_FALSE(Checked(*run, kOverwriteBoxPlace));  // off at start

    // No backup yet: nothing to restore.
    ASSERT_TRUE(run->Click(kRestoreButtonPlace));
    ExpectBox(*run, NoBackup(indexPath));
    EXPECT_EQ(ReadFileBytes(indexPath), original);

    ASSERT_TRUE(run->Click(kOverwriteBoxPlace));
    EXPECT_TRUE(WaitFor([&] { return Checked(*run, kOverwriteBoxPlace); }));
    IndexModel expected = model;
    const struct {
        int item, audio;
    } writes[] = {{3, 1}, {11, 2}};
    for (const auto& w : writes) {
        const std::string audio = PlainOgg(w.audio);
        const std::string audioPath = game.PutOutside("in_place" + std::to_string(w.audio) + ".ogg", audio);
        ChooseAudio(*run, audioPath, audio);
        ASSERT_TRUE(run->SelectDisc(w.item));
        ASSERT_TRUE(run->Click(kReplaceButtonPlace));
        ExpectBox(*run, IndexWrittenInPlace(indexPath));
        ExpectBox(*run, kAudioWritten);
        expected = WithTrack(expected, kStockTracks[w.item].fileName, Sha1Hex(audio), std::to_string(audio.size()));
        EXPECT_TRUE(ReadFileBytes(indexPath) == Render(expected, IndexShape::prettyFour)) << "the index in place differs";
        EXPECT_EQ(ReadFileBytes(backup), original);  // made once, never overwritten
        EXPECT_EQ(EntryCount("D:"), 0);
        EXPECT_EQ(EntryCount(game.Root() + "\\assets\\indexes"), 3);  // the index, its backup, the state file
    }

    // Restored: asked first; No changes nothing, Yes puts the original bytes back.
    ASSERT_TRUE(run->Click(kRestoreButtonPlace));
    ExpectQuestion(*run, RestoreQuestion(indexPath), IDNO);
    EXPECT_TRUE(ReadFileBytes(indexPath) == Render(expected, IndexShape::prettyFour));
    ASSERT_TRUE(run->Click(kRestoreButtonPlace));
    ExpectQuestion(*run, RestoreQuestion(indexPath), IDYES);
    ExpectBox(*run, Restored(indexPath));
    EXPECT_EQ(ReadFileBytes(indexPath), original);
    EXPECT_EQ(ReadFileBytes(backup), original);
    EXPECT_EQ(run->DiscItem(3), "cat.ogg");  // no longer marked
    EXPECT_EQ(EntryCount(game.ObjectFolder(Sha1Hex(PlainOgg(1)))), 1);  // objects stay

    // The next write starts from the restored index.
    const std::string audio = PlainOgg(3);
    ChooseAudio(*run, game.PutOutside("after.ogg", audio), audio);
    ASSERT_TRUE(run->SelectDisc(5));
    ASSERT_TRUE(run->Click(kReplaceButtonPlace));
    ExpectBox(*run, IndexWrittenInPlace(indexPath));
    ExpectBox(*run, kAudioWritten);
    EXPECT_TRUE(ReadFileBytes(indexPath) ==
                Render(WithTrack(model, "far.ogg", Sha1Hex(audio), std::to_string(audio.size())), IndexShape::prettyFour));
    EndWithEscape(*run);
}

// Without drive D: the write asks whether to put the index over the original instead: Yes does
// (after the backup), No ends with the old message. A read-only index is left as it is.
TEST_F(ToolEndToEnd, WithoutDriveDTheIndexMayGoOverTheOriginal) {
    const struct {
        const char* name;
        int answer;
        bool readOnly;
        int track;
    } cases[] = {{"no_d_yes", IDYES, false, 3}, {"no_d_no", IDNO, false, 3}, {"no_d_no_ward", IDNO, false, 11},
                 {"no_d_read_only", IDYES, true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d_ = std::make_unique<DDrive>();
        GameFolder game(c.name);
        const IndexModel model = MakeIndex(60, DiscKeys::current, DiscHashes::stock);
        const std::string original = Render(model, IndexShape::minified);
        const std::string indexPath = game.PutIndex("1.12.json", original);
        const std::string audio = PlainOgg(7);
        const std::string audioPath = game.PutOutside("a.ogg", audio);
        auto run = StartWithIndex(game, indexPath);
        ChooseAudio(*run, audioPath, audio);
        ASSERT_TRUE(run->SelectDisc(c.track));
        d_->Hide();
        if (c.readOnly) SetFileAttributesA(indexPath.c_str(), FILE_ATTRIBUTE_READONLY);
        ASSERT_TRUE(run->Click(kReplaceButtonPlace));
        ExpectQuestion(*run, kDriveDUnwritable, c.answer);
        if (c.answer == IDNO) {
            ExpectBox(*run, c.track == 11 ? kIndexNotWrittenWard : kIndexNotWritten);  // the old message, then the end
            EXPECT_EQ(run->WaitExit(), 0u);
            EXPECT_EQ(ReadFileBytes(indexPath), original);
            EXPECT_EQ(GetFileAttributesA((indexPath + ".bak").c_str()), INVALID_FILE_ATTRIBUTES);
        } else if (c.readOnly) {
            ExpectBox(*run, kIndexNotReplaced);
            EXPECT_TRUE(run->Running());
            SetFileAttributesA(indexPath.c_str(), FILE_ATTRIBUTE_NORMAL);
            EXPECT_EQ(ReadFileBytes(indexPath), original);
            EndWithEscape(*run);
        } else {
            ExpectBox(*run, IndexWrittenInPlace(indexPath));
            ExpectBox(*run, kAudioWritten);
            EXPECT_EQ(ReadFileBytes(indexPath),
                      Render(WithTrack(model, "cat.ogg", Sha1Hex(audio), std::to_string(audio.size())), IndexShape::minified));
            EXPECT_EQ(ReadFileBytes(indexPath + ".bak"), original);
            EndWithEscape(*run);
        }
        d_->Show();
        EXPECT_EQ(EntryCount("D:"), 0);
    }
}

// Old versions play copies of the audio named by the index's keys: for a legacy index
// ("virtual": true) under assets\virtual\<index name>, for one that maps to resources under
// resources; both keys of the disc are written whole wherever the index goes.
TEST_F(ToolEndToEnd, OldVersionsCopiesOfTheDiscAreReplacedToo) {
    const struct {
        const char* name;
        const char* flag;  // the index's flag member
        const char* root;  // the copies' folder below .minecraft
    } cases[] = {{"virtual_copies", "virtual", "assets\\virtual\\legacy"}, {"resource_copies", "map_to_resources", "resources"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d_ = std::make_unique<DDrive>();
        GameFolder game(c.name);
        IndexModel model = MakeIndex(80, DiscKeys::legacy, DiscHashes::stock);
        std::string original = Render(model, IndexShape::spaced);
        original.replace(original.find("\"virtual\""), 9, std::string("\"") + c.flag + "\"");
        const std::string indexPath = game.PutIndex("legacy.json", original);
        const std::string root = game.Root() + "\\" + c.root;
        // The folders a launcher made, each level after its parent.
        for (const std::string folder : {"\\assets\\virtual", "\\assets\\virtual\\legacy", "\\resources"})
            CreateDirectoryA((game.Root() + folder).c_str(), nullptr);
        for (const std::string folder : {"\\records", "\\sounds", "\\sounds\\records"}) CreateDirectoryA((root + folder).c_str(), nullptr);
        for (const char* key : {"records\\far.ogg", "sounds\\records\\far.ogg", "records\\cat.ogg"})
            ASSERT_TRUE(WriteFileBytes(root + "\\" + key, "the original disc")) << key;
        const std::string audio = PlainOgg(8);
        auto run = StartWithIndex(game, indexPath);
        ChooseAudio(*run, game.PutOutside("a.ogg", audio), audio);
        ASSERT_TRUE(run->SelectDisc(5));
        WriteAndExpectSuccess(*run, "legacy.json");
        std::string expected = Render(WithTrack(model, "far.ogg", Sha1Hex(audio), std::to_string(audio.size())), IndexShape::spaced);
        expected.replace(expected.find("\"virtual\""), 9, std::string("\"") + c.flag + "\"");
        EXPECT_EQ(ReadFileBytes("D:\\legacy.json"), expected);
        EXPECT_EQ(ReadFileBytes(root + "\\records\\far.ogg"), audio);
        EXPECT_EQ(ReadFileBytes(root + "\\sounds\\records\\far.ogg"), audio);
        EXPECT_EQ(ReadFileBytes(root + "\\records\\cat.ogg"), "the original disc");  // other discs stay
        EXPECT_EQ(EntryCount(root + "\\records"), 2);                                 // no temporary file left
        EndWithEscape(*run);
    }
}

// A later start finds the state file, says so and leaves it as it is.
TEST_F(ToolEndToEnd, ALaterStartFindsTheStateFileAndKeepsIt) {
    GameFolder game("second_run");
    const std::string indexPath = game.PutIndex("1.20.json", Render(MakeIndex(50, DiscKeys::current, DiscHashes::stock), IndexShape::minified));
    std::string state = StockStateFile();
    state.replace(state.find("cat.ogg=") + 8, 40, std::string(40, 'a'));  // a user's edit
    WriteFileBytes(game.StateFile(), state);
    auto run = StartWithIndex(game, indexPath, true);
    EXPECT_EQ(ReadFileBytes(game.StateFile()), state);
    EndWithEscape(*run);
}

// ---- the failures that end the program or refuse a step ----

TEST_F(ToolEndToEnd, WithoutAnAssetsFolderTheToolWarnsAndEnds) {
    GameFolder game("no_assets", false);
    ToolRun run(game.Program());
    ExpectBox(run, kFolderMissing);
    EXPECT_EQ(run.WaitExit(), 0u);
    EXPECT_EQ(EntryCount(game.Root()), 1);  // the program alone: nothing was made
    EXPECT_EQ(EntryCount("D:"), 0);
}

TEST_F(ToolEndToEnd, ACancelledIndexDialogLeavesTheToolWithoutAnIndex) {
    GameFolder game("index_cancelled");
    const std::string audio = PlainOgg(9);
    const std::string audioPath = game.PutOutside("a.ogg", audio);
    ToolRun run(game.Program());
    ExpectBox(run, kFolderFound);
    ASSERT_TRUE(run.CancelFile());
    ExpectBox(run, kIndexNotRead);
    ASSERT_NE(run.MainWindow(), nullptr);
    EXPECT_EQ(run.Text(kJsonPathBoxPlace), kStepsCaption);
    EXPECT_EQ(GetFileAttributesA(game.StateFile().c_str()), INVALID_FILE_ATTRIBUTES);
    // A write has no index to work on: it says so and writes nothing.
    LoudnessOff(run);
    ChooseAudio(run, audioPath, audio);
    ASSERT_TRUE(run.Click(kReplaceButtonPlace));
    ExpectBox(run, kIndexUnreadable);
    EXPECT_EQ(EntryCount("D:"), 0);
    EXPECT_EQ(EntryCount(game.Root() + "\\assets\\objects"), 0);
    EndWithEscape(run);
}

// The write's failures: each ends the program after its messages, leaving what was written (drive
// D: missing is no failure any more: see WithoutDriveDTheIndexMayGoOverTheOriginal).
struct WriteFailure {
    const char* name;
    int track;
    std::function<void(GameFolder&, DDrive&, const std::string& audioPath)> arrange;  // before the click
    std::function<std::vector<Expected>(const GameFolder&, const std::string& hash)> boxes;
    bool objectInstalled;
};

TEST_F(ToolEndToEnd, AFailedWriteStepEndsTheProgramAfterItsMessages) {
    const WriteFailure cases[] = {
        {"no_object_folder", 3, [](GameFolder& g, DDrive&, const std::string&) { RemoveTree(g.Root() + "\\assets\\objects"); },
         [](const GameFolder& g, const std::string& hash) {
             return std::vector<Expected>{kFolderNotCreated, FolderNotCreatedDebug(g.ObjectFolder(hash))};
         },
         false},
    };
    for (const WriteFailure& c : cases) {
        SCOPED_TRACE(c.name);
        d_ = std::make_unique<DDrive>();
        GameFolder game(c.name);
        const IndexModel model = MakeIndex(60, DiscKeys::current, DiscHashes::stock);
        const std::string indexPath = game.PutIndex("1.12.json", Render(model, IndexShape::minified));
        const std::string audio = PlainOgg(10);
        const std::string audioPath = game.PutOutside("a.ogg", audio);
        const std::string hash = Sha1Hex(audio);
        auto run = StartWithIndex(game, indexPath);
        ChooseAudio(*run, audioPath, audio);
        ASSERT_TRUE(run->SelectDisc(c.track));
        c.arrange(game, *d_, audioPath);
        ASSERT_TRUE(run->Click(kReplaceButtonPlace));
        for (const Expected& e : c.boxes(game, hash)) ExpectBox(*run, e);
        EXPECT_EQ(run->WaitExit(), 0u);
        d_->Show();
        EXPECT_EQ(EntryCount("D:"), 0);
        if (c.objectInstalled) EXPECT_EQ(ReadFileBytes(game.Object(hash)), audio);
        else EXPECT_EQ(GetFileAttributesA(game.Object(hash).c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

// ---- refusals: nothing written, the program goes on ----

// The audio file is checked again at the write: one deleted or written anew since it was chosen
// is refused before anything is written (its shown fingerprint is stale); chosen again, it is
// installed as it is now.
TEST_F(ToolEndToEnd, AnAudioFileChangedSinceItWasChosenIsRefused) {
    const struct {
        const char* name;
        bool remove;      // else: written anew in place
        int replacement;  // the plain Ogg file it becomes; -1: its own bytes, four of them edited
    } cases[] = {{"audio_gone", true, 0}, {"audio_rewritten", false, 15}, {"audio_rewritten_same_size", false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d_ = std::make_unique<DDrive>();
        GameFolder game(c.name);
        const IndexModel model = MakeIndex(60, DiscKeys::current, DiscHashes::stock);
        const std::string indexPath = game.PutIndex("1.12.json", Render(model, IndexShape::minified));
        const std::string audio = PlainOgg(10);
        const std::string audioPath = game.PutOutside("a.ogg", audio);
        auto run = StartWithIndex(game, indexPath);
        ChooseAudio(*run, audioPath, audio);
        ASSERT_TRUE(run->SelectDisc(3));
        std::string now;
        if (c.remove) {
            ASSERT_TRUE(DeleteFileA(audioPath.c_str()));
        } else {
            // Same size, other bytes: a check of the size alone would pass it.
            now = c.replacement > 0 ? PlainOgg(c.replacement) : std::string(audio).replace(audio.size() / 2, 4, "edit");
            ASSERT_TRUE(WriteFileBytes(audioPath, now));
        }
        ASSERT_TRUE(run->Click(kReplaceButtonPlace));
        ExpectBox(*run, kAudioChanged);
        EXPECT_TRUE(run->Running());
        EXPECT_EQ(EntryCount("D:"), 0);
        EXPECT_EQ(EntryCount(game.Root() + "\\assets\\objects"), 0);
        if (c.remove || c.replacement < 0) {  // the edited bytes are no readable Ogg file to choose again
            EndWithEscape(*run);
            continue;
        }
        // Chosen again, it goes through with its own hash.
        ChooseAudio(*run, audioPath, now);
        WriteAndExpectSuccess(*run, "1.12.json");
        ExpectInstalled(game, now, "1.12.json", Render(WithTrack(model, "cat.ogg", Sha1Hex(now), std::to_string(now.size())), IndexShape::minified));
        EndWithEscape(*run);
    }
}

// Outputs are written whole through a temporary file in their own folder: none is left behind.
// An object already there with the same bytes is kept as it is; one with other bytes under that
// name (damaged) is replaced. An index on D: that cannot be replaced stays as it was.
TEST_F(ToolEndToEnd, OutputsAreWrittenWholeAndAnEqualObjectIsKept) {
    GameFolder game("outputs_whole");
    const IndexModel model = MakeIndex(60, DiscKeys::current, DiscHashes::stock);
    const std::string indexPath = game.PutIndex("1.12.json", Render(model, IndexShape::minified));
    const std::string audio = PlainOgg(16);
    const std::string audioPath = game.PutOutside("a.ogg", audio);
    const std::string hash = Sha1Hex(audio);
    const std::string expected = Render(WithTrack(model, "cat.ogg", hash, std::to_string(audio.size())), IndexShape::minified);
    // The object is there already, written long ago.
    ASSERT_TRUE(CreateDirectoryA(game.ObjectFolder(hash).c_str(), nullptr));
    ASSERT_TRUE(WriteFileBytes(game.Object(hash), audio));
    auto setOld = [&] {
        HANDLE f = CreateFileA(game.Object(hash).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        FILETIME old{0x2A69C000, 0x01D5C6D0};  // in 2020
        SetFileTime(f, nullptr, nullptr, &old);
        CloseHandle(f);
    };
    auto writtenAt = [&] {
        WIN32_FILE_ATTRIBUTE_DATA a{};
        GetFileAttributesExA(game.Object(hash).c_str(), GetFileExInfoStandard, &a);
        return (static_cast<uint64_t>(a.ftLastWriteTime.dwHighDateTime) << 32) | a.ftLastWriteTime.dwLowDateTime;
    };
    setOld();
    const uint64_t before = writtenAt();

    auto run = StartWithIndex(game, indexPath);
    ChooseAudio(*run, audioPath, audio);
    ASSERT_TRUE(run->SelectDisc(3));
    WriteAndExpectSuccess(*run, "1.12.json");
    EXPECT_EQ(writtenAt(), before) << "an equal object is not written again";
    EXPECT_EQ(ReadFileBytes("D:\\1.12.json"), expected);
    EXPECT_EQ(EntryCount("D:"), 1);
    EXPECT_EQ(EntryCount(game.ObjectFolder(hash)), 1);

    // A damaged object of that name is replaced by the right bytes.
    ASSERT_TRUE(WriteFileBytes(game.Object(hash), audio.substr(0, audio.size() / 2)));
    WriteAndExpectSuccess(*run, "1.12.json");
    EXPECT_EQ(ReadFileBytes(game.Object(hash)), audio);
    EXPECT_EQ(EntryCount(game.ObjectFolder(hash)), 1);

    // The index on D: held open by another program, sharing neither writing nor deleting: it is
    // not replaced, stays whole, and no temporary file is left beside it.
    const std::string previous = "{\"previous\": true}";
    ASSERT_TRUE(WriteFileBytes("D:\\1.12.json", previous));
    HANDLE held = CreateFileA("D:\\1.12.json", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(run->Click(kReplaceButtonPlace));
    ExpectQuestion(*run, kDriveDUnwritable, IDNO);  // not over the original either
    ExpectBox(*run, kIndexNotWritten);
    EXPECT_EQ(run->WaitExit(), 0u);
    CloseHandle(held);
    EXPECT_EQ(ReadFileBytes("D:\\1.12.json"), previous);
    EXPECT_EQ(EntryCount("D:"), 1);
}


TEST_F(ToolEndToEnd, AWriteBeforeAnyAudioFileIsRefused) {
    GameFolder game("no_audio");
    const std::string indexPath = game.PutIndex("1.12.json", Render(MakeIndex(60, DiscKeys::current, DiscHashes::stock), IndexShape::minified));
    auto run = StartWithIndex(game, indexPath);
    ASSERT_TRUE(run->Click(kReplaceButtonPlace));
    ExpectBox(*run, kNoAudioChosen);
    EXPECT_EQ(EntryCount("D:"), 0);
    EXPECT_EQ(EntryCount(game.Root() + "\\assets\\objects"), 0);
    EndWithEscape(*run);
}

TEST_F(ToolEndToEnd, AnIndexWithoutTheTrackIsNotWritten) {
    GameFolder game("track_missing");
    const std::string indexPath = game.PutIndex("1.12.json", Render(MakeIndex(80, DiscKeys::none, DiscHashes::stock), IndexShape::minified));
    const std::string audio = PlainOgg(11);
    const std::string audioPath = game.PutOutside("a.ogg", audio);
    auto run = StartWithIndex(game, indexPath);
    ChooseAudio(*run, audioPath, audio);
    ASSERT_TRUE(run->SelectDisc(3));
    ASSERT_TRUE(run->Click(kReplaceButtonPlace));
    ExpectBox(*run, kHashNotFound);
    EXPECT_EQ(EntryCount("D:"), 0);
    EXPECT_EQ(EntryCount(game.Root() + "\\assets\\objects"), 0);
    EndWithEscape(*run);
}

// A cancelled audio dialog changes nothing: not the labels, not what a write installs.
TEST_F(ToolEndToEnd, ACancelledAudioDialogKeepsTheEarlierChoice) {
    GameFolder game("audio_cancelled");
    const IndexModel model = MakeIndex(60, DiscKeys::current, DiscHashes::stock);
    const std::string indexPath = game.PutIndex("1.12.json", Render(model, IndexShape::minified));
    const std::string audio = PlainOgg(12);
    const std::string audioPath = game.PutOutside("first.ogg", audio);
    auto run = StartWithIndex(game, indexPath);
    // Before any choice.
    ASSERT_TRUE(run->Click(kChooseOggButtonPlace));
    ASSERT_TRUE(run->CancelFile());
    ASSERT_TRUE(run->Click(kReplaceButtonPlace));  // the dialog's routine is over once the button answers
    ExpectBox(*run, kNoAudioChosen);
    EXPECT_EQ(run->Text(kOggPathBoxPlace), kOggPathCaption);
    EXPECT_EQ(run->Text(kOggInfoBoxPlace), kOggInfoCaption);
    // After a choice.
    ChooseAudio(*run, audioPath, audio);
    ASSERT_TRUE(run->Click(kChooseOggButtonPlace));
    ASSERT_TRUE(run->CancelFile());
    ASSERT_TRUE(run->SelectDisc(3));
    EXPECT_EQ(run->Text(kOggPathBoxPlace), audioPath);
    EXPECT_EQ(run->Text(kOggInfoBoxPlace), InfoText(audio));
    WriteAndExpectSuccess(*run, "1.12.json");
    ExpectInstalled(game, audio, "1.12.json", Render(WithTrack(model, "cat.ogg", Sha1Hex(audio), std::to_string(audio.size())), IndexShape::minified));
    EndWithEscape(*run);
}

// ---- the index file is only read ----

// An index that others may only read (as a read-only file is) works as any other.
TEST_F(ToolEndToEnd, AnIndexThatMayOnlyBeReadIsReadAndNeverWritten) {
    GameFolder game("index_read_only");
    const IndexModel model = MakeIndex(60, DiscKeys::current, DiscHashes::stock);
    const std::string indexText = Render(model, IndexShape::prettyTwo);
    const std::string indexPath = game.PutIndex("1.12.json", indexText);
    SetFileAttributesA(indexPath.c_str(), FILE_ATTRIBUTE_READONLY);
    // Held open for reading with reading alone shared: an open for writing fails, as it does for a
    // read-only file on Windows (root under Wine writes to read-only files).
    HANDLE held = CreateFileA(indexPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string audio = PlainOgg(13);
    const std::string audioPath = game.PutOutside("a.ogg", audio);
    auto run = StartWithIndex(game, indexPath);
    ChooseAudio(*run, audioPath, audio);
    ASSERT_TRUE(run->SelectDisc(8));
    WriteAndExpectSuccess(*run, "1.12.json");
    const std::string hash = Sha1Hex(audio);
    EXPECT_EQ(ReadFileBytes("D:\\1.12.json"), Render(WithTrack(model, "stal.ogg", hash, std::to_string(audio.size())), IndexShape::prettyTwo));
    CloseHandle(held);
    EXPECT_EQ(ReadFileBytes(indexPath), indexText);
    EndWithEscape(*run);
    SetFileAttributesA(indexPath.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// An index that cannot be read at start-up is treated as no index.
TEST_F(ToolEndToEnd, AnIndexThatCannotBeReadAtStartIsNoIndex) {
    const struct {
        const char* name;
        bool empty;  // else: locked by another program
    } cases[] = {{"index_empty", true}, {"index_locked", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFolder game(c.name);
        const std::string indexPath = game.PutIndex("1.12.json", c.empty ? "" : Render(MakeIndex(20, DiscKeys::current, DiscHashes::stock), IndexShape::minified));
        HANDLE lock = c.empty ? INVALID_HANDLE_VALUE : CreateFileA(indexPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ToolRun run(game.Program());
        ExpectBox(run, kFolderFound);
        ASSERT_TRUE(run.ChooseFile(indexPath));
        ExpectBox(run, kIndexNotRead);
        ASSERT_NE(run.MainWindow(), nullptr);
        EXPECT_EQ(run.Text(kJsonPathBoxPlace), kStepsCaption);
        EXPECT_EQ(GetFileAttributesA(game.StateFile().c_str()), INVALID_FILE_ATTRIBUTES);
        if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
        ASSERT_TRUE(run.Click(kReplaceButtonPlace));
        ExpectBox(run, kIndexUnreadable);
        EXPECT_EQ(EntryCount("D:"), 0);
        EndWithEscape(run);
    }
}

// An index that cannot be read when writing: refused, nothing written; once readable again the
// write goes through.
TEST_F(ToolEndToEnd, AnIndexThatCannotBeReadWhenWritingIsRefused) {
    GameFolder game("index_locked_later");
    const IndexModel model = MakeIndex(60, DiscKeys::current, DiscHashes::stock);
    const std::string indexPath = game.PutIndex("1.12.json", Render(model, IndexShape::minified));
    const std::string audio = PlainOgg(14);
    const std::string audioPath = game.PutOutside("a.ogg", audio);
    auto run = StartWithIndex(game, indexPath);
    ChooseAudio(*run, audioPath, audio);
    HANDLE lock = CreateFileA(indexPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(run->Click(kReplaceButtonPlace));
    ExpectBox(*run, kIndexUnreadable);
    EXPECT_EQ(EntryCount("D:"), 0);
    EXPECT_EQ(EntryCount(game.Root() + "\\assets\\objects"), 0);
    CloseHandle(lock);
    WriteAndExpectSuccess(*run, "1.12.json");
    const std::string hash = Sha1Hex(audio);
    EXPECT_EQ(ReadFileBytes("D:\\1.12.json"), Render(WithTrack(model, "11.ogg", hash, std::to_string(audio.size())), IndexShape::minified));
    EndWithEscape(*run);
}

// ---- the about window ----

TEST_F(ToolEndToEnd, TheAboutWindowOpensTwiceWithItsNotes) {
    GameFolder game("about");
    const std::string indexPath = game.PutIndex("1.12.json", Render(MakeIndex(20, DiscKeys::current, DiscHashes::stock), IndexShape::minified));
    auto run = StartWithIndex(game, indexPath);
    HWND main = run->MainWindow();
    const std::string notesStart = "程序版本：V1.4" + std::string(45, ' ') + "【按ESC关闭】\r\n\r\nV1.4更新内容\r\n\r\n【重要更新】\r\n\r\n"
                                   "1.修复了无法写出json的问题！\r\n\r\n2.修复无法打开更新网页的问题。\r\n\r\n注意事项\r\n\r\n"
                                   "由于程序原因，无法写入到C盘。程序会自动在D盘下生成新的json，请手动覆盖原json！\r\n\r\n"
                                   "程序在1.2版本的基础上，将会自动在json目录下生成一个ini文件，用来记录音乐文件的位置，该ini会自动进行更新，"
                                   "如果将来需要修改，请勿改名、移动和删除该ini。\r\n\r\n";
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(run->Click(kAboutButtonPlace));
        HWND about = testing_support::WaitForProcessWindow(run->Id(), "WTWindow", "关于", 30000);
        ASSERT_NE(about, nullptr);
        HWND notes = testing_support::ChildWithRect(about, kAboutTextLabelPlace.left, kAboutTextLabelPlace.top,
                                                    kAboutTextLabelPlace.width, kAboutTextLabelPlace.height);
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(testing_support::WindowText(notes).substr(0, notesStart.size()), notesStart);
        EXPECT_TRUE(WaitFor([&] { return !IsWindowEnabled(main); }));  // shown modally
        ASSERT_TRUE(run->PressEscape(about));
        EXPECT_TRUE(testing_support::WaitUntilGone(about, 30000));
        EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(main) != FALSE; }));
    }
    EndWithEscape(*run);
}


// ---- the skin on the program's own windows ----

intptr_t Prop(HWND window, const char* key) { return reinterpret_cast<intptr_t>(GetPropA(window, key)); }

// A press and release on a caption button as the mouse gives them, sent to the window.
void ClickCaptionButton(HWND window, int x, int y) {
    SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

int Luminance(COLORREF c) { return GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114; }

// The screen's pixel at a client point of the window.
COLORREF ClientPixel(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return c;
}

// Taken over as the skin takes over a top-level window: numbered, its procedure replaced, its
// corners cut by its region, a dark outer and a light inner border line painted.
void ExpectSkinnedFrame(HWND window, intptr_t number) {
    EXPECT_EQ(Prop(window, "Hw_lbID"), number);
    EXPECT_NE(Prop(window, "Hw_hProc"), 0);
    EXPECT_NE(Prop(window, "Hw_hProc"), GetWindowLongPtrA(window, GWLP_WNDPROC));
    EXPECT_NE(Prop(window, "Ck_wtjbdx"), 0) << "the frame cache";
    RECT c{};
    GetClientRect(window, &c);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(window, region), ERROR);
    for (auto [x, y] : {std::pair{0L, 0L}, std::pair{c.right - 1, 0L}, std::pair{0L, c.bottom - 1}, std::pair{c.right - 1, c.bottom - 1}})
        EXPECT_FALSE(PtInRegion(region, x, y)) << "corner " << x << "," << y;
    EXPECT_TRUE(PtInRegion(region, c.right / 2, 0));
    DeleteObject(region);
    // Left edge, half way down: black at alpha 180 over the frame, then white at alpha 180.
    EXPECT_TRUE(WaitFor([&] {
        return Luminance(ClientPixel(window, 0, c.bottom / 2)) <= 76 * 1000 &&
               Luminance(ClientPixel(window, 1, c.bottom / 2)) >= 179 * 1000;
    })) << std::hex << ClientPixel(window, 0, c.bottom / 2) << " " << ClientPixel(window, 1, c.bottom / 2);
}

TEST_F(ToolEndToEnd, TheMainWindowComesUpSkinnedAndTheAboutWindowPlain) {
    GameFolder game("skinned");
    const std::string indexPath = game.PutIndex("1.12.json", Render(MakeIndex(20, DiscKeys::current, DiscHashes::stock), IndexShape::minified));
    auto run = StartWithIndex(game, indexPath);
    HWND main = run->MainWindow();
    ASSERT_NE(main, nullptr);
    ExpectSkinnedFrame(main, 1);
    EXPECT_TRUE(GetWindowLongA(main, GWL_STYLE) & WS_SYSMENU);

    // Its three push buttons are owner-drawn and numbered 1 to 3 among the buttons; the edit box
    // and the list box are the first of their kinds; all name the main window as theirs.
    std::vector<intptr_t> buttonNumbers;
    for (const UnitPlace& place : {kChooseOggButtonPlace, kReplaceButtonPlace, kAboutButtonPlace}) {
        HWND button = run->Unit(place);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & 0xF, BS_OWNERDRAW);
        EXPECT_EQ(Prop(button, "Hw_FuID"), 1);
        EXPECT_NE(Prop(button, "Hw_hProc"), 0);
        buttonNumbers.push_back(Prop(button, "Hw_lbID"));
    }
    std::sort(buttonNumbers.begin(), buttonNumbers.end());
    EXPECT_EQ(buttonNumbers, (std::vector<intptr_t>{1, 2, 3}));
    for (const UnitPlace& place : {kJsonTextBoxPlace, kDiscListPlace}) {
        HWND control = run->Unit(place);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Prop(control, "Hw_lbID"), 1);
        EXPECT_EQ(Prop(control, "Hw_FuID"), 1);
    }
    // Controls still work as the user uses them: the list's selection through real clicks.
    ASSERT_TRUE(run->SelectDisc(3));
    EXPECT_EQ(run->DiscSelection(), 3);

    // The about window is not taken over (only the main window is skinned); Escape closes it,
    // and the main window keeps its number.
    ASSERT_TRUE(run->Click(kAboutButtonPlace));
    HWND about = testing_support::WaitForProcessWindow(run->Id(), "WTWindow", "关于", 30000);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(Prop(about, "Hw_lbID"), 0);
    EXPECT_EQ(Prop(about, "Hw_hProc"), 0);
    ASSERT_TRUE(run->PressEscape(about));
    EXPECT_TRUE(testing_support::WaitUntilGone(about, 30000));
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(main) != FALSE; }));
    EXPECT_EQ(Prop(main, "Hw_lbID"), 1);

    // The minimise button (472 < x < 498) minimises the main window; restored, it is painted again.
    ClickCaptionButton(main, 485, 10);
    EXPECT_TRUE(WaitFor([&] { return IsIconic(main) != FALSE; }));
    ShowWindow(main, SW_RESTORE);
    EXPECT_TRUE(WaitFor([&] { return IsIconic(main) == FALSE; }));
    // The strict edges of the close button press nothing.
    ClickCaptionButton(main, 499, 10);
    ClickCaptionButton(main, 520, 19);
    EXPECT_TRUE(run->Running());
    // The close button (499 < x < 539) ends the program.
    ClickCaptionButton(main, 520, 10);
    EXPECT_EQ(run->WaitExit(30000), 0u);
}

}  // namespace
