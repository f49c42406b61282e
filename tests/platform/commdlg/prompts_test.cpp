// The questions and messages of the file dialogs: create and replace prompts
// answered both ways, names DOS cannot hold and directories that do not exist.
#include "tests/platform/commdlg/file_dialog_fixture.h"

using namespace commdlg_test;

namespace {

// Takes the file dialogs into a message box and back out. One responder types a name, the next
// finds the message box as the top window and answers it, and the one after that finds the file
// dialog on top again with the name still in its field. A table runs the create and replace
// questions through the same steps, and the other tests cover refusals, which leave the dialog
// open until a responder cancels it.
struct Prompt {
    const char* what;
    bool save;
    DWORD flags;
    const char* typed;
    // The whole text of the message, line breaks included, since it is looked up as the text of
    // one child window.
    const char* question;
    // The path expected after Yes, with the directory and default extension added: "fresh" gives
    // c:\music\fresh.pla.
    const char* path;
};

const Prompt kPrompts[] = {
    {"create", false, OFN_CREATEPROMPT, "fresh", "c:\\music\\fresh.pla\nThis file does not exist.\nCreate the file?",
     "c:\\music\\fresh.pla"},
    {"replace", true, OFN_OVERWRITEPROMPT, "a.pla", "c:\\music\\a.pla already exists.\nDo you want to replace it?",
     "c:\\music\\a.pla"},
};

}  // namespace

// No keeps the dialog open with the name still there; Yes returns the name.
TEST_F(FileDialogTest, CreateAndReplacePromptsAnsweredBothWays) {
    for (const Prompt& p : kPrompts) {
        SCOPED_TRACE(p.what);
        ofn.Flags = p.flags;
        std::string after_no;
        h.respond([&](Harness& h) { h.type(std::string(p.typed) + "\r"); });
        h.respond([&](Harness& h) {
            HWND box = h.top_window();
            // The message box has the same caption as the dialog that asks, so it is the question
            // text that shows which window is on top.
            EXPECT_EQ(h.window_text(box), p.save ? "Save As" : "Open");
            EXPECT_NE(h.find_child_by_text(box, p.question), 0) << h.describe(box);
            h.press_button(box, IDNO);
        });
        h.respond([&](Harness& h) {
            HWND box = h.top_window();
            after_no = text(box, ids::kNameEdit);
            EXPECT_EQ(GetFocus(), GetDlgItem(box, ids::kNameEdit));
            // Enter submits the kept name again, which brings up the same question for the last
            // responder to answer with Yes.
            h.key(VK_RETURN);
        });
        h.respond([&](Harness& h) { h.press_button(h.top_window(), IDYES); });
        const BOOL ok = p.save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
        EXPECT_TRUE(ok);
        // The field keeps what was typed, "fresh", and not the completed fresh.pla that the
        // question showed.
        EXPECT_EQ(after_no, p.typed);
        EXPECT_STREQ(file, p.path);
    }
}

// Without the prompt flags nothing is asked; with OFN_FILEMUSTEXIST a new
// name is refused.
TEST_F(FileDialogTest, NoPromptWithoutItsFlagAndMustExistRefusesNewNames) {
    h.respond([](Harness& h) { h.type("fresh.pla\r"); });
    EXPECT_TRUE(GetOpenFileName(&ofn));
    EXPECT_STREQ(file, "c:\\music\\fresh.pla");
    h.respond([](Harness& h) { h.type("a.pla\r"); });
    EXPECT_TRUE(GetSaveFileName(&ofn));
    EXPECT_STREQ(file, "c:\\music\\a.pla");

    // fresh.pla was returned above but is still refused here as missing: confirming a name does
    // not create the file.
    ofn.Flags = OFN_FILEMUSTEXIST;
    h.respond([](Harness& h) { h.type("fresh.pla\r"); });
    h.respond([](Harness& h) {
        EXPECT_NE(h.find_child_by_text(h.top_window(),
                                       "c:\\music\\fresh.pla\nThis file does not exist.\nCheck the "
                                       "file name and try again."),
                  0);
        h.key(VK_RETURN);
    });
    h.respond([](Harness& h) { h.key(VK_ESCAPE); });
    EXPECT_FALSE(GetOpenFileName(&ofn));
}

TEST_F(FileDialogTest, BadNamesAndMissingDirectoriesAreToldAndTheDialogStays) {
    // The first four names break the 8.3 form, by a space, a plus sign, more than eight characters
    // before the dot, and a second dot. The last three are well formed but lead to a directory or
    // drive that does not exist, and the message then names that place and not the whole typed
    // text.
    const struct {
        const char* typed;
        const char* first_line;
    } cases[] = {
        {"my song.pla", "my song.pla"},
        {"a+b.pla", "a+b.pla"},
        {"verylongname.pla", "verylongname.pla"},
        {"a.b.c", "a.b.c"},
        {"nodir\\x.pla", "nodir"},
        {"c:\\music\\nodir\\*.pla", "c:\\music\\nodir"},
        {"q:x.pla", "q:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string message;
        h.respond([&](Harness& h) { h.type(std::string(c.typed) + "\r"); });
        h.respond([&](Harness& h) {
            message = h.describe(h.top_window());
            h.key(VK_RETURN);
        });
        h.respond([&](Harness& h) {
            EXPECT_EQ(text(h.top_window(), ids::kNameEdit), c.typed);
            h.key(VK_ESCAPE);
        });
        EXPECT_FALSE(GetOpenFileName(&ofn));
        // The added line break makes the match end where the line ends, so "nodir" is not
        // satisfied by "nodir\x.pla".
        EXPECT_NE(message.find(std::string(c.first_line) + "\n"), std::string::npos) << message;
        EXPECT_EQ(cwd(), "C:\\MUSIC");
    }
}
