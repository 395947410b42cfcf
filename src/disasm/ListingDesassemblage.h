#pragma once

#include "platform/PosixFile.h"

#include <QByteArrayView>
#include <QStringView>
#include <initializer_list>

namespace olbrask {

class FichierOctets;

// A listing of the run as it is written: the bytes its file holds, a byte for each
// character of code page 1252 and CR LF after each line. Pass 1 keeps its listing in
// memory, where pass 2 reads it back; pass 2 writes its listing into its file, a piece at
// a time.
class ListingDesassemblage {
public:
    // Into the file; terminer() writes what is left.
    explicit ListingDesassemblage(FichierOctets& Fichier);
    // In memory, with room for about so many bytes to begin with.
    explicit ListingDesassemblage(qsizetype Octets);

    // The parts one after the other, then CR LF: texts of characters, written in the code
    // page, and bytes of the code page (the line being built, a listing read back), copied.
    template <typename... Parties>
    void writeLine(const Parties&... parties) {
        const qsizetype n = (taille(parties) + ... + 2);
        if (fichier_ && n > Morceau) {
            // A line longer than a piece goes to the file a part at a time, never held
            // whole.
            (ajouterAuFichier(parties), ...);
            ajouterAuFichier(QByteArrayView("\r\n"));
            return;
        }
        reserver(n);
        (ajouter(parties), ...);
        finDeLigne();
    }
    void writeLine(std::initializer_list<QStringView> Parties);

    // The bytes held in memory.
    QByteArrayView octets() const { return QByteArrayView(octets_, taille_); }
    // Into the file: the bytes not yet written.
    void terminer();

private:
    // What goes to the file at a time: a megabyte takes the system fewer calls and pages
    // than small pieces.
    static constexpr qsizetype Morceau = 1 << 20;

    static qsizetype taille(QStringView Texte) { return Texte.size(); }
    static qsizetype taille(QByteArrayView Octets) { return Octets.size(); }
    // Within the room reserved.
    void ajouter(QStringView Texte);
    void ajouter(QByteArrayView Octets);
    void finDeLigne();
    // Into the file after what the room holds, a piece at a time.
    void ajouterAuFichier(QStringView Texte);
    void ajouterAuFichier(QByteArrayView Octets);
    // Room for n more bytes.
    void reserver(qsizetype n) {
        if (taille_ + n > place_) agrandir(n);
    }
    void agrandir(qsizetype n);

    FichierOctets* fichier_ = nullptr;
    // In huge pages where the system grants them: megabytes cost a few page faults.
    platform::posix::HeldMemory memoire_;
    char* octets_ = nullptr;
    qsizetype taille_ = 0;
    qsizetype place_ = 0;
};

} // namespace olbrask
