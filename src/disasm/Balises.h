#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace olbrask {

class Passe1Desassemblage;
enum class FinItem;

// The tags of the input: data written as FCB, FDB and FCC lines, comments written in the
// label column, in the operand column, or as the comment of the next line. A data tag
// that does not hold its bytes, or holds what is no byte, stops the run.
class Balises {
public:
    explicit Balises(Passe1Desassemblage& Passe) : p_(Passe) {}

    bool dansBalise() const { return DansBalise; }
    // True when the pair is a tag's: its opener, a pair of its content or its end.
    bool traiter(FinItem& Fin);
    // At the end of the input: a tag still open is reported, its bytes kept as data.
    void finDeEntree();

    // The text of the last "{/" tag, waiting for the next item.
    QString CommentaireEnAttente;

private:
    enum class Genre { FCB, FDB, FCC, CommEtiquette, CommOperande, CommCommentaire };

    FinItem contenu();
    FinItem fin();
    void lignesFCC(const QString& Commentaire);
    void ligneDeDonnees(std::int32_t Adresse, QStringView Mnemonique, QStringView Operande,
                        const QString& Commentaire);
    bool estDonnees() const { return TypeBalise <= Genre::FCC; }
    QString nom() const;
    FinItem arret(const QString& Message);

    Passe1Desassemblage& p_;
    bool DansBalise = false;
    Genre TypeBalise = Genre::FCB;
    std::int32_t AdresseBalise = 0;
    QString TexteBalise;
    QString DonneesBalise;
};

} // namespace olbrask
