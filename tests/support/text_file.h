// A file's whole contents, for tests that read what the tree or the system
// ships (the manual page, the desktop entry, the MIME database).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sonatine_test {

// The bytes of the file; a failure of the test, and "", when it cannot be read.
inline std::string read_text_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace sonatine_test
