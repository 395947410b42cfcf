#pragma once

#include <QString>
#include <array>
#include <memory>
#include <stdexcept>

namespace olbrask {

// A fixed-size text array indexed from 1 to N, as the module's tables are. Its entries
// are made in blocks at the first write into each: a run fills a few of the thousands
// of entries, and the record is made and dropped at every start and every test. A block
// never moves, so a reference to an entry stays good while others are written.
template <int N>
class TableauTextes {
public:
    static constexpr int Taille = N;

    QString& operator[](int index) {
        std::unique_ptr<Bloc>& bloc = blocs_[blocDe(index)];
        if (!bloc) bloc = std::make_unique<Bloc>();
        return (*bloc)[static_cast<std::size_t>(index) % TailleBloc];
    }
    const QString& operator[](int index) const {
        const std::unique_ptr<Bloc>& bloc = blocs_[blocDe(index)];
        return bloc ? (*bloc)[static_cast<std::size_t>(index) % TailleBloc] : vide();
    }
    // Every entry, element 0 too, back to the empty text.
    void vider() {
        for (std::unique_ptr<Bloc>& bloc : blocs_)
            bloc.reset();
    }

private:
    static constexpr std::size_t TailleBloc = 256;
    using Bloc = std::array<QString, TailleBloc>;

    static std::size_t blocDe(int index) {
        if (index < 0 || index > N) throw std::out_of_range("TableauTextes: index");
        return static_cast<std::size_t>(index) / TailleBloc;
    }
    static const QString& vide() {
        static const QString texte;
        return texte;
    }

    // Element 0 is unused, as in the tables indexed from 1.
    std::array<std::unique_ptr<Bloc>, (N + TailleBloc) / TailleBloc> blocs_;
};

} // namespace olbrask
