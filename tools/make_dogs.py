#!/usr/bin/env python3
"""Draws the dog pictures of Tafix as SVG and renders them:

  data/Beeld/hondje.gif          start and end picture, 1200x1375 (480x550 at two and a half times)
  data/Beeld/hond1.jpg..hond14   one picture per exercise, 925x1063 (370x425 at two and a half times)

Needs rsvg-convert (librsvg2-bin) and convert (imagemagick).
Usage: make_dogs.py REPO_ROOT WORKDIR
"""
import os
import subprocess
import sys

from svgdogs import Dog, INK, LINE, sitting, lying, jumping

W, H = 370, 425
# The drawings are made in the coordinates above and rendered larger, so the
# game stays sharp when it zooms its windows up to three times (the pictures
# are shown at most 1.2 times their pixels there).
SCALE = 2.5
THIN = LINE.replace('stroke-width="5"', 'stroke-width="4"')


def svg(w, h, body, vw=W, vh=H):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '%s\n</svg>\n' % (w, h, vw, vh, body))


# --------------------------------------------------------------------------- scenery

def sky(top="#7cc8ff", bottom="#d9f2ff", id_="sky"):
    return ('<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
            '<rect width="%d" height="%d" fill="url(#%s)"/>' % (id_, top, bottom, W, H, id_))


def sun(x, y, r=34):
    rays = "".join('<rect x="%d" y="%d" width="10" height="22" rx="5" fill="#ffc83d" transform="rotate(%d %d %d)"/>'
                   % (x - 5, y - r - 30, a, x, y) for a in range(0, 360, 40))
    return (rays + '<circle cx="%d" cy="%d" r="%d" fill="#ffe14d" %s/>'
            '<path d="M %d %d Q %d %d %d %d" fill="none" %s/>'
            '<circle cx="%d" cy="%d" r="3.5" fill="%s"/><circle cx="%d" cy="%d" r="3.5" fill="%s"/>'
            % (x, y, r, THIN, x - 12, y + 8, x, y + 18, x + 12, y + 8, THIN,
               x - 10, y - 5, INK, x + 10, y - 5, INK))


def cloud(x, y, s=1.0):
    return ('<g transform="translate(%d,%d) scale(%.2f)" fill="#ffffff">'
            '<ellipse cx="0" cy="0" rx="44" ry="20"/><circle cx="-16" cy="-12" r="20"/>'
            '<circle cx="14" cy="-18" r="24"/></g>' % (x, y, s))


def grass(y=300, c1="#8bd44a", c2="#6fbf3a"):
    return ('<path d="M 0 %d Q 120 %d 230 %d T %d %d L %d %d L 0 %d Z" fill="%s"/>'
            '<path d="M 0 %d Q 150 %d %d %d L %d %d L 0 %d Z" fill="%s"/>'
            % (y, y - 30, y - 6, W, y - 20, W, H, H, c2,
               y + 26, y + 4, W, y + 34, W, H, H, c1))


def flowers(points):
    out = []
    cols = ["#ff5a8a", "#ffd23f", "#ffffff", "#b57bff", "#ff8c42"]
    for i, (x, y) in enumerate(points):
        c = cols[i % len(cols)]
        out.append('<path d="M %d %d L %d %d" stroke="#3f8f2a" stroke-width="3"/>' % (x, y + 6, x, y + 22))
        for a in range(0, 360, 72):
            out.append('<circle cx="%d" cy="%d" r="6" fill="%s" transform="rotate(%d %d %d)"/>'
                       % (x, y - 8, c, a, x, y))
        out.append('<circle cx="%d" cy="%d" r="4.5" fill="#ffb300"/>' % (x, y))
    return "".join(out)


def ball(x, y, r=30, a="#ff3b3b", b="#ffffff", c="#2f80ed"):
    return ('<g transform="translate(%d,%d)"><clipPath id="ballc"><circle r="%d"/></clipPath>'
            '<circle r="%d" fill="%s"/><g clip-path="url(#ballc)">'
            '<rect x="-%d" y="-%d" width="%d" height="%d" fill="%s" transform="rotate(-30)"/>'
            '<rect x="-%d" y="%d" width="%d" height="%d" fill="%s" transform="rotate(-30)"/></g>'
            '<circle r="%d" fill="none" %s/><ellipse cx="-%d" cy="-%d" rx="%d" ry="%d" fill="#ffffff" opacity="0.6"/></g>'
            % (x, y, r, r, a, r * 2, r // 3, r * 4, r * 2 // 3, b, r * 2, r // 3, r * 4, r, c,
               r, THIN, r // 3, r // 2, r // 4, r // 6))


def bone(x, y, s=1.0, rot=0):
    return ('<g transform="translate(%d,%d) rotate(%d) scale(%.2f)">'
            '<path d="M -40 -8 L 40 -8 C 44 -30 70 -24 62 -6 C 76 0 70 24 52 12 L 40 8 L -40 8 '
            'L -52 12 C -70 24 -76 0 -62 -6 C -70 -24 -44 -30 -40 -8 Z" fill="#fff8e6" %s/></g>'
            % (x, y, rot, s, THIN))


def bush(x, y, s=1.0, c="#4caf50"):
    return ('<g transform="translate(%d,%d) scale(%.2f)" fill="%s" %s>'
            '<circle cx="-30" cy="0" r="30"/><circle cx="10" cy="-16" r="36"/><circle cx="44" cy="4" r="26"/>'
            '<rect x="-50" y="0" width="110" height="30" stroke="none"/></g>' % (x, y, s, c, THIN))


def tree(x, y):
    return ('<rect x="%d" y="%d" width="34" height="130" rx="8" fill="#9c6b3f" %s/>'
            '<g fill="#47b34a" %s><circle cx="%d" cy="%d" r="52"/><circle cx="%d" cy="%d" r="46"/>'
            '<circle cx="%d" cy="%d" r="58"/></g>'
            '<circle cx="%d" cy="%d" r="8" fill="#ff4d4d"/><circle cx="%d" cy="%d" r="8" fill="#ff4d4d"/>'
            '<circle cx="%d" cy="%d" r="8" fill="#ff4d4d"/>'
            % (x - 17, y - 130, THIN, THIN, x - 40, y - 150, x + 42, y - 146, x, y - 196,
               x - 20, y - 170, x + 30, y - 130, x + 10, y - 210))


def butterfly(x, y, c="#ff7ac8"):
    return ('<g transform="translate(%d,%d)"><ellipse cx="-12" cy="-6" rx="13" ry="10" fill="%s" %s/>'
            '<ellipse cx="12" cy="-6" rx="13" ry="10" fill="%s" %s/><ellipse cx="-9" cy="9" rx="9" ry="7" fill="%s" %s/>'
            '<ellipse cx="9" cy="9" rx="9" ry="7" fill="%s" %s/><rect x="-3" y="-12" width="6" height="26" rx="3" fill="%s"/>'
            '<path d="M -2 -12 Q -8 -24 -14 -24 M 2 -12 Q 8 -24 14 -24" fill="none" stroke="%s" stroke-width="2"/></g>'
            % (x, y, c, THIN, c, THIN, c, THIN, c, THIN, INK, INK))


def star(x, y, r, c="#ffe14d", rot=0):
    import math
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.pi * 2 * i / 10 - math.pi / 2
        pts.append("%.1f,%.1f" % (rr * math.cos(a), rr * math.sin(a)))
    return ('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round" '
            'transform="translate(%d,%d) rotate(%d)"/>' % (" ".join(pts), c, INK, x, y, rot))


def place(dog_svg, x, y, s):
    return '<g transform="translate(%d,%d) scale(%.3f)">%s</g>' % (x, y, s, dog_svg)


# --------------------------------------------------------------------------- the fourteen dogs

def dogs():
    """Returns a list of 14 SVG bodies (370x425)."""
    pics = []

    # 1 brown dog with floppy ears and a ball on the meadow
    d = Dog(fur="#c8894e", muzzle="#f6e0bd", ears="floppy", ear_col="#8a5528", collar="#e53935")
    pics.append(sky() + sun(305, 62) + cloud(90, 70) + grass(300) + flowers([(30, 390), (345, 380)])
                + place(sitting(d), 175, 410, 0.84) + ball(300, 380, 30))

    # 2 dalmatian with a bone
    d = Dog(fur="#ffffff", muzzle="#ffffff", ears="floppy", ear_col="#2d2d2d", collar="#2f80ed",
            spots=[(-70, -40, 12, 10), (60, 40, 10, 8), (-20, -70, 9, 7), (80, -30, 8, 7)], tongue=False)
    d.body_spots = [(-40, -160, 12, 10), (30, -60, 14, 11), (-50, -80, 10, 9), (50, -150, 9, 8)]
    d.paws = "#ffffff"
    pics.append(sky("#9ad7ff", "#e6f7ff") + cloud(290, 60, 1.2) + cloud(70, 110, 0.8) + grass(310, "#9ee05a", "#7ccb42")
                + place(sitting(d, "smile"), 190, 410, 0.84) + bone(80, 392, 0.9, -12))

    # 3 golden dog in the park with a frisbee
    d = Dog(fur="#f0b54a", muzzle="#fde7b8", ears="floppy", ear_col="#d9902b", collar="#7b3fe4")
    pics.append(sky("#86ceff", "#dff4ff") + tree(70, 320) + grass(305) + bush(330, 300, 0.7)
                + place(sitting(d), 205, 410, 0.8)
                + '<ellipse cx="300" cy="392" rx="40" ry="13" fill="#ff5a8a" %s/>'
                  '<ellipse cx="300" cy="388" rx="24" ry="6" fill="none" stroke="#ffffff" stroke-width="3"/>' % THIN)

    # 4 sleeping dog in its basket at night
    d = Dog(fur="#b9a48f", muzzle="#efe3d2", ears="floppy", ear_col="#7d6650", eyes="closed", tongue=False, neck="none")
    room = ('<rect width="370" height="425" fill="#6b5fb5"/>'
            '<rect x="200" y="40" width="140" height="150" rx="10" fill="#1f2a66" stroke="#f5e6c8" stroke-width="10"/>'
            '<path d="M 270 40 L 270 190 M 200 115 L 340 115" stroke="#f5e6c8" stroke-width="8"/>'
            '<circle cx="312" cy="78" r="20" fill="#fff3a8"/><circle cx="322" cy="72" r="17" fill="#1f2a66"/>'
            + star(230, 70, 9, "#fff3a8") + star(250, 150, 7, "#fff3a8") + star(310, 160, 8, "#fff3a8")
            + '<rect y="300" width="370" height="125" fill="#c98b52"/>'
              '<path d="M 0 340 L 370 340 M 0 385 L 370 385" stroke="#b07643" stroke-width="3"/>')
    basket = ('<ellipse cx="185" cy="372" rx="170" ry="40" fill="#d98c3a" %s/>'
              '<ellipse cx="185" cy="360" rx="150" ry="26" fill="#ff9fb8"/>' % LINE)
    front = ('<path d="M 15 372 Q 185 450 355 372 L 350 400 Q 185 470 20 400 Z" fill="#e8a24e" %s/>'
             '<path d="M 60 398 L 60 430 M 110 410 L 110 440 M 160 415 L 160 445 M 210 415 L 210 445 '
             'M 260 410 L 260 440 M 310 398 L 310 430" stroke="#b86f2a" stroke-width="4"/>' % LINE)
    zzz = ('<g font-family="DejaVu Sans" font-weight="bold" fill="#ffffff" stroke="%s" stroke-width="3" paint-order="stroke">'
           '<text x="70" y="200" font-size="34">Z</text><text x="100" y="160" font-size="28">z</text>'
           '<text x="124" y="126" font-size="22">z</text></g>' % INK)
    pics.append(room + basket + place(lying(d), 195, 372, 0.78) + front + zzz)

    # 5 jumping dog catching a ball
    d = Dog(fur="#d99a5b", muzzle="#fff1dc", ears="floppy", ear_col="#a5652e", collar="#1fbf6f")
    lines = ('<path d="M 300 260 L 350 250 M 290 300 L 345 300 M 300 340 L 350 350" stroke="#ffffff" '
             'stroke-width="8" stroke-linecap="round" opacity="0.9"/>')
    pics.append(sky("#6ec0ff", "#cfeeff") + cloud(300, 80) + cloud(60, 250, 0.7) + grass(340)
                + '<ellipse cx="190" cy="400" rx="110" ry="12" fill="#000000" opacity="0.15"/>'
                + lines + place(jumping(d), 215, 330, 0.72) + ball(78, 80, 26, "#ffd23f", "#ff3b3b", "#ffd23f"))

    # 6 black and white dog with pointy ears among flowers
    d = Dog(fur="#33302e", muzzle="#ffffff", ears="pointy", ear_col="#262321", collar="#ff8c1a",
            eye_col="#4a2c14", belly="#ffffff", paws="#ffffff")
    d.spots = [(0, -40, 14, 80)]
    d.spot_col = "#ffffff"
    d2spots = '<path d="M 0 0" />'
    pics.append(sky("#8fd6ff", "#e8f8ff") + sun(60, 60, 30) + grass(300, "#a6e35c", "#7ccb42")
                + flowers([(40, 350), (90, 395), (300, 350), (340, 400), (20, 410), (250, 405)])
                + place(sitting(d).replace(d2spots, ""), 180, 408, 0.8) + butterfly(300, 150))

    # 7 beagle with long ears and a butterfly on its nose
    d = Dog(fur="#b8652f", muzzle="#ffffff", ears="long", ear_col="#8a451d", collar="#2f80ed", eye_patch=None,
            belly="#ffffff", paws="#ffffff", tongue=False)
    d.spots = [(0, 30, 22, 90)]
    d.spot_col = "#ffffff"
    d.body_spots = [(0, -200, 90, 40)]
    d.body_spot_col = "#2f2a26"
    pics.append(sky("#9fdcff", "#f0fbff") + cloud(80, 60) + cloud(300, 110, 0.7) + grass(300, "#8bd44a", "#5fb236")
                + bush(50, 300, 0.8) + bush(330, 290, 0.6, "#3f9a45")
                + place(sitting(d, "smile", head_tilt=-6), 185, 410, 0.8) + butterfly(250, 70, "#ffb02e"))

    # 8 husky in the snow with a scarf
    d = Dog(fur="#7f8c99", muzzle="#ffffff", ears="pointy", ear_col="#66727f", neck="scarf", collar="#e53935",
            eye_col="#2a7fd4", belly="#ffffff", paws="#ffffff")
    d.spots = [(0, 70, 100, 60), (-40, -6, 26, 20), (40, -6, 26, 20), (0, -40, 12, 50)]
    d.spot_col = "#ffffff"
    snow = "".join('<circle cx="%d" cy="%d" r="%d" fill="#ffffff"/>' % (x, y, r)
                   for x, y, r in [(30, 40, 5), (90, 120, 4), (150, 60, 6), (220, 30, 4), (320, 70, 5),
                                   (350, 170, 4), (40, 200, 6), (280, 200, 4), (110, 250, 3), (330, 260, 5),
                                   (190, 110, 3), (260, 120, 5)])
    spots_fix = sitting(d)
    pics.append(sky("#a9c9ec", "#e8f1fb") + snow
                + '<path d="M 0 300 Q 100 270 200 300 T 370 290 L 370 425 L 0 425 Z" fill="#f4f8ff"/>'
                + '<path d="M 0 300 Q 100 270 200 300 T 370 290" fill="none" stroke="#b9cbe6" stroke-width="4"/>'
                + '<g transform="translate(52,330)"><circle cy="20" r="30" fill="#ffffff" %s/><circle cy="-26" r="22" fill="#ffffff" %s/>'
                  '<circle cx="-7" cy="-30" r="3" fill="%s"/><circle cx="7" cy="-30" r="3" fill="%s"/>'
                  '<path d="M 0 -24 L 14 -20 L 0 -18 Z" fill="#ff8c1a"/></g>' % (THIN, THIN, INK, INK)
                + place(spots_fix, 212, 410, 0.8))

    # 9 pug with a party hat and balloons
    d = Dog(fur="#e8c48e", muzzle="#5a4636", ears="fold", ear_col="#4a3a2e", collar="#ff4da6", tongue=True)
    party = ('<rect width="370" height="425" fill="#ffe0ec"/>'
             '<path d="M 0 30 Q 185 80 370 30" fill="none" stroke="#b05a7a" stroke-width="3"/>'
             + "".join('<path d="M %d %d l 14 30 l 14 -30 Z" fill="%s"/>' % (x, 30 + int(50 * (1 - ((x + 14 - 185) / 185.0) ** 2) * 0.8), c)
                       for x, c in [(20, "#ff5a5a"), (70, "#ffd23f"), (120, "#2fbf71"), (170, "#2f80ed"),
                                    (220, "#b57bff"), (270, "#ff8c1a"), (320, "#ff5a8a")])
             + '<rect y="330" width="370" height="95" fill="#ffb3cf"/>')
    balloons = "".join('<path d="M %d %d Q %d %d %d %d" fill="none" stroke="%s" stroke-width="2"/>'
                       '<ellipse cx="%d" cy="%d" rx="26" ry="32" fill="%s" %s/>'
                       '<ellipse cx="%d" cy="%d" rx="7" ry="10" fill="#ffffff" opacity="0.6"/>'
                       % (x, y + 32, x + 10, y + 90, x, y + 160, INK, x, y, c, THIN, x - 9, y - 10)
                       for x, y, c in [(50, 140, "#ff5a5a"), (95, 110, "#2f80ed"), (320, 130, "#ffd23f")])
    hat = ('<g transform="translate(190,112) rotate(12)"><path d="M -34 0 L 0 -78 L 34 0 Z" fill="#2fbf71" %s/>'
           '<path d="M -22 -26 L 22 -26 M -12 -52 L 12 -52" stroke="#ffd23f" stroke-width="7"/>'
           '<circle cy="-80" r="11" fill="#ff5a8a" %s/></g>' % (LINE, THIN))
    pics.append(party + balloons + place(sitting(d, "smile"), 185, 410, 0.8) + hat
                + star(40, 300, 12, "#ffd23f", 10) + star(330, 300, 10, "#2f80ed", -8))

    # 10 white poodle with a bow
    d = Dog(fur="#fff8f2", muzzle="#ffffff", ears="fluffy", ear_col="#fbe7ef", topknot="#fbe7ef",
            neck="bow", collar="#ff4da6", tongue=False, brows=False)
    pics.append('<rect width="370" height="425" fill="#c9f0e6"/>'
                + "".join('<circle cx="%d" cy="%d" r="%d" fill="#ffffff" opacity="0.55"/>' % (x, y, r)
                          for x, y, r in [(40, 50, 18), (320, 90, 26), (70, 220, 12), (330, 250, 14), (150, 40, 10)])
                + '<rect y="320" width="370" height="105" fill="#9fdcc9"/>'
                  '<ellipse cx="185" cy="405" rx="175" ry="24" fill="#ff9fc2" %s/>' % THIN
                + place(sitting(d, "smile"), 185, 404, 0.8)
                + star(50, 130, 14, "#ffd23f", 15) + star(320, 180, 11, "#ff9fc2"))

    # 11 little terrier with its food bowl and a bone
    d = Dog(fur="#f2efe6", muzzle="#ffffff", ears="fold", ear_col="#c9955a", collar="#e53935",
            eye_patch="#c9955a", tongue=True)
    d.body_spots = [(60, -150, 40, 30)]
    kitchen = ('<rect width="370" height="425" fill="#fff2b3"/>'
               + "".join('<rect x="%d" y="%d" width="40" height="40" fill="#ffe27a" opacity="0.7"/>' % (x, y)
                         for y in range(0, 300, 80) for x in range(((y // 80) % 2) * 40, 370, 80))
               + '<rect y="300" width="370" height="125" fill="#8ec9ff"/>'
               + "".join('<rect x="%d" y="%d" width="46" height="46" fill="#b9ddff"/>' % (x, y)
                         for y in (300, 346, 392) for x in range(((y - 300) // 46 % 2) * 46, 370, 92)))
    bowl = ('<path d="M 250 360 L 350 360 L 336 402 L 264 402 Z" fill="#ff5a5a" %s/>'
            '<ellipse cx="300" cy="360" rx="50" ry="10" fill="#b24a2a" %s/>'
            # A paw print rather than a word: the picture is the same in every language.
            '<g fill="#ffffff"><ellipse cx="300" cy="388" rx="9" ry="7"/>'
            '<circle cx="288" cy="377" r="3.6"/><circle cx="296" cy="372" r="3.6"/>'
            '<circle cx="304" cy="372" r="3.6"/><circle cx="312" cy="377" r="3.6"/></g>'
            % (THIN, THIN))
    pics.append(kitchen + place(sitting(d, "smile", head_tilt=6), 160, 410, 0.8) + bowl + bone(70, 400, 0.7, 8))

    # 12 spotted puppy at the beach
    d = Dog(fur="#ffd9a8", muzzle="#fff4e4", ears="floppy", ear_col="#d98b3a", collar="#00a6d6",
            spots=[(-60, -50, 14, 11), (70, 30, 10, 8)], neck="bandana")
    d.body_spots = [(-40, -150, 14, 11), (44, -80, 12, 10)]
    beach = (sky("#5cc2ff", "#c8ecff", "skyb") + sun(70, 60, 30) + cloud(280, 60, 0.9)
             + '<rect y="230" width="370" height="70" fill="#1e9be0"/>'
               '<path d="M 0 250 Q 20 242 40 250 T 80 250 T 120 250 T 160 250 T 200 250 T 240 250 T 280 250 T 320 250 T 370 250" '
               'fill="none" stroke="#bfe9ff" stroke-width="4"/>'
               '<path d="M 0 300 Q 185 270 370 300 L 370 425 L 0 425 Z" fill="#ffe08a"/>'
               '<path d="M 300 230 L 330 180 L 330 230 Z" fill="#ffffff" %s/><path d="M 290 232 L 345 232 L 338 244 L 298 244 Z" fill="#e53935" %s/>'
             % (THIN, THIN))
    bucket = ('<path d="M 40 350 L 100 350 L 92 404 L 48 404 Z" fill="#ffd23f" %s/>'
              '<path d="M 40 350 Q 70 300 100 350" fill="none" %s/>'
              '<path d="M 110 410 L 150 380 L 160 392 L 120 418 Z" fill="#2f80ed" %s/>' % (LINE, THIN, THIN))
    shell = '<path d="M 300 400 Q 320 370 340 400 Z" fill="#ff9fb8" %s/>' % THIN
    pics.append(beach + place(sitting(d), 205, 410, 0.8) + bucket + shell)

    # 13 dog in front of its kennel
    d = Dog(fur="#8d5a3b", muzzle="#e8c8a8", ears="floppy", ear_col="#5e3924", collar="#ffd23f", tongue=True)
    kennel = ('<path d="M 200 170 L 300 90 L 400 170 Z" fill="#e53935" %s/>'
              '<rect x="215" y="168" width="170" height="150" fill="#ffb84d" %s/>'
              '<path d="M 262 318 L 262 250 Q 300 205 338 250 L 338 318 Z" fill="#5a3a2a" %s/>'
              '<rect x="262" y="188" width="76" height="22" rx="6" fill="#ffffff" %s/>'
              '<text x="300" y="206" font-family="DejaVu Sans" font-weight="bold" font-size="16" fill="#e53935" text-anchor="middle">BOBBY</text>'
              % (LINE, LINE, LINE, THIN))
    fence = "".join('<path d="M %d 330 L %d 262 L %d 250 L %d 262 L %d 330 Z" fill="#ffffff" %s/>'
                    % (x, x, x + 11, x + 22, x + 22, THIN) for x in range(-10, 200, 34))
    pics.append(sky("#8ed2ff", "#e2f6ff") + cloud(100, 60) + fence
                + '<rect x="-10" y="278" width="210" height="12" fill="#ffffff" %s/>' % THIN
                + grass(320, "#8bd44a", "#72c23c") + kennel
                + place(sitting(d), 140, 410, 0.78) + bone(300, 395, 0.7, -20)
                + flowers([(30, 400), (345, 395)]))

    # 14 clever dog at the blackboard: letters and a heart in chalk, never a sum
    # that could answer an exercise
    d = Dog(fur="#e0a96d", muzzle="#fbe8d0", ears="floppy", ear_col="#6b4226", collar="#2f80ed",
            eye_patch="#6b4226", tongue=False)
    board = ('<rect width="370" height="425" fill="#ffe9a8"/>'
             '<rect x="30" y="18" width="310" height="96" rx="10" fill="#2e6b4a" stroke="#b5794a" stroke-width="12"/>'
             '<g font-family="DejaVu Sans" font-weight="bold" fill="#ffffff" text-anchor="middle">'
             '<text x="150" y="84" font-size="46">A B C</text></g>'
             '<path d="M 272 58 C 272 40 298 40 298 58 C 298 40 324 40 324 58 C 324 76 298 88 298 98 '
             'C 298 88 272 76 272 58 Z" fill="none" stroke="#ffe14d" stroke-width="5"/>'
             '<rect y="330" width="370" height="95" fill="#c98b52"/>')
    cap = ('<g transform="translate(185,150) scale(0.92)"><path d="M -70 -6 L 0 -34 L 70 -6 L 0 20 Z" fill="#2d2d2d" %s/>'
           '<path d="M -40 6 L -40 26 Q 0 44 40 26 L 40 6" fill="#2d2d2d" %s/>'
           '<path d="M 0 -6 Q 50 0 56 40" fill="none" stroke="#ffd23f" stroke-width="5"/>'
           '<circle cx="56" cy="44" r="7" fill="#ffd23f"/></g>' % (THIN, THIN))
    pencil = ('<g transform="translate(300,380) rotate(-35)"><rect x="-40" y="-9" width="70" height="18" fill="#ffd23f" %s/>'
              '<path d="M 30 -9 L 50 0 L 30 9 Z" fill="#f5d7b0" %s/><path d="M 44 -3 L 50 0 L 44 3 Z" fill="%s"/>'
              '<rect x="-52" y="-9" width="12" height="18" fill="#ff9fb8" %s/></g>' % (THIN, THIN, INK, THIN))
    pics.append(board + place(sitting(d, "smile"), 182, 414, 0.68) + cap + pencil
                + star(50, 170, 13, "#ffe14d", 10) + star(330, 160, 11, "#ff9fb8"))
    return pics


def hondje():
    """The happy start dog: big, waving, on a sunny hill (480x550)."""
    d = Dog(fur="#f0a94f", muzzle="#fff0d6", ears="floppy", ear_col="#a8632b", collar="#e53935",
            brows=False, tongue=True)
    scenery = (sky("#7fcbff", "#d4f0ff") + sun(310, 56, 30) + cloud(80, 64, 0.9) + cloud(200, 120, 0.6)
               + grass(318, "#8bd44a", "#6fbf3a") + flowers([(24, 372), (70, 404), (300, 392), (346, 366)]))
    body = ('<g transform="scale(%.4f,%.4f)">%s</g>' % (480.0 / W, 550.0 / H, scenery)
            + '<g transform="translate(235,528) scale(1.08)">%s</g>' % sitting(d, "smile", head_tilt=-5, wave=True)
            + ball(92, 500, 34) + star(60, 250, 16, "#ffe14d", 12) + star(440, 300, 12, "#ff9fb8", -10))
    return svg(480, 550, body, 480, 550)


def main():
    root, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    beeld = os.path.join(root, "data/Beeld")
    os.makedirs(beeld, exist_ok=True)
    for i, body in enumerate(dogs(), 1):
        src = os.path.join(work, "hond%d.svg" % i)
        png = os.path.join(work, "hond%d.png" % i)
        with open(src, "w") as f:
            f.write(svg(W, H, body))
        subprocess.check_call(["rsvg-convert", "-w", str(round(W * SCALE)), "-h", str(round(H * SCALE + 0.01)),
                               "-o", png, src])
        subprocess.check_call(["convert", png, "-background", "white", "-flatten", "-strip",
                               "-sampling-factor", "1x1", "-quality", "92",
                               os.path.join(beeld, "hond%d.jpg" % i)])
    src = os.path.join(work, "hondje.svg")
    png = os.path.join(work, "hondje.png")
    with open(src, "w") as f:
        f.write(hondje())
    subprocess.check_call(["rsvg-convert", "-w", str(round(480 * SCALE)), "-h", str(round(550 * SCALE)),
                           "-o", png, src])
    subprocess.check_call(["convert", png, "-background", "white", "-flatten", "-strip",
                           "+dither", "-colors", "255", os.path.join(beeld, "hondje.gif")])


if __name__ == "__main__":
    main()
