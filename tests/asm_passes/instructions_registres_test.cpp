#include "SortiesPasse3.h"
#include "m6809/ModesAdressage.h"
#include "shell/ModuleCommun.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class InstructionsRegistres : public test::SortiesPasse3 {
protected:
    // Assembles one line at address 0100; the code sent, or the error's message.
    QString assembler(const QString& mnemonique, const QString& operande) {
        ligne(u"00009"_s, u"0100"_s, mnemonique, operande);
        commun().ModeAdressage = mode::Immediat;
        const int avant = commun().NbErreurs;
        if (mnemonique == u"TFR"_s || mnemonique == u"EXG"_s)
            f.SG_Trait_TFR_EXG_DansLect03();
        else if (mnemonique.endsWith(u'S'))
            f.SH_Trait_PSHS_PULS_DansLect03();
        else
            f.SI_Trait_PSHU_PULU_DansLect03();
        const QString& message = commun().MessageErreurEnCours;
        if (!message.isEmpty()) {
            EXPECT_EQ(commun().NbErreurs, avant + 1) << qPrintable(message);
            EXPECT_EQ(commun().TabErreursMessage[commun().NbErreurs], message);
            return message;
        }
        EXPECT_EQ(commun().NbErreurs, avant);
        return f.LigneEnCours.MnemoniqueHexa.texte().trimmed() +
               f.LigneEnCours.OperandeHexa.texte().trimmed();
    }
};

struct Cas {
    const char16_t* mnemonique;
    const char16_t* operande;
    const char16_t* attendu; // the code, or the start of the error's message
};

} // namespace

TEST_F(InstructionsRegistres, PairsAndListsGiveThePublishedPostbytes) {
    const Cas cas[] = {
        {u"TFR", u"A,B", u"1F89"},
        {u"EXG", u"D,X", u"1E01"},
        {u"TFR", u"X,PC", u"1F15"},
        {u"TFR", u"A,DP", u"1F8B"},
        {u"EXG", u"CC,B", u"1EA9"},
        {u"TFR", u"S,U", u"1F43"},
        {u"PSHS", u"PC,U,Y,X,DP,B,A,CC", u"34FF"},
        {u"PSHS", u"D", u"3406"},
        {u"PULS", u"CC", u"3501"},
        {u"PSHU", u"S,X", u"3650"},
        {u"PSHS", u"A,X", u"3412"},
        {u"PULU", u"D", u"3706"},
        {u"PULS", u"PC, A", u"3582"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(assembler(QString::fromUtf16(c.mnemonique), QString::fromUtf16(c.operande)),
                  QString::fromUtf16(c.attendu))
            << qPrintable(QString::fromUtf16(c.operande));
    EXPECT_EQ(objet(), QByteArray("1F891E011F151F8B1EA91F43"
                                  "34FF3406350136503412"
                                  "37063582"));
}

TEST_F(InstructionsRegistres, EveryBadOperandHasItsMessageAndSendsNothing) {
    const QString tfr = u"err %1 à l'adresse $0100 : TFR ou EXG, "_s;
    const QString s = u"err %1 à l'adresse $0100 : PSHS ou PULS, "_s;
    const QString u = u"err %1 à l'adresse $0100 : PSHU ou PULU"_s;
    const struct {
        QString mnemonique, operande, message;
    } cas[] = {
        {u"TFR"_s, u"A"_s, tfr.arg(u"A001"_s) + u"il manque une virgule dans l'opérande."_s},
        {u"TFR"_s, u",B"_s, tfr.arg(u"A005"_s) + u"le premier registre n'est pas définit."_s},
        {u"TFR"_s, u"A,"_s, tfr.arg(u"A010"_s) + u"le deuxième registre n'est pas définit."_s},
        {u"TFR"_s, u"Q,B"_s,
         tfr.arg(u"A002"_s) +
             u"le premier registre est différent de D, X, Y, U, S, PC, A, B, CC ou DP."_s},
        {u"TFR"_s, u"A,B,C"_s,
         tfr.arg(u"A003"_s) +
             u"le deuxième registre est différent de D, X, Y, U, S, PC, A, B, CC ou DP."_s},
        {u"TFR"_s, u"A, B"_s,
         tfr.arg(u"A003"_s) +
             u"le deuxième registre est différent de D, X, Y, U, S, PC, A, B, CC ou DP."_s},
        {u"TFR"_s, u"A,X"_s,
         tfr.arg(u"A019"_s) +
             u"les deux registres doivent avoir la même taille.\r\n|       Le premier est sur 8 "_s
             u"bits     Le second est sur 16 bits."_s},
        {u"PSHS"_s, u"A,B,"_s,
         s.arg(u"A004"_s) + u"le dernier registre de la ligne n'est pas définit !"_s},
        {u"PSHS"_s, u"A,,B"_s,
         s.arg(u"A017"_s) + u"on détecte un registre inconnu entre deux virgules."_s},
        {u"PSHS"_s, u"S"_s,
         s.arg(u"A006"_s) + u"le registre S ne doit pas se trouver dans l'opérande."_s},
        {u"PSHS"_s, u"A, Q ,B"_s, s.arg(u"A007"_s) + u"le registre  Q  est inconnu."_s},
        {u"PSHS"_s, u"A,X,A"_s,
         s.arg(u"A008"_s) + u"le registre A est en double dans l'opérande."_s},
        {u"PSHS"_s, u"X,X,A,A"_s,
         s.arg(u"A008"_s) + u"le registre A est en double dans l'opérande."_s},
        {u"PSHS"_s, u"D,A"_s,
         s.arg(u"A015"_s) + u"si il y a l'accumulateur D dans l'opérande, alors on ne doit pas "_s
                            u"trouver les accumulateurs A ou B."_s},
        {u"PULU"_s, u"X,"_s,
         u.arg(u"A009"_s) + u" : Il y a un problème dans l'opérande, vérifier si il n'y aurait "_s
                            u"pas une virgule terminant l'opérande !"_s},
        {u"PSHU"_s, u"X,,Y"_s,
         u.arg(u"A018"_s) + u", on détecte un registre inconnu entre deux virgules."_s},
        {u"PSHU"_s, u"U"_s,
         u.arg(u"A011"_s) + u", le registre U ne doit pas se trouver dans l'opérande."_s},
        {u"PULU"_s, u"S,Q"_s, u.arg(u"A012"_s) + u", le registre Q est inconnu."_s},
        {u"PULU"_s, u"S,S"_s,
         u.arg(u"A013"_s) + u", le registre S est en double dans l'opérande."_s},
        {u"PULU"_s, u"D,B"_s,
         u.arg(u"A016"_s) + u", si il y a l'accumulateur D dans l'opérande, alors on ne doit pas "_s
                            u"trouver les accumulateurs A ou B."_s},
    };
    for (const auto& c : cas)
        EXPECT_EQ(assembler(c.mnemonique, c.operande), c.message) << qPrintable(c.operande);
    EXPECT_EQ(commun().TabErreursNumLigne[1], u"00009"_s);
    EXPECT_EQ(commun().TabErreursAdresse[1], u"0100"_s);
    EXPECT_TRUE(objet().isEmpty());
}

TEST_F(InstructionsRegistres, AnOpcodeLookupThatFailsStopsTheLine) {
    ligne(u"00002"_s, u"0010"_s, u"TFR"_s, u"A,B"_s);
    commun().ModeAdressage = mode::Direct;
    f.SG_Trait_TFR_EXG_DansLect03();
    EXPECT_TRUE(commun().MessageErreurEnCours.startsWith(u"err S0202"_s));
    EXPECT_EQ(commun().NbErreurs, 1);
    EXPECT_TRUE(objet().isEmpty());
}
