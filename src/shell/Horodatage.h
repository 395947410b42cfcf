#pragma once

#include <QString>

namespace olbrask {

// The stamp "AAMMJJ_HHMM" of the present local date and time (platform clock).
QString F_HorodatageAAMMJJ_HHMM();
// "JJ/MM/20AA HH:MM" of a stamp; a field the stamp does not fill shows blanks.
QString F_HorodatageEnDateLisible(const QString& Horodatage);

} // namespace olbrask
