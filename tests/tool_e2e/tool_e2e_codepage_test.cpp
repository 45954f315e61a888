// The tool started under a Western Windows's ANSI code page (1252, as on an English or German
// Windows) and told to speak Chinese: its GBK texts and the templates' GBK face names are read as
// 1252 bytes there, which name no font the platform can make. The start must still bring its
// boxes and its skinned main window. CTest runs this program with DISCTOOL_LOCALE=en_US.UTF-8 (scripts/wine-env.sh): Wine
// gives a process the code page of the locale its Wine parent runs in, whatever the Windows
// environment block says, so the program's code page is this test's.
#include <gtest/gtest.h>

#include <windows.h>

#include "tests/tool_e2e/GameFolder.h"
#include "tests/tool_e2e/IndexShapes.h"
#include "tests/tool_e2e/ToolRun.h"
#include "tests/tool_e2e/ToolSteps.h"

using namespace tool_e2e;

namespace {

TEST_F(ToolEndToEnd, StartsAndEndsUnderCodePage1252) {
    ASSERT_EQ(GetACP(), 1252u) << "this test runs under code page 1252 (DISCTOOL_LOCALE=en_US.UTF-8)";
    GameFolder game("codepage_1252");
    const std::string indexPath = game.PutIndex("1.12.json", Render(MakeIndex(50, DiscKeys::current, DiscHashes::stock), IndexShape::minified));
    // The boxes' GBK texts come back byte for byte: shown as 1252 characters, read as 1252 bytes.
    auto run = StartWithIndex(game, indexPath, false, "--lang=zh");
    EXPECT_EQ(run->Text(kJsonPathBoxPlace), indexPath);
    EXPECT_EQ(ReadFileBytes(game.StateFile()), StockStateFile());
    EndWithEscape(*run);
}

}  // namespace
