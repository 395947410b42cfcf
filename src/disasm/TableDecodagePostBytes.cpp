#include "TableDecodagePostBytes.h"

#include "ErreursDesassemblage.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <array>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// A post-byte's template, offset bytes and nature, made when the program is compiled
// from the forms of the 6809; a template of no character is undefined.
struct FormeDecodee {
    std::array<char16_t, 8> modele{};
    qsizetype longueur = 0;
    std::int16_t octets = 0;
    bool indirect = false;
    const m6809::FormeIndexee* forme = nullptr;
};

constexpr FormeDecodee decodee(int postByte) {
    const m6809::FormeDuPostByte f = m6809::F_FormeDuPostByte(postByte);
    FormeDecodee d;
    if (!f.forme) return d;
    const auto ajouter = [&d](char16_t c) { d.modele[static_cast<std::size_t>(d.longueur++)] = c; };
    if (f.indirect) ajouter(u'[');
    // The forms without offset carry an explicit zero.
    if (f.forme->deplacement == m6809::Deplacement::Aucun) ajouter(u'0');
    for (char16_t c : f.forme->forme)
        ajouter(c == u'R' && f.forme->base == m6809::Base::Registre
                    ? m6809::F_NomDuRegistre(m6809::RegistresIndex[f.registre]).front()
                    : c);
    if (f.indirect) ajouter(u']');
    d.octets = f.forme->octetsDeplacement;
    d.indirect = f.indirect;
    d.forme = f.forme;
    return d;
}

constexpr auto FormesDecodees = [] {
    std::array<FormeDecodee, 256> formes{};
    for (int p = 0; p < 256; ++p)
        formes[static_cast<std::size_t>(p)] = decodee(p);
    return formes;
}();

// The entries over the templates' own characters, which stay for the whole program.
std::array<PostByteDecode, 256> construireTable() {
    std::array<PostByteDecode, 256> table;
    for (std::size_t p = 0; p < table.size(); ++p) {
        const FormeDecodee& f = FormesDecodees[p];
        if (f.longueur == 0) continue;
        table[p] = {
            QString::fromRawData(reinterpret_cast<const QChar*>(f.modele.data()), f.longueur),
            f.octets, f.indirect ? &IndexeIndirect : &IndexeDirect, f.forme};
    }
    return table;
}

// The entry of a post-byte; nullptr for the undefined ones.
const PostByteDecode* entreeDuPostByte(int octet) {
    static const std::array<PostByteDecode, 256> table = construireTable();
    const PostByteDecode& e = table[static_cast<std::size_t>(octet)];
    return e.nature ? &e : nullptr;
}

const PostByteDecode* postByteTrouve(const PostByteDecode& e) {
    ModuleCommun& m = commun();
    m.ModeleOperandeIndexe = e.modele;
    m.NbOctetsDeplacement = e.octetsDeplacement;
    m.TypeIndexe = *e.nature;
    return &e;
}

const PostByteDecode* postByteInconnu(QStringView cle, QStringView PostByteATraiter,
                                      QStringView AdresseInstr) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours = u"err S0301 : Le Code $"_s + cle.toString() + u" pour l'adressage "_s +
                             u"Indexé n'a pas été trouvé !"_s;
    m.PostByteInconnu = PostByteATraiter.toString();
    noterErreur(m.NumLigneEnCours, AdresseInstr, m.MessageErreurEnCours);
    return nullptr;
}

} // namespace

const PostByteDecode* F_PostByteDecode(QStringView PostByte) {
    const int octet = hexa::octetMajuscule(PostByte);
    return octet < 0 ? nullptr : entreeDuPostByte(octet);
}

void S_DecodagePostByteIndexe(const QString& PostByteATraiter, const QString& AdresseInstr) {
    F_DecodagePostByteIndexe(PostByteATraiter, AdresseInstr);
}

const PostByteDecode* F_DecodagePostByteIndexe(QStringView PostByteATraiter,
                                               QStringView AdresseInstr) {
    texte::viderTexte(commun().PostByteInconnu);
    const QStringView cle = texte::sansBlancs(PostByteATraiter);
    const PostByteDecode* e = F_PostByteDecode(cle);
    return e ? postByteTrouve(*e) : postByteInconnu(cle, PostByteATraiter, AdresseInstr);
}

const PostByteDecode* F_DecodagePostByteIndexe(int PostByte, std::int32_t AdresseInstr) {
    texte::viderTexte(commun().PostByteInconnu);
    if (const PostByteDecode* e = entreeDuPostByte(PostByte & 0xFF)) return postByteTrouve(*e);
    const ChiffresHexa cle = hexa2(PostByte);
    return postByteInconnu(cle, cle, hexa4(AdresseInstr));
}

} // namespace olbrask
