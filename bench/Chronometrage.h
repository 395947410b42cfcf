#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace olbrask::bench {

// The moments of one run of a window with Lampes lamps, in nanoseconds: [0] its start,
// [i] when lamp i first lit, the last one its end.
template <std::size_t Lampes>
using MomentsDe = std::array<qint64, Lampes + 2>;

// One click of the window's launch button, timed at each lamp: from the start, a lamp
// lit counts as the moment its step ended.
template <std::size_t Lampes, typename Fenetre>
MomentsDe<Lampes> lancer(Fenetre& f, void (Fenetre::*Clic)()) {
    MomentsDe<Lampes> t{};
    QElapsedTimer horloge;
    f.Redessiner = [&] {
        for (std::size_t i = 1; i <= Lampes; ++i)
            if (t[i] == 0 && f.lampeAllumee(static_cast<int>(i))) t[i] = horloge.nsecsElapsed();
    };
    horloge.start();
    (f.*Clic)();
    t[Lampes + 1] = horloge.nsecsElapsed();
    f.Redessiner = nullptr;
    return t;
}

// The median of the figures of repeated runs: steadier than any one run on a noisy host.
inline qint64 mediane(std::vector<qint64> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Each step's median over the runs: [i] from moment i - 1 to moment i.
template <std::size_t N>
std::array<qint64, N> medianes(const std::vector<std::array<qint64, N>>& Runs) {
    std::array<qint64, N> m{};
    for (std::size_t i = 1; i < N; ++i) {
        std::vector<qint64> v;
        for (const std::array<qint64, N>& t : Runs)
            v.push_back(t[i] - t[i - 1]);
        m[i] = mediane(std::move(v));
    }
    return m;
}

// The median of the runs' whole times.
template <std::size_t N>
qint64 medianeDesTotaux(const std::vector<std::array<qint64, N>>& Runs) {
    std::vector<qint64> v;
    for (const std::array<qint64, N>& t : Runs)
        v.push_back(t[N - 1]);
    return mediane(std::move(v));
}

} // namespace olbrask::bench
