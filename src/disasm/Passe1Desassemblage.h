#pragma once

#include "Balises.h"
#include "LecteurPaires.h"
#include "ListingDesassemblage.h"
#include "OctetsFF.h"
#include "ZonesSpeciales.h"
#include "platform/CadenceEvenements.h"

#include <QString>
#include <cstdint>

namespace olbrask {

class frm_Affich_Désassembleur;

// How an item of pass 1 ends: without a line (the error step follows), with its line
// for the printer, or with a fatal stop.
enum class FinItem { SansLigne, Imprimer, ArretFatal };

// Pass 1: reads the input item by item into the numbered pass-1 listing. It gives the
// steps of an item the services they share: the next line number, the reading of pairs,
// the current address, the listing and its forms of line.
class Passe1Desassemblage {
public:
    Passe1Desassemblage(frm_Affich_Désassembleur& f, ListingDesassemblage& Listing,
                        std::int32_t AdresseDeDepart);

    // False after a fatal stop.
    bool executer();

    frm_Affich_Désassembleur& fenetre() { return f_; }
    LecteurPaires& lecteur() { return lecteur_; }
    std::int32_t adresse() const { return adresse_; }
    ListingDesassemblage& listing() { return listing_; }

    // The line counter moves on; its five digits go into NumLigne.
    void numeroSuivant();
    // The progress label names the line being decoded.
    void afficherProgression();
    // NumLigneEnCours := NumLigne: the number the errors recorded meanwhile name.
    void numeroEnCours();
    // The fields of the item's line blank again, its address kept.
    void blanchirItem();
    // The next pair, a byte of the item: false after the error of a byte missing (the
    // end of the input, or a pair that is no byte, which is given back).
    bool lireOctetSuivant(bool Tracer);
    // The same for the items of the zones, not traced: the tags between their bytes are
    // passed over.
    bool lireOctetDeZone();
    // Nothing written since the listing's opening ORG line, which names the address in
    // hand.
    bool ouvertureSeule() const;
    // A line of the listing stands at this address: a label may go there.
    void noterLigne(std::int32_t Adresse);

    // The forms of the frames and empty lines, each with the next number.
    void ligneCommentaireVide();
    void ligneCadre(const QString& SuiteDuPointVirgule);
    void texteCadre(const QString& Texte);
    // Bytes written as FCB code lines from an address, their digits given.
    void ecrireOctets(std::int32_t Adresse, QByteArrayView Chiffres, QStringView Commentaire);
    // An error found at the end of the input: its line, its record, and the bytes it
    // leaves written as data.
    void erreurEnFin(const QString& Message, std::int32_t Adresse, QByteArrayView Chiffres);

private:
    void debutItem();
    FinItem item();
    FinItem instruction();
    void imprimerLigne();
    void etapeErreur();
    void arretFatal();
    void finDeEntree();
    void montrerProgression();
    // The digits of the bytes the item has read so far.
    QByteArray chiffresDeLItem() const;

    frm_Affich_Désassembleur& f_;
    ListingDesassemblage& listing_;
    LecteurPaires lecteur_;
    CadenceEvenements cadence_;
    ZonesSpeciales zones_;
    OctetsFF octetsFF_;
    Balises balises_;
    std::int32_t adresse_;
    // Where the item began, and whether its line was printed.
    qint64 debutItem_ = 1;
    bool imprime_ = false;
    // The number the progress label names; 0 before the first.
    std::int32_t ligneAffichee_ = 0;
    // The opening ORG line: its address, the line counter and the listing's size after it.
    struct {
        std::int32_t adresse = -1;
        std::int32_t numero = 0;
        qsizetype octets = 0;
    } ouverture_;
};

} // namespace olbrask
