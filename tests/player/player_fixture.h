// The program started the way WinMain starts it, in a session over a fresh drive
// C:, and what the player tests share:
// fixture files written in a few lines (wave files of one constant level, MIDI
// files built byte by byte), the queue, the buttons and the Control menu, the
// message boxes answered as a person would, and the texts a person reads.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mci/media_commands.h"
#include "platform/custom_controls.h"
#include "platform/dos.h"
#include "harness/harness.h"
#include "platform/kernel.h"
#include "platform/media.h"
#include "platform/user.h"
#include "player/device_control.h"
#include "shell/main_window.h"
#include "shell/player_state.h"
#include "tests/support/sonatine_session.h"

namespace player_test {

using platform::harness::Harness;

// ---- Fixture files ----------------------------------------------------------------

inline void put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& s, unsigned v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// A 16-bit mono PCM wave file of `frames` frames, every sample `level`.
inline std::string WaveBytes(int rate, int frames, short level) {
    std::string data;
    for (int i = 0; i < frames; ++i) put16(data, static_cast<unsigned short>(level));
    std::string s = "RIFF";
    put32(s, static_cast<unsigned>(36 + data.size()));
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);
    put16(s, 1);
    put32(s, rate);
    put32(s, rate * 2);
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, static_cast<unsigned>(data.size()));
    return s + data;
}

inline void putVarLen(std::string& s, unsigned v) {
    char bytes[5];
    int n = 0;
    bytes[n++] = static_cast<char>(v & 0x7F);
    while (v >>= 7) bytes[n++] = static_cast<char>(0x80 | (v & 0x7F));
    while (n) s += bytes[--n];
}

// A one-track MIDI file with 500 ticks to the quarter note, so that at the
// default tempo a tick is a millisecond: one note from 0 to noteTicks, then the
// end of the track at lengthTicks. A tempo (microseconds a quarter note) other
// than 0 is set at the start.
inline std::string MidiBytes(unsigned lengthTicks, unsigned noteTicks = 0, unsigned tempo = 0) {
    std::string track;
    if (tempo != 0) {
        putVarLen(track, 0);
        track += std::string("\xFF\x51\x03", 3);
        track += static_cast<char>(tempo >> 16);
        track += static_cast<char>((tempo >> 8) & 0xFF);
        track += static_cast<char>(tempo & 0xFF);
    }
    if (noteTicks > 0) {
        putVarLen(track, 0);
        track += "\x90\x3C\x64";
        putVarLen(track, noteTicks);
        track += std::string("\x80\x3C\x00", 3);
    }
    putVarLen(track, lengthTicks - noteTicks);
    track += std::string("\xFF\x2F\x00", 3);
    // Header: length 6, format 0, one track, 500 ticks a quarter note.
    std::string s = "MThd" + std::string("\0\0\0\x06\0\0\0\x01\x01\xF4", 10) + "MTrk";
    const unsigned n = static_cast<unsigned>(track.size());
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((n >> shift) & 0xFF);
    return s + track;
}

// ---- The program ------------------------------------------------------------------

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() : h(session_.h) {}

    void SetUp() override { session_.start(); }

    void TearDown() override {
        if (IsWindow(hwndMain)) {
            SendMessage(hwndMain, WM_CLOSE, 0, 0);
            h.run_until_idle();
        }
        EXPECT_EQ(deviceId, 0u) << "closing left a device open";
    }

    // A file in drive C:'s root; returns its DOS path.
    std::string File(const std::string& name, const std::string& bytes) {
        std::ofstream(base_ / name, std::ios::binary) << bytes;
        return "C:\\" + name;
    }
    std::string Wave(const std::string& name, int ms, short level = 8000, int rate = 8000) {
        return File(name, WaveBytes(rate, rate * ms / 1000, level));
    }
    std::string Midi(const std::string& name, unsigned lengthMs, unsigned noteMs = 0) {
        return File(name, MidiBytes(lengthMs, noteMs));
    }

    void Queue(const std::vector<std::string>& paths) {
        for (const std::string& p : paths) SendMessage(hwndQueue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p.c_str()));
    }
    void SelectEntry(int index) { SendMessage(hwndQueue, LB_SETCURSEL, static_cast<WPARAM>(index), 0); }
    LONG Selection() const { return static_cast<LONG>(SendMessage(hwndQueue, LB_GETCURSEL, 0, 0)); }

    void Press(int id) { h.click_center(GetDlgItem(hwndMain, id)); }
    void Check(int id) { Press(id); }
    // Control menu from the keyboard: Alt+C opens it on "&Play"; `downs` Down keys
    // move to the item, Enter chooses it.
    void ChooseControlItem(int downs) {
        h.respond([downs](Harness& h) {
            for (int i = 0; i < downs; ++i) h.key(VK_DOWN);
            h.key(VK_RETURN);
        });
        h.key('C', platform::host::kModAlt);
    }
    void ChoosePlayStop() { ChooseControlItem(0); }
    void ChoosePauseResume() { ChooseControlItem(1); }

    // The next modal box: its caption and text are checked, then OK is pressed.
    void ExpectBox(const std::string& caption, const std::string& text) {
        h.respond([this, caption, text](Harness& h) {
            HWND box = h.top_window();
            EXPECT_EQ(h.window_text(box), caption);
            EXPECT_NE(h.find_child_by_text(box, text), 0) << h.describe(box);
            boxesSeen_.push_back(h.window_text(box));
            h.press_button(box, IDOK);
        });
    }

    std::string Caption() const { return h.window_text(hwndMain); }
    std::string Field(int id) const { return h.window_text(GetDlgItem(hwndMain, id)); }
    std::string Status() const { return Field(IDC_STATUS); }
    std::string MenuText(UINT id) const {
        char text[64] = "";
        GetMenuString(GetMenu(hwndMain), id, text, sizeof text, MF_BYCOMMAND);
        return text;
    }
    bool MenuGrayed(UINT id) const { return (GetMenuState(GetMenu(hwndMain), id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
    int Thumb() const { return GetScrollPos(hwndScroll, SB_CTL); }
    int RangeMax() const {
        int low = 0, high = 0;
        GetScrollRange(hwndScroll, SB_CTL, &low, &high);
        return high;
    }
    // The device's own position, as the media services report it.
    DWORD DevicePosition() const {
        MCI_STATUS_PARMS parms{};
        parms.dwItem = MCI_STATUS_POSITION;
        EXPECT_EQ(mciSendCommand(deviceId, MCI_STATUS, MCI_STATUS_ITEM, &parms), 0u);
        return parms.dwReturn;
    }
    size_t ExclamationBeeps() const {
        size_t n = 0;
        for (const auto& b : h.beeps()) n += b.type == MB_ICONEXCLAMATION;
        return n;
    }

    // Lets time pass a few milliseconds at a time until `done` holds; false when
    // limitMs passed first.
    template <typename Done>
    bool AdvanceUntil(Done done, uint64_t limitMs) {
        for (uint64_t t = 0; t < limitMs; t += 5) {
            if (done()) return true;
            h.advance(5);
        }
        return done();
    }

    sonatine_test::SonatineSession session_;
    Harness& h;
    const std::filesystem::path base_ = session_.drives.c();
    std::vector<std::string> boxesSeen_;
};

}  // namespace player_test
