#include "Passe2Desassemblage.h"

#include "FormesLigne.h"
#include "LecteurLignes.h"
#include "TexteCourt.h"
#include "frm_Affich_Désassembleur.h"
#include "platform/CadenceEvenements.h"
#include "platform/Cp1252.h"
#include "platform/Hexa.h"
#include "platform/TexteOctets.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <algorithm>
#include <array>
#include <limits>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The lines the assembler reads at the most, and the vectors' own labels.
constexpr std::int32_t LignesDeLAssembleur = 99999;
constexpr int EtiquettesDesVecteurs = 8;

// A pass-1 line with ";" in the label column (column 32).
bool commentaireEnEtiquette(QByteArrayView ligne) {
    return ligne.size() >= 32 && ligne[31] == ';';
}

// A pass-1 line, its columns read, with no address, no label and no mnemonic.
bool commentaireSeul(const LigneDesassemblage& l) {
    return hexa::motMajuscule(l.champ(Champ::AdresseHexa)) < 0 &&
           l.contenu(Champ::Etiquette).isEmpty() && l.contenu(Champ::Mnemonique).isEmpty();
}

} // namespace

Passe2Desassemblage::Passe2Desassemblage(frm_Affich_Désassembleur& f, ListingDesassemblage& Sortie,
                                         const SourceLignes& ListingPasse1)
    : f_(f), sortie_(Sortie), listingPasse1_(ListingPasse1) {}

int Passe2Desassemblage::etiquettesPossibles() {
    return MaxSymboles - EtiquettesDesVecteurs;
}

QByteArrayView Passe2Desassemblage::numero(bool CommentaireSeul) {
    f_.numeroDeLigne(CommentaireSeul);
    return f_.LigneEnCours.champ(Champ::NumLigne);
}

platform::FileError Passe2Desassemblage::executer() {
    f_.rafraichir();
    f_.LigneEnCours = LigneDesassemblage();
    // The assembler numbers every line it reads, and reads 99999: beyond, the lines of
    // comment alone are kept as "|" lines, those that would pass the last number. What
    // pass 1 counted bounds the lines; only beyond are they counted exactly.
    const std::int32_t lignes =
        10 + lignesEQU() + 2 + f_.CompteurLignesDesass + 3 * f_.NbLignesRetour;
    f_.CommentairesNumerotables = lignes > LignesDeLAssembleur
                                      ? LignesDeLAssembleur - instructionsANumeroter()
                                      : std::numeric_limits<std::int32_t>::max();
    f_.SH_ImpressionLigneEntêteFicRésultat(f_.DateLisible, f_.Horodatage, f_.filChoixFichier.Path(),
                                           f_.filChoixFichier.FileName());
    lignesDesConstantes();
    for (int i = 0; i < 2; ++i)
        formes::ligneCommentaireVide(sortie_, numero(true));
    f_.LigneEnCours.blanchirDe(Champ::AdresseHexa, Champ::Operande);
    f_.Commentaire.vider();
    f_.Branchements.viderReferences();
    placerEtiquettes();

    const auto montrerLigne = [this] {
        f_.lbl_Affich_Ligne_Traitée.Caption =
            u"Insertion des étiquettes, ligne n°"_s +
            platform::decodeCp1252(f_.LigneEnCours.champ(Champ::NumLigne));
    };
    CadenceEvenements cadence([this, &montrerLigne] {
        montrerLigne();
        if (f_.Redessiner) f_.Redessiner();
    });
    LecteurLignes entree(listingPasse1_);
    QByteArrayView ligne;
    while (entree.lireLigne(ligne)) {
        relireLigne(texte::sansBlancsADroite(ligne));
        cadence.parLigne();
    }
    montrerLigne();
    return entree.erreur();
}

// One EQU line for each constant; a listing without constant gets one for its start
// address, so that it fixes the assembler's label column all the same.
void Passe2Desassemblage::lignesDesConstantes() {
    LigneDesassemblage& l = f_.LigneEnCours;
    const TableConstantes& t = f_.TabConst;
    const auto ligneEQU = [&](const auto& nom, const auto& valeur) {
        numero(false);
        l.blanchirDe(Champ::AdresseHexa, Champ::OperandeHexa);
        l.poser(Champ::AdresseBranchementHexa, valeur);
        l.poser(Champ::Etiquette, nom);
        l.poser(Champ::Mnemonique, u"EQU");
        TexteCourt operande;
        operande << '$' << valeur;
        l.poser(Champ::Operande, operande);
        formes::ligneCode(sortie_, l, ";");
    };
    for (int i = 1; i <= t.NbConst(); ++i)
        ligneEQU(t.TabConstNom(i), t.TabConstAdresse(i));
    if (t.NbConst() == 0) ligneEQU(u"Adr_Implantation", QStringView(f_.AdresseDeDepart));
}

int Passe2Desassemblage::lignesEQU() const {
    return std::max(f_.TabConst.NbConst(), 1);
}

std::int32_t Passe2Desassemblage::instructionsANumeroter() const {
    std::int32_t n = lignesEQU();
    LigneDesassemblage l;
    LecteurLignes entree(listingPasse1_);
    QByteArrayView ligne;
    while (entree.lireLigne(ligne)) {
        ligne = texte::sansBlancsADroite(ligne);
        if (ligne.startsWith('|') || commentaireEnEtiquette(ligne)) continue;
        l.lireColonnes(ligne);
        if (!commentaireSeul(l)) ++n;
    }
    return n;
}

// The targets at which a line stands get their labels, as many as the assembler takes.
void Passe2Desassemblage::placerEtiquettes() {
    const TablesBranchement& b = f_.Branchements;
    placee_.assign(static_cast<std::size_t>(b.NbAdrBranch()) + 1, false);
    f_.EtiquettesNonPlacees = 0;
    int placees = 0;
    for (int i = 1; i <= b.NbAdrBranch(); ++i) {
        const std::int32_t a = b.adresseBranchement(i);
        if (!f_.AdressesDesLignes.contient(a)) continue;
        if (placees == etiquettesPossibles()) {
            ++f_.EtiquettesNonPlacees;
            continue;
        }
        ++placees;
        placee_[static_cast<std::size_t>(i)] = true;
    }
}

void Passe2Desassemblage::relireLigne(QByteArrayView Ligne) {
    if (Ligne.startsWith('|')) {
        sortie_.writeLine(Ligne);
        return;
    }
    LigneDesassemblage& l = f_.LigneEnCours;
    // A comment in the label column keeps its text and loses its columns of code.
    if (commentaireEnEtiquette(Ligne)) {
        formes::texteColonneEtiquette(sortie_, numero(true), Ligne.sliced(31));
        return;
    }
    l.lireColonnes(Ligne);
    commentaireLu_ = Ligne.size() > 100 ? Ligne.sliced(100) : QByteArrayView();
    notes_.vider();
    const int adresse = hexa::motMajuscule(l.champ(Champ::AdresseHexa));
    numero(commentaireSeul(l));
    const QByteArrayView cible = l.contenu(Champ::AdresseBranchementHexa);
    if (!cible.isEmpty()) f_.Branchements.ajouterReference(cible, l.champ(Champ::NumLigne));
    nomsDesConstantes();
    if (adresse >= 0)
        if (const int i = f_.Branchements.indexDe(adresse); placee_[static_cast<std::size_t>(i)])
            l.poser(Champ::Etiquette, f_.Branchements.nomEtiquette(i));
    etiquetteEnOperande();
    formes::ligneCode(sortie_, l, commentaireLu_, notes_);
    const QByteArrayView mnemonique = l.contenu(Champ::Mnemonique);
    if (texte::egal(mnemonique, "RTS") || texte::egal(mnemonique, "RTI")) separateur();
}

// The first "$" and four digits of each constant in the operand become its name, in the
// order of the table, and the comment notes each; never in the text of an FCC, nor in the
// offsets of LBRA and LBRN.
void Passe2Desassemblage::nomsDesConstantes() {
    LigneDesassemblage& l = f_.LigneEnCours;
    const QByteArrayView mnemonique = l.contenu(Champ::Mnemonique);
    if (texte::commencePar(mnemonique, "LBR") || texte::egal(mnemonique, "FCC")) return;
    // Past the operand's text the field holds blanks, which no constant holds.
    const QByteArrayView champ = l.contenu(Champ::Operande);
    // An operand of 40 characters holds eight "$" and four digits at the most.
    std::array<int, 8> trouvees{};
    std::size_t n = 0;
    for (qsizetype i = texte::indexDe(champ, '$');
         i >= 0 && i + 5 <= champ.size() && n < trouvees.size();
         i = texte::indexDe(champ, '$', i + 5))
        if (const int c = f_.TabConst.indexDe(champ.sliced(i + 1, 4))) trouvees[n++] = c;
    if (n == 0) return;
    std::sort(trouvees.begin(), trouvees.begin() + n);
    n = static_cast<std::size_t>(std::unique(trouvees.begin(), trouvees.begin() + n) -
                                 trouvees.begin());
    // The operand rebuilt: each replacement moves what follows it, from one text to the
    // other.
    std::array<TexteCourt, 2> operandes;
    std::size_t courant = 0;
    operandes[courant] << texte::sansBlancs(champ);
    for (std::size_t k = 0; k < n; ++k) {
        const int c = trouvees[k];
        const QByteArrayView nom = f_.TabConst.TabConstNom(c);
        const QByteArrayView valeur = f_.TabConst.TabConstAdresse(c);
        const QByteArrayView actuel = operandes[courant];
        qsizetype p = texte::indexDe(actuel, '$');
        while (p >= 0 && !(p + 5 <= actuel.size() && texte::egal(actuel.sliced(p + 1, 4), valeur)))
            p = texte::indexDe(actuel, '$', p + 1);
        if (p < 0) continue;
        TexteCourt& nouveau = operandes[1 - courant];
        nouveau.vider();
        nouveau << actuel.first(p) << nom << actuel.sliced(p + 5);
        courant = 1 - courant;
        notes_ << "   " << nom << " = $" << valeur;
    }
    l.poser(Champ::Operande, operandes[courant]);
}

// A branch or jump names its target by its label; a target at which no line stands, or
// whose label the assembler could not hold, by its address. The size mark of a jump stays.
void Passe2Desassemblage::etiquetteEnOperande() {
    LigneDesassemblage& l = f_.LigneEnCours;
    const QByteArrayView cible = l.contenu(Champ::AdresseBranchementHexa);
    const int adresse = hexa::motMajuscule(cible);
    if (adresse < 0) return;
    const int i = f_.Branchements.indexDe(adresse);
    if (i == 0) return;
    const QByteArrayView operande = l.contenu(Champ::Operande);
    TexteCourt texte;
    if (texte::commencePar(operande, '<') || texte::commencePar(operande, '>'))
        texte << operande[0];
    if (placee_[static_cast<std::size_t>(i)])
        texte << f_.Branchements.nomEtiquette(i);
    else
        texte << '$' << cible;
    l.poser(Champ::Operande, texte);
}

void Passe2Desassemblage::separateur() {
    for (int i = 0; i < 2; ++i)
        formes::ligneCommentaireVide(sortie_, numero(true));
    static const QByteArray ligne = ';' + QByteArray(LongueurLigneDesassemblage - 32, '=') + ';';
    formes::texteColonneEtiquette(sortie_, numero(true), ligne);
}

} // namespace olbrask
