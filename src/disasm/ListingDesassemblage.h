#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>

namespace olbrask::platform {
class TextWriter;
}

namespace olbrask {

// A listing of the run as it is written: each line goes to the listing's file and, for
// the pass-1 listing, is kept as well, so that pass 2 reads the lines back from memory.
class ListingDesassemblage {
public:
    // Gardees, when given, receives the lines as they stand in the file, each ended by
    // CR LF.
    explicit ListingDesassemblage(platform::TextWriter& Fichier, QString* Gardees = nullptr)
        : fichier_(Fichier), gardees_(Gardees) {}

    // The text and CR LF.
    void writeLine(QStringView Texte) { writeLine({Texte}); }
    // The texts one after the other, then CR LF.
    void writeLine(std::initializer_list<QStringView> Parties);

private:
    platform::TextWriter& fichier_;
    QString* gardees_;
};

} // namespace olbrask
