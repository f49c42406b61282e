"""Reads what the disk audio driver wrote (32-bit float frames), cuts it into
50 ms windows, takes each sounding window's pitch by autocorrelation (the
shortest period that repeats nearly as well as the best, so that overtones do
not pass for the note) and
joins neighbouring windows of one pitch into stretches; prints each stretch's
start, length and pitch, and checks the pitches, in order, against the expected.

    analyse_output.py out.raw RATE CHANNELS PITCH [PITCH ...]
"""
import array
import math
import sys

WINDOW_S = 0.05
MIN_STRETCH_S = 0.5


def window_pitches(mono, rate):
    n = int(WINDOW_S * rate)
    for start in range(0, len(mono) - n, n):
        w = mono[start:start + n]
        rms = math.sqrt(sum(v * v for v in w) / n)
        if rms < 0.003:
            yield start, None
            continue
        yield start, rate / period(w, rate)


def period(w, rate, low_hz=100, high_hz=1000):
    """The period in frames: every lag between the pitch limits is scored."""
    n = len(w) // 2
    lags = range(int(rate / high_hz), int(rate / low_hz) + 1)
    score = {lag: sum(w[i] * w[i + lag] for i in range(0, n, 2)) for lag in lags}
    best = max(score.values())
    # A peak: better than both neighbours and nearly the best.
    for lag in lags[1:-1]:
        if score[lag] >= 0.9 * best and score[lag] >= score[lag - 1] and score[lag] >= score[lag + 1]:
            return lag
    return max(score, key=score.get)


def stretches(mono, rate):
    runs = []  # [first frame, windows, pitch sum]
    for start, hz in window_pitches(mono, rate):
        last = runs[-1] if runs else None
        if hz is not None and last and last[3] == start and abs(hz - last[2] / last[1]) < 0.05 * hz:
            last[1] += 1
            last[2] += hz
            last[3] = start + int(WINDOW_S * rate)
        elif hz is not None:
            runs.append([start, 1, hz, start + int(WINDOW_S * rate)])
    return [(r[0] / rate, r[1] * WINDOW_S, r[2] / r[1]) for r in runs if r[1] * WINDOW_S >= MIN_STRETCH_S]


def main():
    path, rate, channels = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    expected = [float(p) for p in sys.argv[4:]]
    samples = array.array('f')
    with open(path, 'rb') as f:
        samples.frombytes(f.read())
    mono = samples[::channels]
    found = stretches(mono, rate)
    for start, length, hz in found:
        print(f"sound from {start:7.3f} s for {length:6.3f} s at {hz:7.1f} Hz")
    ok = len(found) == len(expected) and all(abs(f[2] - e) < 0.05 * e for f, e in zip(found, expected))
    print("in order as expected" if ok else f"expected pitches {expected}, found {[round(f[2]) for f in found]}")
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
