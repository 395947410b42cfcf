#pragma once

#include "platform/Cp1252.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <string>

namespace olbrask {

// A text of the listing of any length, a comment: the bytes the listing writes, a byte for
// each character of code page 1252. Emptied, it keeps its room for the next line.
class TexteListing {
public:
    TexteListing& operator=(QByteArrayView texte) {
        octets_.assign(texte.data(), static_cast<std::size_t>(texte.size()));
        return *this;
    }
    TexteListing& operator=(QStringView texte) {
        octets_.clear();
        return *this << texte;
    }
    TexteListing& operator<<(QByteArrayView texte) {
        octets_.append(texte.data(), static_cast<std::size_t>(texte.size()));
        return *this;
    }
    TexteListing& operator<<(char c) {
        octets_.push_back(c);
        return *this;
    }
    TexteListing& operator<<(QStringView texte) {
        const std::size_t debut = octets_.size();
        octets_.resize(debut + static_cast<std::size_t>(texte.size()));
        platform::encodeCp1252Into(octets_.data() + debut, texte);
        return *this;
    }

    void vider() { octets_.clear(); }
    bool estVide() const { return octets_.empty(); }
    qsizetype size() const { return static_cast<qsizetype>(octets_.size()); }
    operator QByteArrayView() const {
        return QByteArrayView(octets_.data(), static_cast<qsizetype>(octets_.size()));
    }
    // As a text of characters, for a message.
    QString texte() const { return platform::decodeCp1252(octets_.data(), size()); }

private:
    std::string octets_;
};

} // namespace olbrask
