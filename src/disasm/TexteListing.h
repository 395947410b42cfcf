#pragma once

#include "platform/Cp1252.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <string>

namespace olbrask {

// A text of the listing of any length, a comment: the bytes the listing writes, a byte for
// each character of code page 1252. Emptied, it keeps its room for the next line.
//
// It may also borrow a text that outlives it instead of copying it: the comment of a tag,
// which stays in the input while pass 1 runs, however long it is. A borrowed text is
// copied only once something is added to it.
class TexteListing {
public:
    TexteListing& operator=(QByteArrayView texte) {
        emprunt_ = {};
        octets_.assign(texte.data(), static_cast<std::size_t>(texte.size()));
        return *this;
    }
    TexteListing& operator=(QStringView texte) {
        vider();
        return *this << texte;
    }
    void emprunter(QByteArrayView texte) {
        octets_.clear();
        emprunt_ = texte;
    }
    TexteListing& operator<<(QByteArrayView texte) {
        prendre();
        octets_.append(texte.data(), static_cast<std::size_t>(texte.size()));
        return *this;
    }
    TexteListing& operator<<(char c) {
        prendre();
        octets_.push_back(c);
        return *this;
    }
    TexteListing& operator<<(QStringView texte) {
        prendre();
        const std::size_t debut = octets_.size();
        octets_.resize(debut + static_cast<std::size_t>(texte.size()));
        platform::encodeCp1252Into(octets_.data() + debut, texte);
        return *this;
    }

    void vider() {
        emprunt_ = {};
        octets_.clear();
    }
    operator QByteArrayView() const {
        if (!emprunt_.isEmpty()) return emprunt_;
        return QByteArrayView(octets_.data(), static_cast<qsizetype>(octets_.size()));
    }
    // As a text of characters, for a message.
    QString texte() const { return platform::decodeCp1252(QByteArrayView(*this)); }

private:
    // A borrowed text becomes the text's own before it changes.
    void prendre() {
        if (emprunt_.isEmpty()) return;
        octets_.assign(emprunt_.data(), static_cast<std::size_t>(emprunt_.size()));
        emprunt_ = {};
    }

    std::string octets_;
    QByteArrayView emprunt_;
};

} // namespace olbrask
