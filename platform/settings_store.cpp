#include "platform/settings_store.h"

#include <QSettings>
#include <QStringList>
#include <memory>

#include "platform/program_end.h"

namespace {
const QString kSection = QStringLiteral("Tsugemi");

// Opened afresh each time, so a file changed meanwhile is read as it is now.
std::unique_ptr<QSettings> Open() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velkora"));
}
}  // namespace

QString SettingsFilePath() { return Open()->fileName(); }

QString GetSetting(const QString& key) {
    const auto store = Open();
    QSettings& s = *store;
    const QVariant v = s.value(kSection + QLatin1Char('/') + key);
    // A value edited by hand into a list ("a, b") still reads as its text.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

bool SaveSetting(const QString& key, const QString& value) {
    const auto store = Open();
    QSettings& s = *store;
    s.setValue(kSection + QLatin1Char('/') + key, value);
    s.sync();
    if (s.status() == QSettings::NoError) return true;
    const QString reason = s.status() == QSettings::AccessError ? QStringLiteral("it cannot be written")
                                                                : QStringLiteral("its contents are not valid settings");
    Warn(QStringLiteral("could not remember \"%1\" in %2: %3").arg(key, s.fileName(), reason));
    return false;
}

int LeadingNumber(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) negative = text[i++] == QLatin1Char('-');
    long long value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > 1000000) break;  // far beyond any choice; no need to read further
    }
    return int(negative ? -value : value);
}
