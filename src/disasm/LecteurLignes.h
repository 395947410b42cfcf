#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace olbrask {

// Reads the bytes of a text file held in memory line by line, as the file layer reads
// the file: a line ends at CR LF, at LF alone or at CR alone; the last line needs no end;
// the bytes are characters of code page 1252.
class LecteurLignes {
public:
    explicit LecteurLignes(QByteArrayView Octets) : octets_(Octets) {}

    // False once every line has been read. The line stays valid until the next one is read.
    bool lireLigne(QStringView& Ligne);

private:
    QByteArrayView octets_;
    qsizetype position_ = 0;
    QString ligne_;
};

} // namespace olbrask
