#!/usr/bin/env python3
"""Synthesises the two answer sounds of Tafix (16-bit mono PCM, 44100 Hz):

  data/Geluid/goed.wav   bright rising chime (C6 E6 G6 C7), about 0.9 s
  data/Geluid/fout.wav   soft falling "oh-oh" (G4 then E4), about 0.7 s

The game waits while a sound plays, so both stay below one second.

Both are made equally loud by their loudness (ITU-R BS.1770, as the game plays
them: the mono sound on both stereo channels), not by their peaks, and no
louder than the quietest tune as the game plays it. After writing, the script
checks this: it measures the two files again, renders every tune with
FluidSynth at the game's gain and measures those with ffmpeg's ebur128 filter.

Usage: make_sounds.py REPO_ROOT
"""
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

import loudness

RATE = 44100
# Loudness of both sounds, in LUFS: a little below the quietest tune.
TARGET = -22.0
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"


def bell(freq, t, decay):
    """One struck-bell note at time t (seconds since its start)."""
    if t < 0:
        return 0.0
    attack = min(1.0, t / 0.004)
    env = attack * math.exp(-t / decay)
    w = 2 * math.pi * freq * t
    return env * (math.sin(w)
                  + 0.35 * math.sin(2 * w) * math.exp(-t / (decay * 0.5))
                  + 0.12 * math.sin(3.01 * w) * math.exp(-t / (decay * 0.3)))


def chime(length):
    notes = [(1046.50, 0.00), (1318.51, 0.09), (1567.98, 0.18), (2093.00, 0.27)]
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        v = 0.0
        for n, (f, start) in enumerate(notes):
            gain = 0.30 if n < 3 else 0.38
            v += gain * bell(f, t - start, 0.16 if n < 3 else 0.22)
        # a little sparkle on top of the last note
        v += 0.06 * bell(4186.0, t - 0.30, 0.07)
        out.append(v)
    return out


def soft_note(freq, t, length, glide=0.0):
    if t < 0 or t > length:
        return 0.0
    attack = min(1.0, t / 0.025)
    release = min(1.0, (length - t) / 0.12)
    env = attack * release * (0.85 + 0.15 * math.exp(-t / 0.08))
    # phase of a note whose pitch slides down slowly towards the end
    phase = 2 * math.pi * (freq * t - freq * glide * t ** 3 / (3 * length ** 2))
    vib = 1.0 + 0.003 * math.sin(2 * math.pi * 5.5 * t)
    return env * (math.sin(phase * vib) + 0.18 * math.sin(2 * phase * vib)
                  + 0.05 * math.sin(3 * phase * vib))


def oops(length):
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        v = 0.42 * soft_note(392.00, t, 0.26)
        v += 0.42 * soft_note(329.63, t - 0.24, 0.44, glide=0.04)
        out.append(v)
    return out


def as_played(samples):
    """Loudness of a mono sound that the game plays on both channels."""
    return loudness.integrated([samples, samples], RATE)


def write_wav(path, samples):
    # short fade at both ends so nothing clicks
    n = len(samples)
    fade = int(0.004 * RATE)
    samples = [s * min(1.0, i / fade, (n - 1 - i) / fade) for i, s in enumerate(samples)]
    scale = 10 ** ((TARGET - as_played(samples)) / 20)
    peak = max(abs(s) for s in samples) * scale
    assert peak < 0.95, "%s would clip at %.1f LUFS" % (path, TARGET)
    pcm = bytearray()
    for s in samples:
        pcm += struct.pack("<h", int(round(s * scale * 32767)))
    fmt = struct.pack("<4sIHHIIHH", b"fmt ", 16, 1, 1, RATE, RATE * 2, 2, 16)
    data = struct.pack("<4sI", b"data", len(pcm)) + bytes(pcm)
    body = b"WAVE" + fmt + data
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(struct.pack("<4sI", b"RIFF", len(body)) + body)


def read_wav(path):
    with wave.open(path) as w:
        n = w.getnframes()
        return [v / 32768 for v in struct.unpack("<%dh" % n, w.readframes(n))]


def game_gain(root):
    """The FluidSynth gain the game plays its tunes with."""
    with open(os.path.join(root, "src/media/MidiSynth.cpp")) as f:
        return float(re.search(r"kGain\s*=\s*([0-9.]+)", f.read()).group(1))


def tune_loudness(root, tune, work):
    rendered = os.path.join(work, os.path.basename(tune) + ".wav")
    subprocess.run(["fluidsynth", "-ni", "-g", str(game_gain(root)), "-r", str(RATE), "-F", rendered,
                    SOUNDFONT, tune], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    out = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", rendered, "-af", "ebur128",
                          "-f", "null", "-"], check=True, capture_output=True, text=True).stderr
    return float(re.findall(r"I:\s+(-?[0-9.]+) LUFS", out)[-1])


def check(root):
    """The two sounds are equally loud and no louder than any tune."""
    sounds = os.path.join(root, "data/Geluid")
    effects = {name: as_played(read_wav(os.path.join(sounds, name))) for name in ("goed.wav", "fout.wav")}
    for name, lufs in effects.items():
        print("%-16s %6.1f LUFS" % (name, lufs))
    assert abs(effects["goed.wav"] - effects["fout.wav"]) <= 1.0, effects

    missing = [t for t in ("fluidsynth", "ffmpeg") if not shutil.which(t)]
    if missing or not os.path.exists(SOUNDFONT):
        sys.exit("make_sounds: to compare with the music, install fluidsynth, ffmpeg and timgm6mb-soundfont")
    with tempfile.TemporaryDirectory() as work:
        for tune in sorted(f for f in os.listdir(sounds) if f.endswith(".mid")):
            lufs = tune_loudness(root, os.path.join(sounds, tune), work)
            print("%-16s %6.1f LUFS" % (tune, lufs))
            assert max(effects.values()) <= lufs, "the sounds are louder than " + tune


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    write_wav(os.path.join(root, "data/Geluid/goed.wav"), chime(0.90))
    write_wav(os.path.join(root, "data/Geluid/fout.wav"), oops(0.70))
    check(root)


if __name__ == "__main__":
    main()
