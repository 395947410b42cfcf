#include "LignesOperations.h"

#include "platform/Texte.h"

namespace olbrask::lignes {

using namespace Qt::Literals::StringLiterals;

namespace {

QString cinqChiffres(std::int64_t Numero) {
    return QString::number(Numero).rightJustified(5, u'0');
}

} // namespace

QString numerotee(QStringView Ligne, std::int64_t Numero) {
    return cinqChiffres(Numero) + u"  "_s + Ligne.toString();
}

QString sansColonnesAGauche(QStringView Ligne, int N) {
    if (N < 0) return Ligne.toString();
    return Ligne.size() > N ? Ligne.sliced(N).toString() : QString();
}

QString avecEspaces(QStringView Ligne, int N, int P) {
    if (Ligne.size() <= P) return Ligne.toString();
    QString resultat;
    resultat.reserve(Ligne.size() + N);
    return resultat.append(Ligne.first(P)).append(texte::blancs(N)).append(Ligne.sliced(P));
}

QString avecTabulation(QStringView Ligne, int P) {
    if (Ligne.size() <= P + 1) return Ligne.toString();
    QString resultat;
    resultat.reserve(Ligne.size() + 1);
    return resultat.append(Ligne.first(P - 1)).append(u'\t').append(Ligne.sliced(P - 1));
}

QString sansEspaces(QStringView Ligne) {
    QString resultat;
    resultat.reserve(Ligne.size());
    for (QChar c : Ligne)
        if (c != u' ') resultat.append(c);
    return resultat;
}

QString tabulationsEnEspaces(QStringView Ligne) {
    QString resultat = texte::sansBlancsADroite(Ligne).toString();
    resultat.replace(u'\t', u' ');
    return resultat;
}

QString indexee(QStringView Ligne, std::int64_t Numero) {
    return u"["_s + cinqChiffres(Numero) + u"] | "_s + Ligne.toString();
}

QString sansColonnesXaY(QStringView Ligne, int X, int Y) {
    const QStringView nette = texte::sansBlancs(Ligne);
    if (estLigneTableau(nette) || nette.size() < X) return nette.toString();
    QString resultat = nette.first(X - 1).toString();
    if (nette.size() > Y) resultat.append(nette.sliced(Y));
    return resultat;
}

} // namespace olbrask::lignes
