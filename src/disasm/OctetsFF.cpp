#include "OctetsFF.h"

#include "FormesLigne.h"
#include "Passe1Desassemblage.h"
#include "ZonesSpeciales.h"
#include "frm_Affich_Désassembleur.h"
#include "platform/Hexa.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int LargeurCadre = 100;

bool estFF(QByteArrayView p) {
    return hexa::octet(p) == 0xFF;
}

} // namespace

bool OctetsFF::traiter(FinItem& Fin, bool DansBalise) {
    LecteurPaires& lecteur = p_.lecteur();
    const QByteArrayView paire = lecteur.paireEnCours();
    if (!PreambuleFFTermine) {
        if (estFF(paire)) {
            ++NbFFDebut;
            lecteur.NbOctetsLigne = 1;
            Fin = FinItem::SansLigne;
            return true;
        }
        PreambuleFFTermine = true;
        if (NbFFDebut != 0) cadreDebut();
    }
    if (DansBalise) return false;
    if (estFF(paire)) {
        // A block is three pairs that are really there.
        const QByteArrayView deuxieme = lecteur.paireA(lecteur.PositionLecture + 2);
        const QByteArrayView troisieme = lecteur.paireA(lecteur.PositionLecture + 4);
        if (estFF(deuxieme) && estFF(troisieme)) {
            lecteur.PositionLecture += 4;
            p_.fenetre().SE_CumulDernierCarLue(deuxieme);
            p_.fenetre().SE_CumulDernierCarLue(troisieme);
            ++NbBlocsFF;
            lecteur.NbOctetsLigne = 3;
            Fin = FinItem::SansLigne;
            return true;
        }
    }
    if (NbBlocsFF != 0) cadreBlocs();
    return false;
}

void OctetsFF::encadrerEnAttente() {
    if (!PreambuleFFTermine) {
        PreambuleFFTermine = true;
        if (NbFFDebut != 0) cadreDebut();
    }
    if (NbBlocsFF != 0) cadreBlocs();
}

bool OctetsFF::finDeEntree() {
    if (!PreambuleFFTermine) return false;
    const bool blocs = NbBlocsFF != 0;
    encadrerEnAttente();
    return blocs;
}

bool OctetsFF::remplissageSeul(const LecteurPaires& Lecteur, std::int32_t Debut) {
    const qint64 longueur = Lecteur.longueur();
    if (longueur == 0 || Debut + longueur / 2 > ZonesSpeciales::DebutZones) return false;
    for (qint64 p = 1; p < longueur; p += 2)
        if (!estFF(Lecteur.paireA(p))) return false;
    return true;
}

void OctetsFF::cadreDebut() {
    frm_Affich_Désassembleur& f = p_.fenetre();
    const QString N = QString::number(NbFFDebut);
    const std::int32_t S = F_HexaEnValeur(f.AdresseDeDepart, f.AdresseDeDepart);
    p_.ligneCadre(QString(LargeurCadre, u'#'));
    p_.texteCadre(u";#   Pour INFO, avant ce désassemblage il y a eu "_s + N +
                  u" codes égal à $FF"_s + u"     ("_s + N + u" = $"_s +
                  F_ValeurEnHexa4(NbFFDebut) + u")"_s);
    p_.texteCadre(u";#       Adresse de début = $"_s + f.AdresseDeDepart);
    p_.texteCadre(u";#       Adresse de fin   = $"_s + F_ValeurEnHexa4(S + NbFFDebut - 1));
    p_.ligneCadre(QString(LargeurCadre, u'#'));
    p_.ligneCommentaireVide();
    LigneDesassemblage& l = f.LigneEnCours;
    p_.numeroSuivant();
    l.poser(Champ::Etiquette, u"Adr_Déb_Prog");
    l.poser(Champ::Mnemonique, u"EQU");
    l.poser(Champ::Operande, u'$' + F_ValeurEnHexa4(S + NbFFDebut));
    formes::ligneSansColonnesHexa(
        p_.listing(), l,
        u"; Ligne  EQU  servant de référence pour un futur assemblage par le OLBRASK");
    f.SF_InsertionLigneORG(u"Adr_Déb_Prog"_s);
    NbFFDebut = 0;
    p_.blanchirItem();
}

void OctetsFF::cadreBlocs() {
    frm_Affich_Désassembleur& f = p_.fenetre();
    const std::int32_t M = 3 * NbBlocsFF;
    p_.ligneCommentaireVide();
    p_.ligneCadre(u"#Block_FF"_s + QString(LargeurCadre - 9, u'#'));
    p_.texteCadre(u";#           Présence d'un Block d'octets à $FF, représentant "_s +
                  QString::number(M) + u" octets soit $"_s + F_ValeurEnHexa4(M));
    p_.ligneCadre(QString(LargeurCadre, u'#'));
    p_.ligneCommentaireVide();
    f.SF_InsertionLigneORG(u'$' + F_ValeurEnHexa4(p_.adresse()));
    NbBlocsFF = 0;
    p_.blanchirItem();
}

} // namespace olbrask
