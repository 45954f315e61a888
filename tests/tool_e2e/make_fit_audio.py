#!/usr/bin/env python3
"""Makes the audio files the disc-fit end-to-end tests choose, with Debian's sox, lame and
oggenc, their loudness set with ffmpeg's EBU R128 meter:

    make_fit_audio.py DIR

DIR/loud.wav    4 minutes of stereo noise and a chord at -9 LUFS (a mastered song's loudness),
DIR/loud.mp3    the same through lame: the file the tests choose;
DIR/quiet.ogg   20 seconds of a mono chord at -19 LUFS (the original discs' loudness), Ogg Vorbis.
DIR/peaky.wav   30 seconds of a quiet mono tone with a sharp click each second (-31 LUFS, true
                peak -5.5 dBTP): its gain is held by the peak ceiling, and encoding raises clicks;
DIR/fit.txt     emptied: the tests list there what they installed for check_fit_outputs.py.
"""
import os
import re
import subprocess
import sys


def loudness(path):
    """Integrated loudness (LUFS) and true peak (dBTP) as ffmpeg's ebur128 filter measures them."""
    out = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-i", path, "-af", "ebur128=peak=true", "-f", "null", "-"],
                         check=True, capture_output=True, text=True).stderr
    summary = out[out.rindex("Summary:"):]
    lufs = float(re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary).group(1))
    peak = float(re.search(r"True peak:\s+Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    return lufs, peak


def at_loudness(raw, out, target, extra=()):
    """raw brought to `target` LUFS with one gain, measured again."""
    lufs, _ = loudness(raw)
    subprocess.run(["sox", raw, *extra, out, "gain", f"{target - lufs:.3f}"], check=True)
    lufs, peak = loudness(out)
    assert abs(lufs - target) < 0.3 and peak < 0, (out, lufs, peak)
    return lufs, peak


def main():
    root = sys.argv[1]
    os.makedirs(root, exist_ok=True)
    for name in os.listdir(root):
        os.remove(os.path.join(root, name))
    open(os.path.join(root, "fit.txt"), "w").close()
    raw = os.path.join(root, "raw.wav")
    # Noise under a chord that changes every few seconds: a song's spread of levels, loud.
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", raw, "synth", "240", "pinknoise",
                    "synth", "240", "sine", "mix", "220", "synth", "240", "sine", "mix", "330",
                    "tremolo", "0.3", "40", "gain", "-n", "-3"], check=True)
    loud = os.path.join(root, "loud.wav")
    print("loud.wav", at_loudness(raw, loud, -9.0, ("-b", "16")))
    subprocess.run(["lame", "--quiet", "-V", "2", loud, os.path.join(root, "loud.mp3")], check=True)

    subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", raw, "synth", "20", "sine", "262",
                    "synth", "20", "sine", "mix", "392", "gain", "-n", "-6"], check=True)
    quiet = os.path.join(root, "quiet.wav")
    at_loudness(raw, quiet, -19.0)
    subprocess.run(["oggenc", "-Q", "-q", "4", "-o", os.path.join(root, "quiet.ogg"), quiet], check=True)
    print("quiet.ogg", loudness(os.path.join(root, "quiet.ogg")))
    os.remove(raw)
    os.remove(quiet)

    tone, clicks = os.path.join(root, "tone.wav"), os.path.join(root, "clicks.wav")
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", tone, "synth", "30", "sine", "440", "vol", "0.03"], check=True)
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", clicks, "synth", "0.002", "square", "3000",
                    "vol", "0.8", "pad", "0", "0.998", "repeat", "29"], check=True)
    subprocess.run(["sox", "-m", tone, clicks, os.path.join(root, "peaky.wav")], check=True)
    print("peaky.wav", loudness(os.path.join(root, "peaky.wav")))
    os.remove(tone)
    os.remove(clicks)


if __name__ == "__main__":
    main()
