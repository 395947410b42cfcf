#include "EncodageTest.h"
#include "asm_encoding/S_VerifNomEtiquetteNonReserve.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using VerifNomEtiquette = test::EncodageTest;

TEST_F(VerifNomEtiquette, RefusesRegistersMnemonicsAndDirectives) {
    S_VerifNomEtiquetteNonReserve(u"LDA"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S1401 : Le nom de l'étiquette LDA ne doit pas correspondre à un nom de "
              "registre, de directive ou de mnémonique."_s);
    EXPECT_EQ(seuleErreur(), commun().MessageErreurEnCours);
    EXPECT_EQ(commun().TabErreursAdresse[1], u"    "_s);
    for (const QString& nom :
         {u"PCR"_s, u"SETDP"_s, u"LBHS"_s, u"LSL"_s, u"CC"_s, u"SWI3"_s, u"EQU"_s, u"X"_s}) {
        commun().NbErreurs = 0;
        S_VerifNomEtiquetteNonReserve(nom);
        EXPECT_EQ(commun().NbErreurs, 1) << nom.toStdString();
    }
}

TEST_F(VerifNomEtiquette, AcceptsEveryOtherName) {
    commun().MessageErreurEnCours = u"earlier"_s;
    for (const QString& nom : {u"lda"_s, u"Lda"_s, u"ASLX"_s, u"SET"_s, u"REG"_s, u"TTL"_s,
                               u"NAM"_s, u"E"_s, u"I"_s, u"BSZ"_s, u" LDA"_s, QString()})
        S_VerifNomEtiquetteNonReserve(nom);
    EXPECT_EQ(commun().NbErreurs, 0);
    EXPECT_EQ(commun().MessageErreurEnCours, u"earlier"_s);
}
