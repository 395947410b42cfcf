#include "TableDecodagePostBytes.h"

#include "ErreursDesassemblage.h"
#include "PaireHexa.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

#include <array>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The post-bytes with bit 7 set, by their low digit, as the published table gives them
// with r for the register that bits 6 and 5 name; an empty template is undefined.
// The forms without offset carry an explicit zero.
struct FormeIndexee {
    const char16_t* direct;
    const char16_t* indirect;
    std::int16_t octets;
};
// clang-format off
constexpr std::array<FormeIndexee, 16> FormesParChiffreFaible{{
    /* 0 */ {u",r+",   u"",        0},
    /* 1 */ {u",r++",  u"[,r++]",  0},
    /* 2 */ {u",-r",   u"",        0},
    /* 3 */ {u",--r",  u"[,--r]",  0},
    /* 4 */ {u"0,r",   u"[0,r]",   0},
    /* 5 */ {u"B,r",   u"[B,r]",   0},
    /* 6 */ {u"A,r",   u"[A,r]",   0},
    /* 7 */ {u"",      u"",        0},
    /* 8 */ {u"n,r",   u"[n,r]",   1},
    /* 9 */ {u"n,r",   u"[n,r]",   2},
    /* A */ {u"",      u"",        0},
    /* B */ {u"D,r",   u"[D,r]",   0},
    /* C */ {u"n,PCR", u"[n,PCR]", 1},
    /* D */ {u"n,PCR", u"[n,PCR]", 2},
    /* E */ {u"",      u"",        0},
    /* F */ {u"",      u"[n]",     2},
}};
// clang-format on

// The registers of bits 6 and 5; the 5-bit offsets (bit 7 clear) take the same order.
constexpr std::array<char16_t, 4> Registres{u'X', u'Y', u'U', u'S'};

PostByteDecode entree(const char16_t* forme, char16_t registre, std::int16_t octets,
                      const QString& nature) {
    QString modele = QString::fromUtf16(forme);
    if (modele.isEmpty()) return {};
    modele.replace(u'r', QChar(registre));
    return {modele, octets, &nature};
}

std::array<PostByteDecode, 256> construireTable() {
    std::array<PostByteDecode, 256> table;
    for (int p = 0; p < 0x80; ++p)
        table[static_cast<std::size_t>(p)] =
            entree(u"n,r", Registres[static_cast<std::size_t>(p >> 5)], 0, IndexeDirect);
    for (int p = 0x80; p < 0x100; ++p) {
        const char16_t registre = Registres[static_cast<std::size_t>((p >> 5) & 3)];
        const FormeIndexee& f = FormesParChiffreFaible[static_cast<std::size_t>(p & 0xF)];
        const bool indirect = (p & 0x10) != 0;
        // The extended indirect form exists under the register field of X only.
        if (indirect && (p & 0xF) == 0xF && p != 0x9F) continue;
        table[static_cast<std::size_t>(p)] =
            entree(indirect ? f.indirect : f.direct, registre, f.octets,
                   indirect ? IndexeIndirect : IndexeDirect);
    }
    return table;
}

} // namespace

const PostByteDecode* F_PostByteDecode(QStringView PostByte) {
    static const std::array<PostByteDecode, 256> table = construireTable();
    const int octet = paire::octetMajuscule(PostByte);
    if (octet < 0) return nullptr;
    const PostByteDecode& e = table[static_cast<std::size_t>(octet)];
    return e.nature ? &e : nullptr;
}

void S_DecodagePostByteIndexe(const QString& PostByteATraiter, const QString& AdresseInstr) {
    F_DecodagePostByteIndexe(PostByteATraiter, AdresseInstr);
}

const PostByteDecode* F_DecodagePostByteIndexe(QStringView PostByteATraiter,
                                               QStringView AdresseInstr) {
    ModuleCommun& m = commun();
    texte::viderTexte(m.PostByteInconnu);
    const QStringView cle = texte::sansBlancs(PostByteATraiter);
    if (const PostByteDecode* e = F_PostByteDecode(cle)) {
        m.ModeleOperandeIndexe = e->modele;
        m.NbOctetsDeplacement = e->octetsDeplacement;
        m.TypeIndexe = *e->nature;
        return e;
    }
    m.MessageErreurEnCours = u"err S0301 : Le Code $"_s + cle.toString() + u" pour l'adressage "_s +
                             u"Indexé n'a pas été trouvé !"_s;
    m.PostByteInconnu = PostByteATraiter.toString();
    noterErreur(m.NumLigneEnCours, AdresseInstr, m.MessageErreurEnCours);
    return nullptr;
}

} // namespace olbrask
