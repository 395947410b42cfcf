#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace olbrask::platform {

// Runs a task on one of a few threads kept for the whole program, so that handing off a
// short task costs no thread start. Tasks start in the order given. When no thread can
// be had, the task runs at once in the caller's thread.
void runInBackground(std::function<void()> task);

// A task's result. Dropped unread (an exception unwinding its owner, say), it is still
// waited for, so that no task outlives what it works on.
template <class Result>
class BackgroundResult {
public:
    explicit BackgroundResult(std::future<Result> result) : result_(std::move(result)) {}
    BackgroundResult(BackgroundResult&&) noexcept = default;
    BackgroundResult& operator=(BackgroundResult&&) = delete;
    ~BackgroundResult() {
        if (result_.valid()) result_.wait();
    }

    Result get() { return result_.get(); }

private:
    std::future<Result> result_;
};

// The same, with the task's result to wait for.
template <class Task>
BackgroundResult<std::invoke_result_t<Task>> inBackground(Task task) {
    using Result = std::invoke_result_t<Task>;
    auto work = std::make_shared<std::packaged_task<Result()>>(std::move(task));
    BackgroundResult<Result> result(work->get_future());
    runInBackground([work] { (*work)(); });
    return result;
}

} // namespace olbrask::platform
