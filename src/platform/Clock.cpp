#include "Clock.h"

namespace olbrask::platform {

namespace {
std::optional<QDateTime> fixedNow;
}

QDateTime now() {
    return fixedNow ? *fixedNow : QDateTime::currentDateTime();
}

void setFixedNow(std::optional<QDateTime> fixed) {
    fixedNow = std::move(fixed);
}

QString generalDateTimeText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString shortDateText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace olbrask::platform
