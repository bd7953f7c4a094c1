// The settings file ("Velkora.conf"), as the game reads the player's
// remembered choices from it: whom the player plays and the boy's name, the
// auto-forward speed, the window size, the volume. Each input is the whole
// file; what is read is always one of the choices the game offers.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/settings_store.h"
#include "platform/stored_choices.h"
#include "reader/reader_settings.h"
#include "screen/window_size.h"
#include "sound/volume.h"

namespace {
QString settingsFile;

template <size_t N>
void ReadChoice(const char* key, const std::array<double, N>& allowed) {
    const std::optional<double> v = StoredChoice(QString::fromLatin1(key), allowed);
    if (v && std::find(allowed.begin(), allowed.end(), *v) == allowed.end()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    settingsFile = SettingsFilePath();
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        QFile f(settingsFile);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // The settings are cached by their file's size and time: each input gets
    // a time of its own, so every one is read afresh.
    static std::time_t stamp = 1000000000;
    const timespec times[2] = {{++stamp, 0}, {stamp, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(settingsFile).constData(), times, 0);

    const int role = LeadingNumber(GetSetting(QStringLiteral("Seibetsu")));
    (void)role;
    (void)GetSetting(QStringLiteral("Namae")).size();
    const int speed = int(AutoSpeedSetting());
    if (speed < 0 || speed > 3) std::abort();
    ReadChoice("WindowScale", kWindowScales);
    ReadChoice("MusicVolume", kVolumeSteps);
    ReadChoice("EffectsVolume", kVolumeSteps);
    for (const char* flag : {"WindowFullScreen", "Mute"}) (void)StoredFlag(QString::fromLatin1(flag));
    return 0;
}
