#!/usr/bin/env python3
"""Synthesises the two answer sounds of Tafix (16-bit mono PCM, 44100 Hz):

  data/Geluid/goed.wav   bright rising chime (C6 E6 G6 C7), about 0.9 s
  data/Geluid/fout.wav   soft falling "oh-oh" (G4 then E4), about 0.7 s

The game waits while a sound plays, so both stay below one second.
Usage: make_sounds.py REPO_ROOT
"""
import math
import os
import struct
import sys

RATE = 44100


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


def write_wav(path, samples):
    peak = max(abs(s) for s in samples) or 1.0
    scale = 0.80 / peak
    # short fade at both ends so nothing clicks
    n = len(samples)
    fade = int(0.004 * RATE)
    pcm = bytearray()
    for i, s in enumerate(samples):
        g = min(1.0, i / fade, (n - 1 - i) / fade)
        pcm += struct.pack("<h", int(round(max(-1.0, min(1.0, s * scale * g)) * 32767)))
    fmt = struct.pack("<4sIHHIIHH", b"fmt ", 16, 1, 1, RATE, RATE * 2, 2, 16)
    data = struct.pack("<4sI", b"data", len(pcm)) + bytes(pcm)
    body = b"WAVE" + fmt + data
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(struct.pack("<4sI", b"RIFF", len(body)) + body)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    write_wav(os.path.join(root, "data/Geluid/goed.wav"), chime(0.90))
    write_wav(os.path.join(root, "data/Geluid/fout.wav"), oops(0.70))


if __name__ == "__main__":
    main()
