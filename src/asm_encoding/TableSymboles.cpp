#include "TableSymboles.h"

#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

#include <algorithm>

namespace olbrask {

namespace {

using Noms = TableauTextes<MaxSymboles>;

// The arrays of one table in the module record: the count, the names, the lines of
// definition, and the addresses (labels) or values (constants).
struct Tableaux {
    std::int16_t& nb;
    Noms& nom;
    Noms& numLigne;
    Noms& valeur;
};

Tableaux tableaux(bool etiquettes) {
    ModuleCommun& m = commun();
    if (etiquettes)
        return {m.NbEtiquettes, m.TabEtiquettesNom, m.TabEtiquettesNumLigne,
                m.TabEtiquettesAdresse};
    return {m.NbConstantes, m.TabConstantesNom, m.TabConstantesNumLigne, m.TabConstantesValeur};
}

int entreesValides(std::int16_t nb) {
    return std::clamp<int>(nb, 0, MaxSymboles);
}

// A line number of digits between blanks; anything else counts 0.
int numeroDeLigne(QStringView numLigne) {
    // The passes' own numbers: five digits.
    if (numLigne.size() == 5) {
        int n = 0;
        bool chiffres = true;
        for (QChar c : numLigne) {
            chiffres = chiffres && texte::estChiffre(c);
            n = n * 10 + (c.unicode() - u'0');
        }
        if (chiffres) return n;
    }
    const QStringView net = texte::sansBlancs(numLigne);
    int n = 0;
    bool chiffres = !net.isEmpty() && net.size() <= 9;
    for (qsizetype i = 0; chiffres && i < net.size(); ++i) {
        chiffres = texte::estChiffre(net[i]);
        n = n * 10 + (net[i].unicode() - u'0');
    }
    if (chiffres) return n;
    bool ok = false;
    const int v = net.toInt(&ok);
    return ok ? v : 0;
}

template <typename ParNom>
void ajouterAIndex(ParNom& parNom, const QString& nom, int i) {
    const QString cle = texte::texteSansBlancs(nom);
    if (!cle.isEmpty()) parNom.ajouter(cle, i);
}

} // namespace

// Names are a few characters long: a plain multiplicative hash serves them.
std::uint32_t TableSymboles::IndexNoms::hacher(QStringView nom) {
    std::uint64_t h = 14695981039346656037u;
    for (QChar c : nom)
        h = (h ^ c.unicode()) * 1099511628211u;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// The slot of the name, or the free slot where it would go.
std::size_t TableSymboles::IndexNoms::placeDe(QStringView nom, std::uint32_t hache) const {
    const std::size_t masque = places_.size() - 1;
    for (std::size_t k = hache & masque;; k = (k + 1) & masque) {
        const Place& p = places_[k];
        if (p.nom < 0) return k;
        if (p.hache == hache && texte::egal(noms_[static_cast<std::size_t>(p.nom)], nom)) return k;
    }
}

// Twice as many slots as names at least, so that a search stops soon.
void TableSymboles::IndexNoms::agrandir() {
    std::vector<Place> anciennes = std::move(places_);
    places_.assign(anciennes.empty() ? 64 : anciennes.size() * 2, Place());
    for (const Place& p : anciennes)
        if (p.nom >= 0) places_[placeDe(noms_[static_cast<std::size_t>(p.nom)], p.hache)] = p;
}

void TableSymboles::IndexNoms::ajouter(const QString& nom, int entree) {
    dernierValide_ = false;
    if (2 * (noms_.size() + 1) > places_.size()) agrandir();
    const std::uint32_t hache = hacher(nom);
    Place& p = places_[placeDe(nom, hache)];
    if (p.nom < 0) {
        p = Place{hache, static_cast<std::int32_t>(noms_.size())};
        noms_.push_back(nom);
        entrees_.emplace_back();
    }
    entrees_[static_cast<std::size_t>(p.nom)].push_back(entree);
}

const std::vector<int>* TableSymboles::IndexNoms::chercher(QStringView nom) const {
    if (places_.empty()) return nullptr;
    if (!dernierValide_ || !texte::egal(dernierNom_, nom)) {
        texte::assignerTexte(dernierNom_, nom);
        dernierRang_ = rang(nom);
        dernierValide_ = true;
    }
    return dernierRang_ < 0 ? nullptr : &entrees_[static_cast<std::size_t>(dernierRang_)];
}

// The name's place in noms_ and entrees_, or -1.
std::int32_t TableSymboles::IndexNoms::rang(QStringView nom) const {
    return places_[placeDe(nom, hacher(nom))].nom;
}

void TableSymboles::vider() {
    ModuleCommun& m = commun();
    for (Noms* t : {&m.TabEtiquettesNom, &m.TabEtiquettesNumLigne, &m.TabEtiquettesAdresse,
                    &m.TabConstantesNom, &m.TabConstantesNumLigne, &m.TabConstantesValeur})
        t->vider();
    m.NbEtiquettes = 0;
    m.NbConstantes = 0;
    etiquettes_ = Index();
    constantes_ = Index();
    ligneEnCours_.reset();
}

int TableSymboles::ajouterEtiquette(const QString& nom, const QString& numLigne,
                                    std::optional<int> ligneRegle) {
    return ajouter(true, nom, numLigne, ligneRegle);
}

int TableSymboles::ajouterConstante(const QString& nom, const QString& numLigne,
                                    std::optional<int> ligneRegle) {
    return ajouter(false, nom, numLigne, ligneRegle);
}

int TableSymboles::premiereEtiquette(QStringView nom) {
    const std::vector<int>* liste = chercher(true, nom);
    return liste ? liste->front() : 0;
}

int TableSymboles::premiereConstante(QStringView nom) {
    const std::vector<int>* liste = chercher(false, nom);
    return liste ? liste->front() : 0;
}

std::vector<int> TableSymboles::etiquettes(QStringView nom) {
    const std::vector<int>* liste = chercher(true, nom);
    return liste ? *liste : std::vector<int>();
}

std::vector<int> TableSymboles::constantes(QStringView nom) {
    const std::vector<int>* liste = chercher(false, nom);
    return liste ? *liste : std::vector<int>();
}

void TableSymboles::fixerLigneEnCours(QStringView numLigne) {
    ligneEnCours_ = numeroDeLigne(numLigne);
}

int TableSymboles::ligneEnCours() const {
    return ligneEnCours_ ? *ligneEnCours_ : numeroDeLigne(commun().NumLigneEnCours);
}

bool TableSymboles::etiquetteDefinieApres(int i) {
    return ligneDefinition(true, i) > ligneEnCours();
}

bool TableSymboles::constanteDefinieApres(int i) {
    synchroniser(false);
    return i >= 1 && i <= constantes_.nb &&
           constantes_.ligneDefinition[static_cast<std::size_t>(i)] > ligneEnCours();
}

int TableSymboles::ligneDefinition(bool etiquettes, int i) {
    synchroniser(etiquettes);
    const Index& x = index(etiquettes);
    return i >= 1 && i <= x.nb ? x.ligneDefinition[static_cast<std::size_t>(i)] : 0;
}

int TableSymboles::ajouter(bool etiquettes, const QString& nom, const QString& numLigne,
                           std::optional<int> ligneRegle) {
    synchroniser(etiquettes);
    const Tableaux t = tableaux(etiquettes);
    if (t.nb >= MaxSymboles) return 0;
    const int n = ++t.nb;
    t.nom[n] = nom;
    t.numLigne[n] = numLigne;
    t.valeur[n].clear();
    Index& x = index(etiquettes);
    ajouterAIndex(x.parNom, nom, n);
    x.ligneDefinition.push_back(ligneRegle.value_or(numeroDeLigne(numLigne)));
    x.nb = n;
    return n;
}

// Entries appended to the arrays since the last lookup join the index; a table that
// shrank (a new pass 1, a fresh record) is indexed again from its first entry.
void TableSymboles::synchroniser(bool etiquettes) {
    const ModuleCommun& m = commun();
    Index& x = index(etiquettes);
    // Most lookups find the index up to date.
    if (x.nb == (etiquettes ? m.NbEtiquettes : m.NbConstantes)) return;
    const Tableaux t = tableaux(etiquettes);
    const int nb = entreesValides(t.nb);
    if (nb < x.nb) x = Index();
    for (int i = x.nb + 1; i <= nb; ++i) {
        ajouterAIndex(x.parNom, t.nom[i], i);
        x.ligneDefinition.push_back(numeroDeLigne(t.numLigne[i]));
    }
    x.nb = nb;
}

const std::vector<int>* TableSymboles::chercher(bool etiquettes, QStringView texteNom) {
    const ModuleCommun& m = commun();
    Index& x = index(etiquettes);
    if (x.nb != (etiquettes ? m.NbEtiquettes : m.NbConstantes)) synchroniser(etiquettes);
    const QStringView nom = texte::sansBlancs(texteNom);
    const std::vector<int>* trouve = x.parNom.chercher(nom);
    if (!trouve) return nullptr;
    // An entry renamed in place behind the index's back: index the names again (the
    // definition lines stay).
    const Noms& noms = tableaux(etiquettes).nom;
    if (!texte::egal(texte::sansBlancs(noms[trouve->front()]), nom)) {
        x.parNom = IndexNoms();
        for (int i = 1; i <= x.nb; ++i)
            ajouterAIndex(x.parNom, noms[i], i);
        return x.parNom.chercher(nom);
    }
    return trouve;
}

TableSymboles& symboles() {
    static TableSymboles table;
    return table;
}

} // namespace olbrask
