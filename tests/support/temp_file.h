// A file name of its own in the temporary directory, for a test that writes a
// file: tests of one program run in parallel processes, and a fixed name would
// let one read another's file. The file is removed when the object goes.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

class TempFile {
public:
    explicit TempFile(const std::string& suffix = "") {
        std::string pattern = ::testing::TempDir() + "sonatine-XXXXXX" + suffix;
        const int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
        if (fd < 0)
            ADD_FAILURE() << "cannot make a temporary file from " << pattern;
        else
            ::close(fd);
        path_ = pattern;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
