#include "EchecFichier.h"
#include "FichiersSymboles.h"
#include "FormatLigne.h"
#include "Passe3.h"
#include "RapportPasse.h"
#include "frm_Affich_Assembleur.h"
#include "platform/BackgroundWork.h"
#include "platform/Clock.h"
#include "platform/FileOps.h"
#include "platform/OutputName.h"
#include "platform/Texte.h"
#include "platform/UserInterface.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// One line of the options block: the option, its state, its feature.
struct LigneOption {
    char16_t lettre;
    // A lambda without captures converts to this plain function pointer, so the table needs no
    // object to hold state. It answers true when the feature is on, whichever way the underlying
    // option is worded.
    bool (*actif)(const OptionsAssemblage&);
    const char16_t* texte;
};

// B, C, E and G rest on options that switch a feature off, hence the negation:
// SansTableauEnFinDeListing false gives true for B, printed as AVEC. A new row needs the same
// check of the option's sense.
const LigneOption lignesOptions[] = {
    {u'A', [](const OptionsAssemblage& o) { return o.AvecOptimisation; },
     u"__Recherche d'optimisation"},
    {u'B', [](const OptionsAssemblage& o) { return !o.SansTableauEnFinDeListing; },
     u"__Tableau en fin de listing"},
    {u'C', [](const OptionsAssemblage& o) { return !o.SansAdrsBranchDansListing; },
     u"__Adresse de branchement dans le listing"},
    {u'D', [](const OptionsAssemblage& o) { return o.AvecCreatFicConstantesEtEtiquettes; },
     u"__Création fichiers constantes et étiquettes"},
    {u'E', [](const OptionsAssemblage& o) { return !o.SansLesCommentairesFinListing; },
     u"__Commentaires en fin de listing"},
    {u'F', [](const OptionsAssemblage& o) { return o.AvecContinuiteAdresseCodeObjet; },
     u"__Continuité adresses dans code objet"},
    {u'G', [](const OptionsAssemblage& o) { return !o.SansNumeroLigneDansListing; },
     u"__Numéros de ligne dans le listing"},
    {u'H', [](const OptionsAssemblage& o) { return o.AvecAjoutValDuPCRDansCommentaires; },
     u"__Ajout valeur du PCR dans les commentaires"},
};

} // namespace

void Passe3::blocFinal() {
    // The backup copy shares no file with the end of the listing: it is made meanwhile
    // (or, when no thread can be had, in its turn), and a failure is told in its turn,
    // after those of the listing and the object code.
    const QString copie = cheminDeSauvegarde();
    // The lambda holds its own copies of both paths, so the copying work never reads the window
    // while the report is being written.
    platform::BackgroundResult<platform::FileError> sauvegarde = platform::inBackground(
        [source = f_.ChemFicSource, copie] { return platform::copyFile(source, copie); });
    // Without the report, fichiersSymbolesEcrits_ is not set here and resumeErreurs_ is not filled
    // here; the steps below run all the same.
    if (!f_.Options.SansLesCommentairesFinListing) ecrireRapport();
    // Must follow the report, whose last lines still go through listing_.
    fermerFichiers();
    const platform::FileError erreurCopie = sauvegarde.get();
    if (erreurCopie.failed()) S_BoiteEchecEcriture(f_, u"A360"_s, erreurCopie, copie);
    suppressions();
    // The normal pointer is back before the closing message asks for the user's attention.
    platform::ui().setHourglass(false);
    messageDeFin();
    f_.S_EteintToutesLesLampes();
    cadence_.maintenant();
}

// Writes the blocks in listing order: symbol tables, result, options, errors, folders, version,
// then the line format. The lamps and the calls to cadence_ mark progress between the slower
// steps.
void Passe3::ecrireRapport() {
    const ModuleCommun& m = commun();
    f_.S_AllumeLampe(3);
    cadence_.maintenant();
    listing_.writeLine(u"|"_s);
    listing_.writeLine(u"|"_s);

    // Set before the two writers run, so suppressions handles both files even if one of the
    // writers returns false.
    fichiersSymbolesEcrits_ = true;
    // The writer stands left of &&, so the constants file is written whatever the table option
    // says; the table itself needs both a true result and option B on. The labels below follow the
    // same rule.
    if (S_EcritureFicConstantes(f_) && !f_.Options.SansTableauEnFinDeListing)
        f_.SP_ImpressTabConstantesEnFinDuFicAssemblé();
    f_.S_AllumeLampe(4);
    cadence_.maintenant();
    if (S_EcritureFicEtiquettes(f_) && !f_.Options.SansTableauEnFinDeListing)
        f_.SQ_ImpressTabEtiquettesEnFinDuFicAssemblé();
    f_.S_AllumeLampe(5);
    cadence_.maintenant();

    listing_.writeLine(u"|"_s);
    listing_.writeLine(u"|"_s);
    listing_.writeLine(u"|"_s + m.NumVersion);
    ecrireResultat();
    ecrireOptions();
    ecrireErreurs();
    ecrireRepertoires();
    ecrireVersion();
    listing_.writeLine(barreBloc(u"C07"_s));
    listing_.writeLine(u"|"_s + m.NumVersion);
    SN_ImpressFormatLigne(listing_, u"|    "_s, f_.Disposition);
}

// The wording follows the count: none, exactly one, or several, and only the last form prints the
// number.
void Passe3::ecrireResultat() {
    const ModuleCommun& m = commun();
    if (m.NbErreurs == 0)
        listing_.writeLine(u"|C03"_s + QString(61, u'_') + u"S A N S    E R R E U R"_s +
                           QString(64, u'_'));
    else if (m.NbErreurs == 1)
        listing_.writeLine(u"|C03"_s + QString(61, u'_') + u"A V E C   U N E   E R R E U R"_s +
                           QString(60, u'_'));
    else
        listing_.writeLine(u"|C03"_s + QString(60, u'_') + u"A V E C     "_s +
                           QString::number(m.NbErreurs) + u"     E R R E U R S"_s +
                           QString(60, u'_'));
    listing_.writeLine(u"|"_s);
    listing_.writeLine(u"|  "_s + m.NumVersion + u" Assemblage (phase 3/3)  le  "_s +
                       platform::generalDateTimeText(platform::now()));
    listing_.writeLine(u"|"_s);
}

// Both state texts are nine characters long, so the feature names line up. With option B on, the
// line reads "| [Option B]__AVEC_______Tableau en fin de listing".
void Passe3::ecrireOptions() {
    for (const LigneOption& o : lignesOptions)
        listing_.writeLine(u"| [Option "_s + QChar(o.lettre) + u"]__"_s +
                           (o.actif(f_.Options) ? u"AVEC_____"_s : u"_____SANS"_s) +
                           QString::fromUtf16(o.texte));
    listing_.writeLine(u"|"_s);
}

// With no error the whole block is left out, heading included. The error tables are read from
// index 1 up to NbErreurs inclusive.
void Passe3::ecrireErreurs() {
    const ModuleCommun& m = commun();
    if (m.NbErreurs == 0) return;
    listing_.writeLine(u"|"_s);
    listing_.writeLine(u"|"_s + m.NumVersion);
    listing_.writeLine(barreBloc(u"C04"_s));
    for (int i = 1; i <= m.NbErreurs; ++i) {
        if (f_.Options.SansNumeroLigneDansListing)
            listing_.writeLine(u"|"_s + m.TabErreursMessage[i]);
        else
            listing_.writeLine(u"|"_s + m.TabErreursNumLigne[i] + u"  "_s + m.TabErreursMessage[i]);
        listing_.writeLine(u"|"_s);
    }
    // Kept for messageDeFin, which places it in the closing message; true adds the address of each
    // error.
    resumeErreurs_ = listeDixPremieresErreurs(true);
}

void Passe3::ecrireRepertoires() {
    const ModuleCommun& m = commun();
    listing_.writeLine(u"|"_s);
    listing_.writeLine(u"|"_s);
    listing_.writeLine(u"|"_s + m.NumVersion);
    listing_.writeLine(barreBloc(u"C05"_s));
    listing_.writeLine(u"|"_s);
    listing_.writeLine(u"|  Répertoires d'accès aux fichiers traités :"_s);
    listing_.writeLine(u"|  ------------------------------------------"_s);
    // The listing path becomes a staircase, one folder a line, five more blanks each time. For
    // C:\A\B.lst the parts are C:, A and B.lst: k = 1 prints C: after 5 blanks, k = 2 prints A
    // after 10, and the loop stops before the file name, which parties.back() gives below. A path
    // without a backslash prints no folder.
    const QStringList parties = f_.ChemFicListing.split(u'\\');
    for (qsizetype k = 1; k < parties.size(); ++k)
        listing_.writeLine(u"|"_s + texte::blancs(5 * k) + u"\\ "_s + parties[k - 1]);
    listing_.writeLine(u"|"_s);
    listing_.writeLine(u"|         Nom du fichier sélectionné :    "_s +
                       f_.filChoixFichier.FileName());
    listing_.writeLine(u"|    Nom du fichier après assemblage :    "_s + parties.back());
    listing_.writeLine(u"|"_s);
}

void Passe3::ecrireVersion() {
    const ModuleCommun& m = commun();
    // The frame is 42 characters wide and the blanks inside are fixed, so the right edge lines up
    // only for a NumVersion of 14 characters, a TitreLogiciel of 31 and an IdentAuteur of 37.
    // Changing one of these texts means adjusting its blanks.
    const QString cadre = u"|"_s + texte::blancs(20) + QString(42, u'#');
    listing_.writeLine(barreBloc(u"C06"_s));
    listing_.writeLine(u"|"_s);
    listing_.writeLine(cadre);
    listing_.writeLine(u"|                    #       Version : "_s + m.NumVersion +
                       u"         #"_s);
    listing_.writeLine(u"|                    #    "_s + m.TitreLogiciel + u"     #"_s);
    listing_.writeLine(u"|                    # "_s + m.IdentAuteur + u"  #"_s);
    listing_.writeLine(cadre);
    listing_.writeLine(u"|"_s);
}

// A listing or an object code that could not be written whole is reported: the
// run then never ends as an assembly without error.
void Passe3::fermerFichiers() {
    // The input was only read, so its closing has no result to report, unlike the two outputs.
    entree_.close();
    const platform::FileError erreurListing = listing_.close();
    if (erreurListing.failed())
        S_BoiteEchecEcriture(f_, u"A350"_s, erreurListing, f_.ChemFicListing);
    const platform::FileError erreurObjet = fichierObjet_.close();
    if (erreurObjet.failed()) S_BoiteEchecEcriture(f_, u"A351"_s, erreurObjet, f_.ChemFicObjet);
}

// The source is copied beside itself under a name that holds its date: only the file
// name is split at its last ".", so a folder named A.B keeps the copy in place. The
// copy is named after the trimmed path, as every output; the date and the bytes are
// those of the file pass 1 read, a blank at the end of its name included.
QString Passe3::cheminDeSauvegarde() const {
    const QString source = texte::sansBlancs(f_.ChemFicSource).toString();
    const platform::FileDate date = platform::fileDateTime(f_.ChemFicSource);
    // If the date can't be read, the text stays empty and the name is still built, without a date.
    QString texteDate =
        date.error.failed() ? QString() : platform::generalDateTimeText(date.dateTime);
    // Windows refuses ":" and "/" in a file name, so a time such as 10:15:00 becomes 10-15-00.
    // Replacing "." as well leaves the one before the extension as the only dot the date part
    // could blur.
    for (QChar& c : texteDate)
        if (c == u':' || c == u'.' || c == u'/') c = u'-';
    // Without a backslash lastIndexOf gives -1, so mid starts at 0 and takes the whole path as the
    // name.
    const QString nom = source.mid(source.lastIndexOf(u'\\') + 1);
    const qsizetype point = nom.lastIndexOf(u'.');
    // prog.asm gives asm, a.b.asm also gives asm, and a name without a dot gets txt.
    const QString extension = point < 0 ? u"txt"_s : nom.mid(point + 1);
    return platform::outputPathBeside(source, u" ["_s + commun().NumVersion + u"Version-du-"_s +
                                                  texteDate + u"]."_s + extension);
}

void Passe3::suppressions() {
    // Held in memory, they never reach the disk; those of an earlier run go.
    f_.Intermediaires.abandonner();
    platform::deleteFile(f_.ChemFicLect01);
    platform::deleteFile(f_.ChemFicLect02);
    // The record files stayed the run's own until now: kept, they reach the disk; else never.
    if (fichiersSymbolesEcrits_) S_FinFichiersSymboles(f_);
}

// The silent return applies only to a run without assembly errors; with one or more, the message
// is shown even after a file failure.
void Passe3::messageDeFin() {
    const ModuleCommun& m = commun();
    const QString& crlf = m.CRLF;
    const QString debut = u" : Fin de la troisième lecture"_s + crlf + crlf;
    QString texte;
    if (m.NbErreurs == 0) {
        // After an output that could not be written, its box was the last word.
        if (f_.NbEchecsFichiers > 0) return;
        texte = u"A355"_s + debut + u"       Fin de l'assemblage SANS erreur."_s;
    } else if (m.NbErreurs == 1) {
        texte = u"A356"_s + debut + u"       Fin de l'assemblage avec UNE erreur."_s + crlf + crlf +
                resumeErreurs_ + crlf + crlf + u"Voir le récapitulatif à la fin du listing."_s;
    } else {
        texte = u"A357"_s + debut + u"       Fin de l'assemblage avec "_s +
                QString::number(m.NbErreurs) + u" erreurs."_s + crlf + crlf + resumeErreurs_ +
                crlf + crlf + u"Voir le récapitulatif à la fin du listing d'assemblage."_s;
    }
    f_.afficherMessage(texte, platform::StyleInformation);
}

} // namespace olbrask
