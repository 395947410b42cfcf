#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The pairs of the disassembler's input as bytes.
namespace olbrask::paire {

// The value of a hexadecimal digit in upper case; -1 for any other character.
inline int chiffreMajuscule(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

// The byte of two upper-case digits; -1 for any other text.
inline int octetMajuscule(QStringView p) {
    if (p.size() != 2) return -1;
    const int fort = chiffreMajuscule(p[0]);
    const int faible = chiffreMajuscule(p[1]);
    return fort < 0 || faible < 0 ? -1 : fort * 16 + faible;
}

inline QChar majuscule(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'f' ? QChar(u - 32) : c;
}

// The digits of pairs in capitals; any other character as it is.
inline QString enMajuscules(QStringView texte) {
    QString resultat(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i)
        resultat[i] = majuscule(texte[i]);
    return resultat;
}

// Two hexadecimal digits, of either case: a byte of the program.
inline bool estOctet(QStringView p) {
    return p.size() == 2 && chiffreMajuscule(majuscule(p[0])) >= 0 &&
           chiffreMajuscule(majuscule(p[1])) >= 0;
}

} // namespace olbrask::paire
