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
    const QStringView net = texte::sansBlancs(numLigne);
    int n = 0;
    bool chiffres = !net.isEmpty() && net.size() <= 9;
    for (qsizetype i = 0; chiffres && i < net.size(); ++i) {
        const char16_t c = net[i].unicode();
        chiffres = c >= u'0' && c <= u'9';
        n = n * 10 + (c - u'0');
    }
    if (chiffres) return n;
    bool ok = false;
    const int v = net.toInt(&ok);
    return ok ? v : 0;
}

template <typename ParNom>
void ajouterAIndex(ParNom& parNom, const QString& nom, int i) {
    const QString cle = texte::texteSansBlancs(nom);
    if (!cle.isEmpty()) parNom[cle].push_back(i);
}

} // namespace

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

int TableSymboles::ajouterEtiquette(const QString& nom, const QString& numLigne) {
    synchroniserEtiquettes();
    ModuleCommun& m = commun();
    if (m.NbEtiquettes >= MaxSymboles) return 0;
    const int n = ++m.NbEtiquettes;
    m.TabEtiquettesNom[n] = nom;
    m.TabEtiquettesNumLigne[n] = numLigne;
    m.TabEtiquettesAdresse[n].clear();
    ajouterAIndex(etiquettes_.parNom, nom, n);
    etiquettes_.ligneDefinition.push_back(numeroDeLigne(numLigne));
    etiquettes_.nb = n;
    return n;
}

int TableSymboles::ajouterConstante(const QString& nom, const QString& numLigne) {
    synchroniserConstantes();
    ModuleCommun& m = commun();
    if (m.NbConstantes >= MaxSymboles) return 0;
    const int n = ++m.NbConstantes;
    m.TabConstantesNom[n] = nom;
    m.TabConstantesNumLigne[n] = numLigne;
    m.TabConstantesValeur[n].clear();
    ajouterAIndex(constantes_.parNom, nom, n);
    constantes_.ligneDefinition.push_back(numeroDeLigne(numLigne));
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

bool TableSymboles::etiquetteDefinieApres(int i) {
    const int enCours = ligneEnCours_ ? *ligneEnCours_ : numeroDeLigne(commun().NumLigneEnCours);
    return ligneDefinition(i) > enCours;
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
    const auto trouve = index.parNom.find(nom);
    if (trouve == index.parNom.end()) return nullptr;
    // An entry renamed in place behind the index's back: index the table again.
    const Noms& noms = etiquettes ? commun().TabEtiquettesNom : commun().TabConstantesNom;
    if (texte::sansBlancs(noms[trouve->second.front()]) != nom) {
        index = Index();
        if (etiquettes)
            synchroniserEtiquettes();
        else
            synchroniserConstantes();
        const auto encore = index.parNom.find(nom);
        return encore == index.parNom.end() ? nullptr : &encore->second;
    }
    return &trouve->second;
}

TableSymboles& symboles() {
    static TableSymboles table;
    return table;
}

} // namespace olbrask
