#include "S_CalculPostByteIndexe.h"

#include "Erreur.h"
#include "ReferenceEnAvant.h"
#include "S_EvaluationOperande.h"
#include "m6809/FormesIndexees.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Inconnu = -1;
constexpr int Refuse = -2; // an auto-increment or -decrement by one between brackets

using m6809::Base;
using m6809::Deplacement;

// The post-bytes of the forms an offset chooses, under the field of X, direct.
constexpr int SansDeplacement = m6809::F_PostByte(Deplacement::Aucun);
constexpr int CinqBits = m6809::F_PostByte(Deplacement::CinqBits);
constexpr int HuitBits = m6809::F_PostByte(Deplacement::Constant, Base::Registre, 1);
constexpr int SeizeBits = m6809::F_PostByte(Deplacement::Constant, Base::Registre, 2);
constexpr int RelatifHuitBits =
    m6809::F_PostByte(Deplacement::Constant, Base::CompteurProgramme, 1);
constexpr int RelatifSeizeBits =
    m6809::F_PostByte(Deplacement::Constant, Base::CompteurProgramme, 2);
constexpr int AdresseIndirecte =
    m6809::F_PostByte(Deplacement::Constant, Base::Adresse, 2) | m6809::BitIndirect;

constexpr int indirection(bool indirect) {
    return indirect ? m6809::BitIndirect : 0;
}

// The forms without offset, written with R standing for the register.
constexpr bool estFixe(const m6809::FormeIndexee& f) {
    return f.base == Base::Registre && f.octetsDeplacement == 0 &&
           f.deplacement != Deplacement::CinqBits;
}

std::optional<int> bitsRegistre(QChar c) {
    for (std::size_t i = 0; i < m6809::RegistresIndex.size(); ++i)
        if (c == m6809::F_NomDuRegistre(m6809::RegistresIndex[i]).front())
            return m6809::F_BitsRegistreIndex(i);
    return std::nullopt;
}

// The base postbyte of a fixed form, with its register bits; nothing for another text.
// A form is the operand with R standing for the register; a zero offset may stand before
// the forms written with a comma first.
std::optional<int> formeFixe(QStringView op, bool indirect) {
    if (op.startsWith(u"0,")) op = op.sliced(1);
    for (const m6809::FormeIndexee& f : m6809::FormesIndexees) {
        if (!estFixe(f)) continue;
        const std::u16string_view forme = f.forme;
        if (static_cast<std::size_t>(op.size()) != forme.size()) continue;
        const std::size_t r = forme.find(u'R');
        const std::optional<int> bits = bitsRegistre(op[static_cast<qsizetype>(r)]);
        if (!bits) continue;
        bool memeForme = true;
        for (std::size_t i = 0; memeForme && i < forme.size(); ++i)
            memeForme = i == r || op[static_cast<qsizetype>(i)] == forme[i];
        if (!memeForme) continue;
        if (!indirect) return f.postByte + *bits;
        return f.indirect ? (f.postByte | m6809::BitIndirect) + *bits : Refuse;
    }
    return std::nullopt;
}

struct Forme {
    int postbyte;
    int taille;
};

// The postbyte as its 2-digit text, over the codec's characters that nothing counts: given
// to the module record at every indexed line, it is shared without a count to keep.
QString postbyteEnTexte(int postbyte) {
    // As QString::fromRawData, inline.
    return QString(
        QString::DataPointer::fromRawData(hexa::paireDe(static_cast<std::uint32_t>(postbyte)), 2));
}

// The form of a constant offset c on register bits r.
Forme formeDeplacement(QStringView deplacement, std::int64_t c, int r, bool indirect) {
    const auto huit = Forme{(HuitBits | indirection(indirect)) + r, 1};
    const auto seize = Forme{(SeizeBits | indirection(indirect)) + r, 2};
    if (deplacement.startsWith(u'<')) return huit;
    if (deplacement.startsWith(u'>')) return seize;
    if (F_ReferenceEnAvant(deplacement)) return seize;
    if (c == 0) return {(SansDeplacement | indirection(indirect)) + r, 0};
    if (c >= -16 && c <= 15) {
        // Between brackets there is no 5-bit form.
        if (indirect) return huit;
        return {static_cast<int>(CinqBits + (c > 0 ? r + c : r + c + 32)), 0};
    }
    if (c >= -128 && c <= 127) return huit;
    if (c >= -32768 && c <= 32767) return seize;
    return {Inconnu, 0};
}

class PostByte {
public:
    PostByte(const QString& operande, const QString& mnemonique, const QString& adresse)
        : op_(texte::sansBlancs(operande)), mnemo_(mnemonique), adresse_(adresse) {}

    void calculer() {
        ModuleCommun& m = commun();
        m.PostByteIndexe = u"??"_s;
        m.TailleDeplacementIndexe = 0;
        m.IndicateurPCR = Faux;
        const bool indirect = texte::contient(op_, u'[') && texte::contient(op_, u']');
        if (indirect) op_ = op_.sliced(1, op_.size() - 2);

        if (const auto fixe = formeFixe(op_, indirect)) {
            if (*fixe == Refuse)
                m.PostByteIndexe = u"XX"_s;
            else
                m.PostByteIndexe = postbyteEnTexte(*fixe);
            return verifier();
        }
        if (const qsizetype virgule = texte::indexDe(op_, u','); virgule >= 0) {
            const QStringView registre = op_.sliced(virgule + 1);
            if (!texte::egal(registre, u"PCR") &&
                !(registre.size() == 1 && bitsRegistre(registre[0])))
                return erreurRegistre();
        } else if (indirect) {
            m.PostByteIndexe = postbyteEnTexte(AdresseIndirecte);
            m.TailleDeplacementIndexe = 2;
            if (!evaluer(op_)) return;
        }
        if (texte::finitPar(op_, u",PCR")) {
            m.IndicateurPCR = Vrai;
            const bool court = op_.startsWith(u'<');
            m.PostByteIndexe = postbyteEnTexte((court ? RelatifHuitBits : RelatifSeizeBits) |
                                               indirection(indirect));
            m.TailleDeplacementIndexe = court ? 1 : 2;
            if (!evaluer(op_.first(op_.size() - 4))) return;
        } else if (const auto r = registreFinal()) {
            const QStringView deplacement = op_.first(op_.size() - 2);
            if (!evaluer(deplacement)) return;
            std::int64_t c = m.ValeurOperande;
            if (c > 32767) c -= 65536;
            if (c < -32768) c += 65536;
            const Forme forme = formeDeplacement(deplacement, c, *r, indirect);
            if (forme.postbyte != Inconnu) {
                m.PostByteIndexe = postbyteEnTexte(forme.postbyte);
                m.TailleDeplacementIndexe = static_cast<std::int16_t>(forme.taille);
            }
        }
        verifier();
    }

private:
    // The register of an operand ending in ",X", ",Y", ",U" or ",S" (capitals or not).
    std::optional<int> registreFinal() const {
        if (op_.size() < 2 || op_[op_.size() - 2] != u',') return std::nullopt;
        return bitsRegistre(texte::majuscule(op_.back()));
    }

    bool evaluer(QStringView texte) const {
        S_EvaluationOperande(texte, adresse_, mnemo_);
        return commun().MessageErreurEnCours.isEmpty();
    }

    void erreurRegistre() const {
        const QString& crlf = commun().CRLF;
        encodage::enregistrerErreur(
            adresse_, encodage::enteteErreur(u"S0101", adresse_) +
                          u" : Dans l'adressage Indexé (direct ou indirect) "_s + crlf +
                          u"|          à déplacement constant 5,8 ou 16 bits "_s + crlf +
                          u"|          ou dans un déplacement relatif au PC (8 ou 16 bits)"_s +
                          crlf +
                          u"|          après la virgule on doit trouver  X, Y, U, S ou PCR."_s);
    }

    void verifier() const {
        const ModuleCommun& m = commun();
        const QString& crlf = m.CRLF;
        if (texte::egal(m.PostByteIndexe, u"??"))
            encodage::enregistrerErreur(adresse_, encodage::enteteErreur(u"S0102", adresse_) +
                                                      u" : La valeur du PostByte n'a pas été "
                                                      u"déterminée."_s);
        else if (texte::egal(m.PostByteIndexe, u"XX"))
            encodage::enregistrerErreur(
                adresse_, encodage::enteteErreur(u"S0103", adresse_) +
                              u" : Les formats [,X+]  [,Y+]  [,U+]  [,S+]"_s + crlf +
                              u"|                                  [,-X]  [,-Y]  [,-U]  [,-S] ne "
                              u"sont pas valide."_s +
                              crlf +
                              u"|          L'auto incrémentation +1 ou l'auto décrémentation -1 "
                              u"n'est pas possible."_s);
    }

    QStringView op_;
    const QString& mnemo_; // trimmed by the evaluator
    const QString& adresse_;
};

} // namespace

void S_CalculPostByteIndexe(const QString& operande, const QString& mnemonique,
                            const QString& adresse) {
    PostByte(operande, mnemonique, adresse).calculer();
}

} // namespace olbrask
