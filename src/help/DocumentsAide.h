#pragma once

#include <QString>

namespace olbrask {

// The five texts of the help window: the entry page and the four documents.
enum class DocumentAide { PageEntete, Assembleur, Desassembleur, NormeS1S9, TraitFichier };

// One row per text: its tag in NomDocEnCours, the revision date of its header line, the
// data file that holds its lines, and whether its last line ends with CRLF.
struct DescriptionDocumentAide {
    DocumentAide Document;
    QString NomDoc;
    QString DateMaj;
    QString Fichier;
    bool FinDeLigneFinale;
};

const DescriptionDocumentAide& descriptionDocumentAide(DocumentAide Document);

// The header line: NumVersion, 43 blanks, "m.a.j. " and the revision date.
QString F_LigneEnTeteAide(const QString& DateMaj);

// The text as built for the text box and the export: its lines in order, each followed
// by CRLF, the header line in place of its mark; only NumVersion is not fixed text.
QString F_TexteDocumentAide(DocumentAide Document);

} // namespace olbrask
