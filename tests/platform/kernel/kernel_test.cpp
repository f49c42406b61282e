// Libraries, resources and procedure instances of the kernel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/kernel.h"
#include "platform/kernel/instance.h"
#include "platform/kernel/libraries.h"
#include "platform/kernel/proc_instances.h"
#include "platform/kernel/resources.h"
#include "platform/user.h"

namespace kernel = platform::kernel;

namespace {

struct LibraryCounts {
    int loads = 0;
    int frees = 0;
};

TEST(Libraries, LoadsAreCountedAndTheLastFreeUnloads) {
    // Static, so that the callbacks can reach it without a capture.
    static LibraryCounts counts;
    // The comma expression counts the load and then returns true, which reports success; a
    // callback that returns false makes LoadLibrary fail.
    kernel::register_library(
        "counted.dll", [] { return ++counts.loads, true; }, [] { ++counts.frees; });
    HINSTANCE first = LoadLibrary("COUNTED.DLL");
    // Neither case nor folder matters to the lookup, so this is the same library: the handle is
    // the same, the references go to 2 and the load callback does not run again.
    HINSTANCE second = LoadLibrary("c:\\windows\\counted.dll");
    EXPECT_GT(first, 32);
    EXPECT_EQ(second, first);
    EXPECT_EQ(counts.loads, 1);
    EXPECT_EQ(kernel::library_references(first), 2);
    // The references go from 2 to 1, so the library stays loaded; the next FreeLibrary takes them
    // to 0 and runs the free callback.
    FreeLibrary(first);
    EXPECT_EQ(counts.frees, 0);
    EXPECT_TRUE(kernel::is_library_loaded("counted"));
    FreeLibrary(first);
    EXPECT_EQ(counts.frees, 1);
    EXPECT_FALSE(kernel::is_library_loaded("counted.dll"));
    FreeLibrary(first);  // one too many does nothing
    EXPECT_EQ(counts.frees, 1);
    // Unloading does not undo the registration, so the library can be loaded again, here by its
    // name without the extension.
    EXPECT_EQ(LoadLibrary("counted"), first) << "the handle stays the library's";
    FreeLibrary(first);
}

// A name never registered, a load callback that returns false and a hidden name all give 2. A
// caller tells failure from success by comparing with 32, which a real handle exceeds.
TEST(Libraries, FailuresGiveFileNotFound) {
    kernel::register_library(
        "failing.dll", [] { return false; }, nullptr);
    kernel::register_library(
        "hidden.dll", [] { return true; }, nullptr);
    // The list is split at commas, and the blank after a comma and the case of a name are ignored,
    // so this hides "hidden.dll".
    setenv("SONATINE_HIDE_MODULES", "other.dll, HIDDEN.DLL", 1);
    struct Case {
        const char* name;
    };
    for (const Case& c : {Case{"nosuch.dll"}, Case{"failing.dll"}, Case{"hidden.dll"}, Case{""}})
        EXPECT_EQ(LoadLibrary(c.name), 2) << c.name;
    // The refusal is not remembered: once the variable is gone the same name loads. Leaving it set
    // would also reach the tests that run later in this process.
    unsetenv("SONATINE_HIDE_MODULES");
    HINSTANCE h = LoadLibrary("hidden.dll");
    EXPECT_GT(h, 32);
    FreeLibrary(h);
}

TEST(ProcInstances, EachMadeInstanceIsCountedUntilFreed) {
    // The plus turns the lambda into a plain function pointer, which reinterpret_cast needs.
    auto proc = reinterpret_cast<FARPROC>(+[] {});
    // The total covers the whole process, so the end is compared with this value and not with 0.
    size_t before = kernel::live_proc_instances();
    FARPROC a = MakeProcInstance(proc, kernel::task_instance());
    FARPROC b = MakeProcInstance(proc, kernel::task_instance());
    // The instance is the procedure's own address, so only the count shows how many were made.
    EXPECT_EQ(a, proc);
    EXPECT_EQ(kernel::live_proc_instances(proc), 2u);
    FreeProcInstance(a);
    FreeProcInstance(b);
    // A third free for two instances must leave the count at 0 and not wrap it round or lower the
    // total.
    FreeProcInstance(b);
    EXPECT_EQ(kernel::live_proc_instances(proc), 0u);
    EXPECT_EQ(kernel::live_proc_instances(), before);
}

TEST(Resources, FoundByTypeAndNameIgnoringCaseOrByNumber) {
    static const char icon_bytes[] = "ICON";
    // find_resource is expected to return addresses within this table, not copies, so the table is
    // static and its entries stay where they are.
    static const kernel::Resource table[] = {
        {kernel::ResourceType::Icon, "Sonatine", 0, icon_bytes, sizeof icon_bytes},
        {kernel::ResourceType::Bitmap, nullptr, 10, icon_bytes, 1},
        {kernel::ResourceType::Bitmap, nullptr, 11, icon_bytes, 2},
    };
    const HINSTANCE instance = 0x0777;
    kernel::add_resources(instance, table, std::size(table));
    struct Case {
        kernel::ResourceType type;
        LPCSTR name;
        const kernel::Resource* expected;
    };
    // The type must match as well as the name, so "Sonatine" is no bitmap. A number may come as
    // MAKEINTRESOURCE(11) or as text, where "#10" finds the entry numbered 10.
    for (const Case& c : {Case{kernel::ResourceType::Icon, "SONATINE", &table[0]},
                          Case{kernel::ResourceType::Bitmap, "Sonatine", nullptr},
                          Case{kernel::ResourceType::Bitmap, MAKEINTRESOURCE(11), &table[2]},
                          Case{kernel::ResourceType::Bitmap, "#10", &table[1]},
                          Case{kernel::ResourceType::Bitmap, MAKEINTRESOURCE(12), nullptr}})
        EXPECT_EQ(kernel::find_resource(instance, c.type, c.name), c.expected);
    // Resources belong to one instance; the neighbouring handle finds none of them.
    EXPECT_EQ(kernel::find_resource(0x0778, kernel::ResourceType::Icon, "Sonatine"), nullptr);
}

TEST(Instance, TheTestIsTheFirstInstanceOfItsProgram) {
    EXPECT_TRUE(kernel::is_first_instance());
    EXPECT_EQ(kernel::previous_instance(), 0);
    // Rests on the name of the test's executable or its folder, so renaming that breaks this
    // check.
    EXPECT_NE(kernel::module_host_path().find("test_platform_kernel"), std::string::npos);
}

}  // namespace

namespace {

// An installed program names its module in its data folder, where its help file
// lies; anywhere else the module is the executable itself.
TEST(Module, AnInstalledProgramNamesItsModuleInItsDataFolder) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("sonatine-module-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "usr/bin");
    std::filesystem::create_directories(root / "usr/share/sonatine");
    std::filesystem::create_directories(root / "opt/bin");
    std::filesystem::create_directories(root / "build");
    struct Case {
        std::string exe, module;
    } cases[] = {
        {"usr/bin/sonatine", "usr/share/sonatine/sonatine"},
        {"opt/bin/sonatine", "opt/bin/sonatine"},  // no data folder
        {"build/sonatine", "build/sonatine"},      // a build tree
    };
    // Only folders were made, no executables, so the answer cannot depend on the program file
    // being there. Beside usr/bin lies usr/share/sonatine, so the module moves there; opt has no
    // such folder and keeps the path of the executable.
    for (const Case& c : cases)
        EXPECT_EQ(platform::kernel::module_file_for((root / c.exe).string()), (root / c.module).string()) << c.exe;
    std::filesystem::remove_all(root);
}

}  // namespace

namespace {

// The folder of the instance lock: $XDG_RUNTIME_DIR, else sonatine-<uid> in the
// temporary folder, each only when it is this user's alone. Anyone may make a
// folder of that name in /tmp first, or a link there, to catch the lock.
class RuntimeFolder : public ::testing::Test {
protected:
    RuntimeFolder() {
        // Worked out before TMPDIR is changed below, since temp_directory_path reads that
        // variable.
        root_ = std::filesystem::temp_directory_path() / ("sonatine-runtime-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "tmp");
        // Must run before the variables are changed. The values are copied into strings because
        // setenv may invalidate what getenv returned, and a variable that was not set gets no
        // entry.
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
        setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
    }
    ~RuntimeFolder() override {
        // Both are unset first, so one that was absent at the start is absent again, and only the
        // saved ones are put back.
        unsetenv("TMPDIR");
        unsetenv("XDG_RUNTIME_DIR");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
        std::filesystem::remove_all(root_);
    }
    // Only names the folder and does not make it; for user 1000 it is tmp/sonatine-1000 under
    // root_.
    std::filesystem::path fallback() const { return root_ / "tmp" / ("sonatine-" + std::to_string(getuid())); }
    std::filesystem::path dir(const std::string& name, std::filesystem::perms perms) const {
        std::filesystem::create_directories(root_ / name);
        // Set apart from the creation, whose mode the umask would cut down.
        std::filesystem::permissions(root_ / name, perms);
        return root_ / name;
    }

    std::filesystem::path root_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(RuntimeFolder, IsUsedOnlyWhenItIsTheUsersAlone) {
    using std::filesystem::perms;
    const auto private_dir = dir("run", perms::owner_all);
    setenv("XDG_RUNTIME_DIR", private_dir.c_str(), 1);
    EXPECT_EQ(kernel::runtime_folder(), private_dir.string());

    // An open runtime folder gives way to one made for the purpose.
    setenv("XDG_RUNTIME_DIR", dir("open", perms::all).c_str(), 1);
    // The call itself makes the fallback folder, since nothing here has done so yet; the next
    // check wants it open to its owner alone.
    EXPECT_EQ(kernel::runtime_folder(), fallback().string());
    EXPECT_EQ(std::filesystem::status(fallback()).permissions(), perms::owner_all);
    unsetenv("XDG_RUNTIME_DIR");
    // The folder made by the earlier call is accepted again.
    EXPECT_EQ(kernel::runtime_folder(), fallback().string());

    // Made by someone else first: not used.
    std::filesystem::remove(fallback());
    // The link leads to a folder that was accepted above, so being a link is the only ground for
    // refusing it.
    std::filesystem::create_directory_symlink(private_dir, fallback());
    EXPECT_EQ(kernel::runtime_folder(), "") << "a link";
    std::filesystem::remove(fallback());
    std::filesystem::create_directory(fallback());
    // Search permission for others is enough to refuse the folder, even though they can neither
    // list it nor write in it.
    std::filesystem::permissions(fallback(), perms::owner_all | perms::group_exec | perms::others_exec);
    EXPECT_EQ(kernel::runtime_folder(), "") << "open to others";
    // Giving a folder away takes root, so this part is skipped for other users. The mode goes back
    // to the owner's alone first, which leaves the ownership as the only ground for refusal.
    if (getuid() == 0) {
        std::filesystem::permissions(fallback(), perms::owner_all);
        ASSERT_EQ(chown(fallback().c_str(), 65534, 65534), 0);
        EXPECT_EQ(kernel::runtime_folder(), "") << "another user's";
    }
}

// A link at the lock's name is not followed: the task runs as the only
// instance, says so, and what the link names stays as it was.
TEST_F(RuntimeFolder, TheLockIsNeverTakenThroughALink) {
    const auto private_dir = dir("run", std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", private_dir.c_str(), 1);
    // Has to match the name the kernel gives its lock, or the link would not be in the way and no
    // message would come.
    const auto lock =
        private_dir / (std::filesystem::path(kernel::module_host_path()).filename().string() + ".instance.lock");
    // The target does not exist, so an open that followed the link and created the file would show
    // up as "victim" below.
    std::filesystem::create_symlink(root_ / "victim", lock);
    // Capturing has to begin before the call, which writes its message to stderr.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(kernel::is_first_instance());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("running as the only instance"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(root_ / "victim"));
    EXPECT_TRUE(std::filesystem::is_symlink(lock));
}

}  // namespace
