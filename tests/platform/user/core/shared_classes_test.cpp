// The classes that a later instance of the same build takes from the first: the
// publication's text, what the first instance writes, and every reason a later
// instance refuses what it reads.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness/harness.h"
#include "platform/kernel/executable_image.h"
#include "platform/kernel/instance.h"
#include "platform/platform.h"
#include "platform/user.h"
#include "platform/user/core/class_publication.h"
#include "platform/user/core/shared_classes.h"
#include "platform/user/core/window_manager.h"

namespace kernel = platform::kernel;
namespace user = platform::user;

namespace {

// The two procedures return different values so that the result of a message shows which one ran:
// the 22 that an adopted window answers comes from SecondProc.
LRESULT FirstProc(HWND, UINT, WPARAM, LPARAM) { return 11; }
LRESULT SecondProc(HWND, UINT, WPARAM, LPARAM) { return 22; }
// This lies in the executable but is not code, so to_offset must refuse its address, and
// from_offset and adopt must refuse its offset.
int someData = 5;

const kernel::ExecutableImage& image() { return kernel::ExecutableImage::self(); }

// EXPECT is used because ASSERT returns without a value and cannot stand in a function that
// returns int64_t. On failure the test is marked failed and runs on with whatever offset then
// holds.
int64_t offset_of(const void* code) {
    int64_t offset = 0;
    EXPECT_TRUE(image().to_offset(code, offset));
    return offset;
}

// The anchor's address follows from any function's address and offset.
int64_t data_offset() {
    // With FirstProc at 0x5000 and its offset 0x1000, the anchor is 0x4000, and someData at 0x9000
    // has offset 0x5000. The sum is done by hand because to_offset refuses data.
    const auto anchor = reinterpret_cast<uintptr_t>(&FirstProc) -
                        static_cast<uintptr_t>(offset_of(reinterpret_cast<const void*>(&FirstProc)));
    return static_cast<int64_t>(reinterpret_cast<uintptr_t>(&someData) - anchor);
}

// Builds a class in its published form, where the procedure is an offset into the executable
// instead of an address. Fields not set here keep their defaults.
user::PublishedClass record(const char* name, WNDPROCPTR proc) {
    user::PublishedClass c;
    c.name = name;
    c.style = CS_HREDRAW | CS_VREDRAW;
    c.window_extra = DLGWINDOWEXTRA;
    c.cursor = LoadCursor(0, IDC_ARROW);
    // A background may be a system colour index plus one instead of a brush handle. Such a value
    // means the same in each process, which a handle does not.
    c.background = COLOR_WINDOW + 1;
    c.proc_offset = offset_of(reinterpret_cast<const void*>(proc));
    return c;
}

// The tests below mostly spoil classes[1] and leave classes[0] valid, so that "TestFirst" shows
// whether anything was registered before the fault was found. The space and the byte E9 in the
// second name have to survive a text whose fields are separated by spaces.
user::ClassPublication publication() {
    return {image().identity(), {record("TestFirst", FirstProc), record("Test Second \xE9", SecondProc)}};
}

// Gives an edited publication a correct last line again, so that the decoder has to refuse the
// edit itself and not merely a checksum or count that no longer fits. The text must still hold an
// "end " line, as erase throws when rfind finds none.
std::string reseal(std::string text) {
    // The last line is "end <count> <FNV-1a of everything before it>".
    text.erase(text.rfind("end "));
    uint64_t h = 0xcbf29ce484222325ull;
    // FNV-1a takes the exclusive or before the multiplication, and the product wraps at 64 bits.
    // The loop variable is unsigned so that a byte from 0x80 up is not sign-extended into the
    // upper bits of the hash.
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    size_t classes = 0;
    // Counts only lines that start with "class ", so an edit that spoils one such line also lowers
    // the count: the "klass" case is sealed with 1. The increment steps past the match, without
    // which find would return the same place forever.
    for (size_t at = 0; (at = text.find("\nclass ", at)) != std::string::npos; ++at) ++classes;
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %016llx\n", classes, static_cast<unsigned long long>(h));
    return text + end;
}

// Changes the first occurrence only, which is how an edit reaches the first class and not the
// second. When the text to replace is missing, the test fails and names it, so a change of format
// cannot quietly turn a case into an unedited text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class SharedClassesTest : public ::testing::Test {
protected:
    SharedClassesTest() {
        // The process id keeps test programs that run at the same time out of each other's
        // directory. Within one program the destructor empties it between tests.
        dir_ = std::filesystem::temp_directory_path() / ("shared-classes-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "prog.instance.classes").string();
    }
    ~SharedClassesTest() override { std::filesystem::remove_all(dir_); }

    // The stream is a temporary and closes at the end of the statement, so the whole text is in
    // the file when this returns.
    void write_file(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
    // A file that is missing or cannot be opened reads as an empty string, which is why the caller
    // checks for that before using the text.
    std::string read_file() const {
        std::ifstream f(path_, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Asks the class table of the platform that is current at the time of the call, so the answer
    // changes once a test creates a second Platform.
    static bool registered(const char* name) {
        WNDCLASS wc;
        return GetClassInfo(kernel::task_instance(), name, &wc) != 0;
    }

    platform::harness::Harness h;
    std::filesystem::path dir_;
    std::string path_;
};

TEST(ExecutableImage, NamesItsOwnCodeByOffsetAndNothingElse) {
    ASSERT_TRUE(image().known());
    const int64_t offset = offset_of(reinterpret_cast<const void*>(&SecondProc));
    EXPECT_EQ(image().from_offset(offset), reinterpret_cast<const void*>(&SecondProc));
    int64_t ignored = 0;
    EXPECT_FALSE(image().to_offset(&someData, ignored));
    EXPECT_FALSE(image().to_offset(reinterpret_cast<const void*>(&::getpid), ignored));  // a shared library's
    EXPECT_EQ(image().from_offset(data_offset()), nullptr);
    // One shifted by 40 is a tebibyte, far beyond the code in either direction. The cast comes
    // before the shift because an int is too narrow for it.
    EXPECT_EQ(image().from_offset(offset + (int64_t(1) << 40)), nullptr);
    EXPECT_EQ(image().from_offset(offset - (int64_t(1) << 40)), nullptr);
    EXPECT_GT(image().identity().size, 0u);
    EXPECT_NE(image().identity().inode, 0u);
}

TEST(ClassPublication, ReadsBackWhatWasWritten) {
    user::ClassPublication p = publication();
    // The optional texts, a class_extra other than zero and a negative time are set here because
    // publication() has none of them, and a field that was dropped in the text would otherwise go
    // unnoticed.
    p.classes[1].icon = "Sonatine";
    p.classes[1].menu_name = "#210";
    p.classes[1].class_extra = 4;
    p.executable.mtime_ns = -3;
    const auto back = user::decode_publication(user::encode_publication(p));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, p);
}

TEST(ClassPublication, AnythingOutOfPlaceRejectsTheWholeText) {
    const std::string good = user::encode_publication(publication());
    // The cases mean something only if the unedited text is accepted.
    ASSERT_TRUE(user::decode_publication(good));
    const std::string firstName = "546573744669727374 ";  // "TestFirst", hex
    const std::string arrow = std::to_string(LoadCursor(0, IDC_ARROW));
    const std::string id = image().identity().build_id;
    // The case for a bad build identifier replaces its first two digits with "zz" and keeps the
    // rest, and substr(2) throws on anything shorter than two.
    ASSERT_GE(id.size(), 2u) << "the build carries an identifier";
    struct Case {
        const char* what;
        std::string text;
    };
    // Cases without reseal are caught by the length, the end line, the checksum or the count. The
    // resealed ones have a matching end line, so the edited field has to be refused. After the
    // name of the first class come "3 0 30 " and the cursor: 3 is the two redraw styles together
    // and 30 is DLGWINDOWEXTRA. "5400" decodes to a T and a zero byte, "546" has half a byte left
    // over, and 70000 does not fit in 16 bits.
    const Case cases[] = {
        {"empty", ""},
        {"without its last line feed", good.substr(0, good.size() - 1)},
        {"cut before the end line", good.substr(0, good.rfind("end "))},
        {"a changed byte", replaced(good, "class 54", "class 55")},
        {"a count that does not match", replaced(good, "end 2 ", "end 3 ")},
        {"another version", reseal(replaced(good, "sonatine-classes 1", "sonatine-classes 2"))},
        {"an extra field", reseal(replaced(good, firstName, firstName + "0 "))},
        {"a name not in hex", reseal(replaced(good, firstName, "TestFirst "))},
        {"a name of odd length", reseal(replaced(good, firstName, "546 "))},
        {"a zero byte in a name", reseal(replaced(good, firstName, "5400 "))},
        {"an empty name", reseal(replaced(good, firstName, "- "))},
        {"a signed number", reseal(replaced(good, firstName + "3 ", firstName + "+3 "))},
        {"extra bytes out of range", reseal(replaced(good, firstName + "3 0 30 ", firstName + "3 0 5000 "))},
        {"a handle out of range", reseal(replaced(good, firstName + "3 0 30 " + arrow, firstName + "3 0 30 70000"))},
        {"a build identifier not in hex", reseal(replaced(good, " " + id + "\n", " zz" + id.substr(2) + "\n"))},
        {"a line that is no class", reseal(replaced(good, "\nclass 546573744669", "\nklass 546573744669"))},
        {"too long", good + std::string(user::kMaxPublicationSize, '\n')},
    };
    for (const Case& c : cases) EXPECT_FALSE(user::decode_publication(c.text)) << c.what;
}

TEST_F(SharedClassesTest, ALaterInstanceOfTheSameBuildGetsTheFirstOnesClasses) {
    std::filesystem::path stale = path_;
    write_file("left by an instance that has ended\n");
    user::SharedClasses first(path_);
    first.start_publishing();
    EXPECT_FALSE(std::filesystem::exists(stale)) << "the earlier publication goes at once";

    WNDCLASS wc{CS_HREDRAW | CS_VREDRAW,
                FirstProc,
                0,
                DLGWINDOWEXTRA,
                kernel::task_instance(),
                0,
                LoadCursor(0, IDC_ARROW),
                static_cast<HBRUSH>(COLOR_WINDOW + 1),
                nullptr,
                "TestFirst"};
    // The classes are reported to first directly and not through RegisterClass. The structure is
    // reused, so TestSecond has the same style, extra bytes and background as TestFirst.
    first.registered(wc);
    wc.lpfnWndProc = SecondProc;
    wc.lpszClassName = "TestSecond";
    wc.hCursor = LoadCursor(0, IDC_WAIT);
    first.registered(wc);
    // A class of another instance is left out and the rest is still published, unlike a class with
    // a value that cannot be shared, which withdraws the whole file.
    wc.hInstance = 0x0777;  // not the module's: not shared
    wc.lpszClassName = "Elsewhere";
    first.registered(wc);
    EXPECT_FALSE(std::filesystem::exists(stale)) << "nothing is written before the loop looks for work";
    // The message loop writes the publication when it looks for work, so running it until idle is
    // what makes the file appear.
    h.run_until_idle();
    const std::string written = read_file();
    ASSERT_FALSE(written.empty());
    // Names are written in hex, so a search for the plain name would find nothing even if the
    // class had been published.
    EXPECT_EQ(written.find("456c7365776865"), std::string::npos);  // "Elsewhe..."

    // Unchanged, the file is not written again.
    std::filesystem::remove(path_);
    first.write_if_changed();
    EXPECT_FALSE(std::filesystem::exists(path_));
    write_file(written);

    // The later instance: a process of its own, whose table is empty.
    platform::Platform later;
    // Shows that the new platform's table starts without the class, so that finding it below can
    // only be the work of adopt.
    ASSERT_FALSE(registered("TestFirst"));
    EXPECT_TRUE(user::SharedClasses(path_).adopt());
    WNDCLASS got{};
    // Class names are compared without regard to case, so the lower-case spelling finds the class.
    ASSERT_TRUE(GetClassInfo(kernel::task_instance(), "testfirst", &got));
    // Both instances run in one process here, so the offset has to lead back to the very same
    // address.
    EXPECT_EQ(got.lpfnWndProc, &FirstProc);
    EXPECT_EQ(got.style, CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(got.cbWndExtra, DLGWINDOWEXTRA);
    EXPECT_EQ(got.hbrBackground, COLOR_WINDOW + 1);
    EXPECT_EQ(got.hInstance, kernel::task_instance());
    ASSERT_TRUE(GetClassInfo(kernel::task_instance(), "TestSecond", &got));
    EXPECT_EQ(got.lpfnWndProc, &SecondProc);
    EXPECT_EQ(got.hCursor, LoadCursor(0, IDC_WAIT));
    EXPECT_FALSE(registered("Elsewhere"));

    // A window of an adopted class runs the published procedure.
    HWND w = CreateWindow("TestSecond", "", WS_POPUP, 0, 0, 10, 10, 0, 0, kernel::task_instance(), nullptr);
    ASSERT_NE(w, 0);
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 22);
    DestroyWindow(w);
}

TEST_F(SharedClassesTest, AClassWhoseValuesCannotCrossProcessesPublishesNothing) {
    struct Case {
        const char* what;
        WNDPROCPTR proc;
        HCURSOR cursor;
        HBRUSH brush;
    };
    const Case cases[] = {
        {"a brush made at run time", FirstProc, 0, 0x2345},
        {"a cursor that is not the system's", FirstProc, 0x3456, 0},
        {"a procedure outside the executable", reinterpret_cast<WNDPROCPTR>(reinterpret_cast<void (*)()>(&::getpid)), 0,
         0},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps the refusal of one case from affecting the next.
        user::SharedClasses first(path_);
        first.start_publishing();
        WNDCLASS good{0, SecondProc, 0, 0, kernel::task_instance(), 0, 0, 0, nullptr, "Good"};
        WNDCLASS bad{0, c.proc, 0, 0, kernel::task_instance(), 0, c.cursor, c.brush, nullptr, "Bad"};
        first.registered(good);
        first.write_if_changed();
        // The file has to exist first, so that its absence below shows that it was withdrawn and
        // not that it was never written.
        EXPECT_TRUE(std::filesystem::exists(path_)) << c.what;
        first.registered(bad);
        first.write_if_changed();
        // One class that cannot be shared takes the good one with it: the file is removed and not
        // reduced to the classes that would still work.
        EXPECT_FALSE(std::filesystem::exists(path_)) << c.what;
    }
}

TEST_F(SharedClassesTest, ALaterInstanceRefusesAPublicationItCannotTrust) {
    const std::string good = user::encode_publication(publication());
    struct Case {
        const char* what;
        // Edits a fresh publication before it is encoded, so the checksum and the count fit the
        // edited values. A text that is not empty is written in place of the encoded one.
        std::function<void(user::ClassPublication&)> change;
        mode_t mode = 0600;
        std::string text = "";
    };
    const Case cases[] = {
        {"another build", [](auto& p) { p.executable.inode += 1; }},
        {"another build id", [](auto& p) { p.executable.build_id = "00"; }},
        {"a procedure beyond the code", [](auto& p) { p.classes[1].proc_offset += int64_t(1) << 40; }},
        {"a procedure in the data", [](auto& p) { p.classes[1].proc_offset = data_offset(); }},
        {"a cursor that is not the system's", [](auto& p) { p.classes[1].cursor = 0x3456; }},
        {"a brush handle", [](auto& p) { p.classes[1].background = 0x2345; }},
        {"an icon this build does not have", [](auto& p) { p.classes[1].icon = "NoSuchIcon"; }},
        {"the same class twice", [](auto& p) { p.classes[1].name = "TESTFIRST"; }},
        {"a class that exists here", [](auto& p) { p.classes[1].name = "BUTTON"; }},
        {"no classes", [](auto& p) { p.classes.clear(); }},
        {"a file others may write", [](auto&) {}, 0620},
        {"a damaged file", [](auto&) {}, 0600, good.substr(0, good.size() / 2)},
    };
    for (const Case& c : cases) {
        user::ClassPublication p = publication();
        c.change(p);
        write_file(c.text.empty() ? user::encode_publication(p) : c.text);
        // Rewriting a file keeps its mode, so the mode is set for each case. Without this the
        // damaged file would still have 0620 from the case before and could be refused for that
        // alone.
        chmod(path_.c_str(), c.mode);
        EXPECT_FALSE(user::SharedClasses(path_).adopt()) << c.what;
        // The first class is valid in nearly all the cases, so adopt has to check the whole list
        // before it registers anything.
        EXPECT_FALSE(registered("TestFirst")) << c.what << ": nothing is registered";
    }
    std::filesystem::remove(path_);
    EXPECT_FALSE(user::SharedClasses(path_).adopt()) << "no file";
    write_file(good);
    // This shows that the refusals above came from the changes and not from the setup. It has to
    // come last, because from here on TestFirst exists and the same publication would be refused.
    EXPECT_TRUE(user::SharedClasses(path_).adopt()) << "the unchanged publication";
}

}  // namespace
