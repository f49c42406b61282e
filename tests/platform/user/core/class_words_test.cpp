// Window classes (names ignoring case, duplicates, lookup, unregistering) and
// window words (extra bytes, the named fields, subclassing).
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/user.h"
#include "tests/platform/user/core/message_log.h"

using platform::harness::Harness;

namespace {

// DefWindowProc answers 0 to WM_USER, so a result of 42 shows that this procedure ran.
LRESULT other_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) return 42;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class ClassWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        user_test::MessageLog::get().clear();
        // Six extra bytes hold three words at offsets 0, 2 and 4, or a long at 0 and a word at 4.
        user_test::register_log_class("WordTest", CS_HREDRAW | CS_VREDRAW, static_cast<HBRUSH>(COLOR_WINDOW + 1), 6);
    }
    Harness h;
};

TEST_F(ClassWordsTest, NamesCompareIgnoringCaseAndCannotRepeat) {
    WNDCLASS wc{};
    wc.lpfnWndProc = other_proc;
    wc.lpszClassName = "WORDTEST";
    EXPECT_FALSE(RegisterClass(&wc));
    WNDCLASS info{};
    // Looked up in a third spelling, the class must still have its first style, extra bytes and
    // procedure, which shows that the refused registration overwrote nothing.
    ASSERT_TRUE(GetClassInfo(0, "wordtest", &info));
    EXPECT_EQ(info.style, CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(info.cbWndExtra, 6);
    EXPECT_EQ(info.hbrBackground, COLOR_WINDOW + 1);
    EXPECT_EQ(info.lpfnWndProc, user_test::logging_proc);
    wc.lpszClassName = nullptr;
    EXPECT_FALSE(RegisterClass(&wc));
}

TEST_F(ClassWordsTest, UnregisterFailsWhileAWindowUsesTheClass) {
    HWND w = CreateWindow("WordTest", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    EXPECT_FALSE(UnregisterClass("wordtest", 0));
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClass("wordtest", 0));
    // With a null record the call only asks whether the class exists.
    EXPECT_FALSE(GetClassInfo(0, "WordTest", nullptr));
    EXPECT_EQ(CreateWindow("WordTest", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr), 0);
}

TEST_F(ClassWordsTest, ClassNameIsBounded) {
    HWND w = CreateWindow("wordtest", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    char name[5];
    // Five bytes hold four characters and the terminator, which the returned count leaves out. The
    // spelling is the registered one, not the one the window was created with.
    EXPECT_EQ(GetClassName(w, name, sizeof name), 4);
    EXPECT_STREQ(name, "Word");
}

TEST_F(ClassWordsTest, ExtraBytesHoldWordsAndLongsWithinTheirSize) {
    HWND w = CreateWindow("WordTest", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    EXPECT_EQ(GetWindowWord(w, 0), 0);
    EXPECT_EQ(SetWindowWord(w, 4, 0xBEEF), 0);
    // Setting returns the previous word, so the second call also proves that the first one stored
    // its value.
    EXPECT_EQ(SetWindowWord(w, 4, 0x1234), 0xBEEF);
    EXPECT_EQ(GetWindowWord(w, 4), 0x1234);
    EXPECT_EQ(SetWindowLong(w, 0, 0x0A0B0C0D), 0);
    EXPECT_EQ(GetWindowLong(w, 0), 0x0A0B0C0D);
    EXPECT_EQ(GetWindowWord(w, 4), 0x1234) << "the long did not spill into the next word";
    struct OutOfRange {
        int index;
        bool is_long;
    };
    // The extra bytes are numbered 0 to 5. A word at 5 would need byte 6, a word at 6 lies wholly
    // outside, and a long at 3 would need bytes 3 to 6. Each is refused, and reading there gives
    // 0.
    for (const OutOfRange& c : {OutOfRange{5, false}, OutOfRange{6, false}, OutOfRange{3, true}}) {
        if (c.is_long) {
            EXPECT_EQ(SetWindowLong(w, c.index, 7), 0);
            EXPECT_EQ(GetWindowLong(w, c.index), 0) << c.index;
        } else {
            EXPECT_EQ(SetWindowWord(w, c.index, 7), 0);
            EXPECT_EQ(GetWindowWord(w, c.index), 0) << c.index;
        }
    }
}

TEST_F(ClassWordsTest, NamedFields) {
    HWND p = CreateWindow("WordTest", "", WS_OVERLAPPED, 0, 0, 50, 50, 0, 0, 9, nullptr);
    // For a child window the menu argument is its identifier, here 123.
    HWND c = CreateWindow("WordTest", "", WS_CHILD | WS_TABSTOP, 0, 0, 10, 10, p, 123, 9, nullptr);
    EXPECT_EQ(GetWindowWord(c, GWW_ID), 123);
    EXPECT_EQ(GetWindowWord(c, GWW_HINSTANCE), 9);
    EXPECT_EQ(GetWindowWord(c, GWW_HWNDPARENT), p);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(c, GWL_STYLE)), WS_CHILD | WS_TABSTOP);
    SetWindowLong(c, GWL_STYLE, WS_CHILD);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(c, GWL_STYLE)), WS_CHILD);
}

TEST_F(ClassWordsTest, SubclassingReplacesTheProcedureBothWays) {
    HWND w = CreateWindow("WordTest", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 0);
    WNDPROCPTR old = SetWindowProc(w, other_proc);
    EXPECT_EQ(old, user_test::logging_proc);
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 42);
    // The replaced procedure can still be called directly while the new one is installed, which is
    // how a subclass passes messages on.
    EXPECT_EQ(CallWindowProc(old, w, WM_USER, 0, 0), 0);
    // Read while other_proc is installed, so the value stands for that procedure. Writing it back
    // after the old one is restored has to bring other_proc back.
    LONG token = GetWindowLong(w, GWL_WNDPROC);
    SetWindowProc(w, old);
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 0);
    SetWindowLong(w, GWL_WNDPROC, token);
    EXPECT_EQ(GetWindowProc(w), other_proc);
}

}  // namespace
