#pragma once

#include "TexteListing.h"
#include "platform/TexteOctets.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace olbrask {

class Passe1Desassemblage;
enum class FinItem;

// A tag opens with "{" and one of these, in the order of its kinds: the data tags (FCB,
// FDB, FCC), then the comments (in the label column, in the operand column, of the next
// line).
inline constexpr char SecondsDesOuvrantes[] = "-=_;*/";
inline constexpr int PremierRangCommentaire = 3;

// The kind of a tag opener by its second character, in that order; -1 for any other.
inline int rangOuvrante(char Second) {
    return static_cast<int>(texte::indexDe(SecondsDesOuvrantes, Second));
}

// The tags of the input: data written as FCB, FDB and FCC lines, comments written in the
// label column, in the operand column, or as the comment of the next line. A data tag
// that does not hold its bytes, or holds what is no byte, stops the run.
class Balises {
public:
    explicit Balises(Passe1Desassemblage& Passe) : p_(Passe) {}

    bool dansBalise() const { return DansBalise; }
    // No tag open, or a data tag: a byte there is a byte of memory.
    bool horsCommentaire() const { return !DansBalise || estDonnees(); }
    // True when the pair is a tag's: its opener, a pair of its content or its end.
    bool traiter(FinItem& Fin);
    // The data tag open ends where its bytes reach the last bytes of memory, its line
    // written as at its end: the items there take its bytes from then on, and its "}}"
    // closes it without a line.
    FinItem couper();
    // Between the bytes of an item of the last bytes of memory: true when the next pair
    // is the "}}" of the data tag open, or the opener of another, which is then passed
    // over, the tag closed or opened (and cut).
    bool passerBalise();
    // At the end of the input: a tag still open is reported, its bytes kept as data.
    void finDeEntree();

    // The text of the last "{/" tag, waiting for the next item.
    TexteListing CommentaireEnAttente;

private:
    // In the order of SecondsDesOuvrantes.
    enum class Genre { FCB, FDB, FCC, CommEtiquette, CommOperande, CommCommentaire };

    void ouvrir(int Rang, std::int32_t Adresse);
    FinItem contenu();
    FinItem fin();
    void lignesFCC(QByteArrayView Commentaire);
    void ligneDeDonnees(std::int32_t Adresse, QByteArrayView Mnemonique, QByteArrayView Operande,
                        QByteArrayView Commentaire);
    bool estDonnees() const { return TypeBalise <= Genre::FCC; }
    // TexteBalise, the tag's content as collected, made from its pairs when a line needs
    // it: the digits of a data tag in capitals, the raw pairs of a comment.
    QByteArray texteBalise() const;
    QString nom() const;
    FinItem arret(const QString& Message);

    Passe1Desassemblage& p_;
    bool DansBalise = false;
    // Cut where its bytes reached the last bytes of memory.
    bool Coupee = false;
    Genre TypeBalise = Genre::FCB;
    std::int32_t AdresseBalise = 0;
    // Every pair read inside the tag, as read: the input's own bytes, which a comment of
    // any length is not copied from.
    QByteArrayView DonneesBalise;
};

} // namespace olbrask
