/*
 * Builds the surroundings one test runs in, and a way to catch its stderr. TestWorld points
 * configuration and data locations at its own temporary directory. It fills that directory with
 * copies of the asset files or with generated single-colour pictures, then makes it current and
 * fixes the clock, random seed and game state. Its destructor restores the previous directory and
 * clears the fixed clock. StderrCapture sends file descriptor 2 into a temporary file for as long
 * as it lives.
 */
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/random.h"
#include "story/game_state.h"
#include "window/design_pictures.h"

QStringList AllScenePictureNames() {
    // Eighteen fixed names, then KB101–KB105, three KG names per place 0–9 and KY000–KY008, give
    // 18 + 5 + 30 + 9 = 62 in all.
    QStringList names = {"KA001", "KA002", "KA003", "KA013", "kA004", "KB001", "KB004", "KB002", "KB003", "KB005",
                         "KE000", "KE001", "KE002", "KI000", "KI001", "KM000", "KM001", "KM002"};
    for (int r = 1; r <= 5; ++r) names << QStringLiteral("KB10%1").arg(r);
    for (int p = 0; p < 10; ++p)
        for (const char* s : {"00", "01", "02"}) names << QStringLiteral("KG%1%2").arg(p).arg(s);
    for (int y = 0; y <= 8; ++y) names << QStringLiteral("KY00%1").arg(y);
    return names;
}

namespace {
void Save(const QString& path, int w, int h, const QColor& c, const char* format) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    img.save(path, format);
}
}  // namespace

// Each scene picture is saved as a JPEG named in upper case with ".dat", and each window picture
// goes under design/. Every one is a single flat colour at the size given.
void WriteStandInPictures(const QString& dir) {
    const QDir d(dir);
    int hue = 0;
    // Each picture's hue is 37 degrees past the last, modulo 360 (37, 74, 111, …), so neighbouring
    // pictures differ in colour.
    for (const QString& n : AllScenePictureNames()) {
        // The file on disk is upper case; the game must find "kA004" anyway.
        Save(d.filePath(n.toUpper() + ".dat"), 254, 254, QColor::fromHsv((hue += 37) % 360, 90, 230), "JPEG");
    }
    d.mkpath("design");
    const QString des = d.filePath("design/");
    Save(des + "title.jpg", 400, 400, QColor(250, 220, 230), "JPEG");
    Save(des + "map.png", 250, 250, QColor(200, 230, 200), "PNG");
    for (int i = 0; i < 10; ++i) Save(des + QStringLiteral("marker%1.png").arg(i), 16, 16, Qt::red, "PNG");
    Save(des + "bus1.png", 121, 61, Qt::blue, "PNG");
    Save(des + "bus2.png", 121, 61, Qt::darkBlue, "PNG");
    Save(des + "message0.png", 520, 208, QColor(250, 245, 230), "PNG");
    Save(des + "message1.png", 508, 124, QColor(235, 235, 250), "PNG");
    Save(des + "message2.png", 505, 118, QColor(235, 250, 235), "PNG");
    for (int i = 0; i < 4; ++i) {
        Save(des + QStringLiteral("badge%1.png").arg(i), 80, 80, QColor(255, 200, 100), "PNG");
        Save(des + QStringLiteral("roll%1.png").arg(i), 250, 250, QColor(230, 190, 60), "PNG");
    }
}

TestWorld::TestWorld(Assets assets) {
    previousDir_ = QDir::currentPath();
    // Test mode keeps QStandardPaths off the user's own locations. The XDG variables and the
    // QSettings path then put configuration and data under the temporary directory.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_CONFIG_HOME", tmp_.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", tmp_.filePath("data").toLocal8Bit());  // the player's own files
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp_.filePath("config"));
    if (assets == RealAssets) {
        const QDir src(QStringLiteral(TSUGEMI_ASSETS));
        // Only plain files are copied. The large subdirectory is linked instead, which is enough
        // because it is only read.
        for (const QString& f : src.entryList(QDir::Files)) QFile::copy(src.filePath(f), tmp_.filePath(f));
        QFile::link(src.filePath("large"), tmp_.filePath("large"));  // only ever read
        SetDesignDirectory(src.filePath("design"));
    } else {
        WriteStandInPictures(tmp_.path());
        SetDesignDirectory(tmp_.filePath("design"));
    }
    // Becoming current sends the game's relative paths into the temporary directory. The
    // destructor restores the old directory.
    QDir::setCurrent(tmp_.path());
    SetPlanFileDirectory(tmp_.path());
    // The fixed clock makes every time the game reads the same in each run, until setClock or the
    // destructor changes it.
    SetFixedClock(QDateTime(QDate(2026, 12, 13), QTime(10, 0, 30)));
    // The fixed seed and a fresh game state make each test begin from the same game.
    Randomize(12345);
    ResetGameState();
}

TestWorld::~TestWorld() {
    QDir::setCurrent(previousDir_);
    SetFixedClock(QDateTime());
}

void TestWorld::setClock(const QDateTime& when) { SetFixedClock(when); }

// Opening the temporary file first gives a descriptor for dup2 to put in place of stderr.
StderrCapture::StderrCapture() {
    file_.open();
    std::fflush(stderr);
    // The flush keeps earlier buffered output out of the capture. The original descriptor is kept
    // so the destructor can put it back.
    saved_ = ::dup(2);
    ::dup2(file_.handle(), 2);
}

// Flushing first sends any pending output into the capture before descriptor 2 is restored.
StderrCapture::~StderrCapture() {
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
}

// The file is reopened by name, so the text includes everything written up to this call. A file
// that cannot be opened gives an empty string.
QString StderrCapture::text() const {
    std::fflush(stderr);
    QFile f(file_.fileName());
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}
