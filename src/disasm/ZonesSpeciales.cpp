#include "ZonesSpeciales.h"

#include "DonneesFCB.h"
#include "FormesLigne.h"
#include "PaireHexa.h"
#include "Passe1Desassemblage.h"
#include "TableDecodageCodes.h"
#include "frm_Affich_Désassembleur.h"
#include "platform/Cp1252.h"
#include "platform/TexteOctets.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <array>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

struct Vecteur {
    const char16_t* etiquette;
    const char16_t* commentaire;
};
constexpr std::array<Vecteur, 8> Vecteurs{{
    {u"Vecteur_Réservé", u"; Vecteur d'interruption Réservé"},
    {u"Vecteur_SWI3", u"; Vecteur d'interruption SWI3"},
    {u"Vecteur_SWI2", u"; Vecteur d'interruption SWI2"},
    {u"Vecteur_FIRQ", u"; Vecteur d'interruption FIRQ"},
    {u"Vecteur_IRQ", u"; Vecteur d'interruption IRQ"},
    {u"Vecteur_SWI", u"; Vecteur d'interruption SWI"},
    {u"Vecteur_NMI", u"; Vecteur d'interruption NMI"},
    {u"Vecteur_RESET", u"; Vecteur d'interruption RESET"},
}};

constexpr int DebutVecteurs = 0xFFF0;
constexpr int LargeurOperande = 40;

} // namespace

FinItem ZonesSpeciales::item() {
    // The table's ORG line, unless the listing opens with it.
    if (p_.adresse() == DebutVecteurs && !p_.ouvertureSeule())
        p_.fenetre().SF_InsertionLigneORG(u"$FFF0"_s);
    p_.blanchirItem();
    return p_.adresse() >= DebutVecteurs ? vecteur() : avantVecteurs();
}

FinItem ZonesSpeciales::vecteur() {
    frm_Affich_Désassembleur& f = p_.fenetre();
    LecteurPaires& lecteur = p_.lecteur();
    LigneDesassemblage& l = f.LigneEnCours;
    p_.numeroSuivant();
    const QByteArray fort = paire::enMajuscules(lecteur.paireEnCours());
    lecteur.NbOctetsLigne = 1;
    if (!p_.lireOctetDeZone()) return FinItem::SansLigne;
    const QByteArray mot = fort + paire::enMajuscules(lecteur.paireEnCours());
    l.poser(Champ::OperandeHexa, mot);
    l.poser(Champ::Mnemonique, "FDB");
    l.poser(Champ::Operande, '$' + mot);
    const int rang = p_.adresse() - DebutVecteurs;
    if (rang % 2 == 0) {
        const Vecteur& v = Vecteurs[static_cast<std::size_t>(rang / 2)];
        l.poser(Champ::Etiquette, v.etiquette);
        f.Commentaire = QString::fromUtf16(v.commentaire);
    }
    return FinItem::Imprimer;
}

// The group is written as data that assembles to its own bytes; the "<" that fill the
// operand after it ask for the hint.
FinItem ZonesSpeciales::avantVecteurs() {
    frm_Affich_Désassembleur& f = p_.fenetre();
    LecteurPaires& lecteur = p_.lecteur();
    LigneDesassemblage& l = f.LigneEnCours;
    const int n = DebutVecteurs - p_.adresse();
    p_.numeroSuivant();
    chiffres_ = paire::enMajuscules(lecteur.paireEnCours());
    lecteur.NbOctetsLigne = 1;
    for (int i = 1; i < n; ++i) {
        if (!p_.lireOctetDeZone()) return FinItem::SansLigne;
        paire::ajouterEnMajuscules(chiffres_, lecteur.paireEnCours());
    }
    const QByteArrayView reste = QByteArrayView(chiffres_).sliced(2);
    l.poser(Champ::MnemoniqueHexa, QByteArrayView(chiffres_).first(2));
    if (n == 5) {
        l.poser(Champ::Separ3, reste.first(1));
        l.poser(Champ::OperandeHexa, reste.sliced(1));
    } else {
        l.poser(Champ::OperandeHexa, reste);
    }
    l.poser(Champ::Mnemonique, "FCB");
    const QByteArray operande = F_OperandeFCB(chiffres_) + " ;";
    l.poser(Champ::Operande, operande.leftJustified(LargeurOperande, '<'));
    f.Commentaire = u"; Code Hexa à désassembler manuellement, car à "_s + QString::number(n) +
                    u" octets avant la table des vecteurs !"_s;
    return FinItem::Imprimer;
}

void ZonesSpeciales::indication() {
    frm_Affich_Désassembleur& f = p_.fenetre();
    ModuleCommun& m = commun();
    const QByteArrayView d(chiffres_);
    const bool prefixe = texte::commencePar(d, "10") || texte::commencePar(d, "11");
    const qsizetype longueurCode = prefixe && d.size() >= 4 ? 4 : 2;
    p_.numeroEnCours();
    if (!F_RechercheMnemoniqueDuCode(platform::decodeCp1252(d.first(longueurCode)),
                                     hexa4(p_.adresse())))
        return;
    p_.numeroSuivant();
    formes::ligneIndication(p_.listing(), f.LigneEnCours.champ(Champ::NumLigne),
                            u"; on pourrait mettre   "_s + m.MnemoniqueTrouve + u"  $"_s +
                                platform::decodeCp1252(d.sliced(longueurCode)) +
                                u"   à la place de  FCB  "_s +
                                platform::decodeCp1252(F_OperandeFCB(chiffres_)));
}

} // namespace olbrask
