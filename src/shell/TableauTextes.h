#pragma once

#include <QString>
#include <vector>

namespace olbrask {

// A fixed-size text array indexed from 1 to N, as the module's tables are.
template <int N>
class TableauTextes {
public:
    static constexpr int Taille = N;

    QString& operator[](int index) { return items_.at(static_cast<std::size_t>(index)); }
    const QString& operator[](int index) const {
        return items_.at(static_cast<std::size_t>(index));
    }

private:
    std::vector<QString> items_ = std::vector<QString>(N + 1); // element 0 unused
};

} // namespace olbrask
