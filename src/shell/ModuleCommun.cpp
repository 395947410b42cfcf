#include "ModuleCommun.h"

#include "platform/ProgramExit.h"
#include "platform/UserInterface.h"

#include <memory>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<ModuleCommun>& instance() {
    static std::unique_ptr<ModuleCommun> record;
    return record;
}

// A text stored into a fixed field of width characters: left-aligned, blank-padded.
QString champFixe(const QString& text, int width) {
    return text.leftJustified(width, u' ', true);
}

void initialiserSeparateurs(EnregTabSymbole& enreg, const QString& crlf) {
    enreg.Separateur1 = champFixe(u"\t  "_s, 3);
    enreg.Separateur2 = champFixe(u"\t  "_s, 3);
    enreg.FinLigne = champFixe(crlf, 2);
}

} // namespace

namespace detail {

ModuleCommun* moduleEnCours = nullptr;

ModuleCommun& creerModuleCommun() {
    if (!instance()) instance() = std::make_unique<ModuleCommun>();
    moduleEnCours = instance().get();
    return *moduleEnCours;
}

} // namespace detail

void reinitialiserModuleCommun() {
    instance() = std::make_unique<ModuleCommun>();
    detail::moduleEnCours = instance().get();
}

void S_InitialisationVariables() {
    ModuleCommun& m = commun();
    m.CRLF = u"\r\n"_s;
    m.NumVersion = u"OLBRASK v2.12 "_s;
    m.TitreLogiciel = u" Assembleur-Désassembleur 6809 "_s;
    m.IdentAuteur = u" (Atelier OLBRASK)"_s;
    initialiserSeparateurs(m.EnregEtiquette, m.CRLF);
    initialiserSeparateurs(m.EnregConstante, m.CRLF);
}

void S_AjoutErreur(const QString& NumLigne, const QString& Adresse, const QString& Message) {
    ModuleCommun& m = commun();
    ++m.NbErreurs;
    if (m.NbErreurs > MaxErreurs) {
        platform::ui().messageBox(u"S9901 : Le nombre d'erreurs dépasse le nombre de "_s +
                                      QString::number(MaxErreurs) + finMessageFatal(),
                                  m.NumVersion + u" : Gestion des Erreurs"_s,
                                  platform::StyleCritique);
        S_SortieProgramme();
    }
    m.TabErreursNumLigne[m.NbErreurs] = NumLigne;
    m.TabErreursAdresse[m.NbErreurs] = Adresse;
    m.TabErreursMessage[m.NbErreurs] = Message;
}

void S_SortieProgramme() {
    platform::endProgram();
}

QString finMessageFatal() {
    const QString& crlf = commun().CRLF;
    return crlf + crlf + u"Sortie du programme OLBRASK !"_s;
}

} // namespace olbrask
