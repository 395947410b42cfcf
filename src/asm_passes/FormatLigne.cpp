#include "FormatLigne.h"

#include "platform/TextFiles.h"
#include "shell/LegendeZones.h"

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

} // namespace

QStringList lignesFormatLigne(const DispositionZones& d) {
    const int E = d.TailleZoneEtiquette;
    const int O = d.TailleZoneOperande;
    const auto debuts = debutsDesZones(d);
    const auto n = [](int v) { return QString::number(v); };
    const auto zone = [&](int i, int largeur, char16_t lettre, const QString& description) {
        return ZoneLegende{debuts[static_cast<std::size_t>(i)], largeur, QChar(lettre), largeur,
                           description};
    };
    ZonesLegende zones{
        zone(0, largeurNumero, u'L', u"Numéro de Ligne ("_s + n(largeurNumero) + u" car)"_s),
        zone(1, largeurAdresse, u'A', u"Adresse en Hexa ("_s + n(largeurAdresse) + u" car)"_s),
        zone(2, largeurCodeOp, u'c',
             u"Mnémonique en Hexa ("_s + n(largeurCodeOp) +
                 u" car) --------------------------> mis dans code Objet"_s),
        zone(3, largeurOperandeHexa, u'o',
             u"Opérande en Hexa ("_s + n(largeurOperandeHexa) +
                 u" car) -------------------> mis dans code Objet"_s),
        zone(4, largeurBranchement, u'B',
             u"Adresse Branchement en Hexa ("_s + n(largeurBranchement) + u" car)"_s),
        zone(5, E, u'E', u"Etiquette ("_s + n(E) + u" car)  (Etiquette mini 6, maxi 20)"_s),
        zone(6, largeurMnemonique, u'M', u"Mnémonique ("_s + n(largeurMnemonique) + u" car)"_s),
        zone(7, O, u'O', u"Opérande ("_s + n(O) + u" car)  (Opérande mini 10, maxi 70)"_s),
        zone(8, largeurCommentaire, u'C', u"Commentaire (Nb Car. Variable)"_s),
    };
    // The operand cell and the one after it: eight letters, seven counted.
    zones[3].lettresDecrites = largeurOperandeHexa + largeurExtension;
    return lignesLegendeZones(zones);
}

void SN_ImpressFormatLigne(platform::TextWriter& Numfic, const QString& TxPremCarParLigne,
                           const DispositionZones& Disposition) {
    for (const QString& ligne : lignesFormatLigne(Disposition))
        Numfic.writeLine(TxPremCarParLigne + ligne);
}

} // namespace olbrask
