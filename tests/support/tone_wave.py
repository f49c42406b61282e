"""Writes a sine tone as a 16-bit mono wave file, for the scripts that need
sound files to queue:

    tone_wave.py OUT.wav HZ [SECONDS [RATE [LEVEL]]]

SECONDS defaults to 1, RATE to 22,050 Hz and LEVEL (the peak, of 32,767) to 8,000.
"""
import math
import struct
import sys
import wave


def write(path, hz, seconds=1.0, rate=22050, level=8000):
    frames = int(seconds * rate)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(level * math.sin(2 * math.pi * hz * i / rate)))
                               for i in range(frames)))


if __name__ == "__main__":
    args = sys.argv[1:]
    if not 2 <= len(args) <= 5:
        sys.exit(__doc__)
    write(args[0], float(args[1]), *(float(a) if i == 0 else int(a) for i, a in enumerate(args[2:])))
