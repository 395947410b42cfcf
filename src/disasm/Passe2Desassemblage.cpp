#include "Passe2Desassemblage.h"

#include "EchecFichierDesassemblage.h"
#include "FormesLigne.h"
#include "PaireHexa.h"
#include "frm_Affich_Desassembleur.h"
#include "platform/CadenceEvenements.h"
#include "platform/TextFiles.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <algorithm>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The lines the assembler reads at the most, and the vectors' own labels.
constexpr std::int32_t LignesDeLAssembleur = 99999;
constexpr int EtiquettesDesVecteurs = 8;

// The value of four upper-case digits; -1 for any other text.
int adresseDe(QStringView texte) {
    if (texte.size() != 4) return -1;
    const int fort = paire::octetMajuscule(texte.first(2));
    const int faible = paire::octetMajuscule(texte.last(2));
    return fort < 0 || faible < 0 ? -1 : fort << 8 | faible;
}

// The characters of columns de to a (from 1), blanks where the line is shorter.
QStringView colonnes(QStringView ligne, int de, int a) {
    if (ligne.size() < de) return {};
    return ligne.sliced(de - 1).first(std::min<qsizetype>(a - de + 1, ligne.size() - de + 1));
}

} // namespace

Passe2Desassemblage::Passe2Desassemblage(frm_Affich_Désassembleur& f, platform::TextWriter& Sortie)
    : f_(f), sortie_(Sortie) {}

int Passe2Desassemblage::etiquettesPossibles() {
    return MaxSymboles - EtiquettesDesVecteurs;
}

QString Passe2Desassemblage::numero(bool CommentaireSeul) {
    return f_.numeroDeLigne(CommentaireSeul);
}

bool Passe2Desassemblage::executer() {
    platform::TextReader entree;
    platform::FileError erreur = entree.open(f_.CheminFicResultat);
    if (erreur.failed()) {
        f_.afficherMessage(F_TexteEchecFichierDesassemblage(erreur, f_.CheminFicResultat),
                           platform::StyleCritique);
        return false;
    }
    f_.rafraichir();
    f_.LigneEnCours = LigneDesassemblage();
    // The assembler numbers every line it reads, and reads 99999: beyond, the lines of
    // comment alone are kept as "|" lines.
    const std::int32_t lignes = 10 + std::max(f_.TabConst.NbConst(), 1) + 2 +
                                f_.CompteurLignesDesass + 3 * f_.NbLignesRetour;
    f_.CommentairesSansNumero = lignes > LignesDeLAssembleur;
    f_.SH_ImpressionLigneEntêteFicRésultat(f_.DateLisible, f_.Horodatage, f_.filChoixFichier.Path(),
                                           f_.filChoixFichier.FileName());
    lignesDesConstantes();
    for (int i = 0; i < 2; ++i)
        formes::ligneCommentaireVide(sortie_, numero(true));
    f_.LigneEnCours.blanchirDe(Champ::AdresseHexa, Champ::Operande);
    f_.Commentaire.clear();
    f_.Branchements.viderReferences();
    placerEtiquettes();

    CadenceEvenements cadence([this] {
        f_.lbl_Affich_Ligne_Traitée.Caption = u"Insertion des étiquettes, ligne n°"_s +
                                              f_.LigneEnCours.champ(Champ::NumLigne).toString();
        if (f_.Redessiner) f_.Redessiner();
    });
    QString ligne;
    while (entree.readLine(ligne)) {
        relireLigne(texte::sansBlancsADroite(ligne));
        cadence.parLigne();
    }
    f_.lbl_Affich_Ligne_Traitée.Caption =
        u"Insertion des étiquettes, ligne n°"_s + f_.LigneEnCours.champ(Champ::NumLigne).toString();
    // A listing read back only in part is no final listing.
    if (entree.error().failed()) {
        f_.afficherMessage(F_TexteEchecFichierDesassemblage(entree.error(), f_.CheminFicResultat),
                           platform::StyleCritique);
        return false;
    }
    return true;
}

// One EQU line for each constant; a listing without constant gets one for its start
// address, so that it fixes the assembler's label column all the same.
void Passe2Desassemblage::lignesDesConstantes() {
    LigneDesassemblage& l = f_.LigneEnCours;
    const TableConstantes& t = f_.TabConst;
    const auto ligneEQU = [&](const QString& nom, const QString& valeur) {
        l.poser(Champ::NumLigne, numero(false));
        l.blanchirDe(Champ::AdresseHexa, Champ::OperandeHexa);
        l.poser(Champ::AdresseBranchementHexa, valeur);
        l.poser(Champ::Etiquette, nom);
        l.poser(Champ::Mnemonique, u"EQU");
        l.poser(Champ::Operande, u'$' + valeur);
        formes::ligneCode(sortie_, l, u";");
    };
    for (int i = 1; i <= t.NbConst(); ++i)
        ligneEQU(t.TabConstNom(i), t.TabConstAdresse(i));
    if (t.NbConst() == 0) ligneEQU(u"Adr_Implantation"_s, f_.AdresseDeDepart);
}

// The targets at which a line stands get their labels, as many as the assembler takes.
void Passe2Desassemblage::placerEtiquettes() {
    const TablesBranchement& b = f_.Branchements;
    etiquetteA_.assign(65536, 0);
    placee_.assign(static_cast<std::size_t>(b.NbAdrBranch()) + 1, false);
    f_.EtiquettesNonPlacees = 0;
    int placees = 0;
    for (int i = 1; i <= b.NbAdrBranch(); ++i) {
        const int a = adresseDe(b.TabAdrBranch(i));
        if (!f_.AdressesDesLignes[static_cast<std::size_t>(a)]) continue;
        if (placees == etiquettesPossibles()) {
            ++f_.EtiquettesNonPlacees;
            continue;
        }
        ++placees;
        placee_[static_cast<std::size_t>(i)] = true;
        etiquetteA_[static_cast<std::size_t>(a)] = i;
    }
}

void Passe2Desassemblage::relireLigne(QStringView Ligne) {
    if (texte::commencePar(Ligne, u'|')) {
        sortie_.writeLine(Ligne);
        return;
    }
    LigneDesassemblage& l = f_.LigneEnCours;
    // A comment in the label column keeps its text and loses its columns of code.
    if (colonnes(Ligne, 32, 32) == u";") {
        formes::texteColonneEtiquette(sortie_, numero(true), Ligne.sliced(31));
        return;
    }
    l.poser(Champ::AdresseHexa, colonnes(Ligne, 8, 11));
    l.poser(Champ::MnemoniqueHexa, colonnes(Ligne, 13, 16));
    l.poser(Champ::OperandeHexa, colonnes(Ligne, 18, 24));
    l.poser(Champ::AdresseBranchementHexa, colonnes(Ligne, 26, 29));
    l.poser(Champ::Etiquette, colonnes(Ligne, 32, 51));
    l.poser(Champ::Mnemonique, colonnes(Ligne, 53, 58));
    l.poser(Champ::Operande, colonnes(Ligne, 60, 99));
    texte::assignerTexte(f_.Commentaire, Ligne.size() > 100 ? Ligne.sliced(100) : QStringView());
    const int adresse = adresseDe(l.champ(Champ::AdresseHexa));
    const bool commentaireSeul = adresse < 0 && !texte::aUnNonBlanc(l.champ(Champ::Etiquette)) &&
                                 !texte::aUnNonBlanc(l.champ(Champ::Mnemonique));
    l.poser(Champ::NumLigne, numero(commentaireSeul));
    const QStringView cible = texte::sansBlancs(l.champ(Champ::AdresseBranchementHexa));
    if (!cible.isEmpty()) f_.Branchements.ajouterReference(cible, l.champ(Champ::NumLigne));
    nomsDesConstantes();
    if (adresse >= 0)
        if (const int i = etiquetteA_[static_cast<std::size_t>(adresse)])
            l.poser(Champ::Etiquette, f_.Branchements.TabNomEtiq(i));
    etiquetteEnOperande();
    formes::ligneCode(sortie_, l, f_.Commentaire);
    const QStringView mnemonique = texte::sansBlancs(l.champ(Champ::Mnemonique));
    if (mnemonique == u"RTS" || mnemonique == u"RTI") separateur();
}

// The first "$" and four digits of each constant in the operand become its name, in the
// order of the table, and the comment notes each; never in the text of an FCC, nor in the
// offsets of LBRA and LBRN.
void Passe2Desassemblage::nomsDesConstantes() {
    LigneDesassemblage& l = f_.LigneEnCours;
    const QStringView mnemonique = texte::sansBlancs(l.champ(Champ::Mnemonique));
    if (texte::commencePar(mnemonique, u"LBR") || mnemonique == u"FCC") return;
    const QStringView champ = l.champ(Champ::Operande);
    std::vector<int> trouvees;
    for (qsizetype i = texte::indexDe(champ, u'$'); i >= 0 && i + 5 <= champ.size();
         i = texte::indexDe(champ, u'$', i + 1))
        if (const int c = f_.TabConst.indexDe(champ.sliced(i + 1, 4))) trouvees.push_back(c);
    if (trouvees.empty()) return;
    std::sort(trouvees.begin(), trouvees.end());
    trouvees.erase(std::unique(trouvees.begin(), trouvees.end()), trouvees.end());
    QString operande = texte::sansBlancs(champ).toString();
    for (const int c : trouvees) {
        const QString& nom = f_.TabConst.TabConstNom(c);
        const QString& valeur = f_.TabConst.TabConstAdresse(c);
        const qsizetype p = operande.indexOf(u'$' + valeur);
        if (p < 0) continue;
        operande = operande.left(p) + nom + operande.mid(p + 5);
        f_.Commentaire += u"   "_s + nom + u" = $"_s + valeur;
    }
    l.poser(Champ::Operande, operande);
}

// A branch or jump names its target by its label; a target at which no line stands, or
// whose label the assembler could not hold, by its address. The size mark of a jump stays.
void Passe2Desassemblage::etiquetteEnOperande() {
    LigneDesassemblage& l = f_.LigneEnCours;
    const QStringView cible = texte::sansBlancs(l.champ(Champ::AdresseBranchementHexa));
    const int adresse = adresseDe(cible);
    if (adresse < 0) return;
    const int i = f_.Branchements.indexDe(adresse);
    if (i == 0) return;
    const QStringView operande = texte::sansBlancs(l.champ(Champ::Operande));
    QString texte;
    if (texte::commencePar(operande, u'<') || texte::commencePar(operande, u'>'))
        texte += operande[0];
    texte += placee_[static_cast<std::size_t>(i)] ? f_.Branchements.TabNomEtiq(i)
                                                  : u'$' + cible.toString();
    l.poser(Champ::Operande, texte);
}

void Passe2Desassemblage::separateur() {
    for (int i = 0; i < 2; ++i)
        formes::ligneCommentaireVide(sortie_, numero(true));
    formes::texteColonneEtiquette(sortie_, numero(true),
                                  u';' + QString(LongueurLigneDesassemblage - 32, u'=') + u';');
}

} // namespace olbrask
