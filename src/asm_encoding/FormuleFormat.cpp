#include "FormuleFormat.h"

#include <cmath>
#include <limits>

namespace olbrask::format {

namespace {

// Exact integers, every step checked against overflow; the formats that divide go
// through doubles.
struct Entier {
    static constexpr bool Divise = false;
    std::int64_t v = 0;
    static bool somme(Entier& r, Entier a, Entier b, bool moins) {
        return moins ? !__builtin_sub_overflow(a.v, b.v, &r.v)
                     : !__builtin_add_overflow(a.v, b.v, &r.v);
    }
    static bool produit(Entier& r, Entier a, Entier b) {
        return !__builtin_mul_overflow(a.v, b.v, &r.v);
    }
    bool estNul() const { return v == 0; }
};

struct Flottant {
    static constexpr bool Divise = true;
    double v = 0;
    static bool somme(Flottant& r, Flottant a, Flottant b, bool moins) {
        r.v = moins ? a.v - b.v : a.v + b.v;
        return true;
    }
    static bool produit(Flottant& r, Flottant a, Flottant b) {
        r.v = a.v * b.v;
        return true;
    }
    bool estNul() const { return v == 0; }
};

template <typename Nombre>
class Calcul {
public:
    Calcul(QStringView nom, const std::array<std::int64_t, 4>& valeurs, int signe)
        : nom_(nom), valeurs_(valeurs), signe_(signe) {}

    bool calculer(Nombre& resultat) {
        resultat = expression();
        return !echec_ && i_ == nom_.size();
    }
    bool divisionParZero() const { return divisionParZero_; }

private:
    QChar suivant() const { return i_ < nom_.size() ? nom_[i_] : QChar(); }

    // "AAA", "BBB", "CCC" or "DDD" from the current character on.
    bool auTerme() const {
        const QChar c = suivant();
        return c >= u'A' && c <= u'D' && i_ + 3 <= nom_.size() && nom_[i_ + 1] == c &&
               nom_[i_ + 2] == c;
    }

    Nombre expression() {
        Nombre gauche = produit();
        while (!echec_ && (suivant() == u'+' || suivant() == u'-')) {
            const bool moins = suivant() == u'-';
            ++i_;
            const Nombre droite = produit();
            if (!Nombre::somme(gauche, gauche, droite, moins)) echec_ = true;
        }
        return gauche;
    }

    Nombre produit() {
        Nombre gauche = primaire();
        while (!echec_ && (suivant() == u'*' || (Nombre::Divise && suivant() == u'/'))) {
            const bool divise = suivant() == u'/';
            ++i_;
            const Nombre droite = primaire();
            if (divise && droite.estNul()) divisionParZero_ = echec_ = true;
            if (echec_) break;
            if constexpr (Nombre::Divise) {
                if (divise) {
                    gauche.v /= droite.v;
                    continue;
                }
            }
            if (!Nombre::produit(gauche, gauche, droite)) echec_ = true;
        }
        return gauche;
    }

    Nombre primaire() {
        Nombre valeur;
        const bool auPremierNiveau = profondeur_ == 0;
        if (suivant() == u'(') {
            ++i_;
            ++profondeur_;
            valeur = expression();
            --profondeur_;
            if (suivant() != u')') echec_ = true;
            ++i_;
        } else if (suivant() == u'*' || auTerme()) {
            i_ += suivant() == u'*' ? 1 : 3;
            if (k_ >= valeurs_.size()) {
                echec_ = true;
                return valeur;
            }
            valeur.v = static_cast<decltype(valeur.v)>(valeurs_[k_++]);
        } else {
            echec_ = true;
            return valeur;
        }
        // The sign taken off the operand's front belongs to its first term or group.
        if (auPremierNiveau && premier_) {
            premier_ = false;
            if (signe_ < 0 && !Nombre::somme(valeur, Nombre{}, valeur, true)) echec_ = true;
        }
        return valeur;
    }

    QStringView nom_;
    const std::array<std::int64_t, 4>& valeurs_;
    int signe_;
    qsizetype i_ = 0;
    std::size_t k_ = 0;
    int profondeur_ = 0;
    bool premier_ = true;
    bool echec_ = false;
    bool divisionParZero_ = false;
};

} // namespace

ResultatFormule F_CalculFormule(QStringView format, const std::array<std::int64_t, 4>& valeurs,
                                int signe) {
    ResultatFormule r;
    if (!format.contains(u'/')) {
        Calcul<Entier> calcul(format, valeurs, signe);
        Entier v;
        if (calcul.calculer(v))
            r.valeur = v.v;
        else
            r.depassement = true;
        return r;
    }
    Calcul<Flottant> calcul(format, valeurs, signe);
    Flottant v;
    if (!calcul.calculer(v)) {
        r.divisionParZero = calcul.divisionParZero();
        r.depassement = !r.divisionParZero;
        return r;
    }
    const double tronque = std::trunc(v.v);
    // 2^63 is exact in double; beyond it no 64-bit value exists.
    if (!std::isfinite(tronque) || std::fabs(tronque) >= 9223372036854775808.0)
        r.depassement = true;
    else
        r.valeur = static_cast<std::int64_t>(tronque);
    return r;
}

} // namespace olbrask::format
