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

// The same, with the task's result to wait for.
template <class Task>
std::future<std::invoke_result_t<Task>> inBackground(Task task) {
    using Result = std::invoke_result_t<Task>;
    auto work = std::make_shared<std::packaged_task<Result()>>(std::move(task));
    std::future<Result> result = work->get_future();
    runInBackground([work] { (*work)(); });
    return result;
}

} // namespace olbrask::platform
