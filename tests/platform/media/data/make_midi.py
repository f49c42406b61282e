#!/usr/bin/python3
# Writes the small MIDI fixtures of the media tests (run with Debian's python3,
# which has mido). The expected lengths in the tests come from
# mido.MidiFile(path).length of these files.
import struct
import mido

def tempo_changes():
    f = mido.MidiFile(type=1, ticks_per_beat=480)
    conductor = mido.MidiTrack([
        mido.MetaMessage('set_tempo', tempo=500000, time=0),
        mido.MetaMessage('set_tempo', tempo=300000, time=960),
        mido.MetaMessage('set_tempo', tempo=1000000, time=960),
        mido.MetaMessage('end_of_track', time=0),
    ])
    notes = mido.MidiTrack([mido.Message('program_change', program=0, time=0)])
    for key in (60, 64, 67, 72, 67, 64):
        notes.append(mido.Message('note_on', note=key, velocity=100, time=0))
        notes.append(mido.Message('note_off', note=key, velocity=0, time=480))
    notes.append(mido.MetaMessage('end_of_track', time=120))
    f.tracks += [conductor, notes]
    f.save('tempo_changes.mid')

def format0():
    f = mido.MidiFile(type=0, ticks_per_beat=96)
    t = mido.MidiTrack([
        mido.MetaMessage('set_tempo', tempo=400000, time=0),
        mido.Message('control_change', control=7, value=110, time=0),
        mido.Message('note_on', note=57, velocity=90, time=0),
        mido.MetaMessage('set_tempo', tempo=750000, time=100),
        mido.Message('note_on', note=57, velocity=0, time=50),
        mido.Message('pitchwheel', pitch=2000, time=7),
        mido.Message('note_on', note=62, velocity=90, time=0),
        mido.MetaMessage('set_tempo', tempo=123457, time=33),
        mido.Message('note_on', note=62, velocity=0, time=200),
        mido.MetaMessage('end_of_track', time=1),
    ])
    f.tracks.append(t)
    f.save('format0.mid')

def volume_then_note(name, volume):
    # Channel volume set at the start, one long note at 1 s (tempo 120, 480 ticks).
    f = mido.MidiFile(type=0, ticks_per_beat=480)
    t = mido.MidiTrack([mido.Message('program_change', program=19, time=0)])
    if volume is not None:
        t.append(mido.Message('control_change', control=7, value=volume, time=0))
    t.append(mido.Message('note_on', note=60, velocity=110, time=960))
    t.append(mido.Message('note_off', note=60, velocity=0, time=960))
    t.append(mido.MetaMessage('end_of_track', time=0))
    f.tracks.append(t)
    f.save(name)

def rmid(source, target):
    smf = open(source, 'rb').read()
    info = b'INFO' + b'INAM' + struct.pack('<I', 4) + b'song'
    body = b'RMID' + b'LIST' + struct.pack('<I', len(info)) + info
    body += b'data' + struct.pack('<I', len(smf)) + smf + (b'\0' if len(smf) % 2 else b'')
    open(target, 'wb').write(b'RIFF' + struct.pack('<I', len(body)) + body)

tempo_changes()
format0()
volume_then_note('note_at_1s.mid', None)
volume_then_note('muted_note_at_1s.mid', 0)
rmid('tempo_changes.mid', 'tempo_changes.rmi')
for p in ('tempo_changes.mid', 'format0.mid', 'note_at_1s.mid', 'muted_note_at_1s.mid'):
    print(p, repr(mido.MidiFile(p).length))
