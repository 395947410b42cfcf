#include "SortiesPasse3.h"
#include "shell/ModuleCommun.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

using ObjetEtDonnees = test::SortiesPasse3;

// The code cells of a data line: the group padded to 17 characters.
QString groupe(const QString& octets) {
    return octets.leftJustified(17, u' ');
}

} // namespace

TEST_F(ObjetEtDonnees, TheObjectWriterTrimsThenDropsOrKeepsTheBlanksByItsCode) {
    f.SD_InsertionCodesHexaDansFichierObjet(u" 1F  2A "_s, 0);
    f.SD_InsertionCodesHexaDansFichierObjet(u"|"_s, 1);
    f.SD_InsertionCodesHexaDansFichierObjet(u" 1F  2A "_s, 1);
    f.SD_InsertionCodesHexaDansFichierObjet(u" 1F  2A "_s, 2);
    EXPECT_EQ(objet(), QByteArray("1F2A|1F  2A"));
}

TEST_F(ObjetEtDonnees, DataLinesHoldFourBytesEachAndNumberTheirContinuations) {
    ligne(u"00012"_s, u"0100"_s, u"FCB"_s, u"1,2,3,4,5,6"_s, u"DATA"_s, u"; six"_s);
    // The label table keeps the line's number as a shared text: the continuation lines
    // must show their own numbers all the same.
    const QString numeroDuLibelle = f.LigneEnCours.NumLigne.texte();
    f.SE_Réparition_FCB_FDB_FCC_QuatreCodesHexaParLigne(u"0100"_s, u"FCB"_s, u"010203040506"_s);
    EXPECT_EQ(numeroDuLibelle, u"00012"_s);
    ligne(u"00014"_s, u"0106"_s, u"FDB"_s, u"$1234,2"_s);
    f.SE_Réparition_FCB_FDB_FCC_QuatreCodesHexaParLigne(u"0106"_s, u"FDB"_s, u"12340002"_s);
    ligne(u"00015"_s, u"010A"_s, u"FCC"_s, u"\"ABCDEFGHIJ\""_s);
    f.SE_Réparition_FCB_FDB_FCC_QuatreCodesHexaParLigne(u"010A"_s, u"FCC"_s,
                                                        u"41424344454647484940"_s);
    const QString operandeFCB = u"1,2,3,4,5,6"_s.leftJustified(20);
    const QStringList attendues = {
        u"00012  0100 "_s + groupe(u"01 02 03 04"_s) + u"  DATA       FCB    "_s + operandeFCB +
            u" ; six"_s,
        u"00013  0104 "_s + groupe(u"05 06"_s) + u"  "_s + QString(39, u' ') + u";"_s,
        u"00014  0106 "_s + groupe(u"12 34 00 02"_s) + u"             FDB    "_s +
            u"$1234,2"_s.leftJustified(20) + u" ;"_s,
        u"00015  010A "_s + groupe(u"41 42 43 44"_s) + u"             FCC    "_s +
            u"\"ABCDEFGHIJ\""_s.leftJustified(20) + u" ;"_s,
        u"00016  010E "_s + groupe(u"45 46 47 48"_s) + u"  "_s + QString(39, u' ') + u";"_s,
        u"00017  0112 "_s + groupe(u"49 40"_s) + u"  "_s + QString(39, u' ') + u";"_s,
    };
    EXPECT_EQ(listing(), attendues);
    EXPECT_EQ(objet(), QByteArray("01020304050612340002"
                                  "41424344454647484940"));
    EXPECT_EQ(commun().CompteurLignesListing, 17);
    EXPECT_EQ(commun().NumLigneEnCours, u"00017"_s);
}

TEST_F(ObjetEtDonnees, WithoutLineNumbersTheCounterStillAdvances) {
    f.Options.SansNumeroLigneDansListing = true;
    ligne(u"00003"_s, u"FFFE"_s, u"FCB"_s, u"1,2,3,4,5,6"_s);
    f.SE_Réparition_FCB_FDB_FCC_QuatreCodesHexaParLigne(u"FFFE"_s, u"FCB"_s, u"010203040506"_s);
    const QStringList lignes = listing();
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_TRUE(lignes[0].startsWith(u"FFFE 01 02 03 04"_s));
    // Past FFFF the address keeps its last four digits.
    EXPECT_EQ(lignes[1], u"0002 "_s + groupe(u"05 06"_s) + u"  "_s + QString(39, u' ') + u";"_s);
    EXPECT_EQ(commun().CompteurLignesListing, 4);
}

TEST_F(ObjetEtDonnees, AnOddRunGivesA014AndAnEmptyRunNothing) {
    ligne(u"00007"_s, u"0200"_s, u"FCB"_s, u"x"_s);
    f.SE_Réparition_FCB_FDB_FCC_QuatreCodesHexaParLigne(u" 0200 "_s, u"FCB   "_s, u"1234567"_s);
    EXPECT_EQ(
        commun().MessageErreurEnCours,
        u"err A014 en $0200 : Problème dans l'opérande, veuillez vérifier les données de la "_s
        u"ligne FCB"_s);
    ASSERT_EQ(commun().NbErreurs, 1);
    EXPECT_EQ(commun().TabErreursNumLigne[1], u"00007"_s);
    EXPECT_EQ(commun().TabErreursAdresse[1], u"0200"_s);
    commun().MessageErreurEnCours.clear();
    f.SE_Réparition_FCB_FDB_FCC_QuatreCodesHexaParLigne(u"0200"_s, u"FCB"_s, QString());
    EXPECT_TRUE(listing().isEmpty());
    EXPECT_TRUE(objet().isEmpty());
}

TEST_F(ObjetEtDonnees, CodeAfterReservedRoomResumesAtItsOwnAddress) {
    // Without option F a header opens the block; with it FF bytes fill the room.
    objet_->adresseLigne(0x100);
    f.SD_InsertionCodesHexaDansFichierObjet(u"12"_s, 0);
    objet_->reprendreApresReservation(false, 0x101);
    objet_->adresseLigne(0x105);
    f.SD_InsertionCodesHexaDansFichierObjet(u"34"_s, 0);
    objet_->reprendreApresReservation(true, 0x106);
    objet_->adresseLigne(0x108);
    f.SD_InsertionCodesHexaDansFichierObjet(u"56"_s, 0);
    objet_->reprendreApresReservation(true, 0x109);
    objet_->adresseLigne(0x109); // no room reserved: nothing between
    f.SD_InsertionCodesHexaDansFichierObjet(u"78"_s, 0);
    EXPECT_EQ(objet(), QByteArray("12\r\n\r\nCode Objet \xE0 implanter \xE0 l'adresse  $0105\r\n") +
                           QByteArray(41, '-') + "\r\n34FFFF5678");
    EXPECT_EQ(objet_->octetsRecus(), 4);
}
