"""Finds each of a queue's wave files in what SDL's disk audio driver wrote
(32-bit float frames at the files' rate) and checks that they came out whole,
one after the other, with no frame between them, and that the first began the
output.

    locate_files.py out.raw CHANNELS LEAD_IN_FRAMES file.wav [file.wav ...]

The files are 16-bit PCM at the output's rate, mono or with the output's
channel count; a sample s comes out as s / 32768 on every channel, unchanged.
A file is located by its first and its last 32 frames, found exactly; then
every frame between is compared. Prints each file's first and last frame in
the output and the frames of silence before it.
"""
import struct
import sys
import wave

PROBE = 32


def frames_of(path, channels):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2, path
        data = w.readframes(w.getnframes())
        n = w.getnchannels()
    samples = struct.unpack("<%dh" % (len(data) // 2), data)
    out = bytearray()
    for i in range(0, len(samples), n):
        frame = samples[i:i + n]
        for c in range(channels):
            out += struct.pack("<f", frame[c if n > 1 else 0] / 32768.0)
    return bytes(out)


def main():
    raw_path, channels, lead_in = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    with open(raw_path, "rb") as f:
        raw = f.read()
    frame_bytes = 4 * channels
    ok = True
    at = 0  # the byte after the previous file
    for k, path in enumerate(sys.argv[4:]):
        expected = frames_of(path, channels)
        probe = min(len(expected), PROBE * frame_bytes)
        first = raw.find(expected[:probe], at)
        if first < 0 or first % frame_bytes:
            print(f"{path}: its first frames are not in the output after the file before")
            return 1
        whole = raw[first:first + len(expected)] == expected
        last = first + len(expected) - frame_bytes
        silence = (first - at) // frame_bytes
        print(f"{path}: frames {first // frame_bytes} to {last // frame_bytes}, "
              f"{'whole' if whole else 'NOT WHOLE'}, {silence} frames before it")
        if not whole:
            ok = False
        if k == 0 and silence > lead_in:
            print(f"  the first file starts {silence} frames into the output, more than {lead_in}")
            ok = False
        if k > 0 and silence != 0:
            print(f"  {silence} frames of silence between it and the file before")
            ok = False
        at = first + len(expected)
    print("every file whole, one after the other" if ok else "not gapless")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
