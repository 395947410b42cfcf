#include "Balises.h"

#include "DonneesFCB.h"
#include "ErreursDesassemblage.h"
#include "FormesLigne.h"
#include "MessagesDesassemblage.h"
#include "PaireHexa.h"
#include "Passe1Desassemblage.h"
#include "TexteAffichable.h"
#include "TexteCourt.h"
#include "frm_Affich_Désassembleur.h"
#include "platform/Hexa.h"
#include "platform/TexteOctets.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The characters of text an FCC line holds as they are: its delimiter, the other
// delimiter and the mark of the comment are not among them.
bool tientDansFCC(int octet) {
    return octet >= 0x20 && octet <= 0x7E && octet != u'"' && octet != u'|' && octet != u';';
}

constexpr int CaracteresParLigneFCC = 38;

// The kind of a tag opener, in the order of Genre; -1 for any other pair.
int rangDePaire(QByteArrayView paire) {
    return paire[0] == '{' ? rangOuvrante(paire[1]) : -1;
}

// The comment of a data tag's lines: its size, then its digits as read after the label.
// Built in one text of the size it takes: the tags may be long.
QByteArray commentaireTaille(qsizetype octets, QByteArrayView libelle, QByteArrayView donnees) {
    const QByteArray nombre = QByteArray::number(octets);
    const QByteArray hexa = QByteArray::number(octets, 16).toUpper();
    const QByteArrayView unite = octets == 1 ? " octet  ($" : " octets ($";
    QByteArray c;
    c.reserve(3 + nombre.size() + unite.size() + hexa.size() + 1 + libelle.size() + donnees.size() +
              1);
    c += "; +";
    c += nombre;
    c += unite;
    c += hexa;
    c += ')';
    c += libelle;
    c += donnees;
    c += ')';
    return c;
}

// The view runs on over the pair that follows it in the input.
void etendre(QByteArrayView& vue, QByteArrayView paire) {
    Q_ASSERT(vue.isEmpty() || vue.data() + vue.size() == paire.data());
    vue = vue.isEmpty() ? paire : QByteArrayView(vue.data(), vue.size() + paire.size());
}

// The start of a comment as the listing shows it, after its ";": its control characters
// by their display characters.
void affichable(TexteCourt& cible, QByteArrayView commentaire) {
    if (F_EstAffichable(commentaire))
        cible << commentaire;
    else
        cible << F_TexteAffichable(commentaire);
}

} // namespace

QByteArray Balises::texteBalise() const {
    return estDonnees() ? paire::enMajuscules(DonneesBalise) : DonneesBalise.toByteArray();
}

QString Balises::nom() const {
    return u"{"_s + QLatin1Char(SecondsDesOuvrantes[static_cast<int>(TypeBalise)]);
}

bool Balises::traiter(FinItem& Fin) {
    const QByteArrayView paire = p_.lecteur().paireEnCours();
    if (DansBalise) {
        if (!texte::egal(paire, "}}")) {
            Fin = contenu();
        } else if (Coupee) {
            // Its line was written where it was cut.
            DansBalise = Coupee = false;
            Fin = FinItem::SansLigne;
        } else {
            Fin = fin();
        }
        return true;
    }
    const int rang = rangDePaire(paire);
    if (rang < 0) return false;
    ouvrir(rang, p_.adresse());
    Fin = FinItem::SansLigne;
    return true;
}

void Balises::ouvrir(int Rang, std::int32_t Adresse) {
    DansBalise = true;
    Coupee = false;
    TypeBalise = static_cast<Genre>(Rang);
    AdresseBalise = Adresse;
    DonneesBalise = {};
}

FinItem Balises::couper() {
    FinItem resultat = FinItem::SansLigne;
    if (!DonneesBalise.isEmpty()) {
        // A word cut in two keeps its first byte alone.
        if (TypeBalise == Genre::FDB && DonneesBalise.size() == 2) TypeBalise = Genre::FCB;
        resultat = fin();
    }
    DansBalise = Coupee = true;
    DonneesBalise = {};
    return resultat;
}

bool Balises::passerBalise() {
    LecteurPaires& lecteur = p_.lecteur();
    const QByteArrayView suivante = lecteur.paireA(lecteur.PositionLecture + 2);
    if (suivante.isEmpty()) return false;
    if (DansBalise) {
        // Only a tag cut there: the pairs of a comment are no bytes.
        if (!Coupee || !texte::egal(suivante, "}}")) return false;
        DansBalise = Coupee = false;
    } else {
        const int rang = rangDePaire(suivante);
        if (rang < 0 || rang > static_cast<int>(Genre::FCC)) return false;
        ouvrir(rang, (p_.adresse() + lecteur.NbOctetsLigne) & 0xFFFF);
        Coupee = true;
    }
    lecteur.PositionLecture += 2;
    return true;
}

FinItem Balises::contenu() {
    frm_Affich_Désassembleur& f = p_.fenetre();
    const QByteArrayView paire = p_.lecteur().paireEnCours();
    const bool refuse = estDonnees() && !paire::estOctet(paire);
    etendre(DonneesBalise, paire);
    if (estDonnees()) p_.lecteur().NbOctetsLigne = 1;
    if (!refuse) return FinItem::SansLigne;
    const QString trace = F_TexteAffichable(f.DerniersCarLus.texte());
    return arret(lignesDeMessage(
        {u"|err D008 : Entre les balises d'ouverture et de fermeture, il y a des "_s
         u"caractères non Hexa !"_s,
         u"|            Les derniers caractères Hexa lus sont \""_s + trace + u'"', QString(),
         u"|            Ces caractères sont disponibles dans le champs "_s,
         u"|            [Affichage derniers caractères lus] qui vient de s'afficher "_s
         u"en Orange."_s,
         QString(), u"|      ====> Arrêt du désassemblage !"_s}));
}

FinItem Balises::fin() {
    frm_Affich_Désassembleur& f = p_.fenetre();
    LigneDesassemblage& l = f.LigneEnCours;
    DansBalise = false;
    const qsizetype K = DonneesBalise.size() / 2;
    QString message;
    if ((TypeBalise == Genre::FCB && K != 1) || (TypeBalise == Genre::FDB && K != 2)) {
        const bool fcb = TypeBalise == Genre::FCB;
        message = lignesDeMessage(
            {u"|err "_s + (fcb ? u"D006"_s : u"D007"_s) + u" : Entre les balises  "_s + nom() +
                 u"  et  }}  on doit trouver seulement "_s + (fcb ? u"2"_s : u"4"_s) +
                 u" caractères Hexa."_s,
             u"|                Les derniers caractères Hexa lus sont \""_s +
                 F_TexteAffichable(f.DerniersCarLus.texte()) + u'"',
             u"|                Ces caractères sont disponibles dans le champs "_s
             u"[Affichage derniers caractères lus] qui vient de s'afficher en Orange."_s,
             u"|          ====> Arrêt du désassemblage !"_s});
        commun().MessageErreurEnCours = message;
        f.afficherDerniersCarLus();
        noterErreur(l, message);
    }
    p_.numeroSuivant();
    p_.afficherProgression();
    const qsizetype octets = DonneesBalise.size() / 2;
    CommentaireEnAttente.vider();
    switch (TypeBalise) {
    case Genre::FCB:
    case Genre::FDB:
        ligneDeDonnees(AdresseBalise, TypeBalise == Genre::FCB ? "FCB" : "FDB", '$' + texteBalise(),
                       commentaireTaille(octets, " (data=", DonneesBalise));
        break;
    case Genre::FCC:
        lignesFCC(commentaireTaille(octets, " (Data = ", DonneesBalise));
        break;
    case Genre::CommEtiquette:
    case Genre::CommOperande: {
        // What the field holds of the text: a character for each byte of it.
        const Champ champ = TypeBalise == Genre::CommEtiquette ? Champ::Etiquette : Champ::Operande;
        TexteCourt texte;
        texte << ';';
        affichable(texte, DonneesBalise.first(
                              std::min<qsizetype>(DonneesBalise.size(), largeurChamp(champ) - 1)));
        l.poser(champ, texte);
        formes::ligneDonnees(p_.listing(), l, formes::blancs(4), QByteArrayView());
        break;
    }
    case Genre::CommCommentaire:
        // The text stays in the input until the next item takes it.
        if (F_EstAffichable(DonneesBalise))
            CommentaireEnAttente.emprunter(DonneesBalise);
        else
            CommentaireEnAttente = F_TexteAffichable(DonneesBalise);
        break;
    }
    return message.isEmpty() ? FinItem::SansLigne : FinItem::ArretFatal;
}

// The text in FCC lines of at most 38 characters, and what FCC cannot hold in FCB lines,
// each line at the address of its first byte: no byte is lost or changed.
void Balises::lignesFCC(QByteArrayView Commentaire) {
    const QByteArray texteDeLaBalise = texteBalise();
    const QByteArrayView chiffres(texteDeLaBalise);
    const qsizetype octets = chiffres.size() / 2;
    if (octets == 0) {
        // An empty text has no FCC the assembler takes: it stays as a comment, like those
        // of the comment tags, with no address that could take a label.
        LigneDesassemblage& l = p_.fenetre().LigneEnCours;
        l.blanchir(Champ::Etiquette);
        l.blanchir(Champ::Mnemonique);
        l.poser(Champ::Operande, ";FCC \"\"");
        formes::ligneDonnees(p_.listing(), l, formes::blancs(4), Commentaire);
        return;
    }
    std::int32_t adresse = AdresseBalise;
    QByteArrayView commentaire = Commentaire;
    for (qsizetype i = 0; i < octets;) {
        const bool texte = tientDansFCC(hexa::octetMajuscule(chiffres.sliced(2 * i, 2)));
        const qsizetype maximum = texte ? CaracteresParLigneFCC : OctetsParLigneFCB;
        qsizetype n = 0;
        while (i + n < octets && n < maximum &&
               tientDansFCC(hexa::octetMajuscule(chiffres.sliced(2 * (i + n), 2))) == texte)
            ++n;
        const QByteArrayView morceau = chiffres.sliced(2 * i, 2 * n);
        if (i > 0) p_.numeroSuivant();
        if (texte) {
            QByteArray caracteres(1, '"');
            for (qsizetype k = 0; k < n; ++k)
                caracteres += static_cast<char>(hexa::octetMajuscule(morceau.sliced(2 * k, 2)));
            ligneDeDonnees(adresse, "FCC", caracteres + '"', commentaire);
        } else {
            ligneDeDonnees(adresse, "FCB", F_OperandeFCB(morceau), commentaire);
        }
        commentaire = ";";
        adresse += static_cast<std::int32_t>(n);
        i += n;
    }
}

void Balises::ligneDeDonnees(std::int32_t Adresse, QByteArrayView Mnemonique,
                             QByteArrayView Operande, QByteArrayView Commentaire) {
    LigneDesassemblage& l = p_.fenetre().LigneEnCours;
    l.blanchir(Champ::Etiquette);
    l.poser(Champ::Mnemonique, Mnemonique);
    l.poser(Champ::Operande, Operande);
    formes::ligneDonnees(p_.listing(), l, hexaOctets4(Adresse), Commentaire);
    p_.noterLigne(Adresse);
}

// Stops on the spot without writing a data line; the message goes to the shared field and is noted
// against the line in hand.
FinItem Balises::arret(const QString& Message) {
    frm_Affich_Désassembleur& f = p_.fenetre();
    const LigneDesassemblage& l = f.LigneEnCours;
    commun().MessageErreurEnCours = Message;
    f.afficherDerniersCarLus();
    noterErreur(l, Message);
    return FinItem::ArretFatal;
}

void Balises::finDeEntree() {
    if (!DansBalise) return;
    DansBalise = false;
    p_.erreurEnFin(u"|err D019 : Le fichier se termine dans une balise  "_s + nom() +
                       u"  ouverte à l'adresse $"_s + F_ValeurEnHexa4(AdresseBalise) +
                       u", que rien ne ferme par  }}  !"_s,
                   AdresseBalise, estDonnees() ? texteBalise() : QByteArray());
}

} // namespace olbrask
