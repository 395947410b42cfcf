#include "TableDecodageCodes.h"
#include "TexteCourt.h"
#include "frm_Affich_Désassembleur.h"
#include "m6809/FormesIndexees.h"
#include "m6809/Instructions.h"
#include "m6809/ModesAdressage.h"
#include "m6809/PostBytesRegistres.h"
#include "platform/Texte.h"
#include "shell/NotationHexa.h"
#include "shell/NotationSignee.h"

#include <array>
#include <optional>
#include <span>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

using m6809::Operation;
using m6809::Registre;

// What the tracker follows of an instruction.
enum class Effet {
    Aucun,
    Charge, // LDA, LDB, LDD, LDX, LDY: by the mode
    Lea,    // LEAX, LEAY
    Transfert,
    Abx,
    Mul,
    Accumulateur, // the operations on A or B alone
};

bool estAccumulateur(Registre r) {
    return r == Registre::A || r == Registre::B;
}
bool estIndex(Registre r) {
    return r == Registre::X || r == Registre::Y;
}

// It follows A, B, D, X and Y; of the operations on one accumulator, all but NEG.
Effet effetDe(const m6809::Instruction& i) {
    switch (i.operation) {
    case Operation::Chargement:
        return estAccumulateur(i.registre) || i.registre == Registre::D || estIndex(i.registre)
                   ? Effet::Charge
                   : Effet::Aucun;
    case Operation::Adresse:
        return estIndex(i.registre) ? Effet::Lea : Effet::Aucun;
    case Operation::Transfert:
        return Effet::Transfert;
    case Operation::AjoutB:
        return Effet::Abx;
    case Operation::Multiplication:
        return Effet::Mul;
    case Operation::DecalageGauche:
    case Operation::DecalageDroite:
    case Operation::DecalageDroiteSigne:
    case Operation::RotationGauche:
    case Operation::RotationDroite:
    case Operation::Complement:
    case Operation::Decrement:
    case Operation::Increment:
    case Operation::Effacement:
        return estAccumulateur(i.registre) ? Effet::Accumulateur : Effet::Aucun;
    default:
        return Effet::Aucun;
    }
}

// The rotations are over the eight bits: the carry is not followed.
int appliquer(Operation operation, int v) {
    switch (operation) {
    case Operation::DecalageGauche:
        return (v << 1) & 0xFF;
    case Operation::DecalageDroite:
        return v >> 1;
    case Operation::DecalageDroiteSigne:
        return (v >> 1) | (v & 0x80);
    case Operation::Complement:
        return ~v & 0xFF;
    case Operation::Decrement:
        return (v - 1) & 0xFF;
    case Operation::Increment:
        return (v + 1) & 0xFF;
    case Operation::Effacement:
        return 0;
    case Operation::RotationGauche:
        return ((v << 1) | (v >> 7)) & 0xFF;
    case Operation::RotationDroite:
        return ((v >> 1) | (v << 7)) & 0xFF;
    default:
        return v;
    }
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

    void executer(const m6809::Instruction& i) {
        const Effet effet = effetDe(i);
        switch (effet) {
        case Effet::Charge:
            charger(i.registre, i.mode);
            break;
        case Effet::Lea:
            indexe();
            lea(i);
            break;
        case Effet::Transfert:
            transfert();
            break;
        case Effet::Abx:
            r_.X = (r_.X + r_.B) & 0xFFFF;
            modele_ = "  B X";
            break;
        case Effet::Mul:
            r_.D = r_.A * r_.B;
            accumulateursDeD();
            modele_ = "  D   >  A  B";
            break;
        case Effet::Accumulateur:
            accumulateur(i.registre) = appliquer(i.operation, accumulateur(i.registre));
            r_.D = r_.A << 8 | r_.B;
            modele_ = i.registre == Registre::A ? "  A   > D" : "  B   > D";
            break;
        case Effet::Aucun:
            break;
        }
        if (effet != Effet::Lea && i.mode == m6809::Mode::Indexe) indexe();
    }

    // The comment: each character of the template gives a blank, an arrow or a register.
    // It is gathered on the stack and added to the comment at once.
    void commenter(TexteListing& commentaire) const {
        Texte c;
        for (const char t : modele_) {
            if (t == ' ')
                c << ' ';
            else if (t == '>')
                c << "===>";
            else if (t == 'P')
                ancienEtNouveau(c, "DP", avant_.DP, r_.DP, 2);
            else if (t == 'p')
                nouveau(c, "DP", r_.DP, 2);
            else if (t >= 'a' && t <= 'z') {
                const char nom = static_cast<char>(t - 32);
                nouveau(c, QByteArrayView(&nom, 1), valeur(r_, nom), largeur(nom));
            } else
                ancienEtNouveau(c, QByteArrayView(&t, 1), valeur(avant_, t), valeur(r_, t),
                                largeur(t));
        }
        if (!c.estVide()) commentaire << QByteArrayView(c);
    }

private:
    // The longest template names five registers, each old and new.
    using Texte = TexteCourtDe<160>;

    template <typename Registres>
    static int valeur(const Registres& r, char nom) {
        switch (nom) {
        case 'A':
            return r.A;
        case 'B':
            return r.B;
        case 'D':
            return r.D;
        case 'X':
            return r.X;
        default:
            return r.Y;
        }
    }
    static int largeur(char nom) { return nom == 'A' || nom == 'B' ? 2 : 4; }

    static void valeurEn(Texte& c, QByteArrayView nom, int v, int chiffres) {
        c << '[' << nom << "=$" << QByteArrayView(HexaOctets(v, chiffres));
    }
    static void nouveau(Texte& c, QByteArrayView nom, int v, int chiffres) {
        valeurEn(c, nom, v, chiffres);
        c << ']';
    }
    static void ancienEtNouveau(Texte& c, QByteArrayView nom, int ancien, int v, int chiffres) {
        valeurEn(c, nom, ancien, chiffres);
        if (ancien == v)
            c << u" inchangé]";
        else
            c << "-->$" << QByteArrayView(HexaOctets(v, chiffres)) << ']';
    }

    int& accumulateur(Registre r) { return r == Registre::A ? r_.A : r_.B; }
    void accumulateursDeD() {
        r_.A = r_.D >> 8;
        r_.B = r_.D & 0xFF;
    }
    int premier() const { return valeurOctets(octets_, 0, 1); }
    // The last bytes of the operand, n of them at the most.
    int derniers(std::size_t n) const {
        return valeurOctets(octets_, octets_.size() < n ? 0 : octets_.size() - n, n);
    }

    void charger(Registre registre, m6809::Mode mode) {
        const bool direct = mode == m6809::Mode::Direct;
        const bool etendu = mode == m6809::Mode::Etendu;
        if (!direct && !etendu && mode != m6809::Mode::Immediat) return;
        switch (registre) {
        case Registre::A:
        case Registre::B:
            // An extended load takes the high byte of its address, an immediate or
            // direct one its operand byte.
            accumulateur(registre) = etendu ? premier() : derniers(1);
            r_.D = r_.A << 8 | r_.B;
            modele_ = registre == Registre::A ? (direct ? "  p  A   > D" : "  A   > D")
                                              : (direct ? "  p  B   > D" : "  B   > D");
            break;
        case Registre::D:
            // A direct load has one byte at hand for D: it is the high one.
            r_.D = direct ? derniers(1) << 8 : derniers(2);
            accumulateursDeD();
            modele_ = direct ? "  p  D   > a b" : "  D   > a b";
            break;
        default:
            index(registre) = direct ? (r_.DP << 8 | derniers(1)) : derniers(2);
            modele_ =
                registre == Registre::X ? (direct ? "  p  X" : "  X") : (direct ? "  p  Y" : "  Y");
        }
    }

    const m6809::FormeDuPostByte& forme() const {
        return m6809::FormesDesPostBytes[static_cast<std::size_t>(premier())];
    }
    int& index(Registre r) { return r == Registre::X ? r_.X : r_.Y; }

    // The auto-increment and auto-decrement forms move X or Y.
    void indexe() {
        const m6809::FormeDuPostByte& f = forme();
        if (!f.forme) return;
        const int pas = m6809::F_PasAutomatique(f.forme->deplacement);
        const Registre r = m6809::RegistresIndex[f.registre];
        if (pas == 0 || !estIndex(r)) return;
        index(r) = (index(r) + pas) & 0xFFFF;
        modele_ = r == Registre::X ? "  X" : "  Y";
    }

    // LEAX and LEAY load the address they compute: from the program counter, or from X or
    // Y with a constant or accumulator offset, which the tracker follows. From U, S or
    // memory it cannot know the address: the register is left as it is.
    void lea(const m6809::Instruction& instruction) {
        const m6809::FormeDuPostByte& f = forme();
        std::optional<int> adresse;
        if (f.forme && !f.indirect) adresse = adresseDirecte(f, instruction.octets);
        modele_ = instruction.registre == Registre::X ? "  X" : "  Y";
        if (adresse) index(instruction.registre) = *adresse & 0xFFFF;
    }

    // The address of a form without indirection, when the tracker knows its base; the
    // instruction has OctetsAvant bytes up to and including the post-byte.
    std::optional<int> adresseDirecte(const m6809::FormeDuPostByte& f, int OctetsAvant) const {
        const m6809::FormeIndexee& forme = *f.forme;
        const int decalage = forme.octetsDeplacement == 1 ? octetSigne(valeurOctets(octets_, 1, 1))
                                                          : motSigne(valeurOctets(octets_, 1, 2));
        // From the program counter: the address after the instruction.
        if (forme.base == m6809::Base::CompteurProgramme)
            return adresse_ + OctetsAvant + forme.octetsDeplacement + decalage;
        const Registre r = m6809::RegistresIndex[f.registre];
        if (forme.base != m6809::Base::Registre || !estIndex(r)) return std::nullopt;
        const int base = r == Registre::X ? avant_.X : avant_.Y;
        switch (forme.deplacement) {
        case m6809::Deplacement::CinqBits:
            return base + m6809::F_DeplacementCinqBits(premier());
        case m6809::Deplacement::Aucun:
            return base;
        case m6809::Deplacement::AccumulateurB:
            return base + octetSigne(avant_.B);
        case m6809::Deplacement::AccumulateurA:
            return base + octetSigne(avant_.A);
        case m6809::Deplacement::AccumulateurD:
            return base + motSigne(avant_.D);
        case m6809::Deplacement::Constant:
            return base + decalage;
        default:
            return std::nullopt;
        }
    }

    // The transfers from X or Y to D and from A or B to the direct page.
    void transfert() {
        const m6809::RegistrePaire* source = m6809::F_PremierRegistre(premier());
        const m6809::RegistrePaire* destination = m6809::F_SecondRegistre(premier());
        if (!source || !destination) return;
        if (destination->registre == Registre::D && estIndex(source->registre)) {
            const bool x = source->registre == Registre::X;
            r_.D = x ? r_.X : r_.Y;
            accumulateursDeD();
            modele_ = x ? "  x D   > a b" : "  y D   > a b";
        } else if (destination->registre == Registre::DP && estAccumulateur(source->registre)) {
            const bool a = source->registre == Registre::A;
            r_.DP = a ? r_.A : r_.B;
            if (!texte::aUnNonBlanc(r_.DPReference)) r_.DPReference = F_ValeurEnHexa2(r_.DP);
            modele_ = a ? "  a P" : "  b P";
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
    QByteArrayView modele_;
};

} // namespace

void frm_Affich_Désassembleur::SG_CalculValeurRegistres(
    std::int32_t AdresseAtrait, const LigneCodeDecodage& MnémoniqueATrait,
    std::span<const std::uint8_t> Hexa_OpérandeATrait) {
    Registres.vides = false;
    Suivi suivi(Registres, AdresseAtrait, Hexa_OpérandeATrait);
    suivi.executer(*MnémoniqueATrait.instruction);
    if (chk_SansValeursRegistresCommentaires.Value != 0) return;
    suivi.commenter(Commentaire);
}

} // namespace olbrask
