#!/usr/bin/env python3
"""A mono Ogg Vorbis file of more than 100 MB for the resource pack's size warning, made cheaply:
a minute of white noise at the highest quality, repeated by ffmpeg without encoding again (the
pages are copied with new granule positions). Made once: a file already there is kept.
Usage: make_pack_audio.py FOLDER"""
import os
import subprocess
import sys
import tempfile

LIMIT = 100 * 1024 * 1024


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    big = os.path.join(folder, "big_mono.ogg")
    if os.path.exists(big) and os.path.getsize(big) > LIMIT:
        return
    with tempfile.TemporaryDirectory() as work:
        wav, piece = os.path.join(work, "noise.wav"), os.path.join(work, "noise.ogg")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", wav, "synth", "60", "whitenoise", "vol", "0.5"],
                       check=True)
        subprocess.run(["oggenc", "-Q", "-q", "10", "-o", piece, wav], check=True)
        loops = LIMIT // os.path.getsize(piece) + 2
        partial = big + ".part"
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-stream_loop", str(loops - 1), "-i", piece, "-c", "copy",
                        "-f", "ogg", partial], check=True)
    os.replace(partial, big)
    print(f"{big}: {os.path.getsize(big)} bytes")


if __name__ == "__main__":
    main()
