#include "ListingDesassemblage.h"

#include "platform/BinaryFiles.h"
#include "platform/Cp1252.h"
#include "platform/TexteOctets.h"

#include <algorithm>
#include <cstring>

namespace olbrask {

ListingDesassemblage::ListingDesassemblage(platform::BinaryWriter& Fichier) : fichier_(&Fichier) {
    agrandir(2 * Morceau);
}

ListingDesassemblage::ListingDesassemblage(qsizetype Octets) {
    agrandir(Octets);
}

ListingDesassemblage::ListingDesassemblage(qsizetype Octets, platform::BinaryWriter& Debord,
                                           qsizetype Borne)
    : debord_(&Debord), borne_(Borne) {
    agrandir(std::min(Octets, Borne));
}

void ListingDesassemblage::writeLine(std::initializer_list<QStringView> Parties) {
    qsizetype n = 2;
    for (QStringView partie : Parties)
        n += partie.size();
    if (enMorceaux(n)) {
        for (QStringView partie : Parties)
            ajouterAuFichier(partie);
        ajouterAuFichier(QByteArrayView("\r\n"));
        return;
    }
    for (QStringView partie : Parties)
        ajouter(partie);
    finDeLigne();
}

void ListingDesassemblage::deborder() {
    if (fichier_ || !debord_) return;
    fichier_ = debord_;
    borne_ = std::numeric_limits<qsizetype>::max();
    terminer();
    // The room of a listing into its file is a piece: what memory held is let go.
    memoire_.release();
    agrandir(2 * Morceau);
}

void ListingDesassemblage::ajouter(QStringView Texte) {
    platform::encodeCp1252Into(memoire_.data() + taille_, Texte);
    taille_ += Texte.size();
}

void ListingDesassemblage::ajouter(QByteArrayView Octets) {
    texte::copier(memoire_.data() + taille_, Octets.data(), Octets.size());
    taille_ += Octets.size();
}

void ListingDesassemblage::finDeLigne() {
    char* fin = memoire_.data() + taille_;
    fin[0] = '\r';
    fin[1] = '\n';
    taille_ += 2;
    if (fichier_ && taille_ >= Morceau) terminer();
}

void ListingDesassemblage::ajouterAuFichier(QStringView Texte) {
    for (qsizetype i = 0; i < Texte.size(); i += Morceau) {
        const QStringView morceau = Texte.sliced(i).first(std::min(Morceau, Texte.size() - i));
        reserver(morceau.size());
        ajouter(morceau);
        terminer();
    }
}

void ListingDesassemblage::ajouterAuFichier(QByteArrayView Octets) {
    terminer();
    fichier_->write(Octets);
}

void ListingDesassemblage::terminer() {
    if (!fichier_) return;
    fichier_->write(octets());
    taille_ = 0;
}

void ListingDesassemblage::agrandir(qsizetype n) {
    memoire_.grow(taille_ + n);
}

} // namespace olbrask
