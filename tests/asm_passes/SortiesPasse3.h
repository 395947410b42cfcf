#pragma once

#include "asm_passes/FichierObjet.h"
#include "asm_passes/frm_Affich_Assembleur.h"
#include "platform/TextFiles.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

namespace olbrask::test {

// The assembler window with a listing and an object-code file open on drive C:,
// as pass 3 holds them while it runs, and the line in hand set up by hand.
class SortiesPasse3 : public ModuleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The line's number, address and trimmed zones (label, mnemonic, operand).
    void ligne(const QString& NumLigne, const QString& Adresse, const QString& Mnemonique,
               const QString& Operande, const QString& Etiquette = QString(),
               const QString& Commentaire = QStringLiteral(";"));
    // Closes both files and gives what they hold.
    QStringList listing();
    QByteArray objet();

    TempDrives drives{'C'};
    frm_Affich_Assembleur f;
    platform::TextWriter fichierListing;
    platform::TextWriter fichierObjet;
    std::unique_ptr<FichierObjet> objet_;
};

} // namespace olbrask::test
