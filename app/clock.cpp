/*
 * Gives the local time unless a moment is pinned. TSUGEMI_CLOCK is parsed once on first use; an
 * unparsable value leaves the clock running. SetFixedClock replaces the pinned moment.
 */
#include "app/clock.h"

#include <QByteArray>

namespace {
QDateTime& Fixed() {
    static QDateTime fixed = [] {
        const QByteArray env = qgetenv("TSUGEMI_CLOCK");
        return env.isEmpty() ? QDateTime() : QDateTime::fromString(QString::fromLatin1(env), Qt::ISODate);
    }();
    return fixed;
}
}  // namespace

QDateTime Now() {
    const QDateTime& f = Fixed();
    return f.isValid() ? f : QDateTime::currentDateTime();
}

void SetFixedClock(const QDateTime& when) { Fixed() = when; }
