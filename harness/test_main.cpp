// The main of every test program: each test runs in a task of its own, made
// before the test's fixture and destroyed after it, so that a test starts from
// nothing and leaves nothing behind, whatever ran before it in the process.
#include <gtest/gtest.h>

#include <memory>

#include "platform/platform.h"

namespace {

class TaskPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { task_ = std::make_unique<platform::Platform>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { task_.reset(); }

    std::unique_ptr<platform::Platform> task_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TaskPerTest);
    return RUN_ALL_TESTS();
}
