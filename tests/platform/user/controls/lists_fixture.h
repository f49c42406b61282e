// A modeless dialog holding the list and combo boxes under test, whose dialog
// procedure records what the controls tell it (WM_COMMAND, WM_MEASUREITEM,
// WM_DRAWITEM) and draws owner-drawn items the way the program does: an opaque
// text fill for ODA_DRAWENTIRE and ODA_SELECT, and the focus rectangle by
// inversion whenever the action has ODA_FOCUS or the state ODS_FOCUS.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi.h"
#include "harness/harness.h"
#include "platform/user.h"

namespace lists_test {

struct Command {
    int id;
    HWND control;
    WORD code;
};

struct Measure {
    MEASUREITEMSTRUCT record;
    bool before_init;
};

struct Recorder {
    std::vector<Command> commands;
    std::vector<Measure> measures;
    std::vector<DRAWITEMSTRUCT> draws;
    bool initialised = false;
    UINT measure_height = 18;
    HBRUSH ctl_brush = 0;  // answered to WM_CTLCOLOR for lists when set
    COLORREF ctl_text = RGB(0, 0, 255);
};

Recorder& recorder();
BOOL dialog_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

class ListsTest : public ::testing::Test {
protected:
    void SetUp() override { recorder() = Recorder{}; }
    void TearDown() override {
        if (dialog_ && IsWindow(dialog_)) DestroyWindow(dialog_);
        if (recorder().ctl_brush) DeleteObject(recorder().ctl_brush);
        recorder() = Recorder{};
    }

    // Makes the dialog (template units, 8-point dialog font) and runs it until idle.
    HWND make_dialog(const std::vector<DLGITEMTEMPLATE>& items, int cx = 200, int cy = 150);
    HWND item(int id) const { return GetDlgItem(dialog_, id); }
    LRESULT send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessage(item(id), message, wParam, lParam);
    }
    LRESULT send_text(int id, UINT message, WPARAM wParam, const char* text) {
        return send(id, message, wParam, reinterpret_cast<LPARAM>(text));
    }
    void add_all(int id, UINT message, const std::vector<std::string>& texts) {
        for (const auto& t : texts) send_text(id, message, 0, t.c_str());
    }
    std::vector<std::string> texts(int id, UINT count_message, UINT text_message) const;
    // The notification codes the control with `id` sent, in order.
    std::vector<WORD> codes(int id) const;
    std::vector<DRAWITEMSTRUCT> draws_of(int id) const;
    void forget() {
        recorder().commands.clear();
        recorder().draws.clear();
    }
    // The client point at the middle of a list item.
    POINT item_point(int id, int index) {
        RECT r{};
        send(id, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    platform::harness::Harness h;
    HWND dialog_ = 0;
};

}  // namespace lists_test
