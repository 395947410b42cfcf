#include "FormatLigne.h"

#include "platform/TextFiles.h"
#include "platform/Texte.h"

#include <array>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int largeurNumero = decltype(EnregLigneEnCours::NumLigne)::largeur;
constexpr int largeurAdresse = decltype(EnregLigneEnCours::AdresseHexa)::largeur;
constexpr int largeurCodeOp = decltype(EnregLigneEnCours::MnemoniqueHexa)::largeur;
constexpr int largeurOperandeHexa = decltype(EnregLigneEnCours::OperandeHexa)::largeur;
constexpr int largeurExtension = decltype(EnregLigneEnCours::ExtensionOperandeHexa)::largeur;
constexpr int largeurBranchement = decltype(EnregLigneEnCours::AdresseBranchementHexa)::largeur;
constexpr int largeurMnemonique = ChampFixe<6>::largeur;
constexpr int largeurCommentaire = 15;

QString fois(int n, char16_t c) {
    return QString(n > 0 ? n : 0, QChar(c));
}

// The first columns of the nine zones: number, address, opcode, operand bytes,
// branch address, label, mnemonic, operand, comment.
std::array<int, 9> debutsDesZones(const DispositionZones& d) {
    const int adresse = 1 + largeurNumero + EnregLigneEnCours::separateurApresNumero;
    const int codeOp = adresse + largeurAdresse + EnregLigneEnCours::separateurApresAdresse;
    const int operandeHexa = codeOp + largeurCodeOp + EnregLigneEnCours::separateurApresMnemonique;
    const int branchement = operandeHexa + largeurOperandeHexa + largeurExtension;
    return {1,
            adresse,
            codeOp,
            operandeHexa,
            branchement,
            d.ColonneEtiquette,
            d.ColonneMnemonique,
            d.ColonneOperande,
            d.colonneCommentaire()};
}

// A "|" in the first column of each of the first n zones, blanks between them.
QString marques(const std::array<int, 9>& debuts, int n) {
    QString texte;
    for (int i = 0; i < n; ++i) {
        texte += texte::blancs(debuts[static_cast<std::size_t>(i)] - 1 - texte.size());
        texte += u'|';
    }
    return texte;
}

// Blanks after the text up to the column before colonne, so that the next text
// starts in colonne.
QString jusquA(QString texte, int colonne) {
    texte += texte::blancs(colonne - 1 - texte.size());
    return texte;
}

} // namespace

QStringList lignesFormatLigne(const DispositionZones& d) {
    const int E = d.TailleZoneEtiquette;
    const int O = d.TailleZoneOperande;
    const auto debuts = debutsDesZones(d);
    const auto n = [](int v) { return QString::number(v); };

    QStringList lignes;
    lignes << QString() << QString() << u"FORMAT  D'UNE  LIGNE"_s << fois(20, u'-') << QString();
    lignes << u"1        10        20        30        40        50        60        "_s
              u"70        80        90        100       110"_s;
    lignes << u"----+----|"_s.repeated(11) + u"---"_s;
    lignes << fois(largeurNumero, u'L') + texte::blancs(EnregLigneEnCours::separateurApresNumero) +
                  fois(largeurAdresse, u'A') +
                  texte::blancs(EnregLigneEnCours::separateurApresAdresse) +
                  fois(largeurCodeOp, u'c') +
                  texte::blancs(EnregLigneEnCours::separateurApresMnemonique) +
                  fois(largeurOperandeHexa, u'o') + texte::blancs(largeurExtension) +
                  fois(largeurBranchement, u'B') +
                  texte::blancs(EnregLigneEnCours::separateurFinal) + fois(E, u'E') + u' ' +
                  fois(largeurMnemonique, u'M') + u' ' + fois(O, u'O') + u' ' +
                  fois(largeurCommentaire, u'C');
    lignes << marques(debuts, 9);
    lignes << jusquA(marques(debuts, 8), debuts[8]) + fois(largeurCommentaire, u'C') +
                  u" = Commentaire (Nb Car. Variable)"_s;
    lignes << jusquA(marques(debuts, 7), debuts[7]) + fois(O, u'O') + u" = Opérande ("_s + n(O) +
                  u" car)  (Opérande mini 10, maxi 70)"_s;
    lignes << jusquA(marques(debuts, 6), debuts[6]) + fois(largeurMnemonique, u'M') +
                  u" = Mnémonique ("_s + n(largeurMnemonique) + u" car)"_s;
    lignes << jusquA(marques(debuts, 5), debuts[5]) + fois(E, u'E') + u" = Etiquette ("_s + n(E) +
                  u" car)  (Etiquette mini 6, maxi 20)"_s;
    lignes << marques(debuts, 5) + texte::blancs(4);
    lignes << jusquA(marques(debuts, 4), debuts[4]) + fois(largeurBranchement, u'B') +
                  u" = Adresse Branchement en Hexa ("_s + n(largeurBranchement) + u" car)"_s;
    // The operand cell and the one after it: eight letters, seven counted.
    lignes << jusquA(marques(debuts, 3), debuts[3]) +
                  fois(largeurOperandeHexa + largeurExtension, u'o') + u" = Opérande en Hexa ("_s +
                  n(largeurOperandeHexa) + u" car) -------------------> mis dans code Objet"_s;
    lignes << jusquA(marques(debuts, 2), debuts[2]) + fois(largeurCodeOp, u'c') +
                  u" = Mnémonique en Hexa ("_s + n(largeurCodeOp) +
                  u" car) --------------------------> mis dans code Objet"_s;
    lignes << marques(debuts, 2);
    lignes << jusquA(marques(debuts, 1), debuts[1]) + fois(largeurAdresse, u'A') +
                  u" = Adresse en Hexa ("_s + n(largeurAdresse) + u" car)"_s;
    lignes << fois(largeurNumero, u'L') + u" = Numéro de Ligne ("_s + n(largeurNumero) + u" car)"_s;
    return lignes;
}

void SN_ImpressFormatLigne(platform::TextWriter& Numfic, const QString& TxPremCarParLigne,
                           const DispositionZones& Disposition) {
    for (const QString& ligne : lignesFormatLigne(Disposition))
        Numfic.writeLine(TxPremCarParLigne + ligne);
}

} // namespace olbrask
