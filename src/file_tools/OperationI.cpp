#include "LignesOperations.h"
#include "Operations.h"
#include "TraitementLignes.h"
#include "platform/TextFiles.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

class SansColonnesXaY : public TraitementLignes {
public:
    SansColonnesXaY(int X, int Y) : x_(X), y_(Y) {}
    void ligne(const QString& Ligne, platform::TextWriter& Sortie) override {
        Sortie.writeLine(lignes::sansColonnesXaY(Ligne, x_, y_));
    }
    QString fin(platform::TextWriter&) override { return u"TI99 : Fin du traitement I"_s; }

private:
    int x_, y_;
};

// Debut: the code and the column's name ("TI10 : X").
ResultatTraitement refusLongueur(const QString& Debut, qsizetype Longueur) {
    return {Debut + u" ne peut pas supérieur à la longueur de la plus longue ligne du"_s +
                commun().CRLF + u"        fichier traité, qui est de "_s +
                QString::number(Longueur) + u" caractères !"_s,
            platform::StyleExclamation,
            {}};
}

} // namespace

ResultatTraitement operationI(const QString& Entree, int X, int Y) {
    // The first reading: the longest line once its blanks at both ends are gone.
    qsizetype plusLongue = 0;
    {
        platform::TextReader lecteur;
        if (const platform::FileError erreur = lecteur.open(Entree); erreur.failed())
            return refusLectureOperation(erreur, Entree);
        QString ligne;
        while (lecteur.readLine(ligne))
            plusLongue = std::max(plusLongue, texte::sansBlancs(ligne).size());
        if (lecteur.error().failed()) return refusLectureOperation(lecteur.error(), Entree);
    }
    if (plusLongue < X) return refusLongueur(u"TI10 : X"_s, plusLongue);
    if (plusLongue < Y) return refusLongueur(u"TI11 : Y"_s, plusLongue);
    SansColonnesXaY operation(X, Y);
    const QString complement = u" X="_s + QString::number(X) + u" Y="_s + QString::number(Y);
    return traiterLignes(Entree, cheminSortieOperation(Entree, u'I', complement), operation);
}

} // namespace olbrask
