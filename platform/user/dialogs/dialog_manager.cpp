/*
 * Creates dialogs from templates, runs modal ones in a nested message loop and moves the focus and
 * the default push button among their controls. The state of a dialog waits in pending_ while its
 * window is created, then belongs to the window and dies with it. Any message sent may destroy the
 * dialog, so the code looks the state up again by handle instead of keeping a pointer. EndDialog
 * only marks that state; run_modal destroys the window once its loop has seen the mark.
 */
#include "platform/user/dialogs/dialog_manager.h"

#include "platform/kernel/resources.h"
#include "platform/user/dialogs/dialog_accessible.h"
#include "platform/user/dialogs/dialog_builder.h"
#include "platform/user/core/dialog_navigation.h"
#include "platform/user/core/window_manager.h"
#include "platform/user/dialogs/dialog_builder.h"
#include "platform/user/dialogs/dialog_proc.h"

namespace platform::user {

DialogWindow* DialogManager::adopt(HWND hwnd) {
    Window* w = find_window(hwnd);
    // Only a window without data can take the state, and only once: the move leaves pending_ null
    // for later calls.
    if (!w || w->data || !pending_) return nullptr;
    w->data = std::move(pending_);
    return static_cast<DialogWindow*>(w->data.get());
}

HWND DialogManager::create(const DialogRequest& request, bool modal) {
    if (!request.tmpl) return 0;
    auto state = std::make_unique<DialogWindow>();
    DialogWindow& d = *state;
    d.proc = request.proc;
    d.modal = modal;
    DialogBuilder builder(request, d);
    builder.choose_font();
    // A dialog made while another one's window is being created keeps its own.
    std::unique_ptr<DialogWindow> outer = std::move(pending_);
    // Moving the pointer does not move the object, so d and the builder's reference stay valid. If
    // no window takes the state, restoring outer below frees it, and d must not be used after
    // that.
    pending_ = std::move(state);
    HWND dialog = builder.make_window(pending_);
    pending_ = std::move(outer);
    if (!dialog) return 0;
    if (d.font) SendMessage(dialog, WM_SETFONT, d.font, FALSE);
    if (!builder.make_controls(dialog)) {
        DestroyWindow(dialog);
        return 0;
    }
    // Sought only now, because the tab stops exist once the controls are made.
    HWND first = DialogNavigation(dialog).next_tab_item(0, false);
    LRESULT set_focus = SendMessage(dialog, WM_INITDIALOG, first, request.init);
    // The dialog procedure may have destroyed the window during WM_INITDIALOG, which would leave d
    // dangling.
    DialogWindow* after = DialogWindow::of(dialog);
    if (!after) return 0;  // destroyed by its own initialisation
    // A hidden dialog takes the focus when it is shown and activated.
    if (set_focus && first) {
        after->saved_focus = first;
        if (IsWindowVisible(dialog)) set_dialog_focus(dialog, first);
    }
    // A dialog that ended itself during WM_INITDIALOG is never shown.
    if ((request.tmpl->style & WS_VISIBLE) && !after->ended) ShowWindow(dialog, SW_SHOWNORMAL);
    return dialog;
}

int DialogManager::run_modal(const DialogRequest& request) {
    DialogRequest r = request;
    // An owner that is a child window is replaced by its top-level window, so that the whole
    // window is disabled and not just one control.
    if (Window* top = window_manager().windows().top_level_of(request.owner)) r.owner = top->handle;
    HWND dialog = create(r, true);
    DialogWindow* d = DialogWindow::of(dialog);
    if (!d) return -1;
    if (!d->ended) {
        // Only an owner disabled here is remembered. One that was already disabled, say by an
        // outer modal dialog, stays so afterwards.
        if (r.owner && IsWindowEnabled(r.owner)) {
            EnableWindow(r.owner, FALSE);
            d->disabled_owner = r.owner;
        }
        ShowWindow(dialog, SW_SHOWNORMAL);
        loop(dialog);
    }
    d = DialogWindow::of(dialog);
    int result = d ? d->result : -1;
    // After EndDialog this field is already 0; it is still set when the loop stopped on a quit
    // message.
    if (d && d->disabled_owner) EnableWindow(d->disabled_owner, TRUE);
    DestroyWindow(dialog);
    return result;
}

// The nested loop: every window's posted messages, input, paints and timers go
// on being dispatched; keys pass the dialog's keyboard handling first.
void DialogManager::loop(HWND dialog) {
    MSG msg;
    // Looked up on each pass, as a dispatched message may end the dialog or destroy it.
    for (DialogWindow* d = DialogWindow::of(dialog); d && !d->ended; d = DialogWindow::of(dialog)) {
        if (!GetMessage(&msg, 0, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop ends too
            return;
        }
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

BOOL DialogManager::end(HWND dialog, int result) {
    DialogWindow* d = DialogWindow::of(dialog);
    if (!d) return FALSE;
    d->ended = true;
    d->result = result;
    // A modeless dialog has no loop here to wake, so its window stays as it is.
    if (!d->modal) return TRUE;
    // The owner comes back before the dialog goes, so activation returns to it.
    if (d->disabled_owner) {
        EnableWindow(d->disabled_owner, TRUE);
        d->disabled_owner = 0;
    }
    ShowWindow(dialog, SW_HIDE);
    // The loop tests the ended mark only between messages, and GetMessage could otherwise block
    // with the mark already set.
    PostMessage(dialog, WM_NULL, 0, 0);  // wakes the modal loop if it waits
    return TRUE;
}

const DLGTEMPLATE* find_dialog_template(HINSTANCE instance, LPCSTR name) {
    const kernel::Resource* r = kernel::find_resource(instance, kernel::ResourceType::Dialog, name);
    return r ? static_cast<const DLGTEMPLATE*>(r->data) : nullptr;
}

bool call_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return DefaultDialogProc::call_dialog_proc(dialog, message, wParam, lParam, result);
}

LRESULT default_dialog_message(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultDialogProc::handle(dialog, message, wParam, lParam);
}

HWND dialog_of(HWND hwnd) {
    // Climbs from the window itself through its parents, so with nested dialogs the innermost one
    // is found.
    for (Window* w = find_window(hwnd); w; w = find_window(w->parent))
        if (dynamic_cast<DialogWindow*>(w->data.get())) return w->handle;
    return 0;
}

void set_dialog_focus(HWND dialog, HWND control) {
    if (!control || !IsChild(dialog, control)) return;
    if (DialogWindow* d = DialogWindow::of(dialog)) d->saved_focus = control;
    SetFocus(control);
    // Controls that report DLGC_HASSETSEL get all their text selected, from 0 to 0xFFFF, so typing
    // replaces it.
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    note_dialog_focus(control);
}

void install_dialogs() {
    register_system_class(
        WNDCLASS{0, &DefDlgProc, 0, DLGWINDOWEXTRA, 0, 0, LoadCursor(0, IDC_ARROW), 0, nullptr, kDialogClassName});
    register_accessible_kind(std::make_shared<DialogAccessible>());
    window_manager().focus().set_control_focus_listener([](HWND control) {
        Window* w = find_window(control);
        // Only direct children of a dialog count; focus on a control nested deeper leaves the
        // default button alone.
        if (w && DialogWindow::of(w->parent)) update_default_button(w->parent, control);
    });
}

// The push button with the focus is the default one; when the focus is on
// anything else, the dialog's default identifier's button is.
void update_default_button(HWND dialog, HWND focus) {
    DialogWindow* d = DialogWindow::of(dialog);
    if (!d) return;
    LRESULT code = focus ? SendMessage(focus, WM_GETDLGCODE, 0, 0) : 0;
    // With OK as default_id, focus on Cancel makes Cancel the default and OK plain; moving on to
    // an edit field chooses OK again.
    HWND chosen = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) ? focus : GetDlgItem(dialog, d->default_id);
    // A copy, since the messages sent in the loop may change the list of children.
    std::vector<HWND> controls = window_manager().windows().children_of(dialog);
    for (HWND c : controls) {
        LRESULT cc = SendMessage(c, WM_GETDLGCODE, 0, 0);
        if (c != chosen && (cc & DLGC_DEFPUSHBUTTON)) SendMessage(c, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        if (c == chosen && (cc & DLGC_UNDEFPUSHBUTTON)) SendMessage(c, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
}

}  // namespace platform::user
