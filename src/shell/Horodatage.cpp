#include "Horodatage.h"

#include "platform/Clock.h"

namespace olbrask {

namespace {

QString deuxChiffres(int valeur) {
    return QString::number(valeur).rightJustified(2, u'0');
}

// Two characters of the stamp from a position counted from 1, blank-padded.
QString champ(const QString& horodatage, qsizetype position) {
    return horodatage.mid(position - 1, 2).leftJustified(2, u' ');
}

} // namespace

QString F_HorodatageAAMMJJ_HHMM() {
    const QDateTime maintenant = platform::now();
    const QDate date = maintenant.date();
    const QTime heure = maintenant.time();
    return deuxChiffres(date.year() % 100) + deuxChiffres(date.month()) + deuxChiffres(date.day()) +
           u'_' + deuxChiffres(heure.hour()) + deuxChiffres(heure.minute());
}

QString F_HorodatageEnDateLisible(const QString& Horodatage) {
    return champ(Horodatage, 5) + u'/' + champ(Horodatage, 3) + QStringLiteral("/20") +
           champ(Horodatage, 1) + u' ' + champ(Horodatage, 8) + u':' + champ(Horodatage, 10);
}

} // namespace olbrask
