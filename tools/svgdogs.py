"""Cartoon dogs and scenes as SVG text, for make_pictures.py.

A dog is drawn in its own coordinates: x = 0 is its middle, y = 0 the ground,
up is negative y.  Every part has a dark outline of the same width so all
pictures share one style.
"""

INK = "#3b2417"
LINE = 'stroke="%s" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"' % INK


def darker(hexcol, f=0.78):
    r, g, b = (int(hexcol[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


class Dog:
    def __init__(self, fur="#c8894e", muzzle="#f3dcb8", ears="floppy", ear_col=None,
                 spots=None, eye_patch=None, collar="#e53935", tongue=True,
                 belly=None, tail_col=None, eyes="open", eye_col="#2b1a10",
                 blush=True, brows=False, topknot=None, neck="collar", paws=None,
                 spot_col=None, body_spot_col=None):
        self.fur = fur
        self.muzzle = muzzle
        self.ears = ears
        self.ear_col = ear_col or darker(fur, 0.8)
        self.spots = spots or []          # (x, y, rx, ry) on head (head coords)
        self.body_spots = []              # (x, y, rx, ry) on body (dog coords)
        self.eye_patch = eye_patch        # colour of a patch round the right eye
        self.collar = collar
        self.tongue = tongue
        self.belly = belly or muzzle
        self.tail_col = tail_col or fur
        self.eyes = eyes                  # open, closed, happy
        self.eye_col = eye_col
        self.blush = blush
        self.brows = brows
        self.topknot = topknot            # colour of a poodle puff on top of the head
        self.neck = neck                  # collar, scarf, bow, bandana, none
        self.paws = paws or muzzle
        self.spot_col = spot_col or self.ear_col
        self.body_spot_col = body_spot_col or self.ear_col


def _ear(d, side):
    s = "" if side < 0 else ' transform="scale(-1,1)"'
    col = d.ear_col
    if d.ears == "floppy":
        p = "M -62 -72 C -118 -86 -152 -6 -130 46 C -118 74 -86 62 -80 28 C -76 0 -72 -40 -62 -72 Z"
        return '<path d="%s" fill="%s" %s%s/>' % (p, col, LINE, s)
    if d.ears == "long":
        p = "M -66 -66 C -138 -70 -150 60 -128 112 C -114 142 -78 130 -76 92 C -74 40 -80 -20 -66 -66 Z"
        return '<path d="%s" fill="%s" %s%s/>' % (p, col, LINE, s)
    if d.ears == "pointy":
        p = "M -88 -34 C -104 -84 -106 -122 -98 -140 C -78 -132 -44 -108 -24 -78 Z"
        inner = "M -84 -52 C -94 -86 -94 -108 -90 -120 C -76 -110 -58 -96 -44 -80 Z"
        return ('<g%s><path d="%s" fill="%s" %s/><path d="%s" fill="#f6a9b8"/></g>'
                % (s, p, col, LINE, inner))
    if d.ears == "fold":   # small ears that fold forward (terrier, pug)
        p = "M -84 -40 C -104 -76 -90 -100 -60 -94 C -40 -90 -26 -80 -30 -70 C -50 -66 -70 -54 -84 -40 Z"
        return '<path d="%s" fill="%s" %s%s/>' % (p, col, LINE, s)
    if d.ears == "fluffy":  # poodle
        return ('<g%s><circle cx="-104" cy="-6" r="30" fill="%s" %s/>'
                '<circle cx="-112" cy="30" r="28" fill="%s" %s/>'
                '<circle cx="-100" cy="62" r="24" fill="%s" %s/></g>'
                % (s, col, LINE, col, LINE, col, LINE))
    raise ValueError(d.ears)


def head(d, expression="smile"):
    """The head around (0,0), about 200 wide."""
    out = []
    back_ears = d.ears in ("floppy", "long", "fluffy")
    if back_ears:
        out.append(_ear(d, -1))
        out.append(_ear(d, 1))
    if d.ears == "pointy":
        out.append(_ear(d, -1))
        out.append(_ear(d, 1))
    if d.topknot:
        out.append('<g fill="%s" %s><circle cx="-34" cy="-88" r="26"/><circle cx="34" cy="-88" r="26"/>'
                   '<circle cx="0" cy="-104" r="30"/></g>' % (d.topknot, LINE))
    out.append('<clipPath id="hc"><ellipse cx="0" cy="0" rx="100" ry="88"/></clipPath>')
    out.append('<ellipse cx="0" cy="0" rx="100" ry="88" fill="%s"/>' % d.fur)
    out.append('<g clip-path="url(#hc)">')
    for x, y, rx, ry in d.spots:
        out.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (x, y, rx, ry, d.spot_col))
    if d.eye_patch:
        out.append('<ellipse cx="40" cy="-16" rx="36" ry="32" fill="%s"/>' % d.eye_patch)
    # soft light on the forehead
    out.append('<ellipse cx="-30" cy="-52" rx="40" ry="20" fill="#ffffff" opacity="0.18"/>')
    out.append('</g>')
    out.append('<ellipse cx="0" cy="0" rx="100" ry="88" fill="none" %s/>' % LINE)
    if d.ears == "fold":
        out.append(_ear(d, -1))
        out.append(_ear(d, 1))
    # muzzle
    out.append('<ellipse cx="0" cy="40" rx="54" ry="40" fill="%s" %s/>' % (d.muzzle, LINE))
    # eyes
    for ex in (-38, 38):
        if d.eyes == "closed":
            out.append('<path d="M %d -12 Q %d 2 %d -12" fill="none" %s stroke-width="6"/>'
                       % (ex - 16, ex, ex + 16, LINE.replace('stroke-width="5" ', '')))
        elif d.eyes == "happy":
            out.append('<path d="M %d -8 Q %d -28 %d -8" fill="none" %s stroke-width="6"/>'
                       % (ex - 16, ex, ex + 16, LINE.replace('stroke-width="5" ', '')))
        else:
            out.append('<ellipse cx="%d" cy="-14" rx="17" ry="21" fill="#ffffff" %s stroke-width="4"/>'
                       % (ex, LINE.replace('stroke-width="5" ', '')))
            out.append('<ellipse cx="%d" cy="-10" rx="12" ry="15" fill="%s"/>' % (ex + 2, d.eye_col))
            out.append('<circle cx="%d" cy="-16" r="5" fill="#ffffff"/>' % (ex - 2))
            out.append('<circle cx="%d" cy="-5" r="2.2" fill="#ffffff"/>' % (ex + 7))
    if d.brows:
        for ex in (-38, 38):
            out.append('<path d="M %d -46 Q %d -56 %d -46" fill="none" %s/>' % (ex - 14, ex, ex + 14, LINE))
    if d.blush:
        out.append('<ellipse cx="-66" cy="30" rx="14" ry="9" fill="#ff8a9a" opacity="0.55"/>')
        out.append('<ellipse cx="66" cy="30" rx="14" ry="9" fill="#ff8a9a" opacity="0.55"/>')
    # nose
    out.append('<path d="M -20 16 Q 0 6 20 16 Q 20 32 0 38 Q -20 32 -20 16 Z" fill="#2a1a12" %s stroke-width="3"/>'
               % LINE.replace('stroke-width="5" ', ''))
    out.append('<ellipse cx="-6" cy="16" rx="7" ry="4" fill="#ffffff" opacity="0.7"/>')
    # mouth
    if expression == "open" or (expression == "smile" and d.tongue):
        out.append('<path d="M -30 50 Q 0 100 30 50 Q 0 58 -30 50 Z" fill="#8e1b2a" %s stroke-width="4"/>'
                   % LINE.replace('stroke-width="5" ', ''))
        out.append('<path d="M -14 68 Q -16 96 0 98 Q 16 96 14 68 Q 0 62 -14 68 Z" fill="#ff7b93" %s stroke-width="3"/>'
                   % LINE.replace('stroke-width="5" ', ''))
        out.append('<path d="M 0 72 L 0 88" stroke="#d6546d" stroke-width="3" stroke-linecap="round"/>')
        out.append('<path d="M 0 38 L 0 50 M -34 46 Q -20 58 0 50 Q 20 58 34 46" fill="none" %s/>' % LINE)
    elif expression == "sleep":
        out.append('<path d="M 0 38 L 0 48 M -16 52 Q -8 58 0 48 Q 8 58 16 52" fill="none" %s/>' % LINE)
    else:
        out.append('<path d="M 0 38 L 0 50 M -32 46 Q -16 64 0 50 Q 16 64 32 46" fill="none" %s/>' % LINE)
    return "\n".join(out)


def neckwear(d, y):
    if d.neck == "collar":
        return ('<path d="M -62 %d Q 0 %d 62 %d L 60 %d Q 0 %d -60 %d Z" fill="%s" %s/>'
                '<circle cx="0" cy="%d" r="12" fill="#ffd23f" %s stroke-width="4"/>'
                '<circle cx="-3" cy="%d" r="4" fill="#fff6c0"/>'
                % (y - 6, y + 20, y - 6, y + 12, y + 36, y + 12, d.collar, LINE,
                   y + 36, LINE.replace('stroke-width="5" ', ''), y + 33))
    if d.neck == "bandana":
        return ('<path d="M -64 %d Q 0 %d 64 %d L 0 %d Z" fill="%s" %s/>'
                '<circle cx="-20" cy="%d" r="5" fill="#ffffff"/><circle cx="16" cy="%d" r="5" fill="#ffffff"/>'
                '<circle cx="0" cy="%d" r="4" fill="#ffffff"/>'
                % (y - 6, y + 14, y - 6, y + 70, d.collar, LINE, y + 16, y + 18, y + 40))
    if d.neck == "bow":
        return ('<path d="M 0 %d L -44 %d L -44 %d Z M 0 %d L 44 %d L 44 %d Z" fill="%s" %s/>'
                '<circle cx="0" cy="%d" r="12" fill="%s" %s/>'
                % (y + 10, y - 12, y + 34, y + 10, y - 12, y + 34, d.collar, LINE, y + 10, d.collar, LINE))
    if d.neck == "scarf":
        return ('<path d="M -66 %d Q 0 %d 66 %d L 64 %d Q 0 %d -64 %d Z" fill="%s" %s/>'
                '<path d="M 22 %d L 52 %d L 34 %d L 8 %d Z" fill="%s" %s/>'
                '<path d="M -40 %d L 40 %d" stroke="#ffffff" stroke-width="6" stroke-dasharray="10 10"/>'
                % (y - 10, y + 16, y - 10, y + 16, y + 40, y + 16, d.collar, LINE,
                   y + 20, y + 90, y + 96, y + 30, d.collar, LINE, y + 10, y + 10))
    return ""


def sitting(d, expression="smile", tail_up=True, head_tilt=0, wave=False):
    """A dog sitting and looking at us, about 300 wide and 430 high."""
    f = d.fur
    o = []
    o.append('<ellipse cx="0" cy="0" rx="150" ry="16" fill="#000000" opacity="0.16"/>')
    # tail, wagging behind
    tail = "M 60 -70 Q 150 -80 146 -176" if tail_up else "M 60 -40 Q 140 -30 170 -70"
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="34" stroke-linecap="round"/>' % (tail, INK))
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="24" stroke-linecap="round"/>' % (tail, d.tail_col))
    if tail_up:
        o.append('<path d="M 172 -196 Q 186 -176 178 -154 M 186 -150 Q 196 -134 188 -118" fill="none" %s stroke-width="4"/>'
                 % LINE.replace('stroke-width="5" ', ''))
    # back legs
    o.append('<ellipse cx="-78" cy="-62" rx="56" ry="62" fill="%s" %s/>' % (f, LINE))
    o.append('<ellipse cx="78" cy="-62" rx="56" ry="62" fill="%s" %s/>' % (f, LINE))
    o.append('<ellipse cx="-108" cy="-14" rx="34" ry="16" fill="%s" %s/>' % (d.paws, LINE))
    o.append('<ellipse cx="108" cy="-14" rx="34" ry="16" fill="%s" %s/>' % (d.paws, LINE))
    # body
    o.append('<clipPath id="bc"><path d="M -78 -20 C -98 -130 -72 -214 0 -218 C 72 -214 98 -130 78 -20 Z"/></clipPath>')
    o.append('<path d="M -78 -20 C -98 -130 -72 -214 0 -218 C 72 -214 98 -130 78 -20 Z" fill="%s"/>' % f)
    o.append('<g clip-path="url(#bc)">')
    for x, y, rx, ry in d.body_spots:
        o.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (x, y, rx, ry, d.body_spot_col))
    o.append('<ellipse cx="0" cy="-120" rx="44" ry="80" fill="%s"/>' % d.belly)
    o.append('</g>')
    o.append('<path d="M -78 -20 C -98 -130 -72 -214 0 -218 C 72 -214 98 -130 78 -20 Z" fill="none" %s/>' % LINE)
    # front legs
    for x in ((-36,) if wave else (-36, 36)):
        o.append('<rect x="%d" y="-150" width="42" height="140" rx="20" fill="%s" %s/>' % (x - 21, f, LINE))
        o.append('<ellipse cx="%d" cy="-14" rx="30" ry="18" fill="%s" %s/>' % (x, d.paws, LINE))
        o.append('<path d="M %d -22 L %d -8 M %d -22 L %d -8" %s/>' % (x - 9, x - 9, x + 9, x + 9, LINE))
    o.append(neckwear(d, -212))
    if wave:
        o.append('<path d="M 50 -150 Q 120 -170 140 -250" fill="none" stroke="%s" stroke-width="52" stroke-linecap="round"/>' % INK)
        o.append('<path d="M 50 -150 Q 120 -170 140 -250" fill="none" stroke="%s" stroke-width="42" stroke-linecap="round"/>' % f)
        o.append('<ellipse cx="142" cy="-262" rx="26" ry="30" fill="%s" %s/>' % (d.paws, LINE))
        o.append('<ellipse cx="142" cy="-258" rx="10" ry="9" fill="#ff9fb8"/>')
        o.append('<path d="M 178 -300 Q 196 -270 184 -240 M 104 -304 Q 88 -280 94 -252" fill="none" %s/>' % LINE)
        o.append('<ellipse cx="40" cy="-14" rx="30" ry="18" fill="%s" %s/>' % (d.paws, LINE))
    o.append('<g transform="translate(0,-290) rotate(%d)">%s</g>' % (head_tilt, head(d, expression)))
    return "\n".join(o)


def lying(d):
    """A dog asleep, curled on the floor, about 380 wide."""
    f = d.fur
    o = []
    o.append('<ellipse cx="0" cy="0" rx="190" ry="16" fill="#000000" opacity="0.16"/>')
    o.append('<path d="M 150 -40 Q 210 -20 150 8 Q 110 20 60 6" fill="none" stroke="%s" stroke-width="34" stroke-linecap="round"/>' % INK)
    o.append('<path d="M 150 -40 Q 210 -20 150 8 Q 110 20 60 6" fill="none" stroke="%s" stroke-width="24" stroke-linecap="round"/>' % d.tail_col)
    o.append('<ellipse cx="40" cy="-70" rx="150" ry="72" fill="%s" %s/>' % (f, LINE))
    for x, y, rx, ry in d.body_spots:
        o.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" %s/>' % (x + 40, y + 140, rx, ry, d.body_spot_col, LINE))
    o.append('<ellipse cx="110" cy="-40" rx="60" ry="44" fill="%s" %s/>' % (f, LINE))
    o.append('<ellipse cx="150" cy="-8" rx="38" ry="16" fill="%s" %s/>' % (d.paws, LINE))
    # front paws stretched forward
    o.append('<rect x="-170" y="-44" width="150" height="38" rx="19" fill="%s" %s/>' % (f, LINE))
    o.append('<ellipse cx="-172" cy="-20" rx="30" ry="18" fill="%s" %s/>' % (d.paws, LINE))
    o.append('<g transform="translate(-110,-96) rotate(-8) scale(0.86)">%s</g>' % head(d, "sleep"))
    o.append('<rect x="-150" y="-30" width="120" height="30" rx="15" fill="%s" %s/>' % (f, LINE))
    o.append('<ellipse cx="-150" cy="-12" rx="28" ry="16" fill="%s" %s/>' % (d.paws, LINE))
    return "\n".join(o)


def jumping(d):
    """A dog leaping to the left, about 380 wide."""
    f = d.fur
    far = darker(f, 0.85)
    o = []

    def leg(x1, y1, x2, y2, col, paw_rot):
        return ('<path d="M %d %d L %d %d" stroke="%s" stroke-width="46" stroke-linecap="round"/>'
                '<path d="M %d %d L %d %d" stroke="%s" stroke-width="36" stroke-linecap="round"/>'
                '<ellipse cx="%d" cy="%d" rx="28" ry="17" fill="%s" %s transform="rotate(%d %d %d)"/>'
                % (x1, y1, x2, y2, INK, x1, y1, x2, y2, col, x2, y2, d.paws, LINE, paw_rot, x2, y2))
    o.append(leg(-60, -80, -170, -60, far, 10))
    o.append(leg(70, -50, 150, 20, far, 40))
    o.append('<path d="M 110 -70 Q 160 -100 180 -160" fill="none" stroke="%s" stroke-width="34" stroke-linecap="round"/>' % INK)
    o.append('<path d="M 110 -70 Q 160 -100 180 -160" fill="none" stroke="%s" stroke-width="24" stroke-linecap="round"/>' % d.tail_col)
    o.append('<clipPath id="jb"><ellipse cx="10" cy="-70" rx="118" ry="62" transform="rotate(16 10 -70)"/></clipPath>')
    o.append('<ellipse cx="10" cy="-70" rx="118" ry="62" fill="%s" transform="rotate(16 10 -70)"/>' % f)
    o.append('<g clip-path="url(#jb)"><ellipse cx="-10" cy="-20" rx="90" ry="34" fill="%s" transform="rotate(16 -10 -20)"/>' % d.belly)
    for x, y, rx, ry in d.body_spots:
        o.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s"/>' % (x + 30, y + 60, rx, ry, d.body_spot_col))
    o.append('</g><ellipse cx="10" cy="-70" rx="118" ry="62" fill="none" %s transform="rotate(16 10 -70)"/>' % LINE)
    o.append(leg(-50, -60, -150, -10, f, 20))
    o.append(leg(90, -30, 190, 10, f, 30))
    if d.neck == "collar":
        o.append('<rect x="-46" y="-13" width="92" height="26" rx="10" fill="%s" %s transform="translate(-104,-122) rotate(62)"/>'
                 % (d.collar, LINE))
    o.append('<g transform="translate(-126,-190) rotate(-10) scale(0.95)">%s</g>' % head(d, "open"))
    return "\n".join(o)
