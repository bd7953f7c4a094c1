#pragma once
// A throwaway world for one test: its own current directory with small
// stand-in pictures (or the real generated assets), its own settings, plan
// file directory, fixed clock and seed.
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <memory>

class TestWorld {
public:
    enum Assets { StandIns, RealAssets };
    explicit TestWorld(Assets assets = StandIns);
    ~TestWorld();
    QString dir() const { return tmp_.path(); }
    QString path(const QString& name) const { return tmp_.filePath(name); }
    void setClock(const QDateTime& when);

private:
    QTemporaryDir tmp_;
    QString previousDir_;
};

// Every scene picture name the game asks for (62, one written "kA004").
QStringList AllScenePictureNames();
// Writes a small stand-in JPEG for each scene picture and each window picture into dir.
void WriteStandInPictures(const QString& dir);

// Collects what is written to stderr while it lives (the game's warnings).
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    QString text() const;

private:
    QTemporaryFile file_;
    int saved_ = -1;
};
