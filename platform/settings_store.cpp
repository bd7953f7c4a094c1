#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "platform/player_files.h"
#include "platform/program_end.h"

namespace {
const QString kSection = QStringLiteral("Tsugemi");

// Where a copy of the settings is written first: the user's runtime
// directory (in memory, not on the disk that may be full), else the one for
// temporary files.
QString ScratchDirectory() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo info(runtime);
    return QDir::isAbsolutePath(runtime) && info.isDir() && info.isWritable() ? runtime : QDir::tempPath();
}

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
    const QString path = SettingsFilePath();
    const QFileInfo before(path);
    const qint64 sizeBefore = before.size();
    const QDateTime timeBefore = before.lastModified();
    // A full disk would refuse every choice after this one; once is enough.
    auto cannot = [&](const QString& reason) {
        const QString kept = before.isFile() ? QStringLiteral("; what it held before is kept") : QString();
        WarnOnce(path, QStringLiteral("could not remember \"%1\" in %2: %3%4").arg(key, path, reason, kept));
        return false;
    };
    if (before.exists() && (!before.isFile() || !before.isWritable())) return cannot(QStringLiteral("it cannot be written"));
    // QSettings writes a file through QSaveFile, whose commit in Qt 6.4 keeps
    // a file whose last bytes did not fit on the disk. So it writes a copy in
    // a scratch directory; the copy, read back whole under another name (what
    // QSettings has read it knows by name), takes the file's place the way
    // the player's files do, and a full disk leaves the settings as they were.
    QTemporaryDir scratch(ScratchDirectory() + QStringLiteral("/tsugemi-settings-XXXXXX"));
    const QString copy = scratch.filePath(QStringLiteral("written.conf"));
    const QString check = scratch.filePath(QStringLiteral("read-back.conf"));
    const QString noCopy = QStringLiteral("a copy of it could not be written first");
    if (!scratch.isValid() || (before.exists() && !QFile::copy(path, copy))) return cannot(noCopy);
    QMap<QString, QVariant> written;
    QSettings::Status status;
    {
        QSettings s(copy, QSettings::IniFormat);
        s.setValue(kSection + QLatin1Char('/') + key, value);
        s.sync();
        status = s.status();
        for (const QString& k : s.allKeys()) written.insert(k, s.value(k));
    }
    if (status == QSettings::AccessError) return cannot(noCopy);
    QMap<QString, QVariant> readBack;
    if (QFile::copy(copy, check)) {
        QSettings s(check, QSettings::IniFormat);
        for (const QString& k : s.allKeys()) readBack.insert(k, s.value(k));
    }
    QFile whole(copy);
    if (readBack != written || !whole.open(QIODevice::ReadOnly)) return cannot(noCopy);
    if (!QDir().mkpath(before.absolutePath()) || !WriteWholeFile(path, whole.readAll())) return false;
    // Settings that were no valid settings are written anew all the same, and that is said.
    if (status == QSettings::FormatError)
        WarnOnce(path, QStringLiteral("%1 held no valid settings; it was written anew with \"%2\"").arg(path, key));
    // QSettings knows a file it has read by its size and time: one of the
    // same size written within the same millisecond would pass for the old.
    const QFileInfo after(path);
    if (before.exists() && after.size() == sizeBefore && after.lastModified() == timeBefore) {
        QFile touched(path);
        if (touched.open(QIODevice::ReadWrite)) touched.setFileTime(timeBefore.addMSecs(1), QFileDevice::FileModificationTime);
    }
    return true;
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
