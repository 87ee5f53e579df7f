"""Integrated loudness after ITU-R BS.1770-4, in LUFS, for short sounds.

K-weighting (a high shelf, then a high pass) for any sample rate, 400 ms
blocks every 100 ms, an absolute gate at -70 LUFS and a relative gate 10 LU
below the ungated level. Pure Python: fine for the answer sounds, too slow for
whole tunes (make_sounds.py measures those with ffmpeg's ebur128 filter).
"""
import math


def _shelf(rate):
    # High shelf of about +4 dB above 1.7 kHz: the head's acoustic effect.
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    a = [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return b, a


def _high_pass(rate):
    # Second-order high pass at 38 Hz (the RLB weighting).
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    return [1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]


def _biquad(samples, b, a):
    out = []
    x1 = x2 = y1 = y2 = 0.0
    b0, b1, b2 = b
    _, a1, a2 = a
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        out.append(y)
        x2, x1, y2, y1 = x1, x, y1, y
    return out


def k_weighted(samples, rate):
    b, a = _shelf(rate)
    hb, ha = _high_pass(rate)
    return _biquad(_biquad(samples, b, a), hb, ha)


def integrated(channels, rate):
    """channels: lists of samples in -1..1 (left, right, ...), all equally long.

    Returns the integrated loudness in LUFS (-inf for silence)."""
    weighted = [k_weighted(ch, rate) for ch in channels]
    n = len(weighted[0])
    block, step = int(0.4 * rate), int(0.1 * rate)
    if n < block:
        # shorter than one block: the whole sound is the block
        block = n
    powers = []
    for start in range(0, n - block + 1, step):
        z = sum(sum(v * v for v in ch[start:start + block]) / block for ch in weighted)
        powers.append(z)

    def lufs(z):
        return -0.691 + 10 * math.log10(z) if z > 0 else float("-inf")

    gated = [z for z in powers if lufs(z) > -70]
    if not gated:
        return float("-inf")
    relative = lufs(sum(gated) / len(gated)) - 10
    gated = [z for z in gated if lufs(z) > relative]
    return lufs(sum(gated) / len(gated))
