#include "TableDecodageCodes.h"

#include "ErreursDesassemblage.h"
#include "m6809/Instructions.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"

#include <array>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// The page of a code: 0 for one byte, 1 and 2 after the prefixes 10 and 11.
constexpr std::size_t pageDuCode(int code) {
    return code < 0x100 ? 0 : static_cast<std::size_t>((code >> 8) - 0x0F);
}

// The codes the map names by their first name: a code that has two stands once.
constexpr std::size_t nombreDeCodes() {
    std::size_t n = 0;
    for (const m6809::Instruction& i : m6809::Instructions)
        n += !i.secondNom;
    return n;
}

// The rows in the order of their codes, made when the program is compiled from the
// instructions of the 6809.
constexpr auto Table = [] {
    std::array<std::array<const m6809::Instruction*, 256>, 3> parCode{};
    for (const m6809::Instruction& i : m6809::Instructions)
        if (!i.secondNom) parCode[pageDuCode(i.code)][i.code & 0xFF] = &i;
    std::array<LigneCodeDecodage, nombreDeCodes()> t{};
    std::size_t k = 0;
    for (const auto& page : parCode)
        for (const m6809::Instruction* i : page)
            if (i) t[k++] = {i->code, i->mnemonique, i->mode, m6809::F_CodeLongueur(*i), i};
    return t;
}();
// A code that two first names claimed would leave a row empty at the end.
static_assert(!Table.back().mnemonique.empty(), "each code has one first name");

// The rows by page and by the code's last byte.
constexpr auto Pages = [] {
    std::array<std::array<const LigneCodeDecodage*, 256>, 3> p{};
    for (const LigneCodeDecodage& l : Table)
        p[pageDuCode(l.code)][l.code & 0xFF] = &l;
    return p;
}();

// The row of a code of one byte, or of two after the prefix 10 or 11.
const LigneCodeDecodage* ligneDuCode(int code) {
    const int page = code < 0x100 ? 0 : (code >> 8) - 0x0F;
    if (code < 0 || page < 0 || page > 2) return nullptr;
    return Pages[static_cast<std::size_t>(page)][static_cast<std::size_t>(code & 0xFF)];
}

// The slot takes the table's own text, which stays for the whole program: nothing is
// copied, and a slot that holds it already is left as it is.
void prendreTexte(QString& slot, std::u16string_view texte) {
    const auto* debut = reinterpret_cast<const QChar*>(texte.data());
    const auto taille = static_cast<qsizetype>(texte.size());
    if (slot.constData() != debut || slot.size() != taille)
        slot = QString::fromRawData(debut, taille);
}
void prendreTexte(QString& slot, const QString& texte) {
    if (slot.constData() != texte.constData()) slot = texte;
}

const LigneCodeDecodage* codeTrouve(const LigneCodeDecodage& ligne) {
    ModuleCommun& m = commun();
    prendreTexte(m.CodeLongueurInstr, ligne.taille);
    prendreTexte(m.MnemoniqueTrouve, ligne.mnemonique);
    prendreTexte(m.ModeAdressage, m6809::F_NomDuMode(ligne.mode));
    return &ligne;
}

// Records a failed search and returns the null that the callers pass on. The key is copied into
// the shared texts, because the view may rest on a temporary that ends with the caller's
// statement.
const LigneCodeDecodage* codeInconnu(QStringView cle, QStringView AdresseInstr) {
    ModuleCommun& m = commun();
    // The message is stored first and then handed to noterErreur, so the shared slot and the noted
    // error carry the same words. For the code 01 it begins "err S0401 : Le code $01".
    m.MessageErreurEnCours = u"err S0401 : Le code $"_s + cle.toString() +
                             u" n'est pas dans la table "_s + u"des Mnémoniques !"_s;
    // The code is kept as it was searched, after trimming when it came as text, so a caller can
    // show it or test for it.
    m.CodeOpInconnu = cle.toString();
    noterErreur(m.NumLigneEnCours, AdresseInstr, m.MessageErreurEnCours);
    return nullptr;
}

} // namespace

// The view covers the rows in their written order and stays valid for the whole program. The
// register tracker numbers its effects by position in it, so this must be the same array that the
// lookups point into.
std::span<const LigneCodeDecodage> F_TableDecodageCodes() {
    return Table;
}

const LigneCodeDecodage* F_LigneCodeDecodage(QStringView Code) {
    if (Code.size() != 2 && Code.size() != 4) return nullptr;
    const int dernier = hexa::octetMajuscule(Code.last(2));
    if (dernier < 0) return nullptr;
    if (Code.size() == 2) return ligneDuCode(dernier);
    const int prefixe = hexa::octetMajuscule(Code.first(2));
    return prefixe == 0x10 || prefixe == 0x11 ? ligneDuCode(prefixe << 8 | dernier) : nullptr;
}

// For callers that only read the shared slots: the row is dropped, so a failure shows in
// CodeOpInconnu and in the noted error.
void S_RechercheMnemoniqueDuCode(QStringView CodeOpATraiter, QStringView AdresseInstr) {
    F_RechercheMnemoniqueDuCode(CodeOpATraiter, AdresseInstr);
}

const LigneCodeDecodage* F_RechercheMnemoniqueDuCode(QStringView CodeOpATraiter,
                                                     QStringView AdresseInstr) {
    // Cleared before the search, so that the unknown code of an earlier instruction does not
    // remain after a successful one. The code to search must therefore not be a view of this very
    // slot.
    texte::viderTexte(commun().CodeOpInconnu);
    // The lookup accepts exactly two or four characters, so blanks around the code have to go
    // first: " 86 " is found as 86, LDA immediate.
    const QStringView cle = texte::sansBlancs(CodeOpATraiter);
    const LigneCodeDecodage* ligne = F_LigneCodeDecodage(cle);
    return ligne ? codeTrouve(*ligne) : codeInconnu(cle, AdresseInstr);
}

const LigneCodeDecodage* F_RechercheMnemoniqueDuCode(int Code, std::int32_t AdresseInstr) {
    texte::viderTexte(commun().CodeOpInconnu);
    if (const LigneCodeDecodage* ligne = ligneDuCode(Code)) return codeTrouve(*ligne);
    return codeInconnu(Code < 0x100 ? hexa2(Code) : hexa4(Code), hexa4(AdresseInstr));
}

} // namespace olbrask
