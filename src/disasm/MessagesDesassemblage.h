#pragma once

#include <QString>
#include <QStringList>

namespace olbrask {

// The last line of the errors that should never show: whom to tell.
QString F_LigneContact();

// The lines of a message, joined by CR LF as the boxes and the listing show them.
QString lignesDeMessage(const QStringList& Lignes);

// An item cut short by the end of the input or by a tag: its last bytes are missing.
QString F_MessageFinDeFichier();

} // namespace olbrask
