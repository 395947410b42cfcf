#pragma once

#include "asm_encoding/TableSymboles.h"
#include "shell/ModuleCommun.h"
#include "support/TestSupport.h"

#include <QString>

namespace olbrask::test {

// A fresh record with empty symbol tables, the line 00010 being assembled.
class EncodageTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        symboles().vider();
        commun().NumLigneEnCours = QStringLiteral("00010");
    }

    // The message of the one error recorded since the start, or a note saying otherwise.
    static QString seuleErreur() {
        const ModuleCommun& m = commun();
        if (m.NbErreurs != 1) return QStringLiteral("%1 errors recorded").arg(m.NbErreurs);
        return m.TabErreursMessage[1];
    }

    static void ajouterEtiquette(const QString& nom, const QString& adresse,
                                 const QString& ligne = QStringLiteral("00001")) {
        const int i = symboles().ajouterEtiquette(nom, ligne);
        commun().TabEtiquettesAdresse[i] = adresse;
    }

    static void ajouterConstante(const QString& nom, const QString& valeur,
                                 const QString& ligne = QStringLiteral("00001")) {
        const int i = symboles().ajouterConstante(nom, ligne);
        commun().TabConstantesValeur[i] = valeur;
    }
};

} // namespace olbrask::test
