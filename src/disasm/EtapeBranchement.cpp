#include "EtapeBranchement.h"

#include "ErreursDesassemblage.h"
#include "MessagesDesassemblage.h"
#include "PaireHexa.h"
#include "frm_Affich_Desassembleur.h"
#include "m6809/FichesMnemoniques.h"
#include "platform/Texte.h"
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

QStringView prefixe(QStringView mnemonique) {
    if (texte::egal(mnemonique, u"BSR")) return u"E1_SProg___";
    if (texte::egal(mnemonique, u"LBSR")) return u"E2_SProg___";
    if (texte::egal(mnemonique, u"JSR")) return u"E3_SProg___";
    if (texte::egal(mnemonique, u"JMP")) return u"E4_Jump____";
    return PrefixeBranchement;
}

// The note of a mnemonic the map gives a second name: " (ASL idem à LSL)".
struct NoteAlias {
    std::u16string_view mnemonique;
    std::array<char16_t, 24> texte{};
    std::size_t longueur = 0;

    constexpr void ajouter(std::u16string_view t) {
        for (char16_t c : t)
            texte[longueur++] = c;
    }
    QStringView note() const { return QStringView(texte.data(), static_cast<qsizetype>(longueur)); }
};

constexpr auto NotesAlias = [] {
    std::array<NoteAlias, m6809::MnemoniquesADeuxNoms.size()> notes{};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const m6809::DeuxNoms& noms = m6809::MnemoniquesADeuxNoms[i];
        notes[i].mnemonique = noms.premier;
        for (std::u16string_view t :
             {std::u16string_view(u" ("), noms.premier, std::u16string_view(u" idem à "),
              noms.second, std::u16string_view(u")")})
            notes[i].ajouter(t);
    }
    return notes;
}();

int valeurHexa(QStringView chiffres) {
    int v = 0;
    for (QChar c : chiffres)
        v = v * 16 + std::max(paire::chiffreMajuscule(c), 0);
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
bool cible(frm_Affich_Désassembleur& f, QStringView mnemonique, std::int32_t adresse,
           std::optional<std::int32_t>& cible) {
    const LigneDesassemblage& l = f.LigneEnCours;
    const bool court =
        texte::commencePar(mnemonique, u'B') && !texte::commencePar(mnemonique, u"BI");
    const bool longue = !court && texte::commencePar(mnemonique, u"LB");
    const bool saut =
        !court && !longue && (texte::egal(mnemonique, u"JSR") || texte::egal(mnemonique, u"JMP"));
    if (!court && !longue && !saut) return true;
    const QStringView code = l.contenu(Champ::MnemoniqueHexa);
    const QStringView octets = l.contenu(Champ::OperandeHexa);
    const int longueur = static_cast<int>(code.size() + octets.size()) / 2;
    if (court || longue) {
        QStringView operande = l.contenu(Champ::Operande);
        if (texte::commencePar(operande, u'$')) operande = texte::sansBlancs(operande.sliced(1));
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
    const QStringView mnemonique = f.LigneEnCours.contenu(Champ::Mnemonique);
    if (mnemonique.isEmpty() || !texte::contient(u"ABJL", mnemonique[0].unicode())) return;
    std::optional<std::int32_t> c;
    if (!cible(f, mnemonique, Adresse, c)) return;
    if (c) {
        f.LigneEnCours.poser(Champ::AdresseBranchementHexa, hexa4(*c));
        f.Branchements.ajouter(*c, prefixe(mnemonique));
    }
    for (const NoteAlias& a : NotesAlias)
        if (texte::egal(mnemonique, a.mnemonique)) f.Commentaire += a.note();
}

} // namespace olbrask
