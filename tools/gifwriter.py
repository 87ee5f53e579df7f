"""A small animated-GIF writer with exact control over the file layout.

Layout written:
  header, logical screen descriptor with a global colour table,
  NETSCAPE2.0 looping extension,
  for every frame: graphic control extension, image descriptor (no local
  colour table), LZW data, block terminator 00,
  trailer 3B.

The game splits the file into frames at the bytes 00 21 F9, so those bytes
must occur only where a graphic control extension starts.  write_gif()
checks this and re-encodes a frame with another clear-code cadence when its
LZW data happens to contain the marker.
"""
import struct

MARKER = b"\x00\x21\xf9"


def lzw_encode(indices, min_size, clear_every=None):
    """GIF LZW; returns the code stream packed into bytes (LSB first)."""
    clear = 1 << min_size
    eoi = clear + 1
    out = bytearray()
    bitbuf = 0
    bitcnt = 0

    def emit(code, size):
        nonlocal bitbuf, bitcnt
        bitbuf |= code << bitcnt
        bitcnt += size
        while bitcnt >= 8:
            out.append(bitbuf & 0xFF)
            bitbuf >>= 8
            bitcnt -= 8

    def reset():
        return {(i,): i for i in range(clear)}, eoi + 1, min_size + 1

    table, next_code, size = reset()
    emit(clear, size)
    since_clear = 0
    prefix = ()
    for px in indices:
        cand = prefix + (px,)
        if cand in table:
            prefix = cand
            continue
        emit(table[prefix], size)
        since_clear += 1
        if next_code < 4096:
            table[cand] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        if next_code >= 4095 or (clear_every and since_clear >= clear_every):
            emit(clear, size)
            table, next_code, size = reset()
            since_clear = 0
        prefix = (px,)
    if prefix:
        emit(table[prefix], size)
    emit(eoi, size)
    if bitcnt:
        out.append(bitbuf & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        part = data[i:i + 255]
        out.append(len(part))
        out += part
    out.append(0)
    return bytes(out)


def frame_bytes(frame, min_size, clear_every, transparent=None):
    x, y, w, h, delay, pixels = frame
    # disposal 1 (leave the frame in place); bit 0 marks a transparent index
    packed = 0x04 | (0x01 if transparent is not None else 0x00)
    gce = (b"\x21\xf9\x04" + bytes([packed]) + struct.pack("<H", delay)
           + bytes([transparent or 0]) + b"\x00")
    desc = b"\x2c" + struct.pack("<HHHH", x, y, w, h) + b"\x00"
    return gce + desc + bytes([min_size]) + sub_blocks(lzw_encode(pixels, min_size, clear_every))


def write_gif(path, width, height, palette, frames, loops=0, transparent=None):
    """palette: list of (r,g,b), padded to a power of two (2..256).
    frames: list of (x, y, w, h, delay in 1/100 s, list of colour indices).
    transparent: the colour index that every frame leaves see-through."""
    n = 2
    while n < len(palette):
        n *= 2
    pal = list(palette) + [(0, 0, 0)] * (n - len(palette))
    bits = n.bit_length() - 1
    min_size = max(2, bits)
    table = b"".join(bytes(c) for c in pal)
    head = (b"GIF89a" + struct.pack("<HH", width, height)
            + bytes([0x80 | ((bits - 1) << 4) | (bits - 1), 0, 0]) + table
            + b"\x21\xff\x0bNETSCAPE2.0\x03\x01" + struct.pack("<H", loops) + b"\x00")
    assert MARKER not in head, "colour table contains the frame marker"
    body = bytearray()
    for frame in frames:
        for cadence in (None, 4000, 3000, 2000, 1500, 1000, 700, 500, 300):
            data = frame_bytes(frame, min_size, cadence, transparent)
            if MARKER not in data:
                break
        else:
            raise RuntimeError("could not keep the marker out of a frame")
        body += data
    out = head + bytes(body) + b"\x3b"
    assert out.count(MARKER) == len(frames), "marker count differs from frame count"
    with open(path, "wb") as f:
        f.write(out)
    return out
