#include "OctetEnCaractere.h"

#include "ModuleCommun.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"

#include <array>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char16_t Macron = u'¯';

// Bytes 80 to AF show the letters of the old PC code page at those codes, where the
// program's own character set has them.
constexpr char16_t Lettres80aAF[] = u"ÇüéâäàåçêëèïîìÄÅ"
                                    u"ÉæÆôöòûùÿÖÜ¢£¥¯ƒ"
                                    u"áíóúñÑªº¿¯¬½¼¡«»";
static_assert(std::size(Lettres80aAF) == 0x30 + 1);

constexpr std::array<char16_t, 256> construireTable() {
    std::array<char16_t, 256> table{};
    for (int octet = 0; octet < 256; ++octet)
        table[octet] = Macron;
    for (int octet = 0x20; octet <= 0x7E; ++octet)
        table[octet] = static_cast<char16_t>(octet);
    for (int octet = 0x80; octet <= 0xAF; ++octet)
        table[octet] = Lettres80aAF[octet - 0x80];
    table[0xD4] = u'Ô';
    table[0xE1] = u'ß';
    table[0xE6] = u'µ';
    table[0xF1] = u'±';
    table[0xF6] = u'÷';
    return table;
}

constexpr std::array<char16_t, 256> Table = construireTable();

} // namespace

QString F_OctetHexaEnCaractere(const QString& Texte, const QString& Adresse) {
    const QStringView octet = texte::sansBlancs(Texte);
    if (octet.size() != 2) {
        ModuleCommun& m = commun();
        m.MessageErreurEnCours =
            u"err F4001 : L'octet en Hexa passé en paramètre doit être sur 2 caractères !"_s;
        S_AjoutErreur(m.NumLigneEnCours, Adresse, m.MessageErreurEnCours);
        return QString();
    }
    const int valeur = hexa::octet(octet);
    if (valeur < 0) return QString();
    return QString(QChar(Table[valeur]));
}

} // namespace olbrask
