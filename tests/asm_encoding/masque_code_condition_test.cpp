#include "EncodageTest.h"
#include "asm_encoding/F_MasqueCodeCondition.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

using MasqueCodeCondition = test::EncodageTest;

TEST_F(MasqueCodeCondition, AFlagLetterOrTheLowByteOfTheValue) {
    ajouterConstante(u"C"_s, u"0055"_s);
    struct Cas {
        QString operande, masque;
    };
    const Cas cas[] = {
        {u"E"_s, u"80"_s},    {u"F"_s, u"40"_s},          {u"H"_s, u"20"_s},
        {u"I"_s, u"10"_s},    {u"i"_s, u"10"_s},          {u"N"_s, u"08"_s},
        {u"Z"_s, u"04"_s},    {u"V"_s, u"02"_s},          {u"C"_s, u"01"_s},
        {u"#$AF"_s, u"AF"_s}, {u"#%01010000"_s, u"50"_s}, {u"#$1FF"_s, u"FF"_s},
        {u"#-1"_s, u"FF"_s},  {u"$FE"_s, u"FE"_s},        {u"#C"_s, u"55"_s},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(F_MasqueCodeCondition(c.operande, u"1000"_s, u"ANDCC"_s), c.masque)
            << c.operande.toStdString();
    EXPECT_EQ(commun().NbErreurs, 0);
}

TEST_F(MasqueCodeCondition, AnOperandTheEvaluatorRefusesGivesNoMask) {
    EXPECT_EQ(F_MasqueCodeCondition(u"Q"_s, u"1000"_s, u"ORCC"_s), QString());
    EXPECT_TRUE(seuleErreur().startsWith(u"err S1230 à l'adresse $1000 : Pour le mnémonique "
                                         "ORCC"_s));
}
