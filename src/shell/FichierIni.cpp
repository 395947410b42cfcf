#include "FichierIni.h"

#include "ModuleCommun.h"
#include "platform/Cp1252.h"
#include "platform/FileOps.h"
#include "platform/TextFiles.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"

#include <array>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;
using platform::FileError;

namespace {

struct CleIni {
    const char16_t* cle;
    QString ModuleCommun::*reglage;
};

// The file's lines, in the order the writers always follow.
const std::array<CleIni, 11> kCles = {{
    {u"[Répertoire fichier ini]=", &ModuleCommun::ChemNomFicIni},
    {u"[Lecteur courant]=", &ModuleCommun::LecteurCourant},
    {u"[Répertoire pour l'Assembleur]=", &ModuleCommun::RepertoireAssembleur},
    {u"[Répertoire pour le DéAssembleur]=", &ModuleCommun::RepertoireDesassembleur},
    {u"[Réserve 01]=", &ModuleCommun::Reserve01},
    {u"[Réserve 02]=", &ModuleCommun::Reserve02},
    {u"[Répertoire pour la Visualisation de fichier en Hexa]=", &ModuleCommun::RepertoireVisuHexa},
    {u"[Répertoire pour le traitement S1S9]=", &ModuleCommun::RepertoireS1S9},
    {u"[Répertoire pour les Traitements sur Fichiers]=", &ModuleCommun::RepertoireTraitFichiers},
    {u"[Choix de la taille de l'étiquette]=", &ModuleCommun::TailleEtiquette},
    {u"[Choix de la taille de l'opérande]=", &ModuleCommun::TailleOperande},
}};

const QString kRetrait = texte::blancs(12);

// Eleven lines of a key and a path: bounds far beyond them keep a file that is
// something else (an endless or huge one) from holding up the start.
constexpr qint64 kOctetsMaxFichier = 1 << 20;
constexpr qsizetype kOctetsMaxLigne = 1 << 16;

[[noreturn]] void messageFatal(const QString& texte, const QString& suffixeTitre) {
    platform::ui().messageBox(texte, commun().NumVersion + suffixeTitre,
                              platform::StyleExclamation);
    S_SortieProgramme();
}

QString texteErreur(const FileError& erreur) {
    return u"            Erreur : "_s + QString::number(erreur.numero) + u"  "_s +
           erreur.description;
}

[[noreturn]] void echecAccesFichier(const QString& debut, const FileError& erreur,
                                    const QString& suffixeTitre) {
    const QString& crlf = commun().CRLF;
    messageFatal(debut + crlf + kRetrait + commun().ChemNomFicIni + crlf + crlf +
                     texteErreur(erreur) + finMessageFatal(),
                 suffixeTitre);
}

[[noreturn]] void ligneIncorrecte(const QString& message, const QString& ligne, bool ligneVide) {
    const QString& crlf = commun().CRLF;
    messageFatal(message + crlf + (ligneVide ? crlf : QString()) + kRetrait +
                     u"La ligne en question est : "_s + ligne + finMessageFatal(),
                 u" : Lecture Fichier INI"_s);
}

// The structure tests of one trimmed line, in their order; empty when it holds.
QString defautDeStructure(const QString& ligne) {
    const qsizetype p1 = ligne.indexOf(u'[') + 1;
    const qsizetype p2 = ligne.indexOf(u']') + 1;
    const qsizetype p3 = ligne.indexOf(u'=') + 1;
    const QString debut = u" : Problème dans la structure du fichier INI. "_s;
    if (p2 < p1) return u"F0710"_s + debut + u"Le ] est devant le ["_s;
    if (p1 == 0) return u"F0711"_s + debut + u"Pas de crochet ouvert  [  dans une ligne !"_s;
    if (p2 == 0) return u"F0712"_s + debut + u"Pas de crochet fermé  ]  dans une ligne !"_s;
    if (p3 == 0) return u"F0713"_s + debut + u"Pas de signe = dans une ligne !"_s;
    if (p1 != 1) return u"F0714"_s + debut + u"Le [ doit toujours être en première position."_s;
    if (p2 + 1 != p3)
        return u"F0715"_s + debut + u"Le ] doit toujours être juste derrière signe = ."_s;
    return {};
}

void lireLigne(const QString& ligneLue) {
    const QString ligne = texte::texteSansBlancs(ligneLue);
    const QString defaut = defautDeStructure(ligne);
    if (!defaut.isEmpty()) ligneIncorrecte(defaut, ligne, true);
    const qsizetype p3 = ligne.indexOf(u'=') + 1;
    const QStringView cle = QStringView(ligne).left(p3);
    for (const CleIni& entree : kCles) {
        if (cle == QStringView(entree.cle)) {
            commun().*entree.reglage = ligne.mid(p3);
            return;
        }
    }
    ligneIncorrecte(u"F0720 : Problème dans la structure du fichier INI. "_s + commun().CRLF +
                        kRetrait +
                        u"Un des enregistrements ne correspond pas à ce que l'on attend !"_s,
                    ligne, false);
}

} // namespace

void S_CreationFichierIniParDefaut(const QString& Racine) {
    ModuleCommun& m = commun();
    m.ChemNomFicIni = Racine + u"WINDOWS\\OLBRASK.ini"_s;
    m.LecteurCourant = u"c:\\"_s;
    for (QString* repertoire :
         {&m.RepertoireAssembleur, &m.RepertoireDesassembleur, &m.Reserve01, &m.Reserve02,
          &m.RepertoireVisuHexa, &m.RepertoireS1S9, &m.RepertoireTraitFichiers})
        *repertoire = Racine;
    m.TailleEtiquette = u"10"_s;
    m.TailleOperande = u"20"_s;
    S_EcritureFichierIni();
}

void S_EcritureFichierIni() {
    std::array<QString, kCles.size()> lignes;
    QByteArray octets;
    for (std::size_t i = 0; i < kCles.size(); ++i) {
        lignes[i] = QString::fromUtf16(kCles[i].cle) + commun().*kCles[i].reglage;
        octets += platform::encodeCp1252(lignes[i]) + "\r\n";
    }
    // The windows write the settings at each change of folder or file: the same
    // settings again leave the file as it is.
    if (platform::fileHolds(commun().ChemNomFicIni, octets)) return;
    platform::TextWriter fichier;
    FileError erreur = fichier.open(commun().ChemNomFicIni);
    if (!erreur.failed()) {
        for (const QString& ligne : lignes)
            fichier.writeLine(ligne);
        erreur = fichier.close();
    }
    if (erreur.failed())
        echecAccesFichier(u"F0801 : Impossible d'écrire dans le fichier "_s, erreur,
                          u" : Ecriture Fichier INI"_s);
}

void S_LectureFichierIni() {
    platform::TextReader fichier;
    fichier.setBounds(kOctetsMaxFichier, kOctetsMaxLigne);
    const FileError erreur = fichier.open(commun().ChemNomFicIni);
    if (erreur.failed())
        echecAccesFichier(u"F0701 : Impossible de lire le fichier "_s, erreur,
                          u" : Lecture Fichier INI"_s);
    QString ligne;
    while (fichier.readLine(ligne))
        lireLigne(ligne);
    // A file cut short by a failing disk is not taken as read whole.
    if (fichier.error().failed())
        echecAccesFichier(u"F0701 : Impossible de lire le fichier "_s, fichier.error(),
                          u" : Lecture Fichier INI"_s);
}

} // namespace olbrask
