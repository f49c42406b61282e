// A temporary tree of host directories standing for drives, installed as the
// drive table through SONATINE_DRIVES for the length of one test.
#pragma once

#include "platform/dos/drives.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class DosFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/sonatine-dos-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        base_ = name;
    }
    void TearDown() override {
        unsetenv("SONATINE_DRIVES");
        platform::dos::reload_drives();
        std::filesystem::remove_all(base_);
    }

    // A host directory below the temporary tree, made with its parents.
    std::string dir(const std::string& relative) {
        const auto path = base_ / relative;
        std::filesystem::create_directories(path);
        return path.string();
    }
    std::string file(const std::string& relative, const std::string& content = "x") {
        const auto path = base_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    std::string read(const std::string& host_path) {
        std::ifstream in(host_path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void use_drives(const std::string& spec) {
        setenv("SONATINE_DRIVES", spec.c_str(), 1);
        platform::dos::reload_drives();
    }
    std::filesystem::path base_;
};
