#include "S_CalculValeurOperande.h"

#include "CatalogueFormats.h"
#include "Erreur.h"
#include "EstNomRegistre.h"
#include "FormuleFormat.h"
#include "JetonsCaracteres.h"
#include "NombreDecimal.h"
#include "TableSymboles.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"
#include "shell/NotationBinaire.h"
#include "shell/NotationHexa.h"

#include <array>
#include <limits>
#include <optional>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TexteDivision {
    QStringView code;
    QStringView texte;
};
constexpr std::array<TexteDivision, 21> TextesDivision{{
    {u"S1231", u", division par 0, format  AAA/BBB  avec BBB=0"},
    {u"S1232", u", division par 0, format  (AAA/BBB)+CCC  avec BBB=0"},
    {u"S1233", u", division par 0, format  (AAA/BBB)-CCC  avec BBB=0"},
    {u"S1234", u", division par 0, format (AAA+BBB)/CCC+DDD  ou  (AAA+BBB)/CCC  avec CCC=0"},
    {u"S1235", u", division par 0, format  (AAA-BBB)/CCC-DDD  ou  (AAA-BBB)/CCC  avec CCC=0"},
    {u"S1236", u", division par 0, format  (AAA+BBB)/CCC-DDD  avec CCC=0"},
    {u"S1237", u", division par 0, format  (AAA-BBB)/CCC+DDD  avec CCC=0"},
    {u"S1240", u", division par 0, format  AAA/(BBB+CCC)  avec BBB+CCC=0"},
    {u"S1241", u", division par 0, format  AAA/(BBB-CCC)  avec BBB-CCC=0"},
    {u"S1242", u", division par 0, format  (*+BBB)/CCC  avec CCC=0"},
    {u"S1243", u", division par 0, format  (*-BBB)/CCC  avec CCC=0"},
    {u"S1244", u", division par 0, format  (*+BBB)/CCC+DDD  avec CCC=0"},
    {u"S1245", u", division par 0, format  (*-BBB)/CCC-DDD  avec CCC=0"},
    {u"S1246", u", division par 0, format  (*+BBB)/CCC-DDD  avec CCC=0"},
    {u"S1247", u", division par 0, format  (*-BBB)/CCC+DDD  avec CCC=0"},
    {u"S1248", u", division par 0, format  AAA+(BBB/CCC)  avec CCC=0"},
    {u"S1249", u", division par 0, format  AAA-(BBB/CCC)  avec CCC=0"},
    {u"S1251", u", division par 0, format  AAA/BBB+CCC  avec BBB=0"},
    {u"S1252", u", division par 0, format  AAA/BBB-CCC  avec BBB=0"},
    {u"S1253", u", division par 0, format  AAA+BBB/CCC  avec CCC=0"},
    {u"S1254", u", division par 0, format  AAA-BBB/CCC  avec CCC=0"},
}};

bool dansInt32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

// One evaluation: the arguments it reports with, and the error exit.
class Termes {
public:
    Termes(const QString& adresse, QStringView mnemonique)
        : adresse_(adresse), mnemonique_(mnemonique) {}

    // The value of a term, or nothing after a recorded error.
    std::optional<std::int64_t> valeur(QStringView t) const {
        if (encodage::estNomRegistre(t))
            return erreur(tete(u"S1225") + u", une des valeurs de l'opérande ne doit pas "
                                           u"correspondre à un nom de registre tel que "
                                           u"PC, Y, X, S, U, DP, A, B, D, CC ou PCR."_s);
        if (t.isEmpty()) return 0;
        if (t == u"*")
            return notation([&] { return F_HexaEnValeur(commun().AdresseOrg, adresse_); });
        if (const auto nombre = encodage::F_LireDecimal(t, true)) {
            if (!dansInt32(*nombre)) return depassement(t);
            return *nombre;
        }
        if (t.startsWith(u'{') && t.endsWith(u'}')) return jeton(t);
        if (t.startsWith(u'\''))
            return notation([&] { return F_CodeCaractereApostrophe(t.toString(), adresse_); });
        if (t.startsWith(u'%')) return binaire(t.toString());
        if (t.startsWith(u'$')) return hexadecimal(t);
        if (t.startsWith(u'@')) return octal(t.toString());
        return nom(t);
    }

    // The head shared by most messages.
    QString tete(QStringView code) const {
        return encodage::enteteErreurMnemonique(code, adresse_, mnemonique_);
    }

    std::nullopt_t erreur(const QString& message) const {
        encodage::enregistrerErreur(adresse_, message);
        return std::nullopt;
    }

    std::nullopt_t depassement(QStringView x) const {
        return erreur(tete(u"S1239") + u", dans l'opérande, la valeur   "_s + x.toString() +
                      u"   dépasse la capacité d'un entier signé de 32 bits."_s);
    }

private:
    // A notation function records its own errors; its value stands only without one.
    template <typename Conversion>
    std::optional<std::int64_t> notation(Conversion conversion) const {
        const encodage::CompteurErreurs compteur;
        const std::int64_t v = conversion();
        if (compteur.aEnregistre()) return std::nullopt;
        return v;
    }

    std::optional<std::int64_t> jeton(QStringView t) const {
        if (const auto code = encodage::codeDuJeton(t)) return *code;
        return erreur(encodage::enteteErreur(u"S1226", adresse_) + u" : Le tag \""_s +
                      t.toString() + u"\" n'est pas référencé."_s);
    }

    std::optional<std::int64_t> binaire(QString t) const {
        if (!F_EstBinaire(t))
            return erreur(tete(u"S1227") + u", dans l'opérande, la valeur n'est pas en Binaire "
                                           u"alors quelle est déclarée par le symbole %"_s);
        if (t.size() > 16)
            return erreur(encodage::enteteErreur(u"S1238", adresse_) + u" : La donnée binaire "_s +
                          t + u" est supérieure à 16 bits."_s);
        return F_BinaireEnDecimal(t).toLongLong();
    }

    // The digits are read in either case; a quoted character after the "$" is taken in
    // upper case. More than four digits go to F_HexaEnValeur, which reports them.
    std::optional<std::int64_t> hexadecimal(QStringView t) const {
        if (texte::commencePar(t, u"$'"))
            return notation([&] {
                return F_CodeCaractereApostrophe(texte::majusculesAscii(t.sliced(1)), adresse_);
            });
        const LectureHexa lue = F_LectureHexa(t);
        if (!lue.hexa)
            return erreur(tete(u"S1228") + u", dans l'opérande, la valeur n'est pas en Hexa "
                                           u"alors quelle est déclarée par le symbole $"_s);
        if (lue.chiffres > 4) return notation([&] { return F_HexaEnValeur(t, adresse_); });
        return lue.valeur;
    }

    std::optional<std::int64_t> octal(QString t) const {
        if (!F_EstOctal(t))
            return erreur(tete(u"S1229") + u", dans l'opérande, la valeur n'est pas en Octal "
                                           u"alors quelle est déclarée par le symbole @"_s);
        return F_OctalEnDecimal(t).toLongLong();
    }

    // Constants first, then labels; a label not placed yet has an empty address: 0.
    std::optional<std::int64_t> nom(QStringView t) const {
        const ModuleCommun& m = commun();
        TableSymboles& table = symboles();
        if (const int i = table.premiereConstante(t))
            return notation([&] { return F_HexaEnValeur(m.TabConstantesValeur[i], adresse_); });
        if (const int i = table.premiereEtiquette(t))
            return notation([&] { return F_HexaEnValeur(m.TabEtiquettesAdresse[i], adresse_); });
        const QString& crlf = m.CRLF;
        return erreur(tete(u"S1230") + u", dans l'opérande, la valeur   "_s + t.toString() +
                      u"   n'a pas été trouvé,"_s + crlf +
                      u"|         ni dans le tableau des constantes, ni dans le tableau des "
                      u"Etiquettes !"_s +
                      crlf +
                      u"|         Si c'est une valeur en Hexa, mettre le symbole  $  devant la "
                      u"valeur."_s);
    }

    const QString& adresse_;
    QStringView mnemonique_;
};

QStringView texteDivision(QStringView code) {
    for (const TexteDivision& t : TextesDivision)
        if (t.code == code) return t.texte;
    return {};
}

void remettreAZero() {
    ModuleCommun& m = commun();
    m.ValeurOperande = 0;
    texte::viderTexte(m.ValeurOperandeHexa);
}

// Step 8: above 65535 one subtraction of 65536, then the value and its 4 digits.
void poserResultat(std::int64_t v, const Termes& termes, QStringView operande) {
    if (v > 65535) v -= 65536;
    if (!dansInt32(v)) {
        termes.depassement(operande);
        return remettreAZero();
    }
    ModuleCommun& m = commun();
    m.ValeurOperande = static_cast<std::int32_t>(v);
    texte::assignerTexte(m.ValeurOperandeHexa, hexa4(m.ValeurOperande));
}

} // namespace

void S_CalculValeurOperande(const QString& AAA, const QString& BBB, const QString& CCC,
                            const QString& DDD, const QString& format, const QString& adresse,
                            const QString& mnemonique, const QString& operande,
                            std::int16_t signe) {
    remettreAZero();
    const Termes termes(adresse, mnemonique);

    std::array<std::int64_t, 4> valeurs{};
    const std::array<const QString*, 4> textes{&AAA, &BBB, &CCC, &DDD};
    for (std::size_t i = 0; i < textes.size(); ++i) {
        const auto v = termes.valeur(*textes[i]);
        if (!v) return;
        valeurs[i] = *v;
    }

    const format::LigneFormat* ligne = format::F_LigneFormat(format);
    if (!ligne) {
        const QString ou = texte::aUnNonBlanc(adresse) ? u" à l'adresse $"_s + adresse : QString();
        termes.erreur(u"err S1250"_s + ou + u" : Pour le mnémonique "_s + mnemonique +
                      u", l'opérande   "_s + operande + u"   n'a pas pu être déterminé. "_s +
                      commun().CRLF +
                      u"|                Se conformer à un des formats proposé dans la "
                      u"documentation de ce programme."_s);
        return;
    }

    const format::ResultatFormule r = format::F_CalculFormule(format, valeurs, signe);
    if (r.divisionParZero) {
        const QStringView code = ligne->divisionParZero;
        termes.erreur(termes.tete(code) + texteDivision(code).toString());
        return;
    }
    if (r.depassement) return void(termes.depassement(operande));
    poserResultat(r.valeur, termes, operande);
}

void S_CalculValeurTerme(QStringView terme, const QString& adresse, QStringView mnemonique,
                         std::int16_t signe) {
    const Termes termes(adresse, mnemonique);
    const auto v = termes.valeur(terme);
    if (!v) return remettreAZero();
    poserResultat(signe * *v, termes, terme);
}

} // namespace olbrask
