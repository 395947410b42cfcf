#include "FichiersSymboles.h"

#include "EchecFichier.h"
#include "TableauSymboles.h"
#include "frm_Affich_Assembleur.h"
#include "platform/CadenceEvenements.h"
#include "platform/Cp1252.h"
#include "platform/FileOps.h"
#include "platform/TextFiles.h"
#include "platform/Texte.h"
#include "shell/ModuleCommun.h"

#include <algorithm>
#include <vector>

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int largeurNom = 20;
constexpr int largeurValeur = 4;
constexpr int largeurNumLigne = 5;
constexpr int largeurSeparateur = 3;

QString champ(const QString& texte, int largeur) {
    return texte.leftJustified(largeur, u' ', true);
}

// champ(texte, largeur) at the end of a text.
void ajouterChamp(QString& cible, QStringView texte, int largeur) {
    const qsizetype pris = std::min<qsizetype>(texte.size(), largeur);
    cible.append(texte.first(pris));
    cible.resize(cible.size() + largeur - pris, u' ');
}

// The fields of a record, at their places from its start.
constexpr int debutValeur = largeurNom + largeurSeparateur;
constexpr int debutNumLigne = debutValeur + largeurValeur + largeurSeparateur;

// One of the two record files with the table it holds and the block that prints it.
struct Symboles {
    QString tag;
    QString& chemin;
    platform::RecordFile& fichier;
    qint64& nbEnreg;
    EnregTabSymbole& enreg;
    TableauTextes<MaxSymboles>& noms;
    TableauTextes<MaxSymboles>& valeurs;
    TableauTextes<MaxSymboles>& lignes;
    std::int16_t nb;
    QString codeBloc;
    QString libelle;
    QString enTeteValeur;
    platform::Label* affichageIndex; // the label sort shows its record index
    // The window's procedures for this file.
    bool (frm_Affich_Assembleur::*ouvrirFichier)(bool Vider);
    bool (frm_Affich_Assembleur::*trierFichier)();
};

Symboles constantes(frm_Affich_Assembleur& f) {
    ModuleCommun& m = commun();
    return {u"Tab-Constantes"_s,
            f.ChemFicConstantes,
            f.NumFicConstantes,
            f.NbEnregConstantes,
            m.EnregConstante,
            m.TabConstantesNom,
            m.TabConstantesValeur,
            m.TabConstantesNumLigne,
            m.NbConstantes,
            u"C01"_s,
            u" CONSTANTE(S)"_s,
            u"Val"_s,
            nullptr,
            &frm_Affich_Assembleur::SJ_OpenFicConstantes,
            &frm_Affich_Assembleur::SK_TriFicConstantes};
}

Symboles etiquettes(frm_Affich_Assembleur& f) {
    ModuleCommun& m = commun();
    return {u"Tab-Etiquettes"_s,
            f.ChemFicEtiquettes,
            f.NumFicEtiquettes,
            f.NbEnregEtiquettes,
            m.EnregEtiquette,
            m.TabEtiquettesNom,
            m.TabEtiquettesAdresse,
            m.TabEtiquettesNumLigne,
            m.NbEtiquettes,
            u"C02"_s,
            u" ETIQUETTE(S)"_s,
            u"Adr "_s,
            &f.lblAffichNumEnregTriFicEtiquettes,
            &frm_Affich_Assembleur::SL_OpenFicEtiquettes,
            &frm_Affich_Assembleur::SM_TriFicEtiquettes};
}

// A file that cannot be opened is a failed output, as one that cannot be written. The file
// a run writes stays its own, in its temporary file, until the run ends: another run of the
// same source meanwhile neither deletes it nor gives it its records.
bool ouvrir(frm_Affich_Assembleur& f, Symboles& s, bool vider) {
    s.chemin = f.cheminSortie(s.tag);
    const platform::FileError erreur =
        s.fichier.open(s.chemin, LongueurEnregTabSymbole, vider, vider);
    if (erreur.failed()) {
        S_BoiteEchecSortie(f, F_TexteEchecAccesChemin(u"A052"_s, erreur));
        return false;
    }
    s.nbEnreg = s.fichier.count();
    return true;
}

// Closes the file; a read or write that failed on the way is reported.
bool fermer(frm_Affich_Assembleur& f, Symboles& s) {
    const platform::FileError erreur = s.fichier.close();
    if (!erreur.failed()) return true;
    S_BoiteEchecEcriture(f, u"A052"_s, erreur, s.chemin);
    return false;
}

// The name of a record as the sort compares it: trimmed, in the codes of the
// system's character set, so capitals come before small letters and accented
// letters after "z".
QByteArray cleDeTri(QStringView enregistrement) {
    return platform::encodeCp1252(texte::sansBlancs(QStringView(enregistrement).first(largeurNom)));
}

// Shell's method with a halving gap, as it runs on the file two records at a time;
// held in memory, the file is read once and written once.
bool trier(frm_Affich_Assembleur& f, Symboles s) {
    if (!(f.*s.ouvrirFichier)(false)) return false;
    const qint64 n = s.nbEnreg;
    const QString texte = s.fichier.getRange(1, n);
    std::vector<QStringView> enregistrements(static_cast<std::size_t>(n + 1));
    std::vector<QByteArray> cles(static_cast<std::size_t>(n + 1));
    for (qint64 r = 1; r <= n; ++r) {
        enregistrements[r] =
            QStringView(texte).sliced((r - 1) * LongueurEnregTabSymbole, LongueurEnregTabSymbole);
        cles[r] = cleDeTri(enregistrements[r]);
    }
    // The index of the record in hand is shown whenever the window is drawn.
    CadenceEvenements cadence(f.Redessiner);
    qint64 dernier = 0;
    bool deplace = false;
    for (qint64 ecart = n / 2; ecart > 0; ecart /= 2) {
        for (qint64 i = 1; i <= n - ecart; ++i) {
            for (qint64 j = i; j > 0; j -= ecart) {
                dernier = j;
                if (cadence.aRedessiner()) {
                    if (s.affichageIndex) s.affichageIndex->Caption = QString::number(j);
                    cadence.maintenant();
                }
                if (cles[j] <= cles[j + ecart]) break;
                std::swap(enregistrements[j], enregistrements[j + ecart]);
                std::swap(cles[j], cles[j + ecart]);
                deplace = true;
            }
        }
    }
    if (s.affichageIndex && dernier > 0) s.affichageIndex->Caption = QString::number(dernier);
    if (deplace) {
        QString trie;
        trie.reserve(texte.size());
        for (qint64 r = 1; r <= n; ++r)
            trie += enregistrements[r];
        s.fichier.putRange(1, trie);
    }
    return fermer(f, s);
}

void imprimer(frm_Affich_Assembleur& f, Symboles s) {
    platform::TextWriter* listing = f.NumFicListing;
    if (!listing) return;
    listing->writeLine(u"|"_s);
    listing->writeLine(u"|"_s + commun().NumVersion);
    listing->writeLine(barreCompteTableau(s.codeBloc, s.nb, s.libelle));
    S_EcritureEnTeteTableau(*listing, f.Cellules, u"Nom"_s, s.enTeteValeur, u"Ligne"_s);

    // The rows come from the sorted file alone.
    for (int i = 1; i <= s.nb; ++i) {
        s.noms[i].clear();
        s.valeurs[i].clear();
        s.lignes[i].clear();
    }
    f.Cellules.vider();
    if ((f.*s.trierFichier)() && (f.*s.ouvrirFichier)(false)) {
        const QString texte = s.fichier.getRange(1, s.nbEnreg);
        // The records have their length: their fields are read in place, and the record
        // of the module holds the last one, as when each went through it.
        for (qint64 r = 1; r <= s.nbEnreg; ++r) {
            const QStringView e = QStringView(texte).sliced((r - 1) * LongueurEnregTabSymbole,
                                                            LongueurEnregTabSymbole);
            S_AjoutLigneTableau(*listing, f.Cellules, e.first(largeurNom),
                                e.sliced(debutValeur, largeurValeur),
                                e.sliced(debutNumLigne, largeurNumLigne));
        }
        if (s.nbEnreg > 0)
            s.enreg = F_TexteEnEnregistrement(QStringView(texte).sliced(
                (s.nbEnreg - 1) * LongueurEnregTabSymbole, LongueurEnregTabSymbole));
        fermer(f, s);
    }
    S_FinTableau(*listing, f.Cellules);
    listing->writeLine(ligneSoulignementTableau());
    listing->writeLine(u"|"_s);
    listing->writeLine(u"|"_s);
}

bool ecrire(frm_Affich_Assembleur& f, Symboles s) {
    platform::deleteFile(f.cheminSortie(s.tag));
    if (!(f.*s.ouvrirFichier)(true)) return false;
    // Each record of 37 characters, every field cut or padded to its width, laid out in
    // place; the record of the module holds the last one, as when each went through it.
    QString texte;
    texte.reserve(s.nb * LongueurEnregTabSymbole);
    for (int i = 1; i <= s.nb; ++i) {
        ajouterChamp(texte, s.noms[i], largeurNom);
        ajouterChamp(texte, s.enreg.Separateur1, largeurSeparateur);
        ajouterChamp(texte, s.valeurs[i], largeurValeur);
        ajouterChamp(texte, s.enreg.Separateur2, largeurSeparateur);
        ajouterChamp(texte, s.lignes[i], largeurNumLigne);
        ajouterChamp(texte, s.enreg.FinLigne, 2);
    }
    if (s.nb > 0) {
        s.enreg.Nom = champ(s.noms[s.nb], largeurNom);
        s.enreg.Valeur = champ(s.valeurs[s.nb], largeurValeur);
        s.enreg.NumLigne = champ(s.lignes[s.nb], largeurNumLigne);
    }
    s.fichier.putRange(1, texte);
    return fermer(f, s);
}

} // namespace

EnregTabSymbole F_TexteEnEnregistrement(QStringView Texte) {
    // The records of the files have their length: only another text is cut or padded.
    QString ajuste;
    if (Texte.size() != LongueurEnregTabSymbole) {
        ajuste = Texte.toString().leftJustified(LongueurEnregTabSymbole, u' ', true);
        Texte = ajuste;
    }
    EnregTabSymbole e;
    qsizetype p = 0;
    const auto prendre = [&](int largeur) {
        const QString part = Texte.sliced(p, largeur).toString();
        p += largeur;
        return part;
    };
    e.Nom = prendre(largeurNom);
    e.Separateur1 = prendre(largeurSeparateur);
    e.Valeur = prendre(largeurValeur);
    e.Separateur2 = prendre(largeurSeparateur);
    e.NumLigne = prendre(largeurNumLigne);
    e.FinLigne = prendre(2);
    return e;
}

void S_FinFichiersSymboles(frm_Affich_Assembleur& Fenetre) {
    for (Symboles s : {constantes(Fenetre), etiquettes(Fenetre)}) {
        if (!Fenetre.Options.AvecCreatFicConstantesEtEtiquettes) {
            s.fichier.discard();
            continue;
        }
        const platform::FileError erreur = s.fichier.commit();
        if (erreur.failed()) S_BoiteEchecEcriture(Fenetre, u"A052"_s, erreur, s.chemin);
    }
}

bool S_EcritureFicConstantes(frm_Affich_Assembleur& Fenetre) {
    return ecrire(Fenetre, constantes(Fenetre));
}

bool S_EcritureFicEtiquettes(frm_Affich_Assembleur& Fenetre) {
    return ecrire(Fenetre, etiquettes(Fenetre));
}

bool frm_Affich_Assembleur::SJ_OpenFicConstantes(bool Vider) {
    Symboles s = constantes(*this);
    return ouvrir(*this, s, Vider);
}

bool frm_Affich_Assembleur::SL_OpenFicEtiquettes(bool Vider) {
    Symboles s = etiquettes(*this);
    return ouvrir(*this, s, Vider);
}

bool frm_Affich_Assembleur::SK_TriFicConstantes() {
    return trier(*this, constantes(*this));
}

bool frm_Affich_Assembleur::SM_TriFicEtiquettes() {
    return trier(*this, etiquettes(*this));
}

void frm_Affich_Assembleur::SP_ImpressTabConstantesEnFinDuFicAssemblé() {
    imprimer(*this, constantes(*this));
}

void frm_Affich_Assembleur::SQ_ImpressTabEtiquettesEnFinDuFicAssemblé() {
    imprimer(*this, etiquettes(*this));
}

} // namespace olbrask
