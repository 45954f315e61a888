// Every message box the tool shows: its text, style and title, in Chinese and in English (the
// program's language picks one, tool/Language.h). Each goes through ShowMessageBox without an
// owner window (task-modal) and returns when the user has closed it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "tool/Language.h"

// X(name, text, style, title, English text, English title). An empty text marks a message whose
// text is formed at run time. The English texts are ASCII (checked when compiled).
#define TOOL_MESSAGES(X) \
    X(FolderFound, "已检测到minecraft文件，请手动读入.json文件", 0, "检测成功", \
      "Minecraft files found. Please choose the game version's index file (.json).", "Found") \
    X(FolderMissing, "未检测到json文件！请将此程序放入MC文件夹中的【.minecraft】内！", 0x30, "未检测到json文件", \
      "No index found! Put this program into the game's [.minecraft] folder.", "No index found") \
    X(IndexNotRead, "读入失败，请重新读取！", 0, "错误", \
      "Could not read the index. Please choose it again.", "Error") \
    X(StateFileFound, "检测到您已经使用本工具修改过了json，现在可以随时进行修改，不需要使用原版文件了。", 0, "提示", \
      "This tool has changed this index before. You can change it again at any time; the original files are not needed.", "Note") \
    X(IndexUnreadable, "读取json文件失败，请检查文件后重试。", 0x10, "错误", \
      "Could not read the index file. Please check the file and try again.", "Error") \
    X(NoAudioChosen, "请先读入ogg文件！", 0x30, "提示", \
      "Please choose an audio file first!", "Note") \
    X(HashNotFound, "未在json中找到所选音乐的原哈希值，未进行替换。", 0x30, "提示", \
      "The chosen disc's original hash is not in the index. Nothing was replaced.", "Note") \
    X(FolderNotCreated, "创建新文件的目录失败！请使用管理员模式运行程序再试！", 0x10, "错误！创建目录失败", \
      "Could not create the folder for the new file! Please run the program as administrator and try again.", "Error: folder not created") \
    X(FolderNotCreatedDebug, "", 0, "调试", \
      "", "Debug") \
    X(IndexNotWritten, "写入json文件失败，请使用管理员模式启动后重试。", 0x10, "错误", \
      "Could not write the index. Please run the program as administrator and try again.", "Error") \
    X(IndexNotWrittenLastTrack, "写入json文件失败，请使用管理员模式启动后重试!。", 0x10, "错误", \
      "Could not write the index. Please run the program as administrator and try again!", "Error") \
    X(IndexWritten, "", 0, "成功！", \
      "", "Done!") \
    X(AudioNotWritten, "无法写出.ogg文件！请使用管理员模式启动后重试", 0x10, "错误", \
      "Could not write the .ogg file! Please run the program as administrator and try again.", "Error") \
    X(AudioWritten, "写入ogg文件完成！", 0, "成功写入", \
      "The ogg file is written!", "Written") \
    X(StereoQuestion, "所选音乐是立体声，放入唱片机后不会随距离衰减。是否转换为单声道？", 0x24, "单声道", \
      "The chosen music is stereo: in a jukebox it will not fade with distance. Make it mono?", "Mono") \
    X(AudioUnreadable, "", 0x30, "提示", \
      "", "Note") \
    X(AudioFingerprintMissing, "未能算出所选音频文件的哈希值，未进行替换。请重新读入音频文件。", 0x30, "提示", \
      "Could not compute the chosen audio file's hash. Nothing was replaced. Please choose the audio file again.", "Note") \
    X(AudioChanged, "所选的音频文件已被删除或修改，显示的哈希值已过期，未进行替换。请重新读入音频文件。", 0x30, "提示", \
      "The chosen audio file was deleted or changed, so the hash shown is out of date. Nothing was replaced. Please choose the audio file again.", "Note") \
    X(IndexWrittenInPlace, "", 0, "成功！", \
      "", "Done!") \
    X(DriveDUnwritable, "无法写入D:\\（该驱动器不存在或无法写入）。\r\n是否直接覆盖原json？覆盖前会自动备份原文件。", 0x24, "无法写入D盘", \
      "Cannot write to D:\\ (the drive does not exist or cannot be written).\r\nWrite over the original index instead? It is backed up first.", "Cannot write to D:") \
    X(BackupFailed, "无法在原json旁创建备份文件，未覆盖原json。", 0x10, "错误", \
      "Could not make a backup beside the original index. The original index was not replaced.", "Error") \
    X(IndexNotReplaced, "无法覆盖原json（文件只读或正被其他程序使用），原文件保持不变。", 0x10, "错误", \
      "Could not replace the original index (it is read-only or in use by another program). It is unchanged.", "Error") \
    X(GameCopiesNotWritten, "", 0x30, "提示", \
      "", "Note") \
    X(RestoreQuestion, "", 0x24, "还原原版", \
      "", "Restore original") \
    X(NoBackup, "", 0x30, "提示", \
      "", "Note") \
    X(Restored, "", 0, "还原成功", \
      "", "Restored") \
    X(RestoreFailed, "无法覆盖原json（文件只读或正被其他程序使用），未进行还原。", 0x10, "错误", \
      "Could not replace the index (it is read-only or in use by another program). Nothing was restored.", "Error") \
    X(PathOutsideCodePage, "", 0x30, "提示", "", "Note") \
    X(NoDiscForPack, "请先在列表中选择要放入资源包的唱片。", 0x30, "提示", \
      "Please select the disc for the resource pack in the list first.", "Note") \
    X(PackAudioUnreadable, "", 0x30, "提示", "", "Note") \
    X(PackTooLarge, "", 0x34, "资源包超过100 MB", "", "Resource pack over 100 MB") \
    X(PackNotWritten, "", 0x10, "错误", "", "Error") \
    X(PackWritten, "", 0, "资源包已生成", "", "Resource pack made") \
    X(StopQuestion, "正在处理音频，是否停止？", 0x24, "停止", "Working on the audio. Stop?", "Stop") \
    X(LengthQuestion, "", 0x24, "唱片长度", "", "Disc length")

enum class ToolMessage : int32_t {
#define TOOL_MESSAGE_ENUM(name, text, style, title, englishText, englishTitle) name,
    TOOL_MESSAGES(TOOL_MESSAGE_ENUM)
#undef TOOL_MESSAGE_ENUM
};

// Shows the message with its own text; the user's answer (0 for OK).
int32_t ShowToolMessage(ToolMessage message);
// Shows the message's style and title with a text formed at run time.
int32_t ShowToolMessage(ToolMessage message, const char* text);

// The parts the formed messages are made of: X(name, text, English text).
#define TOOL_MESSAGE_PARTS(X) \
    X(FolderNotCreatedPrefix, "无法创建的目录", "Folder not created: ") /* then the folder */ \
    X(IndexWrittenPrefix, "Json已成功写出！位置在  D:\\", "The index is written to D:\\") /* then its name */ \
    X(IndexWrittenSuffix, "  ！请覆盖到原json目录处覆盖！", \
      ". Copy it over the original index in the game's assets\\indexes folder!") \
    X(AudioUnreadablePrefix, "无法读取所选的音频文件：", "Cannot read the chosen audio file: ") /* then why */ \
    X(InPlaceWrittenPrefix, "Json已成功写出！位置在  ", "The index is written to ") /* then its path */ \
    X(InPlaceWrittenSuffix, "  ！已直接覆盖原json（原文件已备份为同名的.bak文件），无需再复制。", \
      ". It replaced the original index (kept as a backup with .bak added to its name); nothing to copy.") \
    X(GameCopiesNotWrittenPrefix, "json与音乐文件已写入，但旧版本游戏读取的以下音乐副本无法写入：\r\n", \
      "The index and the music are written, but these copies that old game versions read could not be:\r\n") \
    X(RestoreQuestionPrefix, "是否用备份文件\r\n", "Restore the original index from the backup\r\n") /* the backup */ \
    X(RestoreQuestionSuffix, "\r\n还原原版json？本次运行中的替换将从json中移除，已安装的音乐文件保留。", \
      "\r\n? This run's replacements leave the index; installed music files stay.") \
    X(NoBackupPrefix, "没有找到备份文件\r\n", "No backup found:\r\n") /* then the backup's path */ \
    X(NoBackupSuffix, "\r\n未进行还原。", "\r\nNothing was restored.") \
    X(RestoredPrefix, "已用备份还原原版json：\r\n", "The original index is restored from the backup:\r\n") \
    X(OutsideCodePagePrefix, "所选文件的路径中有本系统的代码页无法表示的字符 ", \
      "The chosen file's path holds the character ") /* then U+XXXX */ \
    X(OutsideCodePageSuffix, "，程序无法按此路径打开文件，未读入。请将文件改名或移到路径中没有该字符的文件夹后重新选择。", \
      ", which this system's code page cannot hold, so the program cannot open the file by its path. Nothing was read. " \
      "Rename the file, or move it to a folder whose path lacks that character, and choose it again.") \
    X(PackAudioUnreadablePrefix, "无法读取要放入资源包的音频文件：\r\n", \
      "Cannot read an audio file for the resource pack:\r\n") /* then its path */ \
    X(PackAudioUnreadableSuffix, "\r\n它已被删除或修改，未生成资源包。请重新读入音频文件并替换该唱片。", \
      "\r\nIt was deleted or changed. No resource pack was made. Please choose the audio file again and replace that disc.") \
    X(PackTooLargePrefix, "资源包约有 ", "The resource pack is about ") /* then the size in MB */ \
    X(PackTooLargeSuffix, \
      " MB，超过100 MB：服务器无法把它发给玩家（服务器下发的资源包最大100 MB），但在自己的游戏中可以使用。\r\n是否仍然生成？", \
      " MB, over 100 MB: a server cannot send it to players (packs a server sends are at most 100 MB), " \
      "but it works in your own game.\r\nMake it anyway?") \
    X(PackNotWrittenPrefix, "无法写入资源包：\r\n", "Cannot write the resource pack:\r\n") /* then its path */ \
    X(PackNotWrittenSuffix, "\r\n该文件夹无法写入，或同名文件正被其他程序使用。未生成资源包，原有文件保持不变。", \
      "\r\nThe folder cannot be written, or a file of that name is in use by another program. " \
      "No resource pack was made; an existing file is unchanged.") \
    X(PackWrittenPrefix, "资源包已生成：\r\n", "The resource pack is made:\r\n") /* then its path */ \
    X(PackSizeLabel, "\r\n大小：", "\r\nSize: ") /* then the size in bytes */ \
    X(PackHashLabel, " 字节\r\nSHA-1：", " bytes\r\nSHA-1: ") /* then the SHA-1 */ \
    X(PackWrittenSuffix, "\r\n启用方法：进入游戏，选项 → 资源包，把它移到右侧（已选中的资源包）一栏，点击完成。", \
      "\r\nTo turn it on: in the game, Options > Resource Packs, move it to the right (Selected) column, then Done.") \
    X(LengthQuestionAudio, "所选音乐长 ", "The chosen music is ") /* then M:SS */ \
    X(LengthQuestionDisc, "，唱片 ", " long; the disc ") /* then the track */ \
    X(LengthQuestionPlays, " 在游戏中只播放 ", " plays only ") /* then M:SS */ \
    X(LengthQuestionCut, "（1.19.4 及以后的版本）。是否截短到 ", " in the game (1.19.4 and later). Cut it to ") \
    X(LengthQuestionFade, " 并在结尾淡出？", " with a fade-out at the end?") \
    X(CutWrittenPrefix, "\r\n已截短到 ", "\r\nCut to ") /* then M:SS */ \
    X(CutWrittenSuffix, " 并在结尾淡出：\r\n", " with a fade-out:\r\n") /* then the copy's path */

enum class MessagePart : int32_t {
#define TOOL_MESSAGE_PART_ENUM(name, text, englishText) name,
    TOOL_MESSAGE_PARTS(TOOL_MESSAGE_PART_ENUM)
#undef TOOL_MESSAGE_PART_ENUM
};

// The part in the program's language.
const char* Part(MessagePart part);

// Each row's texts in both languages (for the tests of the tables).
inline constexpr int32_t kToolMessageCount = 0
#define TOOL_MESSAGE_COUNT(name, text, style, title, englishText, englishTitle) +1
    TOOL_MESSAGES(TOOL_MESSAGE_COUNT)
#undef TOOL_MESSAGE_COUNT
    ;
inline constexpr int32_t kMessagePartCount = 0
#define TOOL_MESSAGE_PART_COUNT(name, text, englishText) +1
    TOOL_MESSAGE_PARTS(TOOL_MESSAGE_PART_COUNT)
#undef TOOL_MESSAGE_PART_COUNT
    ;
Bilingual MessageText(ToolMessage message);
Bilingual MessageTitle(ToolMessage message);
Bilingual PartText(MessagePart part);

// The write's question when the audio is longer than the disc plays it (lengths in whole
// seconds, the audio's rounded up, the track without ".ogg"): "所选音乐长 4:00，唱片 cat 在游戏中
// 只播放 3:05（1.19.4 及以后的版本）。是否截短到 3:05 并在结尾淡出？"
std::string LengthQuestionText(int audioSeconds, std::string_view track, int discSeconds);
// The write's last success box after a cut: "写入ogg文件完成！", then the cut and the copy's path.
std::string CutAudioWrittenText(int discSeconds, std::string_view copyPath);
