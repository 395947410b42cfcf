#include "platform/Cp1252.h"
#include "shell/FichierIni.h"
#include "shell/ModuleCommun.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <sys/stat.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kIni = u"C:\\WINDOWS\\OLBRASK.ini"_s;

QByteArray iniBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += platform::encodeCp1252(line) + "\r\n";
    return bytes;
}

class FichierIniTest : public test::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        drives.makeFolder('C', u"WINDOWS"_s);
        commun().ChemNomFicIni = kIni;
    }
    void writeIni(const QByteArray& bytes) {
        drives.writeBytes('C', u"WINDOWS/OLBRASK.ini"_s, bytes);
    }
    QByteArray ini() const { return drives.readBytes('C', u"WINDOWS/OLBRASK.ini"_s); }

    test::TempDrives drives{'C'};
};

const QStringList kDefaultOnD = {
    u"[Répertoire fichier ini]=D:\\WINDOWS\\OLBRASK.ini"_s,
    u"[Lecteur courant]=c:\\"_s,
    u"[Répertoire pour l'Assembleur]=D:\\"_s,
    u"[Répertoire pour le DéAssembleur]=D:\\"_s,
    u"[Réserve 01]=D:\\"_s,
    u"[Réserve 02]=D:\\"_s,
    u"[Répertoire pour la Visualisation de fichier en Hexa]=D:\\"_s,
    u"[Répertoire pour le traitement S1S9]=D:\\"_s,
    u"[Répertoire pour les Traitements sur Fichiers]=D:\\"_s,
    u"[Choix de la taille de l'étiquette]=10"_s,
    u"[Choix de la taille de l'opérande]=20"_s,
};

} // namespace

TEST_F(FichierIniTest, DefaultFileIsWrittenByteForByte) {
    test::TempDrives onD{'D'};
    onD.makeFolder('D', u"WINDOWS"_s);
    S_CreationFichierIniParDefaut(u"D:\\"_s);
    const QByteArray bytes = onD.readBytes('D', u"WINDOWS/OLBRASK.ini"_s);
    EXPECT_EQ(bytes, iniBytes(kDefaultOnD));
    EXPECT_TRUE(bytes.startsWith("[R\xE9pertoire fichier ini]=D:\\WINDOWS\\OLBRASK.ini\r\n"));
    EXPECT_EQ(commun().RepertoireTraitFichiers, u"D:\\"_s);
    EXPECT_EQ(commun().TailleOperande, u"20"_s);
}

TEST_F(FichierIniTest, ADefaultFileThatCannotBeWrittenEndsTheProgramWithF0801) {
    EXPECT_PROGRAM_EXIT(S_CreationFichierIniParDefaut(u"E:\\"_s));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(lastBox().text, u"F0801 : Impossible d'écrire dans le fichier \r\n"
                              u"            E:\\WINDOWS\\OLBRASK.ini\r\n\r\n"
                              u"            Erreur : 68  Périphérique non disponible\r\n\r\n"
                              u"Sortie du programme OLBRASK !"_s);
    EXPECT_EQ(lastBox().title, u"OLBRASK v2.12  : Ecriture Fichier INI"_s);
    EXPECT_EQ(lastBox().style, 48);
}

TEST_F(FichierIniTest, ReadThenWriteGivesTheKeysInTheirOrder) {
    QStringList shuffled = kDefaultOnD;
    std::reverse(shuffled.begin(), shuffled.end());
    shuffled[0] = u"[Choix de la taille de l'opérande]=35"_s;
    shuffled.append(u"  [Réserve 01]=a=b[]  "_s); // a repeated key keeps its last value
    shuffled.append(u"[Répertoire fichier ini]=C:\\WINDOWS\\OLBRASK.ini"_s);
    writeIni(iniBytes(shuffled));
    S_LectureFichierIni();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(commun().Reserve01, u"a=b[]"_s);
    S_EcritureFichierIni();
    QStringList expected = kDefaultOnD;
    expected[0] = u"[Répertoire fichier ini]=C:\\WINDOWS\\OLBRASK.ini"_s;
    expected[4] = u"[Réserve 01]=a=b[]"_s;
    expected[10] = u"[Choix de la taille de l'opérande]=35"_s;
    EXPECT_EQ(ini(), iniBytes(expected));
}

// Written again with the same settings, the file stays the same file; a setting that
// changed, even to a text of the same length, is written.
TEST_F(FichierIniTest, TheSameSettingsAgainLeaveTheFileAsItIs) {
    S_CreationFichierIniParDefaut(u"C:\\"_s);
    const auto inode = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(drives.host('C', u"WINDOWS/OLBRASK.ini"_s)).constData(), &st);
        return st.st_ino;
    };
    const auto avant = inode();
    S_EcritureFichierIni();
    EXPECT_EQ(inode(), avant);
    commun().TailleOperande = u"21"_s;
    S_EcritureFichierIni();
    EXPECT_NE(inode(), avant);
    EXPECT_TRUE(ini().endsWith("[Choix de la taille de l'op\xE9rande]=21\r\n"));
}

TEST_F(FichierIniTest, AFileMissingKeysOrEmptyChangesOnlyWhatItHolds) {
    commun().TailleEtiquette = u"12"_s;
    for (const QByteArray& bytes : {QByteArray(), QByteArray("[R\xE9serve 02]=  x y")}) {
        writeIni(bytes);
        S_LectureFichierIni();
    }
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(commun().TailleEtiquette, u"12"_s);
    EXPECT_EQ(commun().Reserve02, u"  x y"_s);
    EXPECT_EQ(commun().ChemNomFicIni, kIni);
}

TEST_F(FichierIniTest, EachBrokenLineEndsTheProgramWithItsMessage) {
    const QString head = u" : Problème dans la structure du fichier INI. "_s;
    struct Case {
        QByteArray line;
        QString message;
        QString shown; // the trimmed line
    };
    const Case cases[] = {
        {"", u"F0711"_s + head + u"Pas de crochet ouvert  [  dans une ligne !"_s, u""_s},
        {"   ", u"F0711"_s + head + u"Pas de crochet ouvert  [  dans une ligne !"_s, u""_s},
        {"]x[=", u"F0710"_s + head + u"Le ] est devant le ["_s, u"]x[="_s},
        {"[abc=1", u"F0710"_s + head + u"Le ] est devant le ["_s, u"[abc=1"_s},
        {"[a]1", u"F0713"_s + head + u"Pas de signe = dans une ligne !"_s, u"[a]1"_s},
        {"x[a]=1", u"F0714"_s + head + u"Le [ doit toujours être en première position."_s,
         u"x[a]=1"_s},
        {"[R\xE9serve 01] =x",
         u"F0715"_s + head + u"Le ] doit toujours être juste derrière signe = ."_s,
         u"[Réserve 01] =x"_s},
    };
    for (const Case& c : cases) {
        ui.boxes.clear();
        writeIni("[R\xE9serve 01]=ok\r\n" + c.line + "\r\n[R\xE9serve 02]=never\r\n");
        EXPECT_PROGRAM_EXIT(S_LectureFichierIni());
        ASSERT_EQ(ui.boxes.size(), 1u) << c.line.constData();
        EXPECT_EQ(lastBox().text, c.message + u"\r\n\r\n            La ligne en question est : "_s +
                                      c.shown + u"\r\n\r\nSortie du programme OLBRASK !"_s);
        EXPECT_EQ(lastBox().title, u"OLBRASK v2.12  : Lecture Fichier INI"_s);
        EXPECT_EQ(lastBox().style, 48);
        EXPECT_EQ(commun().Reserve01, u"ok"_s);
        EXPECT_NE(commun().Reserve02, u"never"_s);
    }
}

TEST_F(FichierIniTest, AnUnknownKeyEndsTheProgramWithF0720) {
    writeIni("[r\xE9serve 01]=x");
    EXPECT_PROGRAM_EXIT(S_LectureFichierIni());
    EXPECT_EQ(lastBox().text,
              u"F0720 : Problème dans la structure du fichier INI. \r\n"
              u"            Un des enregistrements ne correspond pas à ce que l'on attend !\r\n"
              u"            La ligne en question est : [réserve 01]=x\r\n\r\n"
              u"Sortie du programme OLBRASK !"_s);
}

TEST_F(FichierIniTest, AFileThatCannotBeOpenedEndsTheProgramWithF0701) {
    commun().ChemNomFicIni = u"C:\\NONE\\OLBRASK.ini"_s;
    EXPECT_PROGRAM_EXIT(S_LectureFichierIni());
    EXPECT_EQ(lastBox().text, u"F0701 : Impossible de lire le fichier \r\n"
                              u"            C:\\NONE\\OLBRASK.ini\r\n\r\n"
                              u"            Erreur : 76  Chemin d'accès introuvable\r\n\r\n"
                              u"Sortie du programme OLBRASK !"_s);
    EXPECT_EQ(lastBox().title, u"OLBRASK v2.12  : Lecture Fichier INI"_s);
}

TEST_F(FichierIniTest, AnyContentEndsInAMessageOrACleanReadAndTheFileStaysAsItWas) {
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(static_cast<char>((i * 37) % 256));
    const QByteArray contents[] = {
        binary,
        QByteArray("[R\xE9serve 01]=\0\0\0", 17),
        "[R\xE9serve 01]=" + QByteArray(1 << 20, 'v'),
        QByteArray(1 << 20, '['),
        "[R\xE9serve 02]=no final line end",
        "\r\r\r",
        QByteArray(3, '\0'),
    };
    for (const QByteArray& content : contents) {
        ui.boxes.clear();
        writeIni(content);
        try {
            S_LectureFichierIni();
            EXPECT_TRUE(ui.boxes.empty());
        } catch (const platform::ProgramExit&) {
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_TRUE(lastBox().text.startsWith(u"F07"_s));
        }
        EXPECT_EQ(ini(), content);
    }
    EXPECT_EQ(commun().Reserve02, u"no final line end"_s);
}

// A settings file that is not what it seems ends in F0701 at once: it is never waited
// for, nor read without end.
TEST_F(FichierIniTest, AFileThatIsNoFileOrFarTooLargeEndsInF0701WithItsReason) {
    const QString fichier = drives.host('C', u"WINDOWS/OLBRASK.ini"_s);
    struct Cas {
        const char* nom;
        std::function<void()> preparer;
        QString erreur;
    };
    const Cas cas[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(fichier), 0600), 0); },
         u"75  Erreur d'accès au chemin/fichier"_s},
        {"link to an endless device", [&] { ASSERT_TRUE(QFile::link(u"/dev/zero"_s, fichier)); },
         u"75  Erreur d'accès au chemin/fichier"_s},
        {"directory", [&] { drives.makeFolder('C', u"WINDOWS/OLBRASK.ini"_s); },
         u"75  Erreur d'accès au chemin/fichier"_s},
        {"10 MB line", [&] { writeIni("[R\xE9serve 01]=" + QByteArray(10 << 20, 'v')); },
         u"7  Mémoire insuffisante"_s},
        {"100 KB line", [&] { writeIni("[R\xE9serve 01]=" + QByteArray(100 << 10, 'v')); },
         u"7  Mémoire insuffisante"_s},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QDir(fichier).removeRecursively();
        QFile::remove(fichier);
        ui.boxes.clear();
        c.preparer();
        EXPECT_PROGRAM_EXIT(S_LectureFichierIni());
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(lastBox().text, u"F0701 : Impossible de lire le fichier \r\n"
                                  u"            C:\\WINDOWS\\OLBRASK.ini\r\n\r\n"
                                  u"            Erreur : "_s +
                                      c.erreur + u"\r\n\r\nSortie du programme OLBRASK !"_s);
    }
}
