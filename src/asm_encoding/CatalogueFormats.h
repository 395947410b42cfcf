#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <span>

// The 70 expression formats of the operand evaluator, as one table. A row matches
// an operand by the positions of its operator characters: positions that must be
// present or absent, positions equal to a value, and positions in order; it then
// cuts up to four terms AAA, BBB, CCC, DDD from the operand.
namespace olbrask::format {

// The positions of the operator characters (1-based; 0 when absent), and L.
enum class Position : std::uint8_t {
    Zero, // the origin of a plain number in the table
    P1,   // first "+"
    P2,   // next "+" after P1
    M1,   // first "-"
    M2,   // next "-" after M1
    E1,   // first "*"
    E2,   // next "*" after E1
    D1,   // first "/"
    PO,   // first "("
    PF,   // first ")"
    PFE,  // first ")*" (its ")")
    PFD,  // first ")/" (its ")")
    L,    // length of the operand
};

struct Positions {
    std::array<qsizetype, 13> valeur{};
    qsizetype operator[](Position p) const { return valeur[static_cast<std::size_t>(p)]; }
    qsizetype& operator[](Position p) { return valeur[static_cast<std::size_t>(p)]; }
};

// The positions of an operand as the evaluator has normalised it.
Positions F_Positions(QStringView operande);

// A position plus a constant (a plain number is Zero plus it).
struct Expression {
    Position base = Position::Zero;
    int decalage = 0;
    constexpr Expression(int n) : decalage(n) {}
    constexpr Expression(Position p, int d = 0) : base(p), decalage(d) {}
    qsizetype valeur(const Positions& p) const { return p[base] + decalage; }
};
constexpr Expression operator+(Position p, int d) {
    return {p, d};
}
constexpr Expression operator-(Position p, int d) {
    return {p, -d};
}

enum class Comparaison : std::uint8_t { Aucune, Egal, Inferieur, InferieurOuEgal, Superieur };

struct Relation {
    Expression gauche = 0;
    Comparaison comparaison = Comparaison::Aucune;
    Expression droite = 0;
    bool tient(const Positions& p) const;
};

enum class Terme : std::uint8_t {
    Aucun,   // the empty text
    Adresse, // the current address: "$" followed by the address as received
    Plage,   // the operand from one position to another, both included
};

struct Coupe {
    Terme terme = Terme::Aucun;
    Expression de = 0;
    Expression a = 0;
};

struct LigneFormat {
    int numero;
    int groupe;              // 1 to 5: the evaluator enters each group on its own condition
    QStringView nom;         // the format, handed to S_CalculValeurOperande
    QStringView debut;       // the operand must begin with this text ...
    bool debutEntier;        // ... or be exactly this text
    std::uint16_t presentes; // positions that must not be 0
    std::uint16_t absentes;  // positions that must be 0
    std::array<Relation, 4> egalites;
    std::array<Relation, 4> ordre;
    std::array<Coupe, 4> termes;
    QStringView divisionParZero; // the code of a zero divisor, if it divides
    QStringView exemple;         // an operand that this row, and no row before, takes
};

// The rows in the order of trial.
std::span<const LigneFormat> F_CatalogueFormats();

// The row of a format name; nullptr for any other text (the empty text included).
const LigneFormat* F_LigneFormat(QStringView nom);

// True when the row's position test holds for the operand.
bool F_TestPositionsTient(const LigneFormat& ligne, QStringView operande, const Positions& p);

// Cuts the row's four terms from the operand; false when a cut term is blank.
bool F_CouperTermes(const LigneFormat& ligne, QStringView operande, const Positions& p,
                    const QString& adresse, std::array<QString, 4>& termes);

// The first row of the group whose test holds and whose cut terms are not blank, or
// nullptr. Each row whose test holds leaves its terms in termes, so after a failure
// they are those of the last row whose test held (untouched when none held).
// Rows of group 2 are tried only when the operand begins with their text.
const LigneFormat* F_PremierFormat(int groupe, QStringView operande, const Positions& p,
                                   const QString& adresse, std::array<QString, 4>& termes);

} // namespace olbrask::format
