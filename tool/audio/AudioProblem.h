// Why an audio file cannot be read or converted: one row per problem, with the short text the
// user is shown after "无法读取所选的音频文件：" (GBK once compiled, as every narrow literal) and
// its English twin (ASCII), shown after "Cannot read the chosen audio file: ".
#pragma once
#include "tool/Language.h"

#define AUDIO_PROBLEMS(X)  \
    X(None, "", "")  \
    X(CannotOpen, "无法打开文件", "the file cannot be opened")  \
    X(EmptyFile, "文件是空的", "the file is empty")  \
    X(NotAudio, "不是可识别的音频格式", "not an audio format it knows")  \
    X(NotVorbis, "Ogg文件中不是Vorbis音频", "the Ogg file holds no Vorbis audio")  \
    X(Truncated, "文件不完整", "the file is incomplete")  \
    X(Damaged, "音频数据已损坏", "the audio data is damaged")  \
    X(BadWavHeader, "WAV文件头有误", "the WAV header is wrong")  \
    X(UnsupportedWav, "不支持的WAV编码", "this WAV encoding is not supported")  \
    X(NoAudio, "文件中没有声音", "the file holds no sound")  \
    X(StreamChanges, "声道数或采样率中途改变", "the channels or sample rate change midway")  \
    X(UnsupportedLayout, "不支持的声道数或采样率", "these channels or this sample rate are not supported")  \
    X(TooManyChannels, "两个以上的声道只能转为单声道", "more than two channels can only be made mono")  \
    X(CannotWrite, "无法写出转换后的文件", "the converted file cannot be written")  \
    X(OutOfMemory, "内存不足", "out of memory")  \
    X(Stopped, "已停止", "stopped")

enum class AudioProblem {
#define AUDIO_PROBLEM_NAME(name, text, englishText) name,
    AUDIO_PROBLEMS(AUDIO_PROBLEM_NAME)
#undef AUDIO_PROBLEM_NAME
};

// The row's text; "" for None.
const char* AudioProblemText(AudioProblem problem);
// The row's text in both languages.
Bilingual AudioProblemTexts(AudioProblem problem);
