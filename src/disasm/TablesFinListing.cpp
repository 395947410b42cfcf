#include "TablesFinListing.h"

#include "ErreursDesassemblage.h"
#include "Passe2Desassemblage.h"
#include "TableConstantes.h"
#include "frm_Affich_Désassembleur.h"
#include "shell/ModuleCommun.h"
#include "shell/NumeroLigne.h"

namespace olbrask {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int AdressesParRangee = 10;

void tableDesErreurs(ListingDesassemblage& fichier) {
    const ModuleCommun& m = commun();
    // With no stored error two lines are enough, and the headings of the table are left out.
    if (m.NbErreurs == 0) {
        fichier.writeLine(u"|");
        fichier.writeLine(u"|-------Désassemblage SANS ERREUR-----------------");
        return;
    }
    fichier.writeLine(u"|");
    fichier.writeLine(u"|");
    fichier.writeLine(u"|_________________Désassemblage AVEC ERREUR(S)____avec "_s +
                      QString::number(erreursDuDesassemblage()) + u" erreur(s)___________"_s);
    fichier.writeLine(u"|  N°   |  N°     |");
    fichier.writeLine(u"|Ligne  | Erreur  |          Libellé d'erreur");
    fichier.writeLine(u"|       |         |");
    // The stored rows run from 1 to NbErreurs; the count in the heading comes from
    // erreursDuDesassemblage() instead, and the errors that found no row are told in the note
    // below.
    for (int i = 1; i <= m.NbErreurs; ++i)
        fichier.writeLine({u"|", m.TabErreursNumLigne[i], u"  ", m.TabErreursMessage[i]});
    if (const std::int32_t audela = erreursHorsTable(); audela > 0)
        fichier.writeLine(u"|  Note : la table des erreurs est pleine ("_s +
                          QString::number(MaxErreurs) + u" erreurs) : les erreurs suivantes ("_s +
                          QString::number(audela) +
                          u" de plus) sont dans le listing, mais pas dans cette table."_s);
}

void tablesDesBranchements(ListingDesassemblage& fichier, const TablesBranchement& b) {
    const QString n = QString::number(b.NbAdrBranch());
    fichier.writeLine(u"|");
    fichier.writeLine(u"|");
    fichier.writeLine(u"|---------------------liste des "_s + n +
                      u" adresses de branchement------------"_s);
    QString rangee;
    for (int i = 1; i <= b.NbAdrBranch(); ++i) {
        rangee += b.TabAdrBranch(i).leftJustified(4, u' ', true) + u"     "_s;
        // A row is written once it holds ten addresses, or at the last address: 23 addresses give
        // rows of 10, 10 and 3. With no address the loop does not run and no row appears.
        if (i % AdressesParRangee == 0 || i == b.NbAdrBranch()) {
            // Trimming takes off the five blanks that follow the last address of the row.
            fichier.writeLine({u"|", QStringView(rangee).trimmed()});
            rangee.clear();
        }
    }
    fichier.writeLine(u"|");
    fichier.writeLine(u"|");
    fichier.writeLine(u"|-------Numéro des lignes de programme pour les "_s + n +
                      u" adresses de branchement---------"_s);
    fichier.writeLine(u"|  Etiquettes                  N° des Lignes");
    fichier.writeLine(u"|  ----------                  -------------");
    const std::vector<std::vector<std::int32_t>> lignes = b.lignesParEntree();
    for (int i = 1; i <= b.NbAdrBranch(); ++i) {
        QString ligne = u'|' + b.TabNomEtiq(i) + u"  :  "_s;
        // lignes has an unused slot 0, so the entry number serves as index as it is. An entry that
        // no line refers to still gets its own line, without numbers.
        for (const std::int32_t numero : lignes[static_cast<std::size_t>(i)])
            ligne += u' ' + numeroSurCinqChiffres(numero);
        fichier.writeLine(ligne);
    }
}

// What the listing could not name: the addresses stay in their operands.
void notes(ListingDesassemblage& fichier, const frm_Affich_Désassembleur& f) {
    if (f.TabConst.aRefuse()) {
        fichier.writeLine(u"|");
        fichier.writeLine(u"|  Note : la table des constantes est pleine ("_s +
                          QString::number(TableConstantes::Capacite) +
                          u" adresses) : les adresses suivantes restent en hexadécimal."_s);
    }
    if (f.EtiquettesNonPlacees > 0) {
        fichier.writeLine(u"|");
        fichier.writeLine(u"|  Note : "_s + QString::number(f.EtiquettesNonPlacees) +
                          u" adresses de branchement restent en hexadécimal : l'assembleur "_s
                          u"prend au plus "_s +
                          QString::number(Passe2Desassemblage::etiquettesPossibles()) +
                          u" étiquettes."_s);
    }
}

// Zero and one have their own code and wording; any other count goes into the D058 text.
QString messageDeFin(std::int32_t erreurs) {
    if (erreurs == 0) return u"D059 : Fin du désassemblage SANS erreur."_s;
    if (erreurs == 1) return u"D057 : Fin du désassemblage AVEC une erreur."_s;
    return u"D058 : Fin du désassemblage AVEC "_s + QString::number(erreurs) + u" erreurs."_s;
}

} // namespace

void ecrireTablesFinListing(frm_Affich_Désassembleur& f) {
    ListingDesassemblage& fichier = *f.NumFicPasse2;
    if (f.chk_AvecImpFormatLignefinListing.Value != 0) f.SN_ImpressFormatLigne(fichier, u"|    "_s);
    if (f.chk_AvecImpEnsembleErreurFinListing.Value != 0) tableDesErreurs(fichier);
    if (f.chk_AvecTableauEnFinDeListing.Value != 0) tablesDesBranchements(fichier, f.Branchements);
    notes(fichier, f);
    // Set before the trailer, whose last line repeats it.
    f.MessageFenetre = messageDeFin(erreursDuDesassemblage());
    fichier.writeLine(u"|");
    fichier.writeLine(u"|");
    fichier.writeLine({u"|", f.MessageFenetre});
}

} // namespace olbrask
