#include "DocumentsAide.h"

#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

#include <QFile>
#include <array>

// The documents live in the resources of this static library.
static void enregistrerDocuments() {
    Q_INIT_RESOURCE(documents_aide);
}

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The line of a data file where the header line goes, blanks in front of it kept.
const QString MarqueEnTete = QStringLiteral("@@EN-TETE@@");

const std::array<DescriptionDocumentAide, 5>& descriptions() {
    static const std::array<DescriptionDocumentAide, 5> table = {{
        {DocumentAide::PageEntete, u"Doc Page d'Entête"_s, u"09/07/2024"_s,
         u":/aide/PageEntete.txt"_s, false},
        {DocumentAide::Assembleur, u"Doc pour l'Assembleur"_s, u"23/05/2024"_s,
         u":/aide/DocAssembleur.txt"_s, true},
        {DocumentAide::Desassembleur, u"Doc pour le DéAssembleur"_s, u"20/05/2024"_s,
         u":/aide/DocDesassembleur.txt"_s, true},
        {DocumentAide::NormeS1S9, u"Doc pour Le Traitement S1 S9"_s, u"30/01/2023"_s,
         u":/aide/DocNormeS1S9.txt"_s, true},
        {DocumentAide::TraitFichier, u"Doc pour Les Traitements Sur Fichiers"_s, u"13/08/2024"_s,
         u":/aide/DocTraitFichier.txt"_s, true},
    }};
    return table;
}

// The lines of a data file, UTF-8 with LF line ends; compiled in, so it always opens.
QStringList lignesDuFichier(const QString& Fichier) {
    static const bool enregistres = (enregistrerDocuments(), true);
    Q_UNUSED(enregistres);
    QFile fichier(Fichier);
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    QStringList lignes = QString::fromUtf8(fichier.readAll()).split(u'\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    return lignes;
}

} // namespace

const DescriptionDocumentAide& descriptionDocumentAide(DocumentAide Document) {
    return descriptions()[static_cast<std::size_t>(Document)];
}

QString F_LigneEnTeteAide(const QString& DateMaj) {
    return commun().NumVersion + texte::blancs(43) + u"m.a.j. "_s + DateMaj;
}

QString F_TexteDocumentAide(DocumentAide Document) {
    const DescriptionDocumentAide& d = descriptionDocumentAide(Document);
    const QString& crlf = commun().CRLF;
    const QString enTete = F_LigneEnTeteAide(d.DateMaj);
    QString texte;
    for (QString ligne : lignesDuFichier(d.Fichier)) {
        ligne.replace(MarqueEnTete, enTete);
        texte += ligne + crlf;
    }
    if (!d.FinDeLigneFinale) texte.chop(crlf.size());
    return texte;
}

} // namespace olbrask
