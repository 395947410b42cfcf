#pragma once

#include "FichierObjet.h"
#include "GroupesMnemoniques.h"
#include "platform/CadenceEvenements.h"
#include "platform/TextFiles.h"

#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace olbrask {

class frm_Affich_Assembleur;

// Pass 3: reads the pass-2 file, encodes every line, writes the listing and the
// object-code file, then ends the assembly with the last block of the listing, the
// record files, the backup copy of the source and the closing message.
class Passe3 {
public:
    Passe3(frm_Affich_Assembleur& Fenetre, QByteArrayView FicVenantDeLect02);
    void executer();

private:
    enum class Suite { Continuer, Abandon };

    bool ouvrirFichiers();
    void arret(const QString& Message);
    Suite traiterLigne(const QString& Lue);
    void numeroterLigne(const QString& Lue);
    void ecrireCommentaire(const QString& Lue);
    void numeroterEtiquette();
    void ecrireLigneTelleQuelle(const QString& Lue);
    Suite encoderLigne();
    void determinerMode();
    void noterDerniereAdresse(std::int32_t Adresse, std::int64_t OctetsEnvoyes);
    Suite traiterMnemonique(GroupeMnemonique Groupe);
    Suite traiterORG();
    Suite remplirAvecContinuite(std::int32_t Valeur);
    Suite verifierEcart(std::int32_t Valeur, std::int32_t DerniereAdresse);
    Suite verifierRepriseApresReservation(std::int32_t Adresse);
    void remplir(std::int32_t Octets);
    Suite abandon(const QString& Message);
    void traiterEQU();
    void traiterSETDP();
    void traiterDonnees();
    void traiterBranchement();
    void traiterInherent();
    void traiterCodeCondition();
    void traiterAvecOperande();
    void evaluerOperande();
    void traiterIndexe(int N);
    // The line's opcode, from the card of its mnemonic.
    bool envoyerOpcode();
    void erreur(const QString& Message);
    void ecrireSortieDeLigne(GroupeMnemonique Groupe);
    void finDuFichier();

    // The last block (end of the listing).
    void blocFinal();
    void ecrireRapport();
    void ecrireResultat();
    void ecrireOptions();
    void ecrireErreurs();
    void ecrireRepertoires();
    void ecrireVersion();
    void fermerFichiers();
    QString cheminDeSauvegarde() const;
    void suppressions();
    void messageDeFin();

    frm_Affich_Assembleur& f_;
    QByteArrayView lect02_;
    platform::TextReader entree_;
    platform::TextWriter listing_;
    platform::TextWriter fichierObjet_;
    FichierObjet objet_{fichierObjet_};
    CadenceEvenements cadence_;

    QString ligneLue_;
    const m6809::FicheMnemonique* fiche_ = nullptr;
    bool premierOrgEnAttente_ = true;
    std::int32_t derniereAdresseCalculee_ = 0;
    QString dernierMnemonique_;
    QString resumeErreurs_;
    bool fichiersSymbolesEcrits_ = false;
};

} // namespace olbrask
