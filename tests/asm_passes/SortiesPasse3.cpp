#include "SortiesPasse3.h"

#include "AssemblageTest.h"
#include "asm_passes/LigneListing.h"
#include "shell/ModuleCommun.h"

namespace olbrask::test {

using namespace Qt::Literals::StringLiterals;

void SortiesPasse3::SetUp() {
    ModuleTest::SetUp();
    drives.makeFolder('C', u"SRC"_s);
    f.ChemFicSource = u"C:\\SRC\\PROG.ASM"_s;
    f.Disposition = DispositionZones::pour(10, 20);
    fichierListing.open(u"C:\\SRC\\L.txt"_s);
    fichierObjet.open(u"C:\\SRC\\O.txt"_s);
    objet_ = std::make_unique<FichierObjet>(fichierObjet);
    f.NumFicListing = &fichierListing;
    f.NumFicObjet = objet_.get();
    f.TitreFenetre = commun().NumVersion + u": Assembleur"_s;
}

void SortiesPasse3::TearDown() {
    f.NumFicListing = nullptr;
    f.NumFicObjet = nullptr;
    ModuleTest::TearDown();
}

void SortiesPasse3::ligne(const QString& NumLigne, const QString& Adresse,
                          const QString& Mnemonique, const QString& Operande,
                          const QString& Etiquette, const QString& Commentaire) {
    ModuleCommun& m = commun();
    m.MessageErreurEnCours.clear();
    m.NumLigneEnCours = NumLigne;
    m.CompteurLignesListing = NumLigne.toInt();
    f.LigneEnCours = EnregLigneEnCours();
    f.LigneEnCours.NumLigne = NumLigne;
    f.LigneEnCours.AdresseHexa = Adresse;
    ZonesLigne& z = f.Zones;
    z.ZoneEtiquette = F_CompleteEspacesADroite(Etiquette, 10);
    z.ZoneMnemonique.Mnemonique = Mnemonique;
    z.ZoneOperande = F_CompleteEspacesADroiteMiniUn(Operande, 20);
    z.ZoneCommentaire = Commentaire;
    z.TxEtiquette = Etiquette;
    z.TxMnemonique = Mnemonique;
    z.TxOperande = Operande;
}

QStringList SortiesPasse3::listing() {
    fichierListing.close();
    return lignesDe(drives.readBytes('C', u"SRC/L.txt"_s));
}

QByteArray SortiesPasse3::objet() {
    fichierObjet.close();
    return drives.readBytes('C', u"SRC/O.txt"_s);
}

} // namespace olbrask::test
