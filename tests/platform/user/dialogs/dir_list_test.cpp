/*
 * Checks how a directory path is shortened to a pixel width and what name a network drive reports
 * for its letter. The path test supplies its own measuring function, so the expected cuts can be
 * counted by hand. The drive test maps several kinds of drive first and then asks for each,
 * because the answer depends on that mapping.
 */
#include "platform/user/dialogs/dir_list.h"
#include "platform/user/core/wnet.h"

#include "tests/platform/dos/dos_fixture.h"
#include "platform/user.h"

#include <cstring>

using platform::user::fit_path;
using platform::user::net_connection;

TEST(DirectoryText, ShortenedWithDotsToFitTheWidth) {
    // Every character is 6 pixels wide in this font.
    const auto measure = [](std::string_view t) { return static_cast<int>(t.size()) * 6; };
    const std::string path = "c:\\music\\classic\\midi\\old";  // 25 characters
    // The form with one directory dropped has 23 characters, so it fits widths of 24 and 23 but
    // not 22. The next has 15, which fits 15 but not 14.
    struct Case {
        int width;
        const char* shown;
    } cases[] = {
        {25 * 6, "c:\\music\\classic\\midi\\old"},
        {24 * 6, "c:\\...\\classic\\midi\\old"},
        {23 * 6, "c:\\...\\classic\\midi\\old"},
        {22 * 6, "c:\\...\\midi\\old"},
        {15 * 6, "c:\\...\\midi\\old"},
        {14 * 6, "c:\\...\\old"},
        {2 * 6, "c:\\...\\old"},  // the last directory is never cut
    };
    for (const auto& c : cases) EXPECT_EQ(fit_path(path, measure, c.width), c.shown) << c.width;
    // The root has no directory to drop, so it comes back whole although it needs 18 pixels.
    EXPECT_EQ(fit_path("c:\\", measure, 6), "c:\\");
}

class NetworkNames : public DosFixture {};

TEST_F(NetworkNames, RemoteDrivesGiveTheirNameBoundedByTheBuffer) {
    // The prefix has 9 characters, so with 54 more the name has 63 and fills 64 bytes with its
    // terminator.
    const std::string net63 = "\\\\server\\" + std::string(54, 'n');
    use_drives("C=" + dir("c") + ";E=" + dir("e") + ":cdrom;F=" + dir("f") + ":remote::" + net63 + ";G=" + dir("g") +
               ":remote");
    char buffer[64];
    struct Case {
        const char* local;
        UINT size;
        UINT result;
        UINT size_after;
    } cases[] = {
        {"F:", 64, WN_SUCCESS, 64},       {"f:", 64, WN_SUCCESS, 64},       {"F:", 63, WN_MORE_DATA, 64},
        {"C:", 64, WN_NOT_CONNECTED, 64}, {"E:", 64, WN_NOT_CONNECTED, 64}, {"G:", 64, WN_NOT_CONNECTED, 64},
        {"Q:", 64, WN_BAD_LOCALNAME, 64}, {"F", 64, WN_BAD_LOCALNAME, 64},  {"FF:", 64, WN_BAD_LOCALNAME, 64},
    };
    for (const auto& c : cases) {
        std::memset(buffer, 0, sizeof buffer);
        UINT size = c.size;
        EXPECT_EQ(WNetGetConnection(c.local, buffer, &size), c.result) << c.local << " " << c.size;
        // A buffer of 63 is one short, and the size then becomes the 64 that are needed.
        EXPECT_EQ(size, c.size_after) << c.local << " " << c.size;
        EXPECT_EQ(buffer, c.result == WN_SUCCESS ? net63 : std::string()) << c.local;
    }
    UINT size = 64;
    EXPECT_EQ(WNetGetConnection("F:", nullptr, &size), WN_BAD_POINTER);
}
