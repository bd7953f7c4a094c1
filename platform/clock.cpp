/*
 * The game's time is a pinned moment (TSUGEMI_CLOCK, read once on first use, or SetFixedClock),
 * else the system clock, passed through the witness when one is set.
 */
#include "platform/clock.h"

#include <QByteArray>

namespace {
QDateTime& Fixed() {
    static QDateTime fixed = [] {
        const QByteArray env = qgetenv("TSUGEMI_CLOCK");
        // A value that does not parse gives an invalid moment, so the real clock runs.
        return env.isEmpty() ? QDateTime() : QDateTime::fromString(QString::fromLatin1(env), Qt::ISODate);
    }();
    return fixed;
}

ClockWitness& Witness() {
    static ClockWitness witness;
    return witness;
}
}  // namespace

QDateTime Now() {
    const QDateTime& f = Fixed();
    const QDateTime reading = f.isValid() ? f : QDateTime::currentDateTime();
    return Witness() ? Witness()(reading) : reading;
}

void SetClockWitness(ClockWitness witness) { Witness() = std::move(witness); }

void SetFixedClock(const QDateTime& when) { Fixed() = when; }
