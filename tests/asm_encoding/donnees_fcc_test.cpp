#include "EncodageTest.h"
#include "asm_encoding/S_CodesHexaDonneesFCC.h"

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

class DonneesFCC : public test::EncodageTest {
protected:
    QString donnees(QString operande) {
        ModuleCommun& m = commun();
        m.NbErreurs = 0;
        m.MessageErreurEnCours.clear();
        S_CodesHexaDonneesFCC(operande, u"1000"_s);
        if (m.NbErreurs == 0) return m.CodesHexaDonnees;
        EXPECT_EQ(m.NbErreurs, 1);
        return m.MessageErreurEnCours.mid(4, 5);
    }
};

struct Cas {
    QString operande, resultat;
};

} // namespace

TEST_F(DonneesFCC, ItemsOfEveryKind) {
    ajouterConstante(u"CR"_s, u"000D"_s);
    ajouterConstante(u"MOT"_s, u"1234"_s);
    ajouterConstante(u"ABIME"_s, u"12"_s);
    ajouterEtiquette(u"ICI"_s, u"1000"_s);
    const Cas cas[] = {
        {u"\"AB\",0"_s, u"414200"_s},
        {u"|A,B|"_s, u"412C42"_s},
        {u"\"A,B|,1"_s, u"412C4201"_s},
        {u"'A,'B"_s, u"4142"_s},
        {u"','"_s, QString()},
        {u"'A'"_s, u"41"_s},
        {u"13"_s, u"0D"_s},
        {u"300"_s, u"012C"_s},
        {u"-1"_s, u"FF"_s},
        {u"-200"_s, u"FF38"_s},
        {u"-40000"_s, u"S0501"_s},
        {u"70000"_s, u"S0502"_s},
        {u"$F"_s, u"0F"_s},
        {u"$FFF"_s, u"0FFF"_s},
        {u"$ab"_s, u"AB"_s},
        {u"$-1F"_s, u"FFE1"_s},
        {u"$-F"_s, u"F1"_s},
        {u"@377"_s, u"FF"_s},
        {u"@400"_s, u"0100"_s},
        {u"%101"_s, u"05"_s},
        {u"CR"_s, u"0D"_s},
        {u"MOT"_s, u"1234"_s},
        {u"ABIME"_s, u"S0503"_s},
        {u"ICI"_s, u"S0504"_s},
        {u"\"x\""_s, u"78"_s},
        {u"\"é\""_s, u"E9"_s},
        {u"\"\""_s, QString()},
        {u" \"A B\" , 13 "_s, u"4120420D"_s},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(donnees(c.operande), c.resultat) << c.operande.toStdString();
}

TEST_F(DonneesFCC, TrimsTheCallersOperandAndKeepsBytesBeforeAnError) {
    QString operande = u"  1,2,INCONNU,4   "_s;
    S_CodesHexaDonneesFCC(operande, u"1000"_s);
    EXPECT_EQ(operande, u"1,2,INCONNU,4"_s);
    EXPECT_EQ(commun().CodesHexaDonnees, u"0102"_s);
    EXPECT_EQ(commun().MessageErreurEnCours,
              u"err S0504 à l'adresse $1000 : FCC : Le nom INCONNU n'a pas été trouvé ni dans le "
              "tableau des constantes, ni dans le tableau des étiquettes."_s);
}
