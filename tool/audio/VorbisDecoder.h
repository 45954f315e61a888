// Ogg Vorbis through libvorbisfile, fed from our own file by callbacks. A cut file still
// decodes up to the cut, so Open looks at the last page: it must be complete and end the stream.
// Some recorders leave the end-of-stream flag off a complete file: a last page without it must
// carry a granule position, and the file is whole when decoding reaches that position (the
// samples after it are the padding of the last block).
#pragma once
#include <vorbis/vorbisfile.h>

#include "tool/audio/AudioDecoder.h"
#include "tool/audio/AudioInputFile.h"

class VorbisDecoder : public AudioDecoder {
public:
    VorbisDecoder() = default;
    ~VorbisDecoder() override;
    AudioProblem Open(const char* path) override;
    AudioProblem Read(float* out, size_t maxFrames, size_t* frames) override;
    double FileFraction() const override { return file_.Fraction(); }

    struct Callbacks;

private:
    AudioProblem CheckLastPage();

    AudioInputFile file_;
    OggVorbis_File vorbis_{};
    bool open_ = false;
    bool endFlagged_ = true;  // the last page carries the end-of-stream flag
    int64_t decoded_ = 0;
};
