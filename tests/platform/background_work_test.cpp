#include "platform/BackgroundWork.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace olbrask::platform;

// Results and failures come back through the futures, and a task may hand off more work.
TEST(BackgroundWork, GivesBackEachTasksResultOrFailure) {
    std::vector<BackgroundResult<int>> results;
    for (int i = 0; i < 20; ++i)
        results.push_back(inBackground([i] { return i * i; }));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(results[static_cast<std::size_t>(i)].get(), i * i);

    BackgroundResult<int> failure = inBackground([]() -> int { throw std::runtime_error("disk"); });
    EXPECT_THROW(failure.get(), std::runtime_error);

    std::promise<int> inner;
    runInBackground([&inner] { runInBackground([&inner] { inner.set_value(7); }); });
    EXPECT_EQ(inner.get_future().get(), 7);
}

// A result dropped unread, as when an exception unwinds its owner, is still waited for:
// the task never outlives what it works on.
TEST(BackgroundWork, AResultDroppedUnreadIsWaitedFor) {
    std::atomic<bool> fini = false;
    {
        BackgroundResult<int> abandonne = inBackground([&fini] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            fini = true;
            return 0;
        });
    }
    EXPECT_TRUE(fini);
}
