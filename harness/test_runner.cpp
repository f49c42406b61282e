/*
 * Runs GoogleTest with a listener that holds one Platform for the length of each test.
 */
#include "harness/test_runner.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/platform.h"

namespace platform::harness {

namespace {

class TaskPerTest : public ::testing::EmptyTestEventListener {
public:
    explicit TaskPerTest(std::function<void()> at_task_start) : at_task_start_(std::move(at_task_start)) {}

private:
    // GoogleTest calls this before it constructs the fixture, so even the fixture's constructor
    // finds the task ready.
    void OnTestStart(const ::testing::TestInfo&) override {
        task_ = std::make_unique<Platform>();
        if (at_task_start_) at_task_start_();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { task_.reset(); }

    std::function<void()> at_task_start_;
    std::unique_ptr<Platform> task_;
};

}  // namespace

// GoogleTest's listener list takes ownership of the appended object, so nothing here deletes it.
int run_tests(int argc, char** argv, std::function<void()> at_task_start) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TaskPerTest(std::move(at_task_start)));
    return RUN_ALL_TESTS();
}

}  // namespace platform::harness
