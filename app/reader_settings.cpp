/*
 * Stores the auto speed as one digit. Reading accepts only a single trimmed digit from 0 to 3, so
 * " 2 " gives AutoSpeed(2) and anything else gives Off.
 */
#include "app/reader_settings.h"

#include "app/settings_store.h"

namespace {
const QString kAutoSpeed = QStringLiteral("AutoSpeed");
}

AutoSpeed AutoSpeedSetting() {
    const QString v = GetSetting(kAutoSpeed).trimmed();
    if (v.size() == 1 && v[0] >= QLatin1Char('0') && v[0] <= QLatin1Char('3')) return AutoSpeed(v[0].unicode() - '0');
    return AutoSpeed::Off;
}

void RememberAutoSpeed(AutoSpeed speed) { SaveSetting(kAutoSpeed, QString::number(int(speed))); }
