#pragma once

#include <QString>
#include <QStringView>

namespace olbrask {

// The single-line tool: the line without its blanks, and its groups of two non-blank
// characters in a row read as bytes and shown as characters.
struct ConversionLigne {
    QString SansEspaces;
    QString Caracteres;
};

// A blank ends a run but not the group being gathered, so a character left alone
// before a blank joins the next two into a group of three, which shows nothing.
ConversionLigne convertirLigne(QStringView Ligne);

} // namespace olbrask
