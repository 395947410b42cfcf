#pragma once

#include "platform/PosixFile.h"

#include <QByteArrayView>
#include <QStringView>
#include <initializer_list>
#include <limits>

namespace olbrask {

namespace platform {
class BinaryWriter;
}

// A listing of the run as it is written: the bytes its file holds, a byte for each
// character of code page 1252 and CR LF after each line. Pass 1 keeps its listing in
// memory, where pass 2 reads it back, unless it grows beyond what memory should hold;
// pass 2 writes its listing into its file, a piece at a time.
class ListingDesassemblage {
public:
    // What a listing holds in memory at the most before it goes on in its file.
    static constexpr qsizetype BorneEnMemoire = qsizetype(8) << 20;

    // Into the file; terminer() writes what is left.
    explicit ListingDesassemblage(platform::BinaryWriter& Fichier);
    // In memory, with room for about so many bytes to begin with.
    explicit ListingDesassemblage(qsizetype Octets);
    // The same, the listing going on in the file Debord once it would pass Borne bytes.
    ListingDesassemblage(qsizetype Octets, platform::BinaryWriter& Debord,
                         qsizetype Borne = BorneEnMemoire);

    // The parts one after the other, then CR LF: texts of characters, written in the code
    // page, and bytes of the code page (the line being built, a listing read back), copied.
    template <typename... Parties>
    void writeLine(const Parties&... parties) {
        if (enMorceaux((taille(parties) + ... + 2))) {
            (ajouterAuFichier(parties), ...);
            ajouterAuFichier(QByteArrayView("\r\n"));
            return;
        }
        (ajouter(parties), ...);
        finDeLigne();
    }
    void writeLine(std::initializer_list<QStringView> Parties);

    // The bytes held in memory, all of them while the listing is not in its file.
    QByteArrayView octets() const { return QByteArrayView(memoire_.data(), taille_); }
    bool enFichier() const { return fichier_ != nullptr; }
    // From a listing in memory with a file to go on in: the listing goes on there, the
    // bytes held written first.
    void deborder();
    // Into the file: the bytes not yet written.
    void terminer();

private:
    // What goes to the file at a time: a megabyte takes the system fewer calls and pages
    // than small pieces.
    static constexpr qsizetype Morceau = 1 << 20;

    static qsizetype taille(QStringView Texte) { return Texte.size(); }
    static qsizetype taille(QByteArrayView Octets) { return Octets.size(); }
    // Room for a line of n bytes, the listing gone on in its file first if it would pass
    // its bound in memory; or true for a line too long for the room of a file's listing,
    // which then goes there a part at a time, never held whole.
    bool enMorceaux(qsizetype n) {
        if (taille_ + n > borne_) deborder();
        if (fichier_ && n > Morceau) return true;
        reserver(n);
        return false;
    }
    // Within the room reserved.
    void ajouter(QStringView Texte);
    void ajouter(QByteArrayView Octets);
    void finDeLigne();
    // Into the file after what the room holds, a piece at a time.
    void ajouterAuFichier(QStringView Texte);
    void ajouterAuFichier(QByteArrayView Octets);
    // Room for n more bytes.
    void reserver(qsizetype n) {
        if (taille_ + n > memoire_.size()) agrandir(n);
    }
    void agrandir(qsizetype n);

    platform::BinaryWriter* fichier_ = nullptr;
    platform::BinaryWriter* debord_ = nullptr;
    // While in memory with a file to go on in: the bytes held at the most.
    qsizetype borne_ = std::numeric_limits<qsizetype>::max();
    // In huge pages where the system grants them: megabytes cost a few page faults.
    platform::posix::HeldMemory memoire_;
    qsizetype taille_ = 0;
};

} // namespace olbrask
