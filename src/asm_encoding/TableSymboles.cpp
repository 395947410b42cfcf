#include "TableSymboles.h"

#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

#include <algorithm>

namespace olbrask {

namespace {

using Noms = TableauTextes<MaxSymboles>;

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
    const Place& p = places_[placeDe(nom, hacher(nom))];
    return p.nom < 0 ? nullptr : &entrees_[static_cast<std::size_t>(p.nom)];
}

void TableSymboles::vider() {
    ModuleCommun& m = commun();
    for (int i = 1; i <= MaxSymboles; ++i) {
        m.TabEtiquettesNom[i].clear();
        m.TabEtiquettesNumLigne[i].clear();
        m.TabEtiquettesAdresse[i].clear();
        m.TabConstantesNom[i].clear();
        m.TabConstantesNumLigne[i].clear();
        m.TabConstantesValeur[i].clear();
    }
    m.NbEtiquettes = 0;
    m.NbConstantes = 0;
    etiquettes_ = Index();
    constantes_ = Index();
    ligneEnCours_.reset();
}

int TableSymboles::ajouterEtiquette(const QString& nom, const QString& numLigne,
                                    std::optional<int> ligneRegle) {
    synchroniserEtiquettes();
    ModuleCommun& m = commun();
    if (m.NbEtiquettes >= MaxSymboles) return 0;
    const int n = ++m.NbEtiquettes;
    m.TabEtiquettesNom[n] = nom;
    m.TabEtiquettesNumLigne[n] = numLigne;
    m.TabEtiquettesAdresse[n].clear();
    ajouterAIndex(etiquettes_.parNom, nom, n);
    etiquettes_.ligneDefinition.push_back(ligneRegle.value_or(numeroDeLigne(numLigne)));
    etiquettes_.nb = n;
    return n;
}

int TableSymboles::ajouterConstante(const QString& nom, const QString& numLigne,
                                    std::optional<int> ligneRegle) {
    synchroniserConstantes();
    ModuleCommun& m = commun();
    if (m.NbConstantes >= MaxSymboles) return 0;
    const int n = ++m.NbConstantes;
    m.TabConstantesNom[n] = nom;
    m.TabConstantesNumLigne[n] = numLigne;
    m.TabConstantesValeur[n].clear();
    ajouterAIndex(constantes_.parNom, nom, n);
    constantes_.ligneDefinition.push_back(ligneRegle.value_or(numeroDeLigne(numLigne)));
    constantes_.nb = n;
    return n;
}

int TableSymboles::premiereEtiquette(QStringView nom) {
    synchroniserEtiquettes();
    const std::vector<int>* liste = chercher(etiquettes_, true, nom);
    return liste ? liste->front() : 0;
}

int TableSymboles::premiereConstante(QStringView nom) {
    synchroniserConstantes();
    const std::vector<int>* liste = chercher(constantes_, false, nom);
    return liste ? liste->front() : 0;
}

std::vector<int> TableSymboles::etiquettes(QStringView nom) {
    synchroniserEtiquettes();
    const std::vector<int>* liste = chercher(etiquettes_, true, nom);
    return liste ? *liste : std::vector<int>();
}

std::vector<int> TableSymboles::constantes(QStringView nom) {
    synchroniserConstantes();
    const std::vector<int>* liste = chercher(constantes_, false, nom);
    return liste ? *liste : std::vector<int>();
}

void TableSymboles::fixerLigneEnCours(QStringView numLigne) {
    ligneEnCours_ = numeroDeLigne(numLigne);
}

int TableSymboles::ligneEnCours() const {
    return ligneEnCours_ ? *ligneEnCours_ : numeroDeLigne(commun().NumLigneEnCours);
}

bool TableSymboles::etiquetteDefinieApres(int i) {
    return ligneDefinition(i) > ligneEnCours();
}

bool TableSymboles::constanteDefinieApres(int i) {
    synchroniserConstantes();
    return i >= 1 && i <= constantes_.nb && constantes_.ligneDefinition[i] > ligneEnCours();
}

int TableSymboles::ligneDefinition(int i) {
    synchroniserEtiquettes();
    return i >= 1 && i <= etiquettes_.nb ? etiquettes_.ligneDefinition[i] : 0;
}

// Entries appended to the arrays since the last lookup join the index; a table that
// shrank (a new pass 1, a fresh record) is indexed again from its first entry.
void TableSymboles::synchroniserEtiquettes() {
    const ModuleCommun& m = commun();
    const int nb = entreesValides(m.NbEtiquettes);
    if (nb < etiquettes_.nb) etiquettes_ = Index();
    for (int i = etiquettes_.nb + 1; i <= nb; ++i) {
        ajouterAIndex(etiquettes_.parNom, m.TabEtiquettesNom[i], i);
        etiquettes_.ligneDefinition.push_back(numeroDeLigne(m.TabEtiquettesNumLigne[i]));
    }
    etiquettes_.nb = nb;
}

void TableSymboles::synchroniserConstantes() {
    const ModuleCommun& m = commun();
    const int nb = entreesValides(m.NbConstantes);
    if (nb < constantes_.nb) constantes_ = Index();
    for (int i = constantes_.nb + 1; i <= nb; ++i) {
        ajouterAIndex(constantes_.parNom, m.TabConstantesNom[i], i);
        constantes_.ligneDefinition.push_back(numeroDeLigne(m.TabConstantesNumLigne[i]));
    }
    constantes_.nb = nb;
}

const std::vector<int>* TableSymboles::chercher(Index& index, bool etiquettes,
                                                QStringView texteNom) {
    const QStringView nom = texte::sansBlancs(texteNom);
    const std::vector<int>* trouve = index.parNom.chercher(nom);
    if (!trouve) return nullptr;
    // An entry renamed in place behind the index's back: index the names again (the
    // definition lines stay).
    const Noms& noms = etiquettes ? commun().TabEtiquettesNom : commun().TabConstantesNom;
    if (!texte::egal(texte::sansBlancs(noms[trouve->front()]), nom)) {
        index.parNom = IndexNoms();
        for (int i = 1; i <= index.nb; ++i)
            ajouterAIndex(index.parNom, noms[i], i);
        return index.parNom.chercher(nom);
    }
    return trouve;
}

TableSymboles& symboles() {
    static TableSymboles table;
    return table;
}

} // namespace olbrask
