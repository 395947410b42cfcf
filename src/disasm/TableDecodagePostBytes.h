#pragma once

#include "m6809/FormesIndexees.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace olbrask {

inline const QString IndexeDirect = QStringLiteral("INDEXE direct");
inline const QString IndexeIndirect = QStringLiteral("INDEXE indirect");

// What one post-byte of the published 6809 indexed-addressing table gives: the operand
// template ("n" stands for the offset), the offset bytes that follow and the nature; and
// the form of the 6809 it is.
struct PostByteDecode {
    QString modele;
    std::int16_t octetsDeplacement = 0;
    const QString* nature = nullptr;
    const m6809::FormeIndexee* forme = nullptr;
};

// The entry of a post-byte of two upper-case digits; nullptr for the 39 post-bytes the
// table leaves undefined and for any other text.
const PostByteDecode* F_PostByteDecode(QStringView PostByte);

// The template, offset bytes and nature into ModeleOperandeIndexe, NbOctetsDeplacement and
// TypeIndexe; a post-byte the table does not hold records S0301 and is kept in
// PostByteInconnu, the three slots as they were.
void S_DecodagePostByteIndexe(const QString& PostByteATraiter, const QString& AdresseInstr);
// The same, giving the entry found as well (nullptr after S0301).
const PostByteDecode* F_DecodagePostByteIndexe(QStringView PostByteATraiter,
                                               QStringView AdresseInstr);
// The same for a post-byte already read as a number (its key, for S0301, in its digits),
// at an address written out only for the error.
const PostByteDecode* F_DecodagePostByteIndexe(int PostByte, std::int32_t AdresseInstr);

} // namespace olbrask
