#include "tool/ToolMessages.h"

#include <iterator>

#include "commands/Calls.h"
#include "commands/InteractionCommands.h"
#include "runtime/Values.h"
#include "tool/DiscTable.h"

namespace {

// The texts live in the program's constant region, as every constant text of program code.
#define TOOL_MESSAGE_TEXTS(name, text, style, title)         \
    RT_CONSTANT const char k##name##Text[] = text;            \
    RT_CONSTANT const char k##name##Title[] = title;
TOOL_MESSAGES(TOOL_MESSAGE_TEXTS)
#undef TOOL_MESSAGE_TEXTS

struct MessageRow {
    const char* text;
    int32_t style;
    const char* title;
};

constexpr MessageRow kMessageRows[] = {
#define TOOL_MESSAGE_ROW(name, text, style, title) {k##name##Text, style, k##name##Title},
    TOOL_MESSAGES(TOOL_MESSAGE_ROW)
#undef TOOL_MESSAGE_ROW
};

}  // namespace

RT_CONSTANT const char kFolderNotCreatedPrefix[] = "无法创建的目录";
RT_CONSTANT const char kIndexWrittenPrefix[] = "Json已成功写出！位置在  D:\\";
RT_CONSTANT const char kIndexWrittenSuffix[] = "  ！请覆盖到原json目录处覆盖！";
RT_CONSTANT const char kAudioUnreadablePrefix[] = "无法读取所选的音频文件：";
RT_CONSTANT const char kInPlaceWrittenPrefix[] = "Json已成功写出！位置在  ";
RT_CONSTANT const char kInPlaceWrittenSuffix[] = "  ！已直接覆盖原json（原文件已备份为同名的.bak文件），无需再复制。";
RT_CONSTANT const char kGameCopiesNotWrittenPrefix[] = "json与音乐文件已写入，但旧版本游戏读取的以下音乐副本无法写入：\r\n";
RT_CONSTANT const char kRestoreQuestionPrefix[] = "是否用备份文件\r\n";
RT_CONSTANT const char kRestoreQuestionSuffix[] = "\r\n还原原版json？本次运行中的替换将从json中移除，已安装的音乐文件保留。";
RT_CONSTANT const char kNoBackupPrefix[] = "没有找到备份文件\r\n";
RT_CONSTANT const char kNoBackupSuffix[] = "\r\n未进行还原。";
RT_CONSTANT const char kRestoredPrefix[] = "已用备份还原原版json：\r\n";
RT_CONSTANT const char kPackAudioUnreadablePrefix[] = "无法读取要放入资源包的音频文件：\r\n";
RT_CONSTANT const char kPackAudioUnreadableSuffix[] = "\r\n它已被删除或修改，未生成资源包。请重新读入音频文件并替换该唱片。";
RT_CONSTANT const char kPackTooLargePrefix[] = "资源包约有 ";
RT_CONSTANT const char kPackTooLargeSuffix[] =
    " MB，超过100 MB：服务器无法把它发给玩家（服务器下发的资源包最大100 MB），但在自己的游戏中可以使用。\r\n是否仍然生成？";
RT_CONSTANT const char kPackNotWrittenPrefix[] = "无法写入资源包：\r\n";
RT_CONSTANT const char kPackNotWrittenSuffix[] = "\r\n该文件夹无法写入，或同名文件正被其他程序使用。未生成资源包，原有文件保持不变。";
RT_CONSTANT const char kPackWrittenPrefix[] = "资源包已生成：\r\n";
RT_CONSTANT const char kPackSizeLabel[] = "\r\n大小：";
RT_CONSTANT const char kPackHashLabel[] = " 字节\r\nSHA-1：";
RT_CONSTANT const char kPackWrittenSuffix[] =
    "\r\n启用方法：进入游戏，选项 → 资源包，把它移到右侧（已选中的资源包）一栏，点击完成。";

std::string LengthQuestionText(int audioSeconds, std::string_view track, int discSeconds) {
    if (track.ends_with(".ogg")) track.remove_suffix(4);
    const std::string disc = MinutesSecondsText(discSeconds);
    return "所选音乐长 " + MinutesSecondsText(audioSeconds) + "，唱片 " + std::string(track) + " 在游戏中只播放 " + disc +
           "（1.19.4 及以后的版本）。是否截短到 " + disc + " 并在结尾淡出？";
}

std::string CutAudioWrittenText(int discSeconds, std::string_view copyPath) {
    return std::string(kAudioWrittenText) + "\r\n已截短到 " + MinutesSecondsText(discSeconds) + " 并在结尾淡出：\r\n" +
           std::string(copyPath);
}

int32_t ShowToolMessage(ToolMessage message) {
    return ShowToolMessage(message, kMessageRows[static_cast<size_t>(message)].text);
}

int32_t ShowToolMessage(ToolMessage message, const char* text) {
    const MessageRow& row = kMessageRows[static_cast<size_t>(message)];
    return cmd::AsInt(cmd::Call(ShowMessageBox, text, row.style, row.title));
}
