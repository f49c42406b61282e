// Things that are not files, put where a reader expects one: a FIFO that no one
// writes, a link to /dev/zero, a folder, a socket and a link that leads to
// itself. Each reader's test opens every one of them and must get its error
// at once.
//
//     SpecialFiles special(dir, ".wav");
//     for (const auto& f : special.entries())
//         special.expect_prompt(f, [&] { EXPECT_EQ(open(f.path), f.folder ? FOLDER : NOT_A_FILE); });
//
// A reader that waited on the FIFO would hang the test: after two seconds a
// writer opens it, which lets the reader go on, so that the test fails on its
// time instead.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sonatine_test {

class SpecialFiles {
public:
    struct Entry {
        const char* what;
        std::filesystem::path path;
        bool folder = false;   // a directory, as against a FIFO, a socket or a device
        bool missing = false;  // a path that leads nowhere (the link loop)
    };

    // Makes them in `folder`, each named for what it is with `extension`.
    SpecialFiles(const std::filesystem::path& folder, const std::string& extension) {
        std::filesystem::create_directories(folder);
        const auto at = [&](const char* name) { return folder / (std::string(name) + extension); };
        entries_.push_back({"a FIFO with no writer", at("fifo")});
        EXPECT_EQ(mkfifo(entries_.back().path.c_str(), 0600), 0);
        entries_.push_back({"a link to /dev/zero", at("zero")});
        std::filesystem::create_symlink("/dev/zero", entries_.back().path);
        entries_.push_back({"a folder", at("folder"), true});
        std::filesystem::create_directory(entries_.back().path);
        entries_.push_back({"a socket", at("socket")});
        make_socket(entries_.back().path);
        entries_.push_back({"a link to itself", at("loop"), false, true});
        std::filesystem::create_symlink(entries_.back().path.filename(), entries_.back().path);
    }

    const std::vector<Entry>& entries() const { return entries_; }

    // Runs `read`, which must come back within 100 ms.
    template <class Read>
    static void expect_prompt(const Entry& entry, Read read) {
        SCOPED_TRACE(entry.what);
        std::mutex mutex;
        std::condition_variable done_signal;
        bool done = false;
        std::thread rescue([&] {
            std::unique_lock lock(mutex);
            if (done_signal.wait_for(lock, std::chrono::seconds(2), [&] { return done; })) return;
            const int fd = ::open(entry.path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        });
        const auto started = std::chrono::steady_clock::now();
        read();
        const auto took = std::chrono::steady_clock::now() - started;
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        done_signal.notify_one();
        rescue.join();
        EXPECT_LT(took, std::chrono::milliseconds(100));
    }

private:
    static void make_socket(const std::filesystem::path& path) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.string().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
        close(fd);
    }

    std::vector<Entry> entries_;
};

}  // namespace sonatine_test
