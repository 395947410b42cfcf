#include "platform/Texte.h"
#include "platform/TexteOctets.h"

#include <QByteArray>
#include <QByteArrayView>
#include <gtest/gtest.h>
#include <string>

namespace texte = olbrask::texte;
using namespace Qt::Literals::StringLiterals;

// Every text the program upper-cases stays within code page 1252 and keeps its length:
// a letter without a capital there stays as it is.
TEST(Texte, UpperCaseStaysWithinTheCodePage) {
    EXPECT_EQ(texte::majuscules(u"az09_àéþÿœšž"), u"AZ09_ÀÉÞŸŒŠŽ"_s);
    EXPECT_EQ(texte::majuscules(u"µßƒ÷ª\u0081"), u"µßƒ÷ª\u0081"_s);
    QString enPlace = u"pshs µ,b"_s;
    texte::majusculesSurPlace(enPlace);
    EXPECT_EQ(enPlace, u"PSHS µ,B"_s);
    EXPECT_EQ(texte::majusculesAscii(u"$ffé"), u"$FFé"_s);
}

TEST(Texte, CutsCountFromOneAndStayInsideTheText) {
    EXPECT_EQ(texte::sansBlancs(u"  a\tb  "), u"a\tb");
    EXPECT_EQ(texte::sansBlancsADroite(u"  ab  "), u"  ab");
    EXPECT_EQ(texte::plage(u"ABCDE", 0, 2), u"AB"_s);
    EXPECT_EQ(texte::plage(u"ABCDE", 4, 9), u"DE"_s);
    EXPECT_EQ(texte::plage(u"ABCDE", 3, 2), QString());
    EXPECT_EQ(texte::caractere(u"AB", 2), QChar(u'B'));
    EXPECT_EQ(texte::caractere(u"AB", 3), QChar());
    EXPECT_EQ(texte::position(u"A+B+C", u"+", 3), 4);
    EXPECT_EQ(texte::position(u"A)*B", u")*"), 2);
    EXPECT_EQ(texte::position(u"AB", u"B", 4), 0);
}

// The searches look at several characters at a time: the first occurrence is found
// wherever it stands, after characters that differ from it by one bit or by one.
TEST(Texte, SearchesFindTheFirstOccurrenceWhereverItStands) {
    for (int longueur = 1; longueur <= 40; ++longueur)
        for (int position = 0; position < longueur; ++position) {
            QString t(longueur, QChar(u';' + 1));
            for (int i = 0; i < position; ++i)
                t[i] = QChar(i % 2 ? u';' - 1 : u';' ^ 0x100);
            t[position] = u';';
            if (position + 1 < longueur) t[position + 1] = u';';
            EXPECT_EQ(texte::indexDe(t, u';'), position) << longueur << ' ' << position;
            EXPECT_EQ(texte::indexDe(t, u';', position + 1),
                      position + 1 < longueur ? position + 1 : -1);
            EXPECT_EQ(texte::indexDe(t, u"; "), -1);
        }
}

// The trims pass over blanks several at a time: runs of every length on either side,
// around a text that holds blanks of its own, are taken off whole and only they, from a
// text of characters or of bytes alike. A character whose code holds a blank's bits is no
// blank.
TEST(Texte, TrimsTakeOffBlankRunsOfEveryLength) {
    for (const QString& milieu : {u"a b"_s, u"\u2020 \u0120"_s})
        for (int avant = 0; avant <= 20; ++avant)
            for (int apres = 0; apres <= 20; ++apres) {
                const QString t = QString(avant, u' ') + milieu + QString(apres, u' ');
                EXPECT_EQ(texte::sansBlancs(t), milieu) << avant << ' ' << apres;
                EXPECT_EQ(texte::sansBlancsADroite(t), QString(avant, u' ') + milieu);
            }
    EXPECT_TRUE(texte::sansBlancs(QString(19, u' ')).isEmpty());
    for (const QByteArray& milieu : {QByteArray("a b"), QByteArray("\t \xA0")})
        for (int avant = 0; avant <= 20; ++avant)
            for (int apres = 0; apres <= 20; ++apres) {
                const QByteArray t = QByteArray(avant, ' ') + milieu + QByteArray(apres, ' ');
                EXPECT_EQ(texte::sansBlancs(QByteArrayView(t)), milieu) << avant << ' ' << apres;
                EXPECT_EQ(texte::sansBlancsADroite(QByteArrayView(t)),
                          QByteArray(avant, ' ') + milieu);
            }
    EXPECT_TRUE(texte::sansBlancs(QByteArrayView(QByteArray(19, ' '))).isEmpty());
}

// Equality, starts, ends and blanks answer alike for a text of characters and its bytes.
TEST(Texte, TheTestsOfATextAreTheSameForItsCharactersAndItsBytes) {
    const struct {
        const char* texte;
        const char* autre;
        bool egal, commence, finit, commenceParA, nonBlanc;
    } cas[] = {
        {"", "", true, true, true, false, false},
        {"ABC", "", false, true, true, true, true},
        {"ABC", "ABC", true, true, true, true, true},
        {"ABC", "AB", false, true, false, true, true},
        {"ABC", "BC", false, false, true, true, true},
        {"ABC", "ABCD", false, false, false, true, true},
        {"   ", "  ", false, true, true, false, false},
        {"  A", "a", false, false, false, false, true},
        {"\xE9t\xE9", "\xE9", false, true, true, false, true},
    };
    for (const auto& c : cas) {
        const QByteArrayView o(c.texte), a(c.autre);
        const QString t = QString::fromLatin1(o), u = QString::fromLatin1(a);
        EXPECT_EQ(texte::egal(t, u), c.egal) << c.texte << '|' << c.autre;
        EXPECT_EQ(texte::egal(o, a), c.egal) << c.texte << '|' << c.autre;
        EXPECT_EQ(texte::commencePar(t, u), c.commence) << c.texte << '|' << c.autre;
        EXPECT_EQ(texte::commencePar(o, a), c.commence) << c.texte << '|' << c.autre;
        EXPECT_EQ(texte::finitPar(t, u), c.finit) << c.texte << '|' << c.autre;
        EXPECT_EQ(texte::finitPar(o, a), c.finit) << c.texte << '|' << c.autre;
        EXPECT_EQ(texte::commencePar(t, u'A'), c.commenceParA) << c.texte;
        EXPECT_EQ(texte::commencePar(o, 'A'), c.commenceParA) << c.texte;
        EXPECT_EQ(texte::aUnNonBlanc(t), c.nonBlanc) << c.texte;
        EXPECT_EQ(texte::aUnNonBlanc(o), c.nonBlanc) << c.texte;
    }
}

namespace {

// Runs of every length up to past the widest block, written one place into a room that
// holds a mark everywhere: the run is there whole, and the mark around it.
template <typename Caractere>
void copieEtBlancsDeToutesLongueurs() {
    constexpr qsizetype Max = 40;
    constexpr Caractere Marque('#');
    Caractere source[Max];
    for (qsizetype i = 0; i < Max; ++i)
        source[i] = static_cast<Caractere>((sizeof(Caractere) == 1 ? 0x30 : 0x2030) + i);
    for (qsizetype n = 0; n <= Max; ++n) {
        const std::basic_string<Caractere> autour(Max + 2 - n - 1, Marque);
        std::basic_string<Caractere> place(Max + 2, Marque);
        texte::copier(place.data() + 1, source, n);
        EXPECT_EQ(place, Marque + std::basic_string<Caractere>(source, n) + autour)
            << sizeof(Caractere) << " bytes a character, " << n;
        place.assign(Max + 2, Marque);
        texte::blanchir(place.data() + 1, n);
        EXPECT_EQ(place, Marque + std::basic_string<Caractere>(n, Caractere(' ')) + autour)
            << sizeof(Caractere) << " bytes a character, " << n;
    }
}

} // namespace

// Copies and blanks take the first n places and nothing past them, whatever blocks n is
// made of.
TEST(Texte, CopiesAndBlanksTouchTheirRunAndNothingElse) {
    copieEtBlancsDeToutesLongueurs<char>();
    copieEtBlancsDeToutesLongueurs<char16_t>();
}

// A length set in place never reaches a text that shares the room or does not own it.
TEST(Texte, ALengthSetInPlaceLeavesEveryOtherTextAsItWas) {
    QString propre = u"ABCDEFGH"_s;
    propre.detach();
    texte::fixerLongueur(propre, 3);
    EXPECT_EQ(propre, u"ABC");
    texte::fixerLongueur(propre, 6);
    EXPECT_EQ(propre.first(3), u"ABC");
    EXPECT_EQ(propre.size(), 6);

    QString partage = u"ABCDEFGH"_s;
    partage.detach();
    const QString autre = partage;
    texte::fixerLongueur(partage, 2);
    EXPECT_EQ(partage, u"AB");
    EXPECT_EQ(autre, u"ABCDEFGH");

    static const char16_t brut[] = u"ABCDEFGH";
    QString vue = QString::fromRawData(reinterpret_cast<const QChar*>(brut), 8);
    texte::fixerLongueur(vue, 4);
    EXPECT_EQ(vue, u"ABCD");
    EXPECT_EQ(QStringView(brut), u"ABCDEFGH");

    QString litteral = u"ABCDEFGH"_s;
    texte::fixerLongueur(litteral, 5);
    EXPECT_EQ(litteral, u"ABCDE");
    EXPECT_EQ(u"ABCDEFGH"_s, u"ABCDEFGH");
}

// A text shared without QString's assignment holds what the source holds, null or not,
// and a text counted by others is still copied as usual.
TEST(Texte, ASharedTextHoldsWhatItsSourceHolds) {
    static const char16_t brut[] = u"IJKL";
    QString compte = u"MNOP"_s;
    compte.detach();
    for (const QString& source :
         {u"ABCD"_s, QString::fromRawData(reinterpret_cast<const QChar*>(brut), 4), compte,
          QString(), QString(u""_s)}) {
        QString cible = u"avant"_s;
        cible.detach();
        texte::partagerTexte(cible, source);
        EXPECT_EQ(cible, source);
        EXPECT_EQ(cible.isNull(), source.isNull()) << source.toStdString();
    }
    QString cible;
    texte::partagerTexte(cible, compte);
    compte[0] = u'X';
    EXPECT_EQ(cible, u"MNOP");
}
