"""What came out of a sound server, in pure Python: captures are raw 32-bit float
stereo frames (parec --format=float32le --channels=2 --raw), wave files 16-bit PCM.

    sound_check.py make-chirp FILE RATE CHANNELS SECONDS [TOP_HZ]   a test sound
    sound_check.py match CAPTURE RATE FILE      FILE's sound is in CAPTURE (at RATE); a FILE
                                                ending in .raw is another capture, its silence trimmed
    sound_check.py same TAKE FILE [SECONDS]     a recording holds FILE's sound (its first SECONDS)
    sound_check.py silent CAPTURE               nothing came out
    sound_check.py tone CAPTURE RATE HZ SECONDS a tone of HZ sounds that long

A sound server resamples the first milliseconds of any stream into a smear, so a
sound is compared from its 20th millisecond on, by correlation, after finding
where it starts. Prints what it found; exits 1 when the check fails.
"""
import array
import math
import sys
import wave

SKIP_S = 0.02
MIN_CORRELATION = 0.999


def read_capture(path):
    samples = array.array("f")
    with open(path, "rb") as f:
        data = f.read()
    samples.frombytes(data[: len(data) // 8 * 8])
    return [(samples[i] + samples[i + 1]) / 2 for i in range(0, len(samples), 2)]


def read_wave(path):
    with wave.open(path, "rb") as w:
        channels, rate = w.getnchannels(), w.getframerate()
        raw = array.array("h")
        raw.frombytes(w.readframes(w.getnframes()))
    mono = [sum(raw[i : i + channels]) / channels / 32768.0 for i in range(0, len(raw), channels)]
    return mono, rate


def make_chirp(path, rate, channels, seconds, top_hz=6000):
    """A sweep from 200 Hz up to top_hz: like no shifted copy of itself, so that
    where it starts is found at once; the right channel is quieter."""
    frames = int(rate * seconds)
    data = array.array("h")
    phase = 0.0
    for i in range(frames):
        hz = 200 + (top_hz - 200) * i / frames
        phase += 2 * math.pi * hz / rate
        for c in range(channels):
            data.append(int(round((0.5 - 0.2 * c) * 32767 * math.sin(phase))))
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def trimmed(x):
    loud = [i for i, v in enumerate(x) if v != 0.0]
    return x[loud[0] : loud[-1] + 1] if loud else []


def onset(x, level=0.02):
    for i, v in enumerate(x):
        if abs(v) > level:
            return i
    return None


def correlation(x, y, x0, y0, n):
    sxy = sxx = syy = 0.0
    for i in range(n):
        a, b = x[x0 + i], y[y0 + i]
        sxy += a * b
        sxx += a * a
        syy += b * b
    return sxy / math.sqrt(sxx * syy) if sxx > 0 and syy > 0 else 0.0


def find(heard, sound, rate):
    """The correlation of `sound` with what `heard` holds of it, from SKIP_S on.
    A resampled sound lies between two samples of the capture: the peak of the
    correlation is taken between the best whole lags, on a parabola."""
    start_heard, start_sound = onset(heard), onset(sound)
    if start_heard is None or start_sound is None:
        print("no sound heard" if start_heard is None else "the expected sound is silent")
        return 0.0
    skip = int(SKIP_S * rate)
    probe = min(2048, len(sound) - skip)
    base = start_heard - start_sound + skip

    def probed(lag):
        x0 = base + lag
        if x0 < 0 or x0 + probe > len(heard):
            return -1.0
        return correlation(heard, sound, x0, skip, probe)

    # A smeared start crosses the onset level late: look well before it.
    lag = max(range(-400, 101, 4), key=probed)
    lag = max(range(lag - 3, lag + 4), key=probed)
    x0 = base + lag - skip
    n = min(len(sound), len(heard) - x0 - 1) - skip
    if x0 < 1 or n < len(sound) - skip:
        print(f"only {max(n, 0) + skip} of {len(sound)} frames were heard")
        return 0.0
    before, at, after = (correlation(heard, sound, x0 + skip + d, skip, n) for d in (-1, 0, 1))
    r = at
    curve = before + after - 2 * at
    if curve < 0:
        r = at - (after - before) ** 2 / (8 * curve)
    print(f"correlation {r:.6f} over {n} frames from {SKIP_S * 1000:.0f} ms on")
    return r


def tone_seconds(x, rate, hz):
    """How long a tone of hz sounds, in 20 ms windows whose power is mostly at hz."""
    n = int(0.02 * rate)
    w = 2 * math.pi * hz / rate
    sounding = 0
    for start in range(0, len(x) - n, n):
        seg = x[start : start + n]
        total = sum(v * v for v in seg)
        if total < n * 1e-5:
            continue
        c = sum(v * math.cos(w * i) for i, v in enumerate(seg))
        s = sum(v * math.sin(w * i) for i, v in enumerate(seg))
        if 2 * (c * c + s * s) / n >= 0.5 * total:
            sounding += 1
    return sounding * n / rate


def main(argv):
    what = argv[1]
    if what == "make-chirp":
        make_chirp(argv[2], int(argv[3]), int(argv[4]), float(argv[5]), *(float(a) for a in argv[6:7]))
        return 0
    if what == "match":
        if argv[4].endswith(".raw"):
            sound, rate = trimmed(read_capture(argv[4])), int(argv[3])
        else:
            sound, rate = read_wave(argv[4])
        if rate != int(argv[3]):
            print(f"{argv[4]} is at {rate} Hz, the capture at {argv[3]}")
            return 1
        return 0 if find(read_capture(argv[2]), sound, rate) >= MIN_CORRELATION else 1
    if what == "same":
        take, rate = read_wave(argv[2])
        sound, fed_rate = read_wave(argv[3])
        if len(argv) > 4:
            sound = sound[: int(float(argv[4]) * fed_rate)]
        if rate != fed_rate:
            print(f"the take is at {rate} Hz, the sound at {fed_rate}")
            return 1
        return 0 if find(take, sound, rate) >= MIN_CORRELATION else 1
    if what == "silent":
        peak = max((abs(v) for v in read_capture(argv[2])), default=0.0)
        print(f"peak {peak:.6f}")
        return 0 if peak < 1e-3 else 1
    if what == "tone":
        seconds = tone_seconds(read_capture(argv[2]), int(argv[3]), float(argv[4]))
        print(f"{argv[4]} Hz for {seconds:.2f} s")
        return 0 if seconds >= float(argv[5]) else 1
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
