#!/usr/bin/env python3
"""Measures what the disc-fit end-to-end tests installed, with ffmpeg's EBU R128 meter, oggdec
and sox, outside the program:

    check_fit_outputs.py DIR

For each line "name kind" of DIR/fit.txt, DIR/installed_<name>.ogg is decoded and checked:
  cut        185 s within 50 ms; the last 3 s fading (each half second quieter than the one
             before); its last half second at least 20 dB below the same span of the source
             (DIR/loud.wav) and of the whole leveled file; loudness and peak as "whole";
  whole      240 s within 50 ms; -19 LUFS within 0.5 LU; true peak at most -1 dBTP;
  unleveled  no gain: the loudness of the source mixed down to mono, within 0.5 LU;
  peak       DIR/peaky.wav brought up until its true peak, not its loudness, holds it: true
             peak at most -1 dBTP, louder than the source by 2 LU or more.
Prints one line per file and "N passed, N failed"; exits 1 on any failure.
"""
import os
import re
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_fit_audio import loudness  # noqa: E402


def decoded(path, tmp):
    out = os.path.join(tmp, os.path.basename(path) + ".wav")
    subprocess.run(["oggdec", "-Q", "-o", out, path], check=True)
    return out


def seconds(wav):
    with wave.open(wav, "rb") as w:
        return w.getnframes() / w.getframerate()


def rms_db(wav, start, length):
    """RMS level in dBFS of the span, over all channels, as sox's stats says."""
    out = subprocess.run(["sox", wav, "-n", "trim", f"{start:.3f}", f"{length:.3f}", "stats"],
                         check=True, capture_output=True, text=True).stderr
    value = re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", out).group(1)
    return float(value)


def check_level(path, problems):
    lufs, peak = loudness(path)
    if abs(lufs - -19.0) > 0.5:
        problems.append(f"loudness {lufs} LUFS")
    if peak > -1.0:
        problems.append(f"true peak {peak} dBTP")
    return f"{lufs} LUFS, true peak {peak} dBTP"


def check(root, name, kind, tmp):
    path = os.path.join(root, f"installed_{name}.ogg")
    wav = decoded(path, tmp)
    length = seconds(wav)
    problems = []
    detail = f"{length:.3f} s"
    if kind in ("cut", "whole"):
        wanted = 185.0 if kind == "cut" else 240.0
        if abs(length - wanted) > 0.05:
            problems.append(f"length {length:.3f} s, wanted {wanted}")
        detail += ", " + check_level(path, problems)
    if kind == "cut":
        steps = [rms_db(wav, length - 3.0 + 0.5 * i, 0.5) for i in range(6)]
        if any(later >= earlier for earlier, later in zip(steps, steps[1:])):
            problems.append(f"not fading: {steps}")
        source = rms_db(os.path.join(root, "loud.wav"), 184.5, 0.5)
        whole = os.path.join(root, "installed_no_cat.ogg")
        spans = {"source": source}
        if os.path.exists(whole):
            spans["leveled"] = rms_db(decoded(whole, tmp), 184.5, 0.5)
        for what, level in spans.items():
            if steps[-1] > level - 20.0:
                problems.append(f"last half second {steps[-1]} dB, {what} {level} dB")
        detail += f", fade {[round(s, 1) for s in steps]} dB"
    if kind == "peak":
        want, _ = loudness(os.path.join(root, "peaky.wav"))
        got, peak = loudness(path)
        if peak > -1.0:
            problems.append(f"true peak {peak} dBTP")
        if got < want + 2.0:
            problems.append(f"loudness {got} LUFS, the source {want}: not brought up")
        detail += f", {got} LUFS (source {want}), true peak {peak} dBTP"
    if kind == "unleveled":
        mono = os.path.join(tmp, "source_mono.wav")
        subprocess.run(["sox", os.path.join(root, "loud.wav"), mono, "remix", "1v0.5,2v0.5"], check=True)
        want, _ = loudness(mono)
        got, _ = loudness(path)
        if abs(got - want) > 0.5:
            problems.append(f"loudness {got} LUFS, the source mixed down measures {want}")
        detail += f", {got} LUFS (source mono {want})"
    return problems, detail


def main():
    root = sys.argv[1]
    with open(os.path.join(root, "fit.txt")) as f:
        lines = [l.split() for l in f if l.strip()]
    passed = failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, kind in lines:
            problems, detail = check(root, name, kind, tmp)
            print(f"{'ok  ' if not problems else 'FAIL'} {name} ({kind}): {detail}" + (f": {'; '.join(problems)}" if problems else ""))
            if problems:
                failed += 1
            else:
                passed += 1
    if not lines:
        print("nothing was listed: the end-to-end test did not run")
        failed += 1
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
