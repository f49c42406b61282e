// Files written whole in place of others: what a link, a hard link, a file
// planted beside the target or a full disk does to a replacement, and what is
// refused. The readers' own tests open what is not a file through
// ReadableFile; here is how far its reads go.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/kernel/file_replacement.h"
#include "platform/kernel/readable_file.h"

namespace {

namespace fs = std::filesystem;
using platform::kernel::FileReplacement;
using platform::kernel::ReadableFile;

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Writes `text` as the new contents of `path`; the errno of the first refusal.
int replace(const fs::path& path, const std::string& text,
            FileReplacement::Kind kind = FileReplacement::Kind::kDocument) {
    FileReplacement replacement;
    if (int error = replacement.begin(path.string(), kind)) return error;
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(replacement.fd(), text.data() + done, text.size() - done);
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<size_t>(n);
    }
    return replacement.commit();
}

class FileReplacementTest : public ::testing::Test {
protected:
    FileReplacementTest() {
        dir_ = fs::temp_directory_path() / ("sonatine-replace-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "docs");
        fs::create_directories(dir_ / "elsewhere");
        setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
    }
    ~FileReplacementTest() override {
        unsetenv("XDG_STATE_HOME");
        std::error_code ignored;
        fs::permissions(dir_ / "docs", fs::perms::owner_all, ignored);
        fs::remove_all(dir_, ignored);
    }
    fs::path doc(const std::string& name) const { return dir_ / "docs" / name; }
    fs::path elsewhere(const std::string& name) const { return dir_ / "elsewhere" / name; }
    // What the folder holds besides the names given: a left-over temporary.
    std::vector<std::string> others(std::initializer_list<std::string> names) const {
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(dir_ / "docs")) {
            const std::string name = entry.path().filename().string();
            if (std::find(names.begin(), names.end(), name) == names.end()) left.push_back(name);
        }
        return left;
    }

    fs::path dir_;
};

TEST_F(FileReplacementTest, ANewOrOldFileGetsTheNewContentsAndKeepsItsMode) {
    ASSERT_EQ(replace(doc("new.pla"), "first"), 0);
    EXPECT_EQ(read(doc("new.pla")), "first");

    fs::permissions(doc("new.pla"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(replace(doc("new.pla"), "second, longer"), 0);
    EXPECT_EQ(read(doc("new.pla")), "second, longer");
    EXPECT_EQ(fs::status(doc("new.pla")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(others({"new.pla"}), std::vector<std::string>{});
}

// Saving over a link writes the file it names and leaves the link a link;
// a file with another hard link is rewritten in place, so both names see it.
TEST_F(FileReplacementTest, LinksAndHardLinksAreKept) {
    write(elsewhere("real.wav"), "old sound");
    fs::create_symlink(elsewhere("real.wav"), doc("linked.wav"));
    ASSERT_EQ(replace(doc("linked.wav"), "new sound"), 0);
    EXPECT_TRUE(fs::is_symlink(doc("linked.wav")));
    EXPECT_EQ(read(elsewhere("real.wav")), "new sound");

    write(doc("shared.pla"), "old list");
    fs::create_hard_link(doc("shared.pla"), elsewhere("shared.pla"));
    ASSERT_EQ(replace(doc("shared.pla"), "new list, longer than the old"), 0);
    EXPECT_EQ(read(elsewhere("shared.pla")), "new list, longer than the old");
    EXPECT_EQ(fs::hard_link_count(doc("shared.pla")), 2u);
    ASSERT_EQ(replace(doc("shared.pla"), "short"), 0);
    EXPECT_EQ(read(elsewhere("shared.pla")), "short");
    EXPECT_EQ(others({"linked.wav", "shared.pla"}), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_empty(dir_ / "state" / "sonatine" / "aside")) << "the copy aside goes once the file is whole";
}

// Links planted at every name a temporary of this program ever had, and a
// user's own files with such names: the write goes through none of them and
// touches none of them.
TEST_F(FileReplacementTest, NothingPlantedBesideTheTargetIsWrittenOrMoved) {
    write(elsewhere("victim"), "not yours");
    const char* planted[] = {"take2.wav.part", "take2.wav.new", "drives.new." /* and a pid */, "take2.wa$"};
    for (const char* name : planted) fs::create_symlink(elsewhere("victim"), doc(name));
    fs::create_symlink(elsewhere("victim"), doc("drives.new." + std::to_string(getpid())));
    write(doc("take1.wav.part"), "the user's own file");
    write(doc("take1.wav"), "old take");

    ASSERT_EQ(replace(doc("take1.wav"), "saved take"), 0);
    ASSERT_EQ(replace(doc("take2.wav"), "saved take"), 0);
    ASSERT_EQ(replace(doc("drives"), "C /", FileReplacement::Kind::kState), 0);
    EXPECT_EQ(read(elsewhere("victim")), "not yours");
    EXPECT_EQ(read(doc("take1.wav.part")), "the user's own file");
    EXPECT_EQ(read(doc("take1.wav")), "saved take");
    EXPECT_FALSE(fs::is_symlink(doc("take2.wav")));
    EXPECT_EQ(read(doc("take2.wav")), "saved take");
    for (const char* name : planted) EXPECT_TRUE(fs::is_symlink(doc(name))) << name;
}

// The platform's own state files are never followed: a link at one's name is
// replaced by the file, and what it pointed at stays as it was.
TEST_F(FileReplacementTest, AStateFileReplacesALinkAtItsName) {
    write(elsewhere("victim"), "not yours");
    fs::create_symlink(elsewhere("victim"), doc("drives"));
    ASSERT_EQ(replace(doc("drives"), "C /", FileReplacement::Kind::kState), 0);
    EXPECT_FALSE(fs::is_symlink(doc("drives")));
    EXPECT_EQ(read(doc("drives")), "C /");
    EXPECT_EQ(read(elsewhere("victim")), "not yours");
}

TEST_F(FileReplacementTest, WhatIsNoFileIsRefusedAndLeftAsItWas) {
    ASSERT_EQ(mkfifo(doc("fifo.pla").c_str(), 0600), 0);
    fs::create_directory(doc("folder.pla"));
    fs::create_symlink("/dev/zero", doc("zero.pla"));
    fs::create_symlink(elsewhere("nothing.pla"), doc("dangling.pla"));
    const struct {
        const char* name;
        int error;
    } cases[] = {
        {"fifo.pla", EINVAL},
        {"folder.pla", EISDIR},
        {"zero.pla", EINVAL},
        {"dangling.pla", ENOENT},
    };
    for (const auto& c : cases) EXPECT_EQ(replace(doc(c.name), "x"), c.error) << c.name;
    EXPECT_TRUE(fs::is_fifo(doc("fifo.pla")));
    EXPECT_TRUE(fs::is_directory(doc("folder.pla")));
    EXPECT_FALSE(fs::exists(elsewhere("nothing.pla")));
    EXPECT_EQ(others({"fifo.pla", "folder.pla", "zero.pla", "dangling.pla"}), std::vector<std::string>{});
}

// A file-size limit stands for the full disk: the old file stays whole whether
// it is replaced or rewritten in place, and nothing is left beside it.
TEST_F(FileReplacementTest, AFullDiskLeavesTheOldFileWhole) {
    write(doc("plain.wav"), "old");
    write(doc("linked.wav"), "old");
    fs::create_hard_link(doc("linked.wav"), elsewhere("linked.wav"));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string big(8192, 'n');
    const int plain = replace(doc("plain.wav"), big);
    const int linked = replace(doc("linked.wav"), big);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(plain, EFBIG);
    EXPECT_EQ(linked, EFBIG);
    EXPECT_EQ(read(doc("plain.wav")), "old");
    EXPECT_EQ(read(elsewhere("linked.wav")), "old");
    EXPECT_EQ(others({"plain.wav", "linked.wav"}), std::vector<std::string>{});
}

// A writable file in a folder that takes no new file is written in place, as
// a program that opens it for writing would; in a folder like that a new file
// cannot be made at all. Root may write anywhere, so the test runs as nobody
// when it runs as root.
TEST_F(FileReplacementTest, AWritableFileInAFolderThatTakesNoTemporaryIsWrittenInPlace) {
    write(doc("fixed.pla"), "old list");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody) _exit(10);
            for (const fs::path& p : {dir_, dir_ / "docs", doc("fixed.pla")})
                if (chown(p.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) _exit(11);
            if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(12);
        }
        if (chmod((dir_ / "docs").c_str(), 0555) != 0) _exit(13);
        if (replace(doc("other.pla"), "x") != EACCES) _exit(14);
        _exit(replace(doc("fixed.pla"), "new list, written in place") == 0 ? 0 : 15);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no user nobody, 11-13: set-up, 14: a new file was made, 15: refused";
    EXPECT_EQ(read(doc("fixed.pla")), "new list, written in place");
    EXPECT_EQ(others({"fixed.pla"}), std::vector<std::string>{});
}

TEST_F(FileReplacementTest, AnAbandonedReplacementLeavesNothing) {
    write(doc("kept.pla"), "old");
    {
        FileReplacement replacement;
        ASSERT_EQ(replacement.begin(doc("kept.pla").string(), FileReplacement::Kind::kDocument), 0);
        ASSERT_EQ(::write(replacement.fd(), "new", 3), 3);
    }
    EXPECT_EQ(read(doc("kept.pla")), "old");
    EXPECT_EQ(others({"kept.pla"}), std::vector<std::string>{});
}

// Reads end where the file ended when it was opened, however it grows since.
TEST_F(FileReplacementTest, AReadableFileReadsNoFurtherThanItsSizeAtTheOpen) {
    write(doc("growing.mid"), "MThd");
    ReadableFile file = ReadableFile::open(doc("growing.mid").string());
    ASSERT_TRUE(file.ok());
    std::ofstream(doc("growing.mid"), std::ios::app) << std::string(100, 'x');
    std::string bytes;
    ASSERT_TRUE(file.read_all(bytes, 1000));
    EXPECT_EQ(bytes, "MThd");
    char tail[8];
    EXPECT_EQ(file.read_at(4, tail, sizeof tail), 0);
    EXPECT_FALSE(file.read_all(bytes, 3)) << "larger than it may be";
}

}  // namespace
