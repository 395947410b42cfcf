#pragma once

#include <QByteArrayView>

namespace olbrask {

// Reads the bytes of a text file held in memory line by line, as the file layer reads the
// file: a line ends at CR LF, at LF alone or at CR alone; the last line needs no end.
class LecteurLignes {
public:
    explicit LecteurLignes(QByteArrayView Octets) : octets_(Octets) {}

    // False once every line has been read.
    bool lireLigne(QByteArrayView& Ligne);

private:
    QByteArrayView octets_;
    qsizetype position_ = 0;
};

} // namespace olbrask
