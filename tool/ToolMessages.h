// Every message box the tool shows: its text, style and title. Each goes through ShowMessageBox
// without an owner window (task-modal) and returns when the user has closed it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// X(name, text, style, title). An empty text marks a message whose text is formed at run time.
#define TOOL_MESSAGES(X)                                                                                \
    X(FolderFound, "已检测到minecraft文件，请手动读入.json文件", 0, "检测成功")                              \
    X(FolderMissing, "未检测到json文件！请将此程序放入MC文件夹中的【.minecraft】内！", 0x30, "未检测到json文件") \
    X(IndexNotRead, "读入失败，请重新读取！", 0, "错误")                                                   \
    X(StateFileFound, "检测到您已经使用本工具修改过了json，现在可以随时进行修改，不需要使用原版文件了。", 0, "提示") \
    X(IndexUnreadable, "读取json文件失败，请检查文件后重试。", 0x10, "错误")                                 \
    X(NoAudioChosen, "请先读入ogg文件！", 0x30, "提示")                                                    \
    X(HashNotFound, "未在json中找到所选音乐的原哈希值，未进行替换。", 0x30, "提示")                             \
    X(FolderNotCreated, "创建新文件的目录失败！请使用管理员模式运行程序再试！", 0x10, "错误！创建目录失败")         \
    X(FolderNotCreatedDebug, "", 0, "调试")                                                               \
    X(IndexNotWritten, "写入json文件失败，请使用管理员模式启动后重试。", 0x10, "错误")                         \
    X(IndexNotWrittenLastTrack, "写入json文件失败，请使用管理员模式启动后重试!。", 0x10, "错误")               \
    X(IndexWritten, "", 0, "成功！")                                                                      \
    X(AudioNotWritten, "无法写出.ogg文件！请使用管理员模式启动后重试", 0x10, "错误")                           \
    X(AudioWritten, "写入ogg文件完成！", 0, "成功写入")                                                       \
    X(StereoQuestion, "所选音乐是立体声，放入唱片机后不会随距离衰减。是否转换为单声道？", 0x24, "单声道")          \
    X(AudioUnreadable, "", 0x30, "提示")                                                                  \
    X(AudioFingerprintMissing, "未能算出所选音频文件的哈希值，未进行替换。请重新读入音频文件。", 0x30, "提示")        \
    X(AudioChanged, "所选的音频文件已被删除或修改，显示的哈希值已过期，未进行替换。请重新读入音频文件。", 0x30, "提示") \
    X(IndexWrittenInPlace, "", 0, "成功！")                                                                \
    X(DriveDUnwritable, "无法写入D:\\（该驱动器不存在或无法写入）。\r\n是否直接覆盖原json？覆盖前会自动备份原文件。", 0x24, "无法写入D盘") \
    X(BackupFailed, "无法在原json旁创建备份文件，未覆盖原json。", 0x10, "错误")                                 \
    X(IndexNotReplaced, "无法覆盖原json（文件只读或正被其他程序使用），原文件保持不变。", 0x10, "错误")               \
    X(GameCopiesNotWritten, "", 0x30, "提示")                                                             \
    X(RestoreQuestion, "", 0x24, "还原原版")                                                               \
    X(NoBackup, "", 0x30, "提示")                                                                        \
    X(Restored, "", 0, "还原成功")                                                                       \
    X(RestoreFailed, "无法覆盖原json（文件只读或正被其他程序使用），未进行还原。", 0x10, "错误")               \
    X(NoDiscForPack, "请先在列表中选择要放入资源包的唱片。", 0x30, "提示")                                      \
    X(PackAudioUnreadable, "", 0x30, "提示")                                                               \
    X(PackTooLarge, "", 0x34, "资源包超过100 MB")                                                          \
    X(PackNotWritten, "", 0x10, "错误")                                                                   \
    X(PackWritten, "", 0, "资源包已生成")                                                                  \
    X(StopQuestion, "正在处理音频，是否停止？", 0x24, "停止")                                                        \
    X(LengthQuestion, "", 0x24, "唱片长度")

enum class ToolMessage : int32_t {
#define TOOL_MESSAGE_ENUM(name, text, style, title) name,
    TOOL_MESSAGES(TOOL_MESSAGE_ENUM)
#undef TOOL_MESSAGE_ENUM
};

// Shows the message with its own text; the user's answer (0 for OK).
int32_t ShowToolMessage(ToolMessage message);
// Shows the message's style and title with a text formed at run time.
int32_t ShowToolMessage(ToolMessage message, const char* text);

// The texts that the formed messages are made of.
extern const char kFolderNotCreatedPrefix[];  // "无法创建的目录", then the folder
extern const char kIndexWrittenPrefix[];      // "Json已成功写出！位置在  D:\", then the index file name
extern const char kIndexWrittenSuffix[];      // "  ！请覆盖到原json目录处覆盖！"
extern const char kAudioUnreadablePrefix[];   // "无法读取所选的音频文件：", then the reason
extern const char kInPlaceWrittenPrefix[];    // "Json已成功写出！位置在  ", then the index path
extern const char kInPlaceWrittenSuffix[];    // after the index path: it was put over the original, backed up
extern const char kGameCopiesNotWrittenPrefix[];  // then the paths, one a line
extern const char kRestoreQuestionPrefix[];   // then the backup's path, then kRestoreQuestionSuffix
extern const char kRestoreQuestionSuffix[];
extern const char kNoBackupPrefix[];          // then the backup's path, then kNoBackupSuffix
extern const char kNoBackupSuffix[];
extern const char kRestoredPrefix[];          // then the index path
extern const char kPackAudioUnreadablePrefix[];  // then the audio file's path, then kPackAudioUnreadableSuffix
extern const char kPackAudioUnreadableSuffix[];
extern const char kPackTooLargePrefix[];      // then the size in MB, then kPackTooLargeSuffix
extern const char kPackTooLargeSuffix[];
extern const char kPackNotWrittenPrefix[];    // then the pack's path, then kPackNotWrittenSuffix
extern const char kPackNotWrittenSuffix[];
extern const char kPackWrittenPrefix[];       // then the path, kPackSizeLabel, the size, kPackHashLabel,
extern const char kPackSizeLabel[];           // the SHA-1, kPackWrittenSuffix
extern const char kPackHashLabel[];
extern const char kPackWrittenSuffix[];

// The write's question when the audio is longer than the disc plays it (lengths in whole
// seconds, the audio's rounded up, the track without ".ogg"): "所选音乐长 4:00，唱片 cat 在游戏中
// 只播放 3:05（1.19.4 及以后的版本）。是否截短到 3:05 并在结尾淡出？"
std::string LengthQuestionText(int audioSeconds, std::string_view track, int discSeconds);
// The write's last success box after a cut: "写入ogg文件完成！", then the cut and the copy's path.
std::string CutAudioWrittenText(int discSeconds, std::string_view copyPath);
