#include "Operations.h"

#include "LignesOperations.h"
#include "TraitementLignes.h"
#include "platform/TextFiles.h"
#include "platform/Texte.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// A to F: each line becomes one line.
class LigneParLigne : public TraitementLignes {
public:
    LigneParLigne(std::function<QString(const QString&)> Transformation, QString Fin)
        : transformation_(std::move(Transformation)), fin_(std::move(Fin)) {}
    void ligne(const QString& Ligne, platform::TextWriter& Sortie) override {
        Sortie.writeLine(transformation_(Ligne));
    }
    QString fin(platform::TextWriter&) override { return fin_; }

private:
    std::function<QString(const QString&)> transformation_;
    QString fin_;
};

// H: the lines without ";", numbered by their place in the input, under a header.
class LignesSansPointVirgule : public TraitementLignes {
public:
    explicit LignesSansPointVirgule(QString Entree) : entree_(std::move(Entree)) {}

    void debut(platform::TextWriter& Sortie) override {
        const QString marge = texte::blancs(22);
        const QString cadre = marge + QString(56, u'#');
        Sortie.writeLine(cadre);
        Sortie.writeLine(marge + u"#  Traitement H  : connaître les lignes ne comportant  #"_s);
        Sortie.writeLine(marge + u"#   pas de point-virgules (pour les commentaires) !    #"_s);
        Sortie.writeLine(cadre);
        Sortie.writeLine(QString());
        Sortie.writeLine(u"[Index] |          lignes du fichier traité"_s);
        Sortie.writeLine(u"--------|"_s + QString(150, u'-'));
    }

    void ligne(const QString& Ligne, platform::TextWriter& Sortie) override {
        ++numero_;
        if (lignes::estLigneTableau(Ligne)) {
            Sortie.writeLine(Ligne);
        } else if (!texte::contient(Ligne, u';')) {
            Sortie.writeLine(lignes::indexee(Ligne, numero_));
            ++ecrites_;
        }
    }

    QString fin(platform::TextWriter& Sortie) override {
        if (ecrites_ != 0)
            return u"TH99 : Fin du traitement H avec "_s + QString::number(ecrites_) +
                   u" lignes n'ayant pas de point-virgules."_s;
        Sortie.writeLine(QString());
        Sortie.writeLine(
            u"===> TOUTES les lignes du fichier traité comporte des point-virgules."_s);
        Sortie.writeLine(QString());
        Sortie.writeLine(u"Fichier traité = "_s + entree_);
        return u"TH98 : Fin du traitement H  (TOUTES les lignes du fichier traité comporte des "_s
               u"point-virgules."_s;
    }

private:
    QString entree_;
    std::int64_t numero_ = 0;
    std::int64_t ecrites_ = 0;
};

std::function<QString(const QString&)> transformation(QChar Lettre, ValeursOperation V) {
    switch (Lettre.unicode()) {
    case u'A':
        return [numero = std::int64_t{0}](const QString& ligne) mutable {
            return lignes::estLigneTableau(ligne) ? ligne : lignes::numerotee(ligne, ++numero);
        };
    case u'B':
        return [n = V.Premiere](const QString& ligne) {
            return lignes::estLigneTableau(ligne) ? ligne : lignes::sansColonnesAGauche(ligne, n);
        };
    case u'C':
        return
            [V](const QString& ligne) { return lignes::avecEspaces(ligne, V.Premiere, V.Seconde); };
    case u'D':
        return [p = V.Premiere](const QString& ligne) { return lignes::avecTabulation(ligne, p); };
    case u'E':
        return [](const QString& ligne) { return lignes::sansEspaces(ligne); };
    default:
        return [](const QString& ligne) { return lignes::tabulationsEnEspaces(ligne); };
    }
}

} // namespace

ResultatTraitement operationSurLignes(QChar Lettre, const QString& Entree,
                                      ValeursOperation Valeurs) {
    const QString sortie = cheminSortieOperation(Entree, Lettre);
    if (Lettre == u'H') {
        LignesSansPointVirgule h(Entree);
        return traiterLignes(Entree, sortie, h);
    }
    LigneParLigne operation(transformation(Lettre, Valeurs),
                            u"T"_s + Lettre + u"99 : Fin du traitement "_s + Lettre);
    return traiterLignes(Entree, sortie, operation);
}

} // namespace olbrask
