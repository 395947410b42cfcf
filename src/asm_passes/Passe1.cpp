#include "Passe1.h"

#include "frm_Affich_Assembleur.h"
#include "platform/OutputName.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

QString messageOuverture(const QString& Code, const platform::FileError& Erreur,
                         const QString& Chemin) {
    const QString& crlf = commun().CRLF;
    return Code + u" : Erreur n° "_s + QString::number(Erreur.numero) + crlf + Erreur.description +
           crlf + u"Fichier concerné : "_s + Chemin;
}

} // namespace

int colonneEtiquetteDeLaLigne(const QString& Ligne) {
    const qsizetype p = Ligne.indexOf(u" EQU "_s, 0, Qt::CaseInsensitive);
    const qsizetype pointVirgule = Ligne.indexOf(u';');
    // Positions from 1; a line without ";" counts as if it stood in column 1000.
    const qsizetype s = pointVirgule < 0 ? 1000 : pointVirgule + 1;
    if (p < 0 || p + 1 >= s) return 0;
    qsizetype i = p; // the blank before EQU, from 0
    while (i >= 0 && Ligne[i] == u' ')
        --i;
    while (i >= 0 && Ligne[i] != u' ')
        --i;
    return i < 0 ? 1 : static_cast<int>(i + 2);
}

Passe1::Passe1(frm_Affich_Assembleur& Fenetre) : f_(Fenetre), cadence_(Fenetre.Redessiner) {}

void Passe1::arret(const QString& Message) {
    source_.close();
    sortie_.close();
    platform::ui().setHourglass(false);
    f_.MessageFenetre = Message;
    platform::ui().messageBox(f_.MessageFenetre, f_.TitreFenetre, platform::StyleCritique);
}

bool Passe1::ouvrirFichiers() {
    f_.ChemFicSource = f_.txtChemFicAAssembler.Text;
    platform::FileError erreur = source_.open(f_.ChemFicSource);
    if (erreur.failed()) {
        arret(messageOuverture(u"A150"_s, erreur, f_.ChemFicSource));
        return false;
    }
    const QString chemin = sansBlancs(f_.ChemFicSource).toString();
    f_.ChemFicSansExtension = platform::outputPathBeside(chemin, QString());
    f_.ChemFicLect01 =
        platform::outputPathBeside(chemin, u" ["_s + commun().NumVersion + u"Ass01].txt"_s);
    erreur = sortie_.open(f_.ChemFicLect01);
    if (erreur.failed()) {
        arret(messageOuverture(u"A151"_s, erreur, f_.ChemFicLect01));
        return false;
    }
    return true;
}

bool Passe1::adresseDebutCorrecte() {
    const QString adresse = sansBlancs(f_.Options.AdresseDebutAssemblage).toString();
    if (adresse.isEmpty()) return true;
    const QString& crlf = commun().CRLF;
    const QString debut = u" : Si le champ [Adresse Début d'Assemblage] est"_s + crlf +
                          u"renseigné, alors ce dernier doit être "_s;
    if (adresse.size() != 4) {
        arret(u"A152"_s + debut + u"sur 4 caractères."_s);
        return false;
    }
    if (!F_EstHexa(adresse)) {
        arret(u"A153"_s + debut + u"en hexadécimal."_s);
        return false;
    }
    return true;
}

bool Passe1::colonneEtiquetteTrouvee() {
    f_.ColonneEtiquetteSource = 1;
    QString ligne;
    while (source_.readLine(ligne)) {
        const int colonne = colonneEtiquetteDeLaLigne(ligne);
        if (colonne == 0) continue;
        f_.ColonneEtiquetteSource = colonne;
        source_.close();
        return true;
    }
    const QString& crlf = commun().CRLF;
    arret(u"A154 : Ce programme n'a pas de directive d'assemblage EQU."_s + crlf + crlf +
          u"Veuillez insérer, dans les premières lignes du listing, une ligne EQU avec un nom "_s
          u"d'étiquette "_s +
          crlf + crlf +
          u"Veuillez également respecter l'alignement des colonnes pour les autres étiquettes "_s
          u"et mnémoniques"_s);
    return false;
}

void Passe1::executer() {
    platform::ui().setHourglass(true);
    if (!ouvrirFichiers() || !adresseDebutCorrecte() || !colonneEtiquetteTrouvee()) return;
    sortie_.close();
    platform::ui().setHourglass(false);
}

void frm_Affich_Assembleur::SA_Lecture01duFicAAssembler() {
    Passe1(*this).executer();
}

} // namespace olbrask
