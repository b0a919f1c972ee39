// Ends a test program that hangs: every test must finish within a budget, else
// the program names the test and exits with a failure at once, instead of
// waiting for CTest's time-out minutes later. Linked into programs whose tests
// wait on devices and other threads.

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Far above any single test's time, even on a loaded machine.
constexpr auto TEST_BUDGET = std::chrono::seconds(30);

class Watchdog : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        std::unique_lock<std::mutex> lock(mutex_);
        current_ = std::string(test.test_suite_name()) + "." + test.name();
        deadline_ = std::chrono::steady_clock::now() + TEST_BUDGET;
        running_ = true;
        if (!thread_.joinable())
            thread_ = std::thread([this] { Watch(); });
        changed_.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
        changed_.notify_all();
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
            changed_.notify_all();
        }
        if (thread_.joinable())
            thread_.join();
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!finished_) {
            if (!running_) {
                changed_.wait(lock);
                continue;
            }
            if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && running_
                && std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "watchdog: %s still running after %lld s; stopping the program\n",
                             current_.c_str(), static_cast<long long>(TEST_BUDGET.count()));
                std::fflush(stderr);
                // The hung thread may hold any lock: end the process without clean-up.
                TerminateProcess(GetCurrentProcess(), 3);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    std::string current_;
    std::chrono::steady_clock::time_point deadline_;
    bool running_ = false;
    bool finished_ = false;
};

// The listeners list owns the watchdog; it is added before gtest_main runs the tests.
const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    return true;
}();

} // namespace
