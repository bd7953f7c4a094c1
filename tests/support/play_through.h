#pragma once
// Runs the whole game in a child process, the way a player would play it,
// and reads back what happened: the transcript, the plan file, the exit.
#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "support/player.h"

class PlayThrough {
public:
    // Lays out a fresh program directory with the real assets in "assets/".
    PlayThrough();
    QString assets() const { return dir_.filePath("assets"); }
    QString programDir() const { return dir_.path(); }
    // Replaces the credits piece by a short one, so a run does not wait a minute.
    void shortCredits(double seconds = 2.0);
    void start(const QStringList& args, const QMap<QString, QString>& env = {});
    // Waits for the end; false on time-out.
    bool finish(int timeoutMs = 180000);

    int exitCode = -1;
    QString err;
    std::vector<Shown> transcript;
    QMap<QString, QString> state;  // the day's state recorded at the station
    QStringList chapters() const;
    int count(const QString& kind) const;
    bool hasPicture(const QString& name) const;
    bool hasLine(const QString& text) const;
    // What the player was shown, in order: every line and picture as "kind|who|text".
    QStringList story() const;
    QByteArray planFile() const;

private:
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
};
