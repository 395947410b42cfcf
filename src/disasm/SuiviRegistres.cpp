#include "TableDecodageCodes.h"
#include "TexteCourt.h"
#include "frm_Affich_Desassembleur.h"
#include "m6809/ModesAdressage.h"
#include "platform/Texte.h"
#include "shell/NotationHexa.h"
#include "shell/NotationSignee.h"

#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

// What an instruction does to the registers the tracker follows.
enum class Effet {
    Aucun,
    Charge, // LDA, LDB, LDD, LDX, LDY: by the mode
    Lea,    // LEAX, LEAY
    Transfert,
    Abx,
    Mul,
    Decalage, // the operations on one accumulator
};

enum class Operation { Asl, Lsr, Asr, Com, Dec, Inc, Clr, Rol, Ror };

struct EffetInstruction {
    Effet effet;
    char16_t registre = 0; // A, B, D, X or Y
    Operation operation = Operation::Clr;
};

using Cle = std::u16string_view;

const std::unordered_map<Cle, EffetInstruction>& descriptions() {
    static const std::unordered_map<Cle, EffetInstruction> table = [] {
        std::unordered_map<Cle, EffetInstruction> t{
            {u"LDA", {Effet::Charge, u'A'}}, {u"LDB", {Effet::Charge, u'B'}},
            {u"LDD", {Effet::Charge, u'D'}}, {u"LDX", {Effet::Charge, u'X'}},
            {u"LDY", {Effet::Charge, u'Y'}}, {u"LEAX", {Effet::Lea, u'X'}},
            {u"LEAY", {Effet::Lea, u'Y'}},   {u"TFR", {Effet::Transfert}},
            {u"ABX", {Effet::Abx}},          {u"MUL", {Effet::Mul}},
        };
        const std::pair<Cle, Operation> operations[] = {
            {u"ASL", Operation::Asl}, {u"LSL", Operation::Asl}, {u"LSR", Operation::Lsr},
            {u"ASR", Operation::Asr}, {u"COM", Operation::Com}, {u"DEC", Operation::Dec},
            {u"INC", Operation::Inc}, {u"CLR", Operation::Clr}, {u"ROL", Operation::Rol},
            {u"ROR", Operation::Ror}};
        static const char16_t* const noms[] = {u"ASLA", u"ASLB", u"LSLA", u"LSLB", u"LSRA",
                                               u"LSRB", u"ASRA", u"ASRB", u"COMA", u"COMB",
                                               u"DECA", u"DECB", u"INCA", u"INCB", u"CLRA",
                                               u"CLRB", u"ROLA", u"ROLB", u"RORA", u"RORB"};
        for (const char16_t* nom : noms) {
            const Cle cle(nom);
            for (const auto& [racine, operation] : operations)
                if (cle.substr(0, 3) == racine) t[cle] = {Effet::Decalage, cle[3], operation};
        }
        return t;
    }();
    return table;
}

int appliquer(Operation operation, int v) {
    switch (operation) {
    case Operation::Asl:
        return (v << 1) & 0xFF;
    case Operation::Lsr:
        return v >> 1;
    case Operation::Asr:
        return (v >> 1) | (v & 0x80);
    case Operation::Com:
        return ~v & 0xFF;
    case Operation::Dec:
        return (v - 1) & 0xFF;
    case Operation::Inc:
        return (v + 1) & 0xFF;
    case Operation::Clr:
        return 0;
    case Operation::Rol:
        return ((v << 1) | (v >> 7)) & 0xFF;
    case Operation::Ror:
        return ((v >> 1) | (v << 7)) & 0xFF;
    }
    return v;
}

// The effect of each row of the opcode table, found once by its mnemonic.
const EffetInstruction& effetDe(const LigneCodeDecodage& ligne) {
    static const auto effets = [] {
        const std::span<const LigneCodeDecodage> table = F_TableDecodageCodes();
        std::vector<EffetInstruction> e(table.size(), EffetInstruction{Effet::Aucun});
        for (std::size_t i = 0; i < table.size(); ++i)
            if (const auto d = descriptions().find(table[i].mnemonique); d != descriptions().end())
                e[i] = d->second;
        return e;
    }();
    return effets[static_cast<std::size_t>(&ligne - F_TableDecodageCodes().data())];
}

// The operand bytes from the i-th, n of them at the most, as one number, the first byte
// the highest; 0 when there are none.
int valeurOctets(std::span<const std::uint8_t> octets, std::size_t i, std::size_t n) {
    int v = 0;
    for (std::size_t k = i; k < octets.size() && k < i + n; ++k)
        v = v << 8 | octets[k];
    return v;
}

// One call: the registers before it, the operand bytes, and the template it selects.
class Suivi {
public:
    Suivi(RegistresSimules& r, std::int32_t adresse, std::span<const std::uint8_t> octets)
        : r_(r), avant_{r.A, r.B, r.D, r.X, r.Y, r.DP}, adresse_(adresse), octets_(octets) {}

    void executer(const EffetInstruction& d, m6809::Mode mode) {
        switch (d.effet) {
        case Effet::Charge:
            charger(d.registre, mode);
            break;
        case Effet::Lea:
            indexe();
            lea(d.registre);
            break;
        case Effet::Transfert:
            transfert();
            break;
        case Effet::Abx:
            r_.X = (r_.X + r_.B) & 0xFFFF;
            modele_ = u"  B X";
            break;
        case Effet::Mul:
            r_.D = r_.A * r_.B;
            accumulateursDeD();
            modele_ = u"  D   >  A  B";
            break;
        case Effet::Decalage:
            accumulateur(d.registre) = appliquer(d.operation, accumulateur(d.registre));
            r_.D = r_.A << 8 | r_.B;
            modele_ = d.registre == u'A' ? u"  A   > D" : u"  B   > D";
            break;
        case Effet::Aucun:
            break;
        }
        if (d.effet != Effet::Lea && mode == m6809::Mode::Indexe) indexe();
    }

    // The comment: each character of the template gives a blank, an arrow or a register.
    // It is gathered on the stack and added to the comment at once.
    void commenter(QString& commentaire) const {
        Texte c;
        for (QChar t : modele_) {
            const char16_t u = t.unicode();
            if (u == u' ')
                c << u' ';
            else if (u == u'>')
                c << u"===>";
            else if (u == u'P')
                ancienEtNouveau(c, u"DP", avant_.DP, r_.DP, 2);
            else if (u == u'p')
                nouveau(c, u"DP", r_.DP, 2);
            else if (u >= u'a' && u <= u'z') {
                const char16_t nom = static_cast<char16_t>(u - 32);
                nouveau(c, QStringView(&nom, 1), valeur(r_, nom), largeur(nom));
            } else
                ancienEtNouveau(c, QStringView(&t, 1), valeur(avant_, u), valeur(r_, u),
                                largeur(u));
        }
        if (!c.estVide()) commentaire += QStringView(c);
    }

private:
    // The longest template names five registers, each old and new.
    using Texte = TexteCourtDe<160>;

    template <typename Registres>
    static int valeur(const Registres& r, char16_t nom) {
        switch (nom) {
        case u'A':
            return r.A;
        case u'B':
            return r.B;
        case u'D':
            return r.D;
        case u'X':
            return r.X;
        default:
            return r.Y;
        }
    }
    static int largeur(char16_t nom) { return nom == u'A' || nom == u'B' ? 2 : 4; }

    static void valeurEn(Texte& c, QStringView nom, int v, int chiffres) {
        c << u'[' << nom << u"=$" << QStringView(ChiffresHexa(v, chiffres));
    }
    static void nouveau(Texte& c, QStringView nom, int v, int chiffres) {
        valeurEn(c, nom, v, chiffres);
        c << u']';
    }
    static void ancienEtNouveau(Texte& c, QStringView nom, int ancien, int v, int chiffres) {
        valeurEn(c, nom, ancien, chiffres);
        if (ancien == v)
            c << u" inchangé]";
        else
            c << u"-->$" << QStringView(ChiffresHexa(v, chiffres)) << u']';
    }

    int& accumulateur(char16_t nom) { return nom == u'A' ? r_.A : r_.B; }
    void accumulateursDeD() {
        r_.A = r_.D >> 8;
        r_.B = r_.D & 0xFF;
    }
    int premier() const { return valeurOctets(octets_, 0, 1); }
    // The last bytes of the operand, n of them at the most.
    int derniers(std::size_t n) const {
        return valeurOctets(octets_, octets_.size() < n ? 0 : octets_.size() - n, n);
    }

    void charger(char16_t registre, m6809::Mode mode) {
        const bool direct = mode == m6809::Mode::Direct;
        const bool etendu = mode == m6809::Mode::Etendu;
        if (!direct && !etendu && mode != m6809::Mode::Immediat) return;
        switch (registre) {
        case u'A':
        case u'B':
            // An extended load takes the high byte of its address, an immediate or
            // direct one its operand byte.
            accumulateur(registre) = etendu ? premier() : derniers(1);
            r_.D = r_.A << 8 | r_.B;
            modele_ = registre == u'A' ? (direct ? u"  p  A   > D" : u"  A   > D")
                                       : (direct ? u"  p  B   > D" : u"  B   > D");
            break;
        case u'D':
            // A direct load has one byte at hand for D: it is the high one.
            r_.D = direct ? derniers(1) << 8 : derniers(2);
            accumulateursDeD();
            modele_ = direct ? u"  p  D   > a b" : u"  D   > a b";
            break;
        default:
            (registre == u'X' ? r_.X : r_.Y) = direct ? (r_.DP << 8 | derniers(1)) : derniers(2);
            modele_ =
                registre == u'X' ? (direct ? u"  p  X" : u"  X") : (direct ? u"  p  Y" : u"  Y");
        }
    }

    // The auto-increment and auto-decrement forms move X or Y.
    void indexe() {
        const int postByte = premier();
        static constexpr int pas[16] = {1, 2, -1, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        const int bas = postByte & 0xF;
        if (postByte < 0x80 || bas > 3) return;
        const bool indirect = (postByte & 0x10) != 0;
        if (indirect && (bas == 0 || bas == 2)) return;
        const int registre = (postByte >> 5) & 3;
        if (registre > 1) return;
        int& r = registre == 0 ? r_.X : r_.Y;
        r = (r + pas[bas]) & 0xFFFF;
        modele_ = registre == 0 ? u"  X" : u"  Y";
    }

    // LEAX and LEAY load the address they compute: from the program counter, or from X or
    // Y with a constant or accumulator offset, which the tracker follows. From U, S or
    // memory it cannot know the address: the register is left as it is.
    void lea(char16_t registre) {
        const int postByte = premier();
        const bool indirect = postByte >= 0x80 && (postByte & 0x10) != 0;
        const int base = (postByte >> 5) & 3;
        const int octet = octetSigne(valeurOctets(octets_, 1, 1));
        const int mot = motSigne(valeurOctets(octets_, 1, 2));
        std::optional<int> adresse;
        if (postByte >= 0x80 && !indirect && (postByte & 0xF) == 0xC)
            adresse = adresse_ + 3 + octet;
        else if (postByte >= 0x80 && !indirect && (postByte & 0xF) == 0xD)
            adresse = adresse_ + 4 + mot;
        else if (base <= 1 && !indirect)
            adresse = deplace(base == 0 ? avant_.X : avant_.Y, postByte, octet, mot);
        modele_ = registre == u'X' ? u"  X" : u"  Y";
        if (adresse) (registre == u'X' ? r_.X : r_.Y) = *adresse & 0xFFFF;
    }

    // The address of a post-byte's offset from a base, when the tracker knows it.
    std::optional<int> deplace(int base, int postByte, int octet, int mot) const {
        if (postByte < 0x80) {
            const int cinqBits = postByte & 0x1F;
            return base + (cinqBits >= 16 ? cinqBits - 32 : cinqBits);
        }
        switch (postByte & 0xF) {
        case 0x4:
            return base;
        case 0x5:
            return base + octetSigne(avant_.B);
        case 0x6:
            return base + octetSigne(avant_.A);
        case 0x8:
            return base + octet;
        case 0x9:
            return base + mot;
        case 0xB:
            return base + motSigne(avant_.D);
        default:
            return std::nullopt;
        }
    }

    void transfert() {
        const int pair = premier();
        if (pair == 0x10 || pair == 0x20) {
            r_.D = pair == 0x10 ? r_.X : r_.Y;
            accumulateursDeD();
            modele_ = pair == 0x10 ? u"  x D   > a b" : u"  y D   > a b";
        } else if (pair == 0x8B || pair == 0x9B) {
            r_.DP = pair == 0x8B ? r_.A : r_.B;
            if (!texte::aUnNonBlanc(r_.DPReference)) r_.DPReference = F_ValeurEnHexa2(r_.DP);
            modele_ = pair == 0x8B ? u"  a P" : u"  b P";
        }
    }

    RegistresSimules& r_;
    // The values before the instruction, as numbers.
    struct Valeurs {
        int A, B, D, X, Y, DP;
    };
    const Valeurs avant_;
    const int adresse_;
    const std::span<const std::uint8_t> octets_;
    QStringView modele_;
};

} // namespace

void frm_Affich_Désassembleur::SG_CalculValeurRegistres(
    std::int32_t AdresseAtrait, const LigneCodeDecodage& MnémoniqueATrait,
    std::span<const std::uint8_t> Hexa_OpérandeATrait) {
    Registres.vides = false;
    Suivi suivi(Registres, AdresseAtrait, Hexa_OpérandeATrait);
    suivi.executer(effetDe(MnémoniqueATrait), MnémoniqueATrait.mode);
    if (chk_SansValeursRegistresCommentaires.Value != 0) return;
    suivi.commenter(Commentaire);
}

} // namespace olbrask
