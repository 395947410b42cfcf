#include "Balises.h"
#include "LectureFichierEntree.h"
#include "MessagesDesassemblage.h"
#include "PaireHexa.h"
#include "TexteAffichable.h"
#include "frm_Affich_Désassembleur.h"
#include "platform/CadenceEvenements.h"
#include "platform/Texte.h"
#include "platform/TexteOctets.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"
#include "shell/TexteEchecFichier.h"

#include <QStringList>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

QString entreGuillemets(QStringView texte) {
    return u'"' + texte.toString() + u'"';
}

// The lines that tell where the last characters read are shown.
QStringList renvoiCaseOrange(const QString& retrait) {
    return {retrait + u"Ces caractères sont disponibles dans le champs "_s,
            retrait + u"[Affichage derniers caractères lus] qui vient de s'afficher en Orange."_s};
}

QString messageTailleImpaire(qint64 longueur) {
    return lignesDeMessage(
        {u"D062 : (Vérification globale du fichier)"_s,
         u"       La taille du fichier sélectionné doit être PAIRE, ce n'est pas le cas !"_s,
         u"       Le fichier sélectionné comporte "_s + QString::number(longueur) +
             u" caractères."_s});
}

// Lines 4 to 10 of D052 and D053: the tag found, the trail and where it is shown.
QStringList suiteBalise(QStringView paire, const QString& trace) {
    const QString retrait = texte::blancs(9);
    return QStringList{QString(), retrait + u"La balise trouvée est "_s + entreGuillemets(paire),
                       retrait + u"Les derniers caractères lus sont "_s + trace, QString()} +
           renvoiCaseOrange(retrait) + QStringList{QString()};
}

QString messageOuvertureInconnue(QStringView paire, const QString& trace) {
    return lignesDeMessage(
        QStringList{u"D052 : (Vérification globale du fichier)"_s,
                    u"         Après un caractère de balise  {  on doit trouver un des "_s,
                    u"         caractères suivant  -  =  _  ;  *  ou  /"_s} +
        suiteBalise(paire, trace) + QStringList{u"   ====> Arrêt du désassemblage !"_s});
}

QString messageFermetureSeule(QStringView paire, const QString& trace) {
    return lignesDeMessage(
        QStringList{
            u"D053 : (Vérification globale du fichier)"_s,
            u"         Les caractères de balise de fin   }}  doivent être toujours par deux."_s} +
        suiteBalise(paire, trace) + QStringList{u"  ====>  Arrêt du désassemblage !"_s});
}

// The position is that of the pair's first character, counted from 1; the brace itself is one
// further.
QString messageDecalage(QStringView paire, qint64 position, const QString& trace) {
    const QString retrait = texte::blancs(8);
    return lignesDeMessage(
        QStringList{
            u"{D015 : (Vérification globale du fichier)"_s,
            retrait + u"Il y a un décalage d'un octet pour une balise de début, à la position "_s +
                QString::number(position),
            QString(),
            retrait + u"Les derniers caractères Hexa lus sont "_s + entreGuillemets(trace)} +
        renvoiCaseOrange(retrait) +
        QStringList{QString(),
                    retrait + u"Les deux derniers caractères lus sont :  "_s + paire.toString(),
                    QString(), u"  ====> Arrêt du désassemblage !"_s});
}

QString messageNonHexa(QStringView paire, const QString& trace) {
    const QString retrait = texte::blancs(9);
    return lignesDeMessage(
        QStringList{
            u"D063 : (Vérification globale du fichier)"_s,
            retrait +
                u"Hormis les caractères utilisés pour les balises, on détecte des caractères non Hexa !"_s,
            retrait + u"Ces caractères sont "_s + entreGuillemets(paire),
            retrait + u"Les derniers caractères lus sont "_s + trace, QString()} +
        renvoiCaseOrange(retrait) + QStringList{QString(), u"   ====> Arrêt du désassemblage !"_s});
}

QString messageTropLong(const QString& adresse, std::int32_t valeur, std::int32_t octets) {
    return lignesDeMessage({u"D064 : (Vérification globale du fichier)"_s,
                            u"         L'adresse d'implantation étant $"_s + adresse + u"  ("_s +
                                QString::number(valeur) + u")"_s,
                            u"         Si on ajoute le nombre d'octet du fichier à désassembler"_s +
                                QString::number(octets) + u", on dépasse l'adresse $FFFF"_s,
                            QString(), u"   ====> Arrêt du désassemblage !"_s});
}

// Aucun lets the walk go on; each other value leads to one message in messageDuDefaut.
enum class Defaut { Aucun, OuvertureInconnue, FermetureSeule, Decalage, NonHexa };

// The first fault of a pair of the grid; the comment flag follows the tags, the count
// the bytes.
Defaut defautDePaire(QByteArrayView paire, bool& dansCommentaire, std::int32_t& octets) {
    const char premier = paire[0];
    const char second = paire[1];
    if (premier == '{') {
        const int rang = rangOuvrante(second);
        if (rang < 0) return Defaut::OuvertureInconnue;
        // A data tag opens with no effect on the count; a comment stops it.
        if (rang >= PremierRangCommentaire) dansCommentaire = true;
        return Defaut::Aucun;
    }
    if ((premier == '}') != (second == '}')) return Defaut::FermetureSeule;
    if (second == '{') return Defaut::Decalage;
    if (premier == '}') {
        dansCommentaire = false;
        return Defaut::Aucun;
    }
    if (dansCommentaire) return Defaut::Aucun;
    // A byte is two hexadecimal digits: blanks, "$" or "-" are no digits.
    if (!paire::estOctet(paire)) return Defaut::NonHexa;
    ++octets;
    return Defaut::Aucun;
}

QString messageDuDefaut(Defaut defaut, QStringView p, qint64 position, const QString& trace) {
    switch (defaut) {
    case Defaut::OuvertureInconnue:
        return messageOuvertureInconnue(p, trace);
    case Defaut::FermetureSeule:
        return messageFermetureSeule(p, trace);
    case Defaut::Decalage:
        return messageDecalage(p, position, trace);
    // Serves NonHexa; when there is no fault the caller goes on to the next pair before this call.
    default:
        return messageNonHexa(p, trace);
    }
}

} // namespace

void frm_Affich_Désassembleur::SM_VérifFicADesassembler() {
    masquerDerniersCarLus();
    MessageFenetre.clear();
    CheminFicEntree = lblChemFicADésassembler.Text;
    const platform::FileError erreur = F_LectureFichierEntree(CheminFicEntree, TexteEntree);
    if (erreur.failed()) {
        afficherMessage(F_TexteEchecFichier(u"D065"_s, erreur, CheminFicEntree),
                        platform::StyleCritique);
        return;
    }
    const qint64 longueur = TexteEntree.size();
    if (longueur % 2 != 0) {
        afficherMessage(messageTailleImpaire(longueur), platform::StyleCritique);
        return;
    }
    std::int32_t octets = 0;
    const auto progression = [this, &octets] {
        lbl_Affich_Ligne_Traitée.Caption =
            u"Vérification de l'octet n°"_s + QString::number(octets);
    };
    // The count is shown when the window is drawn: once a byte has been counted.
    CadenceEvenements cadence([this, &progression, &octets] {
        if (octets > 0) progression();
        if (Redessiner) Redessiner();
    });
    bool dansCommentaire = false;
    for (qint64 position = 1; position <= longueur; position += 2) {
        // Outside the comments most pairs are bytes: eight of them are taken at once.
        if (!dansCommentaire && position + 15 <= longueur &&
            paire::sontHuitOctets(TexteEntree.constData() + position - 1)) {
            SE_CumulDernierCarLue(QByteArrayView(TexteEntree).sliced(position - 1, 16));
            cadence.parLigne();
            octets += 8;
            position += 14;
            continue;
        }
        const QByteArrayView p = QByteArrayView(TexteEntree).sliced(position - 1, 2);
        SE_CumulDernierCarLue(p);
        cadence.parLigne();
        const Defaut defaut = defautDePaire(p, dansCommentaire, octets);
        if (defaut == Defaut::Aucun) continue;
        if (octets > 0) progression();
        afficherDerniersCarLus();
        // Line ends and NUL in the input are quoted by their display characters: the box
        // keeps its lines.
        afficherMessage(messageDuDefaut(defaut, F_TexteAffichable(p), position,
                                        F_TexteAffichable(DerniersCarLus.texte())),
                        platform::StyleCritique);
        return;
    }
    if (octets > 0) progression();
    const QString& adresse = txt_SaisieAdresseImplantation.Text;
    const std::int32_t depart = F_HexaEnValeur(adresse, adresse);
    if (depart + octets > 65536)
        afficherMessage(messageTropLong(adresse, depart, octets), platform::StyleCritique);
}

} // namespace olbrask
