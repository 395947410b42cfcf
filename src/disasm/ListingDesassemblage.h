#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <initializer_list>
#include <memory>

namespace olbrask::platform {
class TextWriter;
}

namespace olbrask {

// A listing of the run as it is written: into its file, or held in memory as the bytes
// its file would hold. Pass 1 keeps its listing in memory, where pass 2 reads it back;
// a byte for each character keeps the room it takes small.
class ListingDesassemblage {
public:
    // Into the file.
    explicit ListingDesassemblage(platform::TextWriter& Fichier) : fichier_(&Fichier) {}
    // In memory, with room for about so many bytes to begin with.
    explicit ListingDesassemblage(qsizetype Octets) { agrandir(Octets); }

    // The text and CR LF.
    void writeLine(QStringView Texte) { writeLine({Texte}); }
    // The texts one after the other, then CR LF.
    void writeLine(std::initializer_list<QStringView> Parties);

    // The bytes held in memory, each line ended by CR LF.
    QByteArrayView octets() const { return QByteArrayView(octets_.get(), taille_); }

private:
    void agrandir(qsizetype Octets);

    platform::TextWriter* fichier_ = nullptr;
    // The bytes held and the room for them: a line is added without a call.
    std::unique_ptr<char[]> octets_;
    qsizetype taille_ = 0;
    qsizetype place_ = 0;
};

} // namespace olbrask
