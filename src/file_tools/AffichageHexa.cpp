/*
 * Builds the two capped views of a file. The text view reads line by line and stops at the cap;
 * the dump reads its bytes in one go and cuts them into rows of 16 that ligneDump formats. Both
 * hand a failure back as a FileError, and a file that does not open gives an empty view.
 */
#include "AffichageHexa.h"

#include "platform/BinaryFiles.h"
#include "platform/Cp1252.h"
#include "platform/TextFiles.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int OctetsParLigne = 16;

// The character column: substitutes below 32, and a macron for the codes the code
// page leaves without a printable character.
QChar caractereDump(unsigned char Octet) {
    // The line ends are tested before the general range below 32, which would turn them into
    // macrons too.
    if (Octet == '\n') return u'®';
    if (Octet == '\r') return u'¶';
    if (Octet < 0x20) return u'¯';
    const char c = static_cast<char>(Octet);
    const QChar lu = platform::decodeCp1252(&c, 1).front();
    return lu.isPrint() ? lu : QChar(u'¯');
}

} // namespace

QString vueTexte(const QString& Chemin, platform::FileError& Erreur) {
    platform::TextReader lecteur;
    // No more of a line is held than could still be shown: a longer one ends the view.
    lecteur.setBounds(-1, LimiteAffichage);
    Erreur = lecteur.open(Chemin);
    QString vue;
    if (Erreur.failed()) return vue;
    const QString& crlf = commun().CRLF;
    qint64 total = 0;
    QString ligne;
    for (int lignes = 0; lignes < LimiteAffichage && lecteur.readLine(ligne); ++lignes) {
        total += ligne.size();
        // Lines of 10000 and 5000 characters bring the total to 15000, so the second is dropped
        // whole.
        if (total > LimiteAffichage) break;
        vue += ligne;
        vue += crlf;
    }
    Erreur = lecteur.error();
    // A line over the bound shows up as the out-of-memory error, which here only marks the end of
    // the view.
    if (Erreur.numero == platform::FileError::memoireInsuffisante().numero) Erreur = {};
    return vue;
}

QString ligneDump(qint64 Offset, const QByteArray& Octets) {
    QString octets;
    QString caracteres;
    for (int i = 0; i < OctetsParLigne; ++i) {
        const bool present = i < Octets.size();
        // True after bytes 4, 8 and 12; the bar after byte 16 comes from the return line.
        const bool finDeGroupe = i % 4 == 3 && i < OctetsParLigne - 1;
        const auto octet = present ? static_cast<unsigned char>(Octets[i]) : 0;
        octets += present ? F_ValeurEnHexa2(octet) : u"  "_s;
        octets += finDeGroupe ? u" | "_s : u" "_s;
        caracteres += present ? caractereDump(octet) : QChar(u' ');
        if (finDeGroupe) caracteres += u" | "_s;
    }
    return F_ValeurEnHexa4(static_cast<std::int32_t>(Offset)) + u" | "_s + octets + u"| "_s +
           caracteres + u" | "_s + commun().CRLF;
}

Dump vueDump(const QString& Chemin) {
    Dump dump;
    platform::BinaryReader lecteur;
    dump.Erreur = lecteur.open(Chemin);
    if (dump.Erreur.failed()) return dump;
    dump.Taille = lecteur.size();
    const QByteArray octets = lecteur.read(0, LimiteAffichage);
    dump.Erreur = lecteur.error();
    // For 20 bytes the rows start at 0 and 16, the second holding 4 bytes.
    for (qsizetype offset = 0; offset < octets.size(); offset += OctetsParLigne)
        dump.Texte += ligneDump(
            offset, octets.sliced(offset, qMin<qsizetype>(OctetsParLigne, octets.size() - offset)));
    return dump;
}

} // namespace olbrask
