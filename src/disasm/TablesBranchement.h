#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace olbrask {

// The branch tables of a run: each target once, in the order of first sight, with its
// label name; and the references, one for each line of the final listing that holds a
// target. Both grow as the run needs: nothing is written beyond them.
class TablesBranchement {
public:
    void vider();

    // The index (from 1) of a target; 0 when it is not in the table.
    int indexDe(std::int32_t Adresse) const {
        return index_[static_cast<std::size_t>(Adresse & 0xFFFF)];
    }
    // The target entered the first time it is met, its name the prefix and its digits.
    void ajouter(std::int32_t Adresse, QStringView Prefixe);

    int NbAdrBranch() const { return static_cast<int>(adresses_.size()); }
    // Entry i, from 1.
    const QString& TabAdrBranch(int i) const {
        return adresses_.at(static_cast<std::size_t>(i - 1));
    }
    const QString& TabNomEtiq(int i) const { return noms_.at(static_cast<std::size_t>(i - 1)); }

    void viderReferences();
    // The target's four digits, "--" and the five digits of the line.
    void ajouterReference(QStringView Cible, QStringView NumLigne);
    int NbRefBranch() const { return static_cast<int>(references_.size()); }
    const QString& TabRefBranch(int i) const {
        return references_.at(static_cast<std::size_t>(i - 1));
    }
    // The line numbers of the references to entry i, in the order of the lines.
    const std::vector<QString>& lignesVers(int i) const {
        return lignes_.at(static_cast<std::size_t>(i - 1));
    }

private:
    std::vector<std::int32_t> index_ = std::vector<std::int32_t>(65536, 0);
    std::vector<QString> adresses_;
    std::vector<QString> noms_;
    std::vector<QString> references_;
    std::vector<std::vector<QString>> lignes_;
};

} // namespace olbrask
