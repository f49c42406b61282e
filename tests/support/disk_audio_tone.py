"""The sound input of the real-window checks, through SDL's disk audio driver.

    disk_audio_tone.py write IN.raw         eight seconds of a 330 Hz tone at 16-bit
                                            levels, as the driver reads them: 32-bit
                                            floats, mono, 44,100 Hz
    disk_audio_tone.py check IN.raw TAKE.wav [MIN_FRAMES]
                                            fails unless TAKE.wav is 16-bit mono at
                                            44,100 Hz, holds more than MIN_FRAMES
                                            frames (44,100 unless given) and is the
                                            start of IN.raw, sample for sample
"""
import math
import struct
import sys
import wave

RATE = 44100


def write(path):
    with open(path, "wb") as f:
        for i in range(8 * RATE):
            f.write(struct.pack("<f", round(0.4 * math.sin(2 * math.pi * 330 * i / RATE) * 32768) / 32768))


def check(raw_path, take_path, least):
    raw = open(raw_path, "rb").read()
    tone = [max(-32768, min(32767, round(x * 32768))) for x in struct.unpack("<%df" % (len(raw) // 4), raw)]
    w = wave.open(take_path)
    assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 2, RATE), w.getparams()
    data = w.readframes(w.getnframes())
    saved = struct.unpack("<%dh" % (len(data) // 2), data)
    assert len(saved) > least, len(saved)
    assert list(saved) == tone[:len(saved)], "samples differ"
    print("saved %d frames, the same as the input" % len(saved))


if __name__ == "__main__":
    if sys.argv[1] == "write":
        write(sys.argv[2])
    else:
        check(sys.argv[2], sys.argv[3], int(sys.argv[4]) if len(sys.argv) > 4 else RATE)
