#!/usr/bin/env python3
"""Writes the eight background tunes of Tafix as Standard MIDI Files (format 1).

Melodies are written in a small ABC-like notation:
  C D E F G A B   = the octave from middle C (MIDI 60) upwards
  c d e f g a b   = one octave higher, ' raises and , lowers an octave more
  ^ sharp, _ flat, = natural (valid until the next bar line |, as in print)
  a number after a note multiplies the unit length, /2 or / halves it
  z is a rest; spaces and other characters are ignored.
Chords are written one symbol per accompaniment step: C, Am, D7, Bb, F#m...

Usage: make_midi.py REPO_ROOT
"""
import os
import random
import re
import struct
import sys

PPQ = 480

KEYS = {
    "C": {}, "Am": {},
    "G": {"F": 1}, "Em": {"F": 1},
    "D": {"F": 1, "C": 1}, "Edor": {"F": 1, "C": 1},
    "F": {"B": -1},
}
PC = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
NOTE_RE = re.compile(r"(\^\^|\^|__|_|=)?([A-Ga-gz])([,']*)(\d*)(/?)(\d*)|(\|)")


def parse_abc(text, key):
    """Returns a list of (pitch or None, length in units) from ABC-like text."""
    sig = KEYS[key]
    out = []
    bar_acc = {}
    for m in NOTE_RE.finditer(text):
        if m.group(7):
            bar_acc = {}
            continue
        acc, letter, octs, num, slash, den = m.groups()[:6]
        length = float(num) if num else 1.0
        if slash:
            length /= float(den) if den else 2.0
        if letter == "z":
            out.append((None, length))
            continue
        up = letter.upper()
        pitch = 60 + PC[up] + (12 if letter.islower() else 0)
        pitch += 12 * octs.count("'") - 12 * octs.count(",")
        if acc:
            shift = {"^": 1, "^^": 2, "_": -1, "__": -2, "=": 0}[acc]
            bar_acc[(up, pitch // 12)] = shift
        shift = bar_acc.get((up, pitch // 12), sig.get(up, 0))
        out.append((pitch + shift, length))
    return out


def chord_tones(name):
    m = re.fullmatch(r"([A-G])([#b]?)(m7|m|7|dim|maj7)?", name)
    if not m:
        raise ValueError("bad chord " + name)
    root = PC[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    kind = m.group(3) or ""
    steps = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10],
             "dim": [0, 3, 6], "maj7": [0, 4, 7, 11]}[kind]
    return root % 12, [(root + s) % 12 for s in steps]


class Track:
    def __init__(self, name, channel, program, volume=100, pan=64, reverb=40):
        self.name, self.channel, self.program = name, channel, program
        self.volume, self.pan, self.reverb = volume, pan, reverb
        self.notes = []  # (start, length, pitch, velocity)

    def note(self, start, length, pitch, vel):
        vel = max(1, min(127, int(vel)))
        self.notes.append((int(start), max(1, int(length)), int(pitch), vel))


class Song:
    def __init__(self, title, bpm, num, den):
        self.title, self.bpm, self.num, self.den = title, bpm, num, den
        self.tracks = []

    def track(self, *args, **kw):
        t = Track(*args, **kw)
        self.tracks.append(t)
        return t

    def end_tick(self):
        return max(s + l for t in self.tracks for s, l, _, _ in t.notes)

    def seconds(self):
        return self.end_tick() / PPQ * 60.0 / self.bpm

    def write(self, path):
        def vlq(n):
            out = [n & 0x7F]
            n >>= 7
            while n:
                out.append(0x80 | (n & 0x7F))
                n >>= 7
            return bytes(reversed(out))

        def chunk(events):
            events.sort(key=lambda e: (e[0], e[1]))
            data = bytearray()
            now = 0
            for tick, _, raw in events:
                data += vlq(tick - now) + raw
                now = tick
            data += b"\x00\xff\x2f\x00"
            return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)

        end = self.end_tick() + PPQ // 2
        tempo = int(round(60_000_000 / self.bpm))
        dd = {2: 1, 4: 2, 8: 3}[self.den]
        meta = [
            (0, 0, b"\xff\x03" + vlq(len(self.title)) + self.title.encode("latin-1")),
            (0, 1, b"\xff\x58\x04" + bytes([self.num, dd, 24, 8])),
            (0, 2, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
            (end, 3, b"\xff\x01\x00"),
        ]
        chunks = [chunk(meta)]
        for t in self.tracks:
            ch = t.channel
            ev = [(0, 0, b"\xff\x03" + vlq(len(t.name)) + t.name.encode("latin-1"))]
            if ch != 9:
                ev.append((0, 1, bytes([0xC0 | ch, t.program])))
            ev += [(0, 2, bytes([0xB0 | ch, 7, t.volume])),
                   (0, 3, bytes([0xB0 | ch, 10, t.pan])),
                   (0, 4, bytes([0xB0 | ch, 91, t.reverb]))]
            for start, length, pitch, vel in t.notes:
                ev.append((start + 1, 6, bytes([0x90 | ch, pitch, vel])))
                ev.append((start + length, 5, bytes([0x80 | ch, pitch, 0])))
            ev.append((end, 9, b"\xff\x01\x00"))
            chunks.append(chunk(ev))
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), PPQ)
        with open(path, "wb") as f:
            f.write(header + b"".join(chunks))


def play(track, text, key, start, unit, vel=90, gate=0.9, accent=None, transpose=0):
    """Puts a melody on a track; returns the tick after its last note."""
    t = start
    for pitch, length in parse_abc(text, key):
        ticks = length * unit
        if pitch is not None:
            v = vel
            if accent and (t - start) % accent == 0:
                v += 14
            elif accent and (t - start) % (accent // 2 if accent % 2 == 0 else accent) == 0:
                v += 6
            track.note(t, ticks * gate, pitch + transpose, v)
        t += ticks
    return int(round(t))


def voicing(tones, low=55, high=67):
    return sorted(p for p in range(low, high + 1) if p % 12 in tones[:3] or
                  (len(tones) > 3 and p % 12 == tones[3]))[:4]


def bass_pitch(pc, low=36):
    return low + (pc - low) % 12


def accompany(style, chords, start, bass, harm, vel=70):
    """Bass and chords for a list of chord symbols; returns the end tick.

    reel  : one symbol per half bar of 4/4: bass on the beat, chord after it
    jig   : one symbol per half bar of 6/8: bass on 1, chord on the third eighth
    waltz : one symbol per bar of 3/4: bass on 1, chords on 2 and 3
    polka : one symbol per half bar of 4/4, short bouncy chords
    """
    t = start
    prev = None
    alt = False
    names = chords.split()
    for name in names:
        if name == "|":
            continue
        root, tones = chord_tones(name)
        alt = (not alt) if name == prev else False
        prev = name
        b = bass_pitch(root)
        if alt:
            b = bass_pitch((root + 7) % 12)
            if b > 43:
                b -= 12
        v = voicing(tones)
        if style == "reel":
            bass.note(t, 420, b, vel + 8)
            for p in v:
                harm.note(t + 480, 300, p, vel - 8)
            t += 960
        elif style == "jig":
            bass.note(t, 400, b, vel + 8)
            for p in v:
                harm.note(t + 480, 200, p, vel - 10)
            t += 720
        elif style == "waltz":
            bass.note(t, 420, b, vel + 10)
            for p in v:
                harm.note(t + 480, 280, p, vel - 10)
                harm.note(t + 960, 280, p, vel - 14)
            t += 1440
        elif style == "polka":
            bass.note(t, 300, b, vel + 8)
            for p in v:
                harm.note(t + 480, 160, p, vel - 10)
            t += 960
        else:
            raise ValueError(style)
    return t


def final_chord(chord, start, length, bass, harm, vel=72):
    root, tones = chord_tones(chord)
    bass.note(start, length, bass_pitch(root), vel)
    for p in voicing(tones):
        harm.note(start, length, p, vel - 8)


def drums_reel(track, start, bars, vel=44):
    for bar in range(bars):
        t0 = start + bar * 1920
        for beat in range(4):
            t = t0 + beat * 480
            if beat in (0, 2):
                track.note(t, 120, 36, vel + 14)   # bass drum
            else:
                track.note(t, 120, 45, vel - 4)    # low tom, like a frame drum
            track.note(t, 60, 42, vel - 16)        # closed hi-hat
            track.note(t + 240, 60, 42, vel - 24)


def drums_jig(track, start, bars, vel=44):
    for bar in range(bars):
        t0 = start + bar * 1440
        track.note(t0, 120, 36, vel + 14)
        track.note(t0 + 720, 120, 45, vel)
        for e in range(6):
            track.note(t0 + e * 240, 60, 42, vel - (12 if e % 3 == 0 else 24))


# ----------------------------------------------------------------------------
# The tunes
# ----------------------------------------------------------------------------

def last_bar(abc, bar):
    """The same tune with its last bar replaced (another ending)."""
    bars = abc.rstrip("|").split("|")
    return "|".join(bars[:-1] + [bar]) + "|"


def irish_reel(title, bpm, key, intro, parts, melody_programs, chord_program=24):
    """parts: list of (abc, chords) played in order; melody alternates colour."""
    song = Song(title, bpm, 4, 4)
    lead = song.track("Melodie", 0, melody_programs[0], 104, 58, 45)
    lead2 = song.track("Tweede stem", 1, melody_programs[1], 84, 74, 50)
    bass = song.track("Bas", 2, 32, 96, 64, 25)
    harm = song.track("Gitaar", 3, chord_program, 78, 46, 40)
    drums = song.track("Trommel", 9, 0, 70, 64, 30)
    t = 0
    iabc, ichords = intro
    end = play(lead, iabc, key, t, 240, 92, 0.88, accent=960)
    accompany("reel", ichords, t, bass, harm)
    t = end
    for n, (abc, chords) in enumerate(parts):
        end = play(lead, abc, key, t, 240, 90, 0.88, accent=960)
        if n >= len(parts) // 2:
            play(lead2, abc, key, t, 240, 70, 0.8, accent=960)
        accompany("reel", chords, t, bass, harm)
        drums_reel(drums, t, (end - t) // 1920)
        t = end
    return song, t


def irish_jig(title, bpm, key, intro, parts, melody_programs, chord_program=24):
    song = Song(title, bpm, 6, 8)
    lead = song.track("Melodie", 0, melody_programs[0], 104, 58, 45)
    lead2 = song.track("Tweede stem", 1, melody_programs[1], 84, 74, 50)
    bass = song.track("Bas", 2, 32, 96, 64, 25)
    harm = song.track("Gitaar", 3, chord_program, 78, 46, 40)
    drums = song.track("Trommel", 9, 0, 70, 64, 30)
    t = 0
    iabc, ichords = intro
    end = play(lead, iabc, key, t, 240, 92, 0.88, accent=720)
    accompany("jig", ichords, t, bass, harm)
    t = end
    for n, (abc, chords) in enumerate(parts):
        end = play(lead, abc, key, t, 240, 90, 0.88, accent=720)
        if n >= len(parts) // 2:
            play(lead2, abc, key, t, 240, 70, 0.8, accent=720)
        accompany("jig", chords, t, bass, harm)
        drums_jig(drums, t, (end - t) // 1440)
        t = end
    return song, t


def cooleys():
    a1 = "EBBA B2EB|B2AB dBAG|FDAD BDAD|FDAD dAFD|EBBA B2EB|B2AB defg|afge dBAF|DEFD E2D2|"
    a2 = last_bar(a1, "DEFD E2gf")
    b1 = "eB B2 efge|eB B2 gedB|A2FA DAFA|A2FA defg|eB B2 eBgB|eB B2 defg|afge dBAF|DEFD E2gf|"
    b2 = last_bar(b1, "DEFD E2D2")
    bend = last_bar(b1, "DEFD E4")
    ca = "Em Em Em G D D D D Em Em Em G D D D Em"
    cb = "Em Em Em Em D D D D Em Em Em G D D D Em"
    parts = [(a1, ca), (a2, ca), (b1, cb), (b2, cb),
             (a1, ca), (a2, ca), (b1, cb), (bend, cb)]
    song, t = irish_reel("Cooley's reel", 176, "Edor", ("z6D2|", "Em Em"), parts, (40, 73))
    final_chord("Em", t, 960, song.tracks[2], song.tracks[3])
    song.tracks[0].note(t, 900, 64, 80)
    return song


def washerwoman():
    a = "BGG DGG|BGB dcB|cAA EAA|cBc edc|BGG DGG|BGB dcB|cBc Adc|BGG Gdc|"
    a_to_b = last_bar(a, "BGG Gga")
    b = "bgg dgg|bgb dgb|aff dff|afa dfa|bgg dgg|bgb dgb|cBc Adc|BGG Gga|"
    b_to_a = last_bar(b, "BGG Gdc")
    b_end = last_bar(b, "BGG G3")
    ca = "G G G G Am Am Am C G G G G C D7 G G"
    cb = "G G G G D D D D G G G G C D7 G G"
    parts = [(a, ca), (a_to_b, ca), (b, cb), (b_to_a, cb),
             (a, ca), (a_to_b, ca), (b, cb), (b_end, cb)]
    song, t = irish_jig("The Irish Washerwoman", 160, "G", ("z4dc|", "G D7"), parts, (73, 40))
    final_chord("G", t, 720, song.tracks[2], song.tracks[3])
    song.tracks[0].note(t, 700, 67, 80)
    return song


def kesh():
    a = "GAG GAB|ABA ABd|edd gdd|edB dBA|GAG GAB|ABA ABd|edd gdB|AGF G2D|"
    a_to_b = last_bar(a, "AGF G3")
    b = "BAB dBd|ege dBA|BAB dBG|ABA AGA|BAB dBd|ege dBd|gfg aga|bgf g3|"
    b_to_a = last_bar(b, "bgf g2D")
    ca = "G G D D C G Em D G G D D C G D G"
    cb = "G G C G G G D D G G C G G D G G"
    parts = [(a, ca), (a_to_b, ca), (b, cb), (b_to_a, cb),
             (a, ca), (a_to_b, ca), (b, cb), (b, cb)]
    song, t = irish_jig("The Kesh", 156, "G", ("z5D|", "G D"), parts, (21, 73))
    final_chord("G", t, 720, song.tracks[2], song.tracks[3])
    song.tracks[0].note(t, 700, 79, 78)
    return song


def barley():
    a = "A2AB AFED|B2BA BcdB|A2AB AFED|gfed BcdB|A2AB AFED|B2BA BcdB|A2AB AFED|gfed Bcde|"
    b = "f2fd g2ge|f2fd Bcde|f2fd g2fg|afed Bcde|f2fd g2ge|f2fd BcdB|A2AB AFED|gfed BcdB|"
    b_end = last_bar(b, "gfec d4")
    ca = "D D G G D D Em G D D G G D D Em G"
    cb = "D G D Em D G D Em D G D G D D Em G"
    cb_end = cb[:-4] + "A D"
    parts = [(a, ca), (a, ca), (b, cb), (b, cb),
             (a, ca), (a, ca), (b, cb), (b_end, cb_end)]
    song, t = irish_reel("The Wind That Shakes the Barley", 180, "D", ("z6FG|", "D A"),
                         parts, (78, 40))
    final_chord("D", t, 960, song.tracks[2], song.tracks[3])
    song.tracks[0].note(t, 900, 74, 80)
    return song


def fur_elise():
    """Beethoven, Bagatelle WoO 59 (Fur Elise), the main theme and first episode."""
    song = Song("Fur Elise", 72, 3, 8)
    rh = song.track("Rechterhand", 0, 0, 127, 70, 50)
    lh = song.track("Linkerhand", 1, 0, 112, 56, 50)
    u = 120  # a sixteenth note
    key = "Am"
    up_rh, up_lh = "e^d|", "z2|"
    theme_rh = "e^de B=dc|A2z CEA|B2z E^GB|c2z Ee^d|e^de B=dc|A2z CEA|B2z EcB|"
    theme_lh = "z6|A,,E,A, z3|E,,E,^G, z3|A,,E,A, z3|z6|A,,E,A, z3|E,,E,^G, z3|"
    again_rh, again_lh = "A2z2 e^d|", "A,,E,A, z3|"
    episode_rh = "A2z Bcd|e3 Gfe|d3 Fed|c3 Edc|B2z Eez|ze e'z z^d|ez z^de^d|"
    episode_lh = "A,,E,A, z3|C,G,C z3|G,,G,B, z3|A,,E,A, z3|E,,E,E z3|z6|z6|"
    theme = (theme_rh, theme_lh)
    again = (again_rh, again_lh)
    episode = (episode_rh, episode_lh)
    t = 0
    for r, l in [(up_rh, up_lh), theme, again, theme, episode, theme, again,
                 theme, episode, theme]:
        t1 = play(rh, r, key, t, u, 88, 0.92, accent=6 * u)
        t2 = play(lh, l, key, t, u, 68, 1.0)
        assert t1 == t2, (r, t1, t2)
        t = t1
    # closing bar
    rh.note(t, 6 * u, 69, 66)
    lh.note(t, 6 * u, 45, 50)
    lh.note(t + u, 5 * u, 52, 44)
    lh.note(t + 2 * u, 4 * u, 57, 44)
    # the arpeggios ring on a piano: lengthen left-hand notes a little
    lh.notes = [(s, max(l, 3 * u), p, v) for s, l, p, v in lh.notes]
    return song


def little_symphony():
    """An original minuet for a small orchestra (flute, oboe, strings, horn)."""
    song = Song("Kleine symfonie", 138, 3, 4)
    flute = song.track("Fluit", 0, 73, 104, 70, 50)
    oboe = song.track("Hobo", 1, 68, 96, 50, 50)
    strings = song.track("Strijkers", 2, 48, 82, 40, 60)
    bass = song.track("Pizzicato bas", 3, 45, 104, 80, 40)
    horn = song.track("Hoorn", 4, 60, 62, 64, 55)
    timp = song.track("Pauken", 5, 47, 80, 64, 40)
    key = "C"
    a = "c2e2g2|c'3bag|a2f2a2|g4e2|f2d2f2|e2c2e2|d2g2B2|c4z2|"
    ca = "C C F C Dm C G7 C"
    b = "B2d2g2|f3edc|e2g2c'2|b4g2|a2^f2a2|g2d2B2|c2A2^F2|G4z2|"
    cb = "G G7 C G D7 G D7 G"
    u = 240
    t = 0
    # intro: two bars of accompaniment
    t = accompany("waltz", "C G7", t, bass, strings, 66)
    plan = [(a, ca, flute), (a, ca, flute), (b, cb, oboe), (b, cb, oboe),
            (a, ca, flute), (b, cb, oboe), (a, ca, flute)]
    for n, (mel, ch, inst) in enumerate(plan):
        end = play(inst, mel, key, t, u, 86, 0.92, accent=720)
        if inst is oboe and n > 3:
            play(flute, mel, key, t, u, 60, 0.9, accent=720, transpose=12)
        if n == len(plan) - 1:
            play(oboe, mel, key, t, u, 62, 0.9, transpose=-12)
        accompany("waltz", ch, t, bass, strings, 66)
        for i, c in enumerate(ch.split()):
            root, tones = chord_tones(c)
            horn.note(t + i * 1440, 1300, 48 + (root - 48) % 12, 52)
        # timpani on the cadence of every phrase
        timp.note(t + 6 * 1440, 200, 43, 80)
        timp.note(t + 7 * 1440, 400, 48, 88)
        t = end
    final_chord("C", t, 1440, bass, strings, 70)
    flute.note(t, 1400, 84, 80)
    oboe.note(t, 1400, 72, 66)
    timp.note(t, 600, 48, 90)
    return song


def laendler():
    """An original Landler in F major, in the old country style."""
    song = Song("Even dansen", 150, 3, 4)
    accordion = song.track("Accordeon", 0, 21, 100, 60, 45)
    clarinet = song.track("Klarinet", 1, 71, 88, 76, 45)
    tuba = song.track("Tuba", 2, 58, 100, 64, 30)
    chords = song.track("Begeleiding", 3, 21, 70, 44, 40)
    drums = song.track("Slagwerk", 9, 0, 60, 64, 30)
    key = "F"
    a = "A2c2f2|a3gf2|g2e2c2|B2G2E2|F2A2c2|f3ed2|c2B2G2|F4z2|"
    ca = "F F C7 C7 F Bb C7 F"
    b = "e2g2c'2|b3ag2|a2f2c2|A4c2|d2f2b2|a3gf2|e2g2b2|a4z2|"
    cb = "C C7 F F Bb F C7 F"
    u = 240
    t = accompany("waltz", "F C7", 0, tuba, chords, 70)
    plan = [(a, ca, 0), (a, ca, 1), (b, cb, 0), (b, cb, 1),
            (a, ca, 1), (a, ca, 0), (b, cb, 1), (b, cb, 1)]
    for mel, ch, with_clarinet in plan:
        end = play(accordion, mel, key, t, u, 88, 0.85, accent=1440)
        if with_clarinet:
            play(clarinet, mel, key, t, u, 70, 0.9, accent=1440, transpose=-12)
        accompany("waltz", ch, t, tuba, chords, 70)
        for bar in range(8):
            s = t + bar * 1440
            drums.note(s, 100, 36, 50)
            drums.note(s + 480, 80, 42, 34)
            drums.note(s + 960, 80, 42, 30)
        t = end
    final_chord("F", t, 1440, tuba, chords, 72)
    accordion.note(t, 1400, 77, 84)
    drums.note(t, 200, 49, 50)
    return song


def rain_dance():
    """An original little rain dance: plinking raindrops over a bouncy beat."""
    song = Song("Regendansje", 126, 4, 4)
    marimba = song.track("Marimba", 0, 12, 110, 56, 40)
    box = song.track("Speeldoos", 1, 10, 90, 76, 60)
    drops = song.track("Druppels", 2, 9, 70, 64, 70)
    bass = song.track("Bas", 3, 32, 96, 64, 25)
    pizz = song.track("Pizzicato", 4, 45, 84, 40, 50)
    drums = song.track("Slagwerk", 9, 0, 64, 64, 30)
    key = "C"
    a = "ggez gge2|agfe d2z2|ffdz ffd2|edcB c2z2|ggez ggc'2|bagf e2z2|defg f2d2|c4 z4|"
    ca = "C C F G7 Dm Dm C C C C G7 C Dm G7 C C"
    b = "AAc2 e2c2|ddf2 a2f2|ee^g2 b2^g2|a2e2 A4|cce2 a2e2|ddf2 a2d'2|b2^g2 e2^g2|a4 z4|"
    cb = "Am Am Dm Dm E E Am Am Am Am Dm Dm E E Am Am"
    u = 240
    rnd = random.Random(7)
    pent = [72, 74, 76, 79, 81, 84, 86, 88, 91]
    t = accompany("polka", "C G7 C G7", 0, bass, pizz, 66)
    plan = [(a, ca, "A"), (a, ca, "A2"), (b, cb, "B"), (b, cb, "B2"), (a, ca, "A2")]
    # raindrops from the very start, a few more when the tune is under way
    for s in range(0, 2 * 1920, 240):
        if rnd.random() < 0.35:
            drops.note(s + rnd.choice((0, 120)), 200, rnd.choice(pent), rnd.randint(40, 62))
    for n, (mel, ch, how) in enumerate(plan):
        end = play(marimba, mel, key, t, u, 92, 0.7, accent=960)
        if how.endswith("2"):
            play(box, mel, key, t, u, 64, 0.8, accent=960, transpose=12)
        accompany("polka", ch, t, bass, pizz, 66)
        tones = [p for p in pent]
        for s in range(t, end, 240):
            if rnd.random() < 0.25:
                drops.note(s + rnd.choice((0, 120)), 200, rnd.choice(tones), rnd.randint(34, 56))
        for bar in range((end - t) // 1920):
            b0 = t + bar * 1920
            for beat in range(4):
                drums.note(b0 + beat * 480, 100, 36 if beat % 2 == 0 else 37, 52 if beat % 2 == 0 else 40)
            for e in range(8):
                drums.note(b0 + e * 240, 60, 82, 30 + (10 if e % 2 else 0))  # shaker
        t = end
    final_chord("C", t, 1920, bass, pizz, 70)
    marimba.note(t, 900, 72, 84)
    box.note(t, 1900, 84, 70)
    drums.note(t, 200, 81, 50)  # open triangle
    return song


SONGS = {
    "cooleys.mid": cooleys,
    "wilucome.mid": washerwoman,
    "pipeswed.mid": kesh,
    "highreel.mid": barley,
    "furelise2.mid": fur_elise,
    "ballet.mid": little_symphony,
    "duits.mid": laendler,
    "singingrain.mid": rain_dance,
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    outdir = os.path.join(root, "data/Geluid")
    os.makedirs(outdir, exist_ok=True)
    for name, make in SONGS.items():
        song = make()
        secs = song.seconds()
        assert 30 <= secs <= 120, (name, secs)
        song.write(os.path.join(outdir, name))
        print("%-16s %5.1f s" % (name, secs))


if __name__ == "__main__":
    main()
