#!/usr/bin/env python3
"""Reads each resource pack the window tests made as the game would: a valid zip (every entry's
CRC), exactly the expected entries, pack.mcmeta as JSON with the format of the index's version and
a range reaching every later version, pack.png a 128 x 128 PNG, each sound byte for byte the one
installed, Ogg entries stored and the others deflated. pack.png must also show the program's
icon (each of its pixels a 4 x 4 block).
Usage: check_packs.py FOLDER ICON   (ICON: the program's icon file; FOLDER/packs.txt lists the packs, one a line, tab-separated:
zip, index name, legacy flag, then track=file of each disc)"""
import json
import os
import struct
import sys
import zipfile
import zlib

# The resource-pack format of each index name's game version.
FORMATS = {"legacy": 1, "1.12": 3, "1.13": 4, "1.16": 5, "1.19": 9, "5": 15, "17": 34, "26": 64}
LATEST = 75  # 1.21.11


def png_pixels(png):
    """Width, height and rows of RGBA tuples of an 8-bit RGBA or RGB PNG without interlacing."""
    at, idat, header = 8, b"", None
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        body = png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, header
    step = 4 if colour == 6 else 3
    raw, stride, rows, prior = zlib.decompress(idat), width * step, [], bytearray(width * step)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b, c = prior[i], prior[i - step] if i >= step else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * step:x * step + step]) + ((255,) if step == 3 else ()) for x in range(width)])
        prior = line
    return width, height, rows


def icon_pixels(ico):
    """The 32 x 32 32-bit image of the program's icon file, rows top first, RGBA."""
    count = struct.unpack("<HHH", ico[:6])[2]
    for i in range(count):
        w, h, _, _, _, bits, size, offset = struct.unpack("<BBBBHHII", ico[6 + 16 * i:22 + 16 * i])
        if w == 32 and bits == 32:
            data = ico[offset + 40:offset + 40 + 32 * 32 * 4]
            rows = [[(data[(31 - y) * 128 + x * 4 + 2], data[(31 - y) * 128 + x * 4 + 1], data[(31 - y) * 128 + x * 4],
                      data[(31 - y) * 128 + x * 4 + 3]) for x in range(32)] for y in range(32)]
            return rows
    raise AssertionError("no 32 x 32 32-bit image in the icon")


def picture_problems(png, icon):
    """pack.png must be the icon drawn at 128 x 128: each icon pixel a 4 x 4 block (its centre
    compared; opaque pixels by colour, clear ones by their alpha)."""
    width, height, rows = png_pixels(png)
    if (width, height) != (128, 128):
        return [f"pack.png is {width} x {height}"]
    wrong = 0
    for y in range(32):
        for x in range(32):
            want, got = icon[y][x], rows[4 * y + 1][4 * x + 1]
            if want[3] == 255 and got != want or want[3] == 0 and got[3] != 0:
                wrong += 1
    return [f"pack.png differs from the icon in {wrong} of 1024 pixels"] if wrong else []


def check(folder, line, icon):
    fields = line.rstrip("\n").split("\t")
    name, index, legacy = fields[0], fields[1], fields[2] == "1"
    discs = [f.split("=", 1) for f in fields[3:]]
    problems = []
    with zipfile.ZipFile(os.path.join(folder, name)) as z:
        bad = z.testzip()
        if bad:
            problems.append(f"CRC of {bad}")
        expected = {"pack.mcmeta", "pack.png"}
        for track, _ in discs:
            expected.add(f"assets/minecraft/sounds/records/{track}")
            if legacy:
                expected.add(f"assets/minecraft/records/{track}")
        names = z.namelist()
        if sorted(names) != sorted(expected) or len(names) != len(set(names)):
            problems.append(f"entries {names}, expected {sorted(expected)}")
        for info in z.infolist():
            want = zipfile.ZIP_STORED if info.filename.endswith(".ogg") else zipfile.ZIP_DEFLATED
            if info.compress_type != want:
                problems.append(f"{info.filename} compression {info.compress_type}")
        meta = json.loads(z.read("pack.mcmeta").decode("utf-8"))["pack"]
        fmt = FORMATS[index]
        if meta.get("pack_format") != fmt:
            problems.append(f"pack_format {meta.get('pack_format')}, expected {fmt}")
        rng = meta.get("supported_formats")
        if not (isinstance(rng, list) and len(rng) == 2 and rng[0] == fmt and rng[1] >= LATEST):
            problems.append(f"supported_formats {rng}")
        if meta.get("min_format") != fmt or not meta.get("max_format", 0) >= LATEST:
            problems.append(f"min/max {meta.get('min_format')} {meta.get('max_format')}")
        description = "唱片音乐：" + "、".join(t[:-4] for t, _ in discs)
        if meta.get("description") != description:
            problems.append(f"description {meta.get('description')!r}, expected {description!r}")
        png = z.read("pack.png")
        if png[:8] != b"\x89PNG\r\n\x1a\n" or png[12:16] != b"IHDR":
            problems.append("pack.png is no PNG")
        else:
            problems += picture_problems(png, icon)
        for track, file in discs:
            with open(os.path.join(folder, file), "rb") as f:
                sound = f.read()
            for entry in expected:
                if entry.endswith("/" + track) and entry in names and z.read(entry) != sound:
                    problems.append(f"{entry} differs from the installed sound")
    return problems


def main():
    folder = sys.argv[1]
    with open(sys.argv[2], "rb") as f:
        icon = icon_pixels(f.read())
    with open(os.path.join(folder, "packs.txt"), encoding="utf-8") as f:
        lines = [l for l in f if l.strip()]
    failed = 0
    seen = set()
    for line in lines:
        try:
            problems = check(folder, line, icon)
        except (OSError, KeyError, ValueError, AssertionError, zipfile.BadZipFile, zlib.error, struct.error) as e:
            problems = [f"unreadable: {e!r}"]
        seen.add(line.split("\t")[1])
        print(("FAIL " if problems else "ok   ") + line.split("\t")[0] + "".join("\n     " + p for p in problems))
        failed += bool(problems)
    missing = set(FORMATS) - seen
    if missing:
        print(f"FAIL no pack for the index names {sorted(missing)}")
        failed += 1
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
