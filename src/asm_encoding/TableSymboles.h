#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace olbrask {

// The label and constant tables of the module record (NbEtiquettes, TabEtiquettesNom,
// TabEtiquettesNumLigne, TabEtiquettesAdresse; NbConstantes, TabConstantesNom,
// TabConstantesNumLigne, TabConstantesValeur) with an index by name beside them, so
// that a lookup costs the same with 2000 entries as with 20. The arrays stay the
// tables: values, addresses and line numbers are read and written there directly.
//
// Names are compared exactly (case counts) with the stored name trimmed of blanks.
// Entries are numbered from 1, in source order; 0 means "none".
//
// Pass 1 adds the entries through ajouterEtiquette / ajouterConstante (or vider to
// start afresh). Entries appended to the arrays by other code are taken into the
// index at the next lookup; a name changed in place goes through vider and the adds.
class TableSymboles {
public:
    // Empties both tables: every element "", both counts 0.
    void vider();

    // Appends a label with the line number of its definition (pass 1's number, 5
    // digits) and an empty address; the index of the entry, or 0 when the table
    // already holds its 2000 entries (nothing is written then). The forward-reference
    // rule knows the line by ligneRegle when given (see fixerLigneEnCours), by
    // numLigne otherwise.
    int ajouterEtiquette(const QString& nom, const QString& numLigne,
                         std::optional<int> ligneRegle = std::nullopt);
    // Appends a constant with the line number of its EQU line and an empty value.
    int ajouterConstante(const QString& nom, const QString& numLigne,
                         std::optional<int> ligneRegle = std::nullopt);

    // The first entry of that name; 0 when there is none.
    int premiereEtiquette(QStringView nom);
    int premiereConstante(QStringView nom);
    // Every entry of that name, in table order.
    std::vector<int> etiquettes(QStringView nom);
    std::vector<int> constantes(QStringView nom);

    // Forward references. The line being assembled, as the pass-1 file numbers it:
    // pass 2 gives its NumLigne, pass 3 the number that the pass-2 line carries in its
    // first five columns (pass 3's own NumLigne counts the listing's data lines too).
    // Pass 1 enters each symbol with the ordinal its line will have in that file (it
    // drops a listing's extra data lines, so its own numbers may run ahead). Until a
    // pass sets it, NumLigneEnCours stands for it.
    void fixerLigneEnCours(QStringView numLigne);
    // The same from the number itself, as the field shows it.
    void fixerLigneEnCours(int numero) { ligneEnCours_ = numero; }
    // True when label i (constant i) is defined on a line after the line being assembled.
    bool etiquetteDefinieApres(int i);
    bool constanteDefinieApres(int i);

private:
    // The entries of each name, found from the name's hash in one flat table of slots
    // (names are looked up as views, without a text of their own).
    class IndexNoms {
    public:
        void ajouter(const QString& nom, int entree);
        const std::vector<int>* chercher(QStringView nom) const;
        std::int32_t rang(QStringView nom) const;

    private:
        struct Place {
            std::uint32_t hache = 0;
            std::int32_t nom = -1; // in noms_ and entrees_; -1: a free slot
        };
        static std::uint32_t hacher(QStringView nom);
        std::size_t placeDe(QStringView nom, std::uint32_t hache) const;
        void agrandir();

        std::vector<Place> places_;
        std::vector<QString> noms_;
        std::vector<std::vector<int>> entrees_;
        // The last name looked up and what it found: an operand's name is looked up
        // several times over for its line. Any name added forgets it.
        mutable QString dernierNom_;
        mutable std::int32_t dernierRang_ = -1; // in noms_ and entrees_; -1: not found
        mutable bool dernierValide_ = false;
    };
    struct Index {
        IndexNoms parNom;
        std::vector<int> ligneDefinition{0}; // per entry; [0] unused
        int nb = 0;                          // entries 1 to nb are indexed
    };

    // Each operation once for both tables: etiquettes chooses the labels' arrays and
    // index, or the constants'.
    Index& index(bool etiquettes) { return etiquettes ? etiquettes_ : constantes_; }
    int ajouter(bool etiquettes, const QString& nom, const QString& numLigne,
                std::optional<int> ligneRegle);
    void synchroniser(bool etiquettes);
    // The entries of that name; nullptr when there is none.
    const std::vector<int>* chercher(bool etiquettes, QStringView nom);
    // The line of entry i's definition as the rule knows it (kept apart from the tables'
    // line numbers, which passes 2 and 3 renumber).
    int ligneDefinition(bool etiquettes, int i);
    int ligneEnCours() const;

    Index etiquettes_;
    Index constantes_;
    std::optional<int> ligneEnCours_;
};

// The tables of the run.
TableSymboles& symboles();

} // namespace olbrask
