#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace olbrask::platform {

// Files hold one byte per character in code page 1252. The five bytes that
// code page leaves undefined map to the control characters of the same value,
// so every byte survives a read followed by a write.
QString decodeCp1252(const char* data, qsizetype size);
QString decodeCp1252(const QByteArray& bytes);
// The same into an existing text, whose room is used again.
void decodeCp1252Into(QString& text, const char* data, qsizetype size);

// Characters with no byte in the code page are written as '?'.
void appendCp1252(QByteArray& out, QStringView text);
// One byte per character at dest, which has room for them.
void encodeCp1252Into(char* dest, QStringView text);
QByteArray encodeCp1252(QStringView text);

} // namespace olbrask::platform
