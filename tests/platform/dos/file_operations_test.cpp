// Renaming and removing files by DOS path: replacing in one step, staying
// within a drive, and refusing what names no file.
#include "platform/dos.h"
#include "tests/platform/dos/dos_fixture.h"

namespace {

// Renames and removes files through DOS paths, then checks the host directories behind the drives.
// Setup maps C and D to two sibling directories, so a test creates files by host name, acts on
// them by DOS name and reads the outcome back by host name. Both calls return 0 when done and -1
// when refused, and a refusal must leave the files as they were.
class FileOperations : public DosFixture {
protected:
    void SetUp() override {
        DosFixture::SetUp();
        use_drives("C=" + dir("c") + ";D=" + dir("d"));
    }
};

TEST_F(FileOperations, RenameReplacesAnExistingFileWithinTheDrive) {
    file("c/lists/new.pl$", "new");
    file("c/lists/Old List.pla", "old");
    // The short name stands for the long host name, which keeps it.
    EXPECT_EQ(dos_rename("c:\\lists\\new.pl$", "c:\\lists\\oldl~nx2.pla"), 0);
    EXPECT_EQ(read((base_ / "c/lists/Old List.pla").string()), "new");
    EXPECT_FALSE(std::filesystem::exists(base_ / "c/lists/new.pl$"));

    // The new contents still answer to the old short name, and a move to another directory of the
    // same drive is allowed.
    EXPECT_EQ(dos_rename("c:\\lists\\oldl~nx2.pla", "c:\\fresh.pla"), 0);
    EXPECT_EQ(read((base_ / "c/fresh.pla").string()), "new");
}

TEST_F(FileOperations, RenameAndRemoveRefuseWhatTheyCannotDo) {
    file("c/a.pla", "a");
    dir("c/folder");
    struct Case {
        const char* what;
        int result;
    };
    // The calls run in order while this array is filled, before the first check. Several use
    // c:\a.pla as their source, so each refused rename must leave it in place for the next.
    const Case cases[] = {
        {"rename to another drive", dos_rename("c:\\a.pla", "d:\\a.pla")},
        {"rename a missing file", dos_rename("c:\\none.pla", "c:\\b.pla")},
        {"rename into a missing directory", dos_rename("c:\\a.pla", "c:\\nodir\\a.pla")},
        {"rename on an unknown drive", dos_rename("q:\\a.pla", "q:\\b.pla")},
        {"remove a missing file", dos_remove("c:\\none.pla")},
        {"remove a directory", dos_remove("c:\\folder")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, -1) << c.what;
    EXPECT_EQ(read((base_ / "c/a.pla").string()), "a");
    EXPECT_TRUE(std::filesystem::is_directory(base_ / "c/folder"));
    EXPECT_FALSE(std::filesystem::exists(base_ / "d/a.pla"));
}

TEST_F(FileOperations, RemoveDeletesTheFile) {
    file("c/lists/Long Name.pla", "x");
    EXPECT_EQ(dos_remove("c:\\lists\\long~nvp.pla"), 0);
    EXPECT_FALSE(std::filesystem::exists(base_ / "c/lists/Long Name.pla"));
}

}  // namespace
