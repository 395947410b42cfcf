#pragma once

#include "IndexAdresses.h"
#include "platform/Hexa.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <array>
#include <cstdint>
#include <vector>

namespace olbrask {

// The constant table of the window: the addresses the operands name, in the order they
// were first met, each with its name "Const_" and the address. The table holds 1000
// entries; an address met once it is full is not entered (its operands keep the
// address), and the table remembers that it was.
class TableConstantes {
public:
    static constexpr int Capacite = 1000;

    void vider();
    // False when the text is not 4 characters long once trimmed (the caller's D009).
    bool ajouter(QByteArrayView Adresse);

    int NbConst() const { return static_cast<int>(noms_.size()); }
    // Entry i, from 1, in the bytes of the listing: the address ends the name.
    QByteArrayView TabConstAdresse(int i) const { return TabConstNom(i).last(4); }
    QByteArrayView TabConstNom(int i) const {
        const Nom& nom = noms_.at(static_cast<std::size_t>(i - 1));
        return QByteArrayView(nom.data(), static_cast<qsizetype>(nom.size()));
    }
    // The index (from 1) of an address, compared exactly; 0 when it is not in the table.
    int indexDe(QByteArrayView Adresse) const {
        if (const int valeur = hexa::motMajuscule(Adresse); valeur >= 0)
            return parValeur_.entree(valeur);
        return indexDAutre(Adresse);
    }
    bool aRefuse() const { return refuse_; }

private:
    int indexDAutre(QByteArrayView Adresse) const;

    // The addresses are four upper-case digits, found by their value; any other text of
    // four characters by its text.
    IndexAdresses parValeur_;
    QHash<QByteArray, int> autres_;
    // "Const_" and the four characters of the address.
    using Nom = std::array<char, 10>;
    std::vector<Nom> noms_;
    bool refuse_ = false;
};

} // namespace olbrask
