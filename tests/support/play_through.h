#pragma once
// Runs the whole game in a child process, the way a player would play it,
// and reads back what happened: the transcript, the plan file, the exit.
#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "support/player.h"

class PlayThrough {
public:
    // Who plays: the scripted player with mouse and keys (tsugemi_autoplay),
    // or the player with a virtual game controller alone (tsugemi_padplay).
    enum Player { Scripted, Pad };
    // Lays out a fresh program directory with the real assets in "assets/".
    explicit PlayThrough(Player player = Scripted);
    QString assets() const { return dir_.filePath("assets"); }
    QString programDir() const { return dir_.path(); }
    // Replaces the credits piece by a short one, so a run does not wait a minute.
    void shortCredits(double seconds = 2.0);
    // Each start is one more run in the same directory (with the same player's
    // files); what finish reads back is the last run's.
    void start(const QStringList& args, const QMap<QString, QString>& env = {});
    // Waits until the records written so far satisfy done; false on time-out
    // or when the game has ended first.
    bool waitFor(const std::function<bool(const std::vector<Shown>&)>& done, int timeoutMs = 60000);
    // The records the game has written so far.
    std::vector<Shown> records() const;
    // Sends a signal to the game; finish() then measures how long it took to end.
    void signal(int sig);
    // Waits for the end; false on time-out.
    bool finish(int timeoutMs = 180000);

    int exitCode = -1;  // -1: the run did not end by itself (killed, crashed)
    qint64 msFromSignalToEnd = -1;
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
    // A file of the player's data directory (the day's log, ...).
    QString playerFile(const QString& name) const;

private:
    QString transcriptFile() const;
    QTemporaryDir dir_;
    QElapsedTimer sinceSignal_;
    std::unique_ptr<QProcess> process_;
    int runs_ = 0;
    QString program_;
};

// How many lines (say or narrate) a player has been asked to read in these records.
int LinesShown(const std::vector<Shown>& records);
