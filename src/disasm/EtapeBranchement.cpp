#include "EtapeBranchement.h"

#include "ErreursDesassemblage.h"
#include "MessagesDesassemblage.h"
#include "frm_Affich_Désassembleur.h"
#include "m6809/FichesMnemoniques.h"
#include "platform/Hexa.h"
#include "platform/TexteOctets.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationHexa.h"
#include "shell/NotationSignee.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArrayView prefixe(QByteArrayView mnemonique) {
    if (texte::egal(mnemonique, "BSR")) return "E1_SProg___";
    if (texte::egal(mnemonique, "LBSR")) return "E2_SProg___";
    if (texte::egal(mnemonique, "JSR")) return "E3_SProg___";
    if (texte::egal(mnemonique, "JMP")) return "E4_Jump____";
    return PrefixeBranchement;
}

// The note of a mnemonic the map gives a second name: " (ASL idem à LSL)", in the bytes
// of the listing.
struct NoteAlias {
    std::array<char, 8> mnemonique{};
    std::size_t longueurMnemonique = 0;
    std::array<char, 24> texte{};
    std::size_t longueur = 0;

    // The characters of the map's names and of the note have the same byte in the code
    // page as in Latin-1.
    static constexpr char octet(char16_t c) { return static_cast<char>(c); }
    constexpr void ajouter(std::u16string_view t) {
        for (char16_t c : t)
            texte[longueur++] = octet(c);
    }
    QByteArrayView nom() const {
        return QByteArrayView(mnemonique.data(), static_cast<qsizetype>(longueurMnemonique));
    }
    QByteArrayView note() const {
        return QByteArrayView(texte.data(), static_cast<qsizetype>(longueur));
    }
};

constexpr auto NotesAlias = [] {
    std::array<NoteAlias, m6809::MnemoniquesADeuxNoms.size()> notes{};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const m6809::DeuxNoms& noms = m6809::MnemoniquesADeuxNoms[i];
        for (char16_t c : noms.premier)
            notes[i].mnemonique[notes[i].longueurMnemonique++] = NoteAlias::octet(c);
        for (std::u16string_view t :
             {std::u16string_view(u" ("), noms.premier, std::u16string_view(u" idem à "),
              noms.second, std::u16string_view(u")")})
            notes[i].ajouter(t);
    }
    return notes;
}();

int valeurHexa(QByteArrayView chiffres) {
    int v = 0;
    for (char c : chiffres)
        v = v * 16 + std::max(hexa::chiffreMajuscule(c), 0);
    return v;
}

bool erreurD017(frm_Affich_Désassembleur& f) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours = u"|err D017 : Le programme OLBRASK essaye de passer une valeur HEXA "_s
                             u"autre que sur 1 ou 2 caractères !"_s +
                             m.CRLF + F_LigneContact();
    const LigneDesassemblage& l = f.LigneEnCours;
    noterErreur(l, m.MessageErreurEnCours);
    return false;
}

// The target of the line, when it has one; false after D017.
bool cible(frm_Affich_Désassembleur& f, QByteArrayView mnemonique, std::int32_t adresse,
           std::optional<std::int32_t>& cible) {
    const LigneDesassemblage& l = f.LigneEnCours;
    const bool court = texte::commencePar(mnemonique, 'B') && !texte::commencePar(mnemonique, "BI");
    const bool longue = !court && texte::commencePar(mnemonique, "LB");
    const bool saut =
        !court && !longue && (texte::egal(mnemonique, "JSR") || texte::egal(mnemonique, "JMP"));
    if (!court && !longue && !saut) return true;
    const QByteArrayView code = l.contenu(Champ::MnemoniqueHexa);
    const QByteArrayView octets = l.contenu(Champ::OperandeHexa);
    const int longueur = static_cast<int>(code.size() + octets.size()) / 2;
    if (court || longue) {
        QByteArrayView operande = l.contenu(Champ::Operande);
        if (texte::commencePar(operande, '$')) operande = texte::sansBlancs(operande.sliced(1));
        if (court && operande.size() != 1 && operande.size() != 2) return erreurD017(f);
        const int valeur = valeurHexa(operande);
        const int decalage = court ? octetSigne(valeur) : motSigne(valeur);
        cible = (adresse + longueur + decalage) & 0xFFFF;
    } else {
        const int c = valeurHexa(code);
        if (c == 0xBD || c == 0x7E) cible = valeurHexa(octets);
        // The direct page the tracker has just left, not the first one set.
        if (c == 0x9D || c == 0x0E) cible = f.Registres.DP << 8 | valeurHexa(octets);
    }
    return true;
}

} // namespace

void noterBranchement(frm_Affich_Désassembleur& f, std::int32_t Adresse) {
    // Only the branches, the jumps and the codes with two names are concerned.
    const QByteArrayView mnemonique = f.LigneEnCours.contenu(Champ::Mnemonique);
    if (mnemonique.isEmpty() || !texte::contient("ABJL", mnemonique[0])) return;
    std::optional<std::int32_t> c;
    if (!cible(f, mnemonique, Adresse, c)) return;
    if (c) {
        f.LigneEnCours.poser(Champ::AdresseBranchementHexa, hexaOctets4(*c));
        f.Branchements.ajouter(*c, prefixe(mnemonique));
    }
    for (const NoteAlias& a : NotesAlias)
        if (texte::egal(mnemonique, a.nom())) f.Commentaire << a.note();
}

} // namespace olbrask
