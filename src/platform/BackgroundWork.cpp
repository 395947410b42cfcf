#include "BackgroundWork.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace olbrask::platform {

namespace {

// Two threads: a file copy and the end of another file's replacement can overlap.
constexpr int kThreads = 2;

class Workers {
public:
    void post(std::function<void()> task) {
        std::unique_lock<std::mutex> held(lock_);
        if (!startThreads()) {
            held.unlock();
            task();
            return;
        }
        tasks_.push_back(std::move(task));
        held.unlock();
        wake_.notify_one();
    }

private:
    bool startThreads() {
        while (started_ < kThreads) {
            try {
                std::thread(&Workers::serve, this).detach();
            } catch (const std::system_error&) {
                return started_ > 0;
            }
            ++started_;
        }
        return true;
    }

    void serve() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock<std::mutex> held(lock_);
                wake_.wait(held, [this] { return !tasks_.empty(); });
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    int started_ = 0;
};

// Never destroyed: its threads serve until the program ends.
Workers& workers() {
    static Workers* const instance = new Workers;
    return *instance;
}

} // namespace

void runInBackground(std::function<void()> task) {
    workers().post(std::move(task));
}

} // namespace olbrask::platform
