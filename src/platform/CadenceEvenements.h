#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace olbrask {

// Lets the toolkit process pending events while a long job runs: after a redraw
// of the window, and at most every 50 ms for the per-line progress, so a long
// input runs at full speed and the window still repaints.
class CadenceEvenements {
public:
    explicit CadenceEvenements(std::function<void()> Redessiner)
        : redessiner_(std::move(Redessiner)) {}

    // Called at every line: inline, as most calls do nothing but count.
    void parLigne() {
        if (aRedessiner()) maintenant();
    }
    // For a loop's every step: true when a round is due, the clock read every few steps.
    bool aRedessiner() {
        // The clock is read every few steps only: a step takes far less than the interval.
        return ++pas_ % pasParLecture == 0 && enRetard();
    }
    void maintenant();
    // True once the interval since the last round has passed.
    bool enRetard() const { return Horloge::now() - derniere_ >= intervalle; }

private:
    using Horloge = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds intervalle{50};
    static constexpr unsigned pasParLecture = 64;

    std::function<void()> redessiner_; // a copy: the caller's may not outlive the job
    Horloge::time_point derniere_ = Horloge::now();
    unsigned pas_ = 0;
};

} // namespace olbrask
