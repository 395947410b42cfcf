#pragma once

#include <QStringView>

namespace olbrask {

// Reads a text held in memory line by line, as the file layer reads a text file: a line
// ends at CR LF, at LF alone or at CR alone; the last line needs no end.
class LecteurLignes {
public:
    explicit LecteurLignes(QStringView Texte) : texte_(Texte) {}

    // False once every line has been read.
    bool lireLigne(QStringView& Ligne);

private:
    QStringView texte_;
    qsizetype position_ = 0;
};

} // namespace olbrask
