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
    // A line holding a target: its four digits and the line's five-digit number.
    void ajouterReference(QStringView Cible, QStringView NumLigne);
    int NbRefBranch() const { return static_cast<int>(references_.size()); }
    // Reference i, from 1: the target, "--" and the number of the line.
    QString TabRefBranch(int i) const;
    // The numbers of the lines that refer to entry i, in their order.
    const std::vector<std::int32_t>& lignesVers(int i) const {
        return lignes_.at(static_cast<std::size_t>(i - 1));
    }

private:
    std::vector<std::int32_t> index_ = std::vector<std::int32_t>(65536, 0);
    std::vector<QString> adresses_;
    std::vector<QString> noms_;
    struct Reference {
        QString cible;
        std::int32_t ligne;
    };
    std::vector<Reference> references_;
    std::vector<std::vector<std::int32_t>> lignes_;
};

} // namespace olbrask
