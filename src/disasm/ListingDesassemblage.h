#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>

namespace olbrask::platform {
class TextWriter;
}

namespace olbrask {

// A listing of the run as it is written: into its file, or held in memory as its file
// would hold it. Pass 1 keeps its listing in memory, where pass 2 reads it back.
class ListingDesassemblage {
public:
    // Into the file.
    explicit ListingDesassemblage(platform::TextWriter& Fichier) : fichier_(&Fichier) {}
    // In memory, with room for about so many characters.
    explicit ListingDesassemblage(qsizetype Caracteres) { lignes_.reserve(Caracteres); }

    // The text and CR LF.
    void writeLine(QStringView Texte) { writeLine({Texte}); }
    // The texts one after the other, then CR LF.
    void writeLine(std::initializer_list<QStringView> Parties);

    // The lines held in memory, each ended by CR LF.
    QStringView lignes() const { return lignes_; }

private:
    platform::TextWriter* fichier_ = nullptr;
    QString lignes_;
};

} // namespace olbrask
