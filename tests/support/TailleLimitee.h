#pragma once

#include <csignal>
#include <sys/resource.h>

namespace olbrask::test {

// Files of the process cannot grow past a size while it lives, as on a full disk.
class TailleLimitee {
public:
    explicit TailleLimitee(rlim_t octets) {
        ancienSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &ancienne_);
        rlimit limite = ancienne_;
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~TailleLimitee() {
        setrlimit(RLIMIT_FSIZE, &ancienne_);
        std::signal(SIGXFSZ, ancienSignal_);
    }
    TailleLimitee(const TailleLimitee&) = delete;
    TailleLimitee& operator=(const TailleLimitee&) = delete;

private:
    rlimit ancienne_{};
    void (*ancienSignal_)(int) = nullptr;
};

} // namespace olbrask::test
