/*
 * Reads settings back as numbers, accepted only when one matches a listed value, and writes them
 * through SaveSetting, whose false result is not passed on.
 */
#include "platform/stored_choices.h"

#include "platform/settings_store.h"

std::optional<double> StoredChoice(const QString& key, std::span<const double> allowed) {
    bool ok = false;
    const double value = GetSetting(key).trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    // An exact comparison: "1.0" parses to 1 and matches a listed 1.
    for (double a : allowed)
        if (value == a) return value;
    return std::nullopt;
}

bool StoredFlag(const QString& key) {
    constexpr double kOn[] = {1};
    return StoredChoice(key, kOn).has_value();
}

void SaveChoice(const QString& key, double value) { SaveSetting(key, QString::number(value)); }

void SaveFlag(const QString& key, bool on) { SaveSetting(key, on ? QStringLiteral("1") : QStringLiteral("0")); }
