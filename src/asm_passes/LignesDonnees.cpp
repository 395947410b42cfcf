#include "LigneListing.h"
#include "NumeroListing.h"
#include "frm_Affich_Assembleur.h"
#include "platform/TextFiles.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <algorithm>
#include <iterator>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int octetsParLigne = 4;
// The code cells that a data group replaces: opcode, blank, operand, extension, target.
constexpr int largeurGroupe = 4 + 1 + 7 + 1 + 4;

} // namespace

// An FCB, FDB or FCC statement in the listing, four data bytes a line; the
// continuation lines are numbered on and their ";" stands in the comment column.
void frm_Affich_Assembleur::SE_Réparition_FCB_FDB_FCC_QuatreCodesHexaParLigne(
    const QString& AdresseATraiter, const QString& MnémoniqueATraiter,
    const QString& CumulCodeHexaATraiter) {
    ModuleCommun& m = commun();
    const QStringView cumul = texte::sansBlancs(CumulCodeHexaATraiter);
    if (cumul.size() % 2 != 0) {
        const QString adresse = texte::sansBlancs(AdresseATraiter).toString();
        m.MessageErreurEnCours =
            u"err A014 en $"_s + adresse +
            u" : Problème dans l'opérande, veuillez vérifier les données de la ligne "_s +
            texte::sansBlancs(MnémoniqueATraiter).toString();
        S_AjoutErreur(LigneEnCours.NumLigne, adresse, m.MessageErreurEnCours);
        return;
    }

    const bool avecNumero = !Options.SansNumeroLigneDansListing;
    const QStringView apresNumero = avecNumero ? QStringView(u"  ") : QStringView();
    // The line's number, once it is written for the line in hand.
    const auto numero = [&] {
        return avecNumero ? QStringView(LigneEnCours.NumLigne.texte()) : QStringView();
    };
    const qsizetype octets = cumul.size() / 2;
    AdresseSuivante.clear();
    // The blanks of a continuation line up to its ";".
    const QString blancsSuite =
        texte::blancs(Zones.ZoneEtiquette.size() + 9 + Disposition.TailleZoneOperande);
    for (qsizetype debut = 0; debut < octets; debut += octetsParLigne) {
        const qsizetype dansGroupe = std::min<qsizetype>(octetsParLigne, octets - debut);
        char16_t texteGroupe[largeurGroupe];
        std::fill(std::begin(texteGroupe), std::end(texteGroupe), u' ');
        for (qsizetype k = 0; k < dansGroupe; ++k) {
            texteGroupe[3 * k] = cumul[2 * (debut + k)].unicode();
            texteGroupe[3 * k + 1] = cumul[2 * (debut + k) + 1].unicode();
        }
        const QStringView groupe(texteGroupe, largeurGroupe);

        std::int32_t adresseDuGroupe = 0;
        if (debut == 0) {
            S_NumeroLigneEnCours(LigneEnCours.NumLigne, m.CompteurLignesListing);
            const QString operande = F_CompleteEspacesADroiteMiniUn(
                Zones.ZoneOperande, static_cast<std::int16_t>(Disposition.TailleZoneOperande));
            if (NumFicListing)
                NumFicListing->writeLine({numero(), apresNumero, LigneEnCours.AdresseHexa.texte(),
                                          u" ", groupe, u"  ", Zones.ZoneEtiquette, u" ",
                                          Zones.ZoneMnemonique.Mnemonique.texte(), u" ", operande,
                                          Zones.SeparateurCommentaire, Zones.ZoneCommentaire});
            adresseDuGroupe = F_HexaEnValeur(LigneEnCours.AdresseHexa, LigneEnCours.AdresseHexa);
        } else {
            ++m.CompteurLignesListing;
            S_NumeroLigneEnCours(LigneEnCours.NumLigne, m.CompteurLignesListing);
            if (NumFicListing)
                NumFicListing->writeLine({numero(), apresNumero, AdresseSuivante, u" ", groupe,
                                          u"  ", blancsSuite, u";"});
            adresseDuGroupe = F_HexaEnValeur(AdresseSuivante, AdresseSuivante);
        }
        SD_InsertionCodesHexaDansFichierObjet(groupe, 0);
        // Past FFFF only the last 4 digits stay.
        texte::assignerTexte(AdresseSuivante,
                             hexa4(adresseDuGroupe + static_cast<int>(dansGroupe)));
    }
}

} // namespace olbrask
