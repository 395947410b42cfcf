#include "LigneListing.h"
#include "NumeroListing.h"
#include "frm_Affich_Assembleur.h"
#include "platform/TextFiles.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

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
    const QString adresse = sansBlancs(AdresseATraiter).toString();
    const QString mnemonique = sansBlancs(MnémoniqueATraiter).toString();
    const QStringView cumul = sansBlancs(CumulCodeHexaATraiter);
    if (cumul.size() % 2 != 0) {
        m.MessageErreurEnCours =
            u"err A014 en $"_s + adresse +
            u" : Problème dans l'opérande, veuillez vérifier les données de la ligne "_s +
            mnemonique;
        S_AjoutErreur(LigneEnCours.NumLigne, adresse, m.MessageErreurEnCours);
        return;
    }

    const bool avecNumero = !Options.SansNumeroLigneDansListing;
    const qsizetype octets = cumul.size() / 2;
    AdresseSuivante.clear();
    QString groupe;
    for (qsizetype debut = 0; debut < octets; debut += octetsParLigne) {
        const qsizetype dansGroupe = std::min<qsizetype>(octetsParLigne, octets - debut);
        groupe.clear();
        for (qsizetype k = 0; k < dansGroupe; ++k) {
            if (k > 0) groupe += u' ';
            groupe += cumul.sliced(2 * (debut + k), 2);
        }
        groupe.resize(largeurGroupe, u' ');

        QString ligne;
        std::int32_t adresseDuGroupe = 0;
        if (debut == 0) {
            S_NumeroDansChamp(LigneEnCours.NumLigne, m.CompteurLignesListing % 100000);
            assignerTexte(m.NumLigneEnCours, LigneEnCours.NumLigne.texte());
            if (avecNumero) ligne += LigneEnCours.NumLigne.texte() + u"  "_s;
            ligne += LigneEnCours.AdresseHexa.texte();
            ligne += u' ';
            ligne += groupe;
            ligne += u"  "_s;
            ligne += Zones.ZoneEtiquette;
            ligne += u' ';
            ligne += Zones.ZoneMnemonique.Mnemonique.texte();
            ligne += u' ';
            ligne += F_CompleteEspacesADroiteMiniUn(
                Zones.ZoneOperande, static_cast<std::int16_t>(Disposition.TailleZoneOperande));
            ligne += Zones.SeparateurCommentaire;
            ligne += Zones.ZoneCommentaire;
            adresseDuGroupe = F_HexaEnValeur(LigneEnCours.AdresseHexa, LigneEnCours.AdresseHexa);
        } else {
            ++m.CompteurLignesListing;
            S_NumeroDansChamp(LigneEnCours.NumLigne, m.CompteurLignesListing % 100000);
            assignerTexte(m.NumLigneEnCours, LigneEnCours.NumLigne.texte());
            if (avecNumero) ligne += LigneEnCours.NumLigne.texte() + u"  "_s;
            ligne += AdresseSuivante;
            ligne += u' ';
            ligne += groupe;
            ligne += u"  "_s;
            ligne += blancs(Zones.ZoneEtiquette.size() + 9 + Disposition.TailleZoneOperande);
            ligne += u';';
            adresseDuGroupe = F_HexaEnValeur(AdresseSuivante, AdresseSuivante);
        }
        if (NumFicListing) NumFicListing->writeLine(ligne);
        SD_InsertionCodesHexaDansFichierObjet(groupe, 0);
        AdresseSuivante =
            F_NormaliseHexa4(F_ValeurEnHexa8(adresseDuGroupe + static_cast<int>(dansGroupe)));
    }
}

} // namespace olbrask
