#!/usr/bin/env python3
"""Writes the fuzzers' seed corpora:  make_seed_corpus.py FOLDER
FOLDER/wav_reader/: small WAV files in the layouts real writers make: integer PCM of 8, 16, 24 and
32 bits, float of 32 and 64 bits, WAVE_FORMAT_EXTENSIBLE, mono, stereo and six channels, LIST and
fact chunks before the fmt or the data chunk, chunks of odd size with and without their pad byte,
streamed files (data size 0 or 0xFFFFFFFF), a data chunk followed by more chunks.
FOLDER/index_rewrite/: asset indexes in the shapes real ones have, each input being the state
file's hash on the first line, the track's file name on the second, then the index: minified on
one line as the official ones, blanks after colons and commas, pretty with two or four spaces and
LF or CRLF, legacy ("virtual": true, each disc under "sounds/records/x.ogg" and "records/x.ogg"),
a newer version whose 21 disc tracks carry other hashes (found by name), GBK and UTF-8 names."""
import json
import math
import os
import random
import struct
import sys

# The sub-format GUIDs of WAVE_FORMAT_EXTENSIBLE: the format tag, then a fixed tail.
GUID_TAIL = bytes([0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71])


def chunk(cid, body, pad=True):
    out = cid + struct.pack("<I", len(body)) + body
    return out + b"\0" if pad and len(body) % 2 else out


def riff(chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def samples(bits, fmt, channels, frames):
    """Interleaved samples of a short tone, each channel its own pitch."""
    out = bytearray()
    for i in range(frames):
        for c in range(channels):
            v = 0.8 * math.sin(2 * math.pi * (c + 1) * i / 32)
            if fmt == "float":
                out += struct.pack("<f" if bits == 32 else "<d", v)
            elif bits == 8:
                out.append(int(128 + 127 * v))
            else:
                out += int(v * (2 ** (bits - 1) - 1)).to_bytes(bits // 8, "little", signed=True)
    return bytes(out)


def fmt_body(tag, channels, rate, bits, extensible=None):
    align = channels * bits // 8
    body = struct.pack("<HHIIHH", tag, channels, rate, rate * align, align, bits)
    if extensible is not None:  # cbSize, valid bits, channel mask, sub-format
        mask = (1 << channels) - 1 if channels <= 18 else 0
        body += struct.pack("<HHI", 22, bits, mask) + struct.pack("<H", extensible) + GUID_TAIL
    elif tag == 3:
        body += struct.pack("<H", 0)  # float writers add an empty extension
    return body


def wav(bits=16, fmt="pcm", channels=2, rate=44100, frames=48, extensible=False):
    tag = 3 if fmt == "float" else 1
    body = fmt_body(0xFFFE if extensible else tag, channels, rate, bits, tag if extensible else None)
    return body, samples(bits, fmt, channels, frames)


def write_wavs(folder):
    os.makedirs(folder, exist_ok=True)

    def put(name, data):
        open(os.path.join(folder, name + ".wav"), "wb").write(data)

    layouts = {
        "u8_mono_22050": dict(bits=8, channels=1, rate=22050),
        "s16_stereo_44100": dict(bits=16),
        "s16_mono_48000": dict(bits=16, channels=1, rate=48000),
        "s24_stereo_48000": dict(bits=24, rate=48000),
        "s32_mono_44100": dict(bits=32, channels=1),
        "f32_stereo_44100": dict(bits=32, fmt="float"),
        "f64_mono_48000": dict(bits=64, fmt="float", channels=1, rate=48000),
        "s16_6ch_48000": dict(bits=16, channels=6, rate=48000, frames=16),
        "ext_s24_mono_22050": dict(bits=24, channels=1, rate=22050, extensible=True),
        "ext_s32_stereo_22050": dict(bits=32, rate=22050, extensible=True),
        "ext_f32_6ch_48000": dict(bits=32, fmt="float", channels=6, rate=48000, frames=16, extensible=True),
    }
    for name, how in layouts.items():
        f, d = wav(**how)
        put(name, riff([chunk(b"fmt ", f), chunk(b"data", d)]))
    f, d = wav(bits=16, channels=1, frames=33)
    info = chunk(b"LIST", b"INFOISFT" + struct.pack("<I", 5) + b"Lavf\0\0")
    put("list_before_fmt", riff([info, chunk(b"fmt ", f), chunk(b"data", d)]))
    put("list_and_fact_before_data", riff([chunk(b"fmt ", f), chunk(b"fact", struct.pack("<I", 33)), info, chunk(b"data", d)]))
    put("odd_chunk_padded", riff([chunk(b"fmt ", f), chunk(b"LIST", b"INFOx"), chunk(b"data", d)]))
    put("odd_chunk_last_pad_missing", riff([chunk(b"fmt ", f), chunk(b"data", d), chunk(b"junk", b"abc", pad=False)]))
    f8, d8 = wav(bits=8, channels=1, frames=33)
    put("u8_odd_data_pad_missing", riff([chunk(b"fmt ", f8), chunk(b"data", d8, pad=False)]))
    put("data_then_list", riff([chunk(b"fmt ", f), chunk(b"data", d), info]))
    fs, ds = wav(bits=16)
    for name, size in (("streamed_0", 0), ("streamed_ffffffff", 0xFFFFFFFF)):
        head = b"RIFF" + struct.pack("<I", size) + b"WAVE" + chunk(b"fmt ", fs)
        put(name, head + b"data" + struct.pack("<I", size) + ds)
    put("fmt_18_bytes", riff([chunk(b"fmt ", fs + b"\0\0"), chunk(b"data", ds)]))
    # Float files with overs, NaN and infinity; 64-bit values beyond the range of a float.
    overs = [0.5, 1.5, -2.0, 3e38, float("inf"), float("nan")]
    put("f32_overs_nan_inf", riff([chunk(b"fmt ", fmt_body(3, 1, 48000, 32)),
                                   chunk(b"data", b"".join(struct.pack("<f", v) for v in overs))]))
    put("f64_beyond_float_range", riff([chunk(b"fmt ", fmt_body(3, 2, 48000, 64)),
                                        chunk(b"data", b"".join(struct.pack("<d", v) for v in overs + [1e300, -1e39]))]))


DISCS = [
    ("11.ogg", "f86c466225dad2f32c90981485c1965671b3e8e6", 591997),
    ("13.ogg", "9cbed0e40296f68c61090c9b81816061e068a0ec", 1071028),
    ("blocks.ogg", "9b2a01e0d0456b8fbe33557fbc19d4fe342f94d6", 2587419),
    ("cat.ogg", "d1eb3d2e39bf1f6289cfcbca44e1c9bb508b20f0", 1286636),
    ("chirp.ogg", "ec8a2cbdf68b4e2136098ec33695e1c53625ddb8", 1379756),
    ("far.ogg", "f46c38e7d6d7b19d5d68aa18b557215738deb36a", 1285938),
    ("mall.ogg", "83233451430516d839eaee855a2f789b8985d457", 1430016),
    ("mellohi.ogg", "6b44d0539073353b7a05330ccddc5735ba5efca4", 663709),
    ("stal.ogg", "2c4f3f8f259dc782867727311fea30875ecc3917", 1180789),
    ("strad.ogg", "f34afa3ba5f756e90a1f61023bbe069ee8442608", 1558180),
    ("wait.ogg", "876655d1691803f4cef17a6288d971285be79c6a", 1845255),
    ("ward.ogg", "f685021d4f26d6b590bffb341908e25e92e18cef", 1987588),
]
# The discs a newer game version adds (21 tracks in all).
NEWER = ["5.ogg", "creator.ogg", "creator_music_box.ogg", "otherside.ogg", "pigstep.ogg", "precipice.ogg",
         "relic.ogg", "tears.ogg", "lava_chicken.ogg"]


def index_text(objects, shape, legacy=False):
    doc = {"virtual": True, "objects": objects} if legacy else {"objects": objects}
    if shape == "minified":
        return json.dumps(doc, separators=(",", ":"))
    if shape == "spaced":
        return json.dumps(doc)
    indent, newline = {"two_lf": (2, "\n"), "four_crlf": (4, "\r\n"), "four_lf": (4, "\n")}[shape]
    return json.dumps(doc, indent=indent).replace("\n", newline) + newline


def write_indexes(folder):
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(17)

    def others(n):
        kinds = ["minecraft/sounds/ambient/cave/cave{}.ogg", "minecraft/lang/lang_{}.lang", "icons/icon_{}.png"]
        return {kinds[i % 3].format(i): {"hash": "%040x" % rng.getrandbits(160), "size": rng.randrange(200, 400000)}
                for i in range(n)}

    def put(name, stored, track, text):
        data = stored.encode() + b"\n" + track.encode() + b"\n" + (text.encode("latin-1") if isinstance(text, str) else text)
        open(os.path.join(folder, name), "wb").write(data)

    current = others(12)
    for name, sha1, size in DISCS:
        current["minecraft/sounds/records/" + name] = {"hash": sha1, "size": size}
    current = dict(sorted(current.items()))
    cat = DISCS[3][1]
    for shape in ("minified", "spaced", "two_lf", "four_crlf"):
        put("current_" + shape, cat, "cat.ogg", index_text(current, shape))
    put("current_mall", DISCS[6][1], "mall.ogg", index_text(current, "minified"))
    put("current_upper_case", cat.upper(), "cat.ogg", index_text(current, "spaced"))
    put("current_empty_state_hash", "", "cat.ogg", index_text(current, "minified"))

    legacy = others(6)
    for name, sha1, size in DISCS:
        legacy["sounds/records/" + name] = {"hash": sha1, "size": size}
        legacy["records/" + name] = {"hash": sha1, "size": size}
    legacy = dict(sorted(legacy.items()))
    for shape in ("spaced", "two_lf"):
        put("legacy_" + shape, cat, "cat.ogg", index_text(legacy, shape, legacy=True))

    newer = others(12)
    for name in [d[0] for d in DISCS] + NEWER:
        newer["minecraft/sounds/records/" + name] = {"hash": "%040x" % rng.getrandbits(160), "size": rng.randrange(500000, 9000000)}
    newer = dict(sorted(newer.items()))
    assert sum(k.startswith("minecraft/sounds/records/") for k in newer) == 21
    for shape in ("minified", "four_lf"):
        put("newer_21_tracks_" + shape, cat, "cat.ogg", index_text(newer, shape))
    put("newer_21_tracks_pigstep", cat, "pigstep.ogg", index_text(newer, "minified"))

    # Names in GBK and in UTF-8 beside the disc; the size before the hash.
    text = ('{"objects":{"minecraft/lang/\xc4\xe3\xba\xc3.lang":{"hash":"bdf48ef6b5d0d23bbb02e17d04865216179f510a","size":9},'
            '"minecraft/lang/\xe4\xbd\xa0":{"hash":"0123456789abcdef0123456789abcdef01234567","size":12},'
            '"minecraft/sounds/records/cat.ogg":{"size":1286636,"hash":"' + cat + '"}}}')
    put("gbk_and_utf8_names", cat, "cat.ogg", text)
    # A double-byte character whose trail byte is a letter right before the hash.
    put("gbk_trail_letter_before", cat, "cat.ogg",
        '{"objects":{"minecraft/sounds/records/cat.ogg":{"hash":"\x81A' + cat + '","size":1286636}}}')
    put("no_such_disc", cat, "cat.ogg", '{"objects":{"minecraft/sounds/records/far.ogg":{"hash":"' + DISCS[5][1] + '","size":1285938}}}')


def main():
    root = sys.argv[1]
    write_wavs(os.path.join(root, "wav_reader"))
    write_indexes(os.path.join(root, "index_rewrite"))


if __name__ == "__main__":
    main()
