/*
 * Builds the report pieces that the passes write to their text files or show in a message: block
 * bars, page headings, error blocks, symbol tables and error lists. The functions keep no state of
 * their own; counts, tables and program texts come from the shared ModuleCommun. The numbered
 * tables are read from index 1 up to their count inclusive. S_EcritureBlocErreur is the one that
 * changes shared state, since it empties the current error message once written.
 */
#include "RapportPasse.h"

#include "platform/Clock.h"
#include "platform/TextFiles.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

// A three-character code such as C05 gives a line of 154 characters: the bar, the code and 150
// underscores.
QString barreBloc(const QString& Code) {
    return u"|"_s + Code + QString(150, u'_');
}

void S_EcritureBlocErreur(platform::TextWriter& Fichier, const QString& NumLigne,
                          const ZonesLigne& Zones) {
    // A reference to the shared string itself, not a copy, so the clear at the end empties it for
    // the whole program. The caller must set the message before the call; a second call without a
    // new one would write an empty message line. Counting the error and filling the error tables
    // are not done here.
    QString& message = commun().MessageErreurEnCours;
    Fichier.writeLine(u"|"_s + QString(150, u'#'));
    Fichier.writeLine(u"|"_s + NumLigne + texte::blancs(25) + Zones.ZoneEtiquette + u' ' +
                      Zones.ZoneMnemonique.Mnemonique.texte() + u' ' + Zones.ZoneOperande + u' ' +
                      Zones.ZoneCommentaire);
    Fichier.writeLine(u"|       "_s + message);
    Fichier.writeLine(u"|"_s);
    message.clear();
}

void S_EcritureEnTeteRapport(platform::TextWriter& Fichier, const QString& Code,
                             const QString& Phase, const QString& Repertoire,
                             const QString& NomFichier) {
    const ModuleCommun& m = commun();
    Fichier.writeLine(u"|"_s);
    Fichier.writeLine(u"|"_s);
    Fichier.writeLine(barreBloc(Code));
    Fichier.writeLine(u"|programme "_s + m.NumVersion + u' ' + m.TitreLogiciel + u' ' +
                      m.IdentAuteur);
    Fichier.writeLine(u"|"_s);
    Fichier.writeLine(u"|"_s + texte::blancs(26) + u"Assemblage phase "_s + Phase + u" du "_s +
                      platform::generalDateTimeText(platform::now()));
    Fichier.writeLine(u"|"_s);
    Fichier.writeLine(u"|         chemin : "_s + Repertoire);
    Fichier.writeLine(u"|        fichier : "_s + NomFichier);
    Fichier.writeLine(u"|"_s);
    Fichier.writeLine(u"|"_s);
}

// Both tables go through the same Cellules, so S_FinTableau must end the constants before the
// heading of the labels starts. With a count of 0 the bar, the heading and the end are still
// written, with no row between them.
void S_EcritureTableauxSymboles(platform::TextWriter& Fichier, CellulesTableau& Cellules,
                                const QString& CodeConstantes, const QString& CodeEtiquettes) {
    const ModuleCommun& m = commun();
    Fichier.writeLine(barreCompteTableau(CodeConstantes, m.NbConstantes, u" CONSTANTE(S)"_s));
    S_EcritureEnTeteTableau(Fichier, Cellules, u"Nom"_s, u"Val"_s, u"Ligne"_s);
    for (int i = 1; i <= m.NbConstantes; ++i)
        S_AjoutLigneTableau(Fichier, Cellules, m.TabConstantesNom[i], m.TabConstantesValeur[i],
                            m.TabConstantesNumLigne[i]);
    S_FinTableau(Fichier, Cellules);

    Fichier.writeLine(u"|"_s);
    Fichier.writeLine(u"|"_s);
    Fichier.writeLine(barreCompteTableau(CodeEtiquettes, m.NbEtiquettes, u" ETIQUETTE(S)"_s));
    S_EcritureEnTeteTableau(Fichier, Cellules, u"Nom"_s, u"Adr "_s, u"Ligne"_s);
    for (int i = 1; i <= m.NbEtiquettes; ++i)
        S_AjoutLigneTableau(Fichier, Cellules, m.TabEtiquettesNom[i], m.TabEtiquettesAdresse[i],
                            m.TabEtiquettesNumLigne[i]);
    S_FinTableau(Fichier, Cellules);
}

// Unlike the error block closing the pass 3 listing, this one prints the line numbers whatever the
// options, and writes its heading even when the count is 0.
void S_EcritureListeErreurs(platform::TextWriter& Fichier, const QString& Code,
                            const QString& Phase) {
    const ModuleCommun& m = commun();
    Fichier.writeLine(barreBloc(Code));
    Fichier.writeLine(u"|               Assemblage phase "_s + Phase + u"  avec "_s +
                      QString::number(m.NbErreurs) + u" erreur(s)"_s);
    Fichier.writeLine(u"|n° lg"_s);
    for (int i = 1; i <= m.NbErreurs; ++i) {
        Fichier.writeLine(u"|"_s + m.TabErreursNumLigne[i] + u"  "_s + m.TabErreursMessage[i]);
        Fichier.writeLine(u"|"_s);
    }
}

// Returns at most ten entries, to keep a message box readable, and an empty text when there is no
// error. AvecAdresse adds the address of each error; without it TabErreursAdresse is not read.
QString listeDixPremieresErreurs(bool AvecAdresse) {
    const ModuleCommun& m = commun();
    const QString& crlf = m.CRLF;
    QString texte;
    // With 12 errors, entries 1 to 10 are listed and the closing note is added; with exactly 10,
    // all are listed and the note is left out.
    const int montrees = m.NbErreurs < 10 ? m.NbErreurs : 10;
    for (int i = 1; i <= montrees; ++i) {
        texte += u"N° ligne : "_s + m.TabErreursNumLigne[i];
        if (AvecAdresse) texte += u"  Adrs : $"_s + m.TabErreursAdresse[i];
        texte += u"  code : "_s + m.TabErreursMessage[i] + crlf + crlf;
    }
    if (m.NbErreurs > 10) texte += crlf + u"----> On affiche ici que les 10 premières erreurs."_s;
    return texte;
}

// Only builds the text; showing it and stopping the assembly are up to the caller. The count is
// not tested, so it should be called once NbErreurs is above 0, or the text would announce a stop
// with 0 errors.
QString messageFinAvecErreurs(const QString& Code, const QString& Lecture, const QString& Phase,
                              bool AvecAdresse) {
    const ModuleCommun& m = commun();
    const QString& crlf = m.CRLF;
    return Code + u" : Fin de la "_s + Lecture + u" lecture avec "_s +
           QString::number(m.NbErreurs) + u" erreur(s)"_s + crlf + crlf +
           u"Arrêt de la procédure d'assemblage en Phase "_s + Phase + crlf + crlf +
           listeDixPremieresErreurs(AvecAdresse) + crlf + crlf +
           u"Voir le récapitulatif à la fin du listing."_s;
}

} // namespace olbrask
