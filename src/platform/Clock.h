#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace olbrask::platform {

// The local date and time; tests fix it.
QDateTime now();
void setFixedNow(std::optional<QDateTime> fixed);

// "dd/MM/yyyy HH:mm:ss" and "dd/MM/yyyy", whatever the host's locale.
QString generalDateTimeText(const QDateTime& moment);
QString shortDateText(const QDateTime& moment);

} // namespace olbrask::platform
