/*
 * Runs one chapter with a scripted player and turns what was shown into text. PlayChapter starts
 * the player, runs the chapter to its end and stops the player. If the environment names a
 * directory, it then writes each transcript entry as its kind, speaker and text, separated by
 * tabs. Beats reduces the same transcript to short tokens that a test can compare.
 */
#include "support/chapter_run.h"

#include <QDir>
#include <QFile>

void PlayChapter(const QString& name, const std::function<void()>& chapter, ScriptedPlayer& player,
                 const Transcript& transcript) {
    player.start();
    chapter();
    player.stop();
    const QByteArray dir = qgetenv("TSUGEMI_TRANSCRIPT_DIR");
    // Without the variable nothing is written, and a file that cannot be opened is also skipped
    // without complaint.
    if (dir.isEmpty()) return;
    QFile out(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".txt")));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    for (const Shown& s : transcript.all()) {
        QString text = s.text;
        // Line breaks inside a message become ⏎, so each entry keeps to one line of the file.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("⏎"));
        out.write((s.kind + QLatin1Char('\t') + s.who + QLatin1Char('\t') + text + QLatin1Char('\n')).toUtf8());
    }
}

QStringList Beats(const Transcript& transcript, const QString& boyName) {
    QStringList beats;
    for (const Shown& s : transcript.all()) {
        // Entries of any other kind add no token. A spoken line by the boy becomes "B", so a table
        // need not know his chosen name.
        const QString who = s.who == boyName ? QStringLiteral("B") : s.who;
        if (s.kind == QLatin1String("picture"))
            beats << QStringLiteral("pic:") + s.text;
        else if (s.kind == QLatin1String("narrate"))
            beats << QStringLiteral("narrate");
        else if (s.kind == QLatin1String("showline"))
            beats << QStringLiteral("showline:") + who;
        else if (s.kind == QLatin1String("say"))
            beats << who;
    }
    return beats;
}
