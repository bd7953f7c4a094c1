// "TGDB.dat": the day's plan as plain text in code page 932, beside the program.
// Nothing reads it back; it is there for the curious.
//
// An installed program's directory belongs to the system, not to the player:
// there, and wherever the program's directory cannot be written, the plan
// goes to the player's own data directory instead, without a word.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringEncoder>
#include <unistd.h>

#include "platform/asset_files.h"
#include "platform/clock.h"
#include "platform/player_files.h"
#include "platform/program_end.h"
#include "record/replay.h"
#include "story/game_state.h"

namespace {
QString& PlanDirOverride() {
    static QString dir;
    return dir;
}

QString PlanText() {
    const GameState& g = gs();
    QStringList lines;
    lines << QStringLiteral("美穂たちの行動パターン");
    for (int v = 0; v <= 6; ++v) {
        lines << g.placeNames[g.mihoRoute[v]];
        if (v < 6) lines << QStringLiteral("↓");
    }
    lines << QString();
    lines << QStringLiteral("ラッキープレイスは") + g.placeNames[g.luckyPlace];
    lines << QStringLiteral("アンラッキープレイスは") + g.placeNames[g.unluckyPlace];
    lines << QString();
    // The date as the desktop writes a short date (2003/07/01 in Japanese);
    // the time as 9:05:03 in every language: no leading zero, no time zone.
    const QDateTime now = Now();
    lines << QLocale().toString(now.date(), QLocale::ShortFormat) + QStringLiteral("、") +
                 now.time().toString(QStringLiteral("H:mm:ss")) + QStringLiteral("作成");
    QString text;
    for (const QString& l : lines) text += l + QStringLiteral("\r\n");
    return text;
}
}  // namespace

QString PlanFileDirectory() {
    const QString& o = PlanDirOverride();
    return o.isEmpty() ? QCoreApplication::applicationDirPath() : o;
}

void SetPlanFileDirectory(const QString& dir) { PlanDirOverride() = dir; }

bool PlanGoesBesideProgram() {
    if (!InstalledDataDirectory().isEmpty()) return false;
    const QString dir = PlanFileDirectory();
    return QFileInfo(dir).isDir() && ::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0;
}

void WritePlanFile() {
    const QString name = QStringLiteral("TGDB.dat");
    const bool beside = PlanGoesBesideProgram();
    const QString path = beside ? QDir(PlanFileDirectory()).filePath(name) : PlayerFilePath(name);
    // The plan is a keepsake, not a save: if it cannot be written the day goes on.
    QStringEncoder toCp932("CP932");
    if (!toCp932.isValid()) {
        Warn(QStringLiteral("could not write the day's plan to %1: no code page 932 encoder").arg(path));
        return;
    }
    const QByteArray bytes = toCp932(PlanText());
    // A continued day replays its first choice: the first run wrote the plan
    // then. The text is still made, for its clock reading comes from the log.
    if (Replaying()) return;
    if (toCp932.hasError()) {
        Warn(QStringLiteral("could not write the day's plan to %1: it holds characters that code page 932 lacks")
                 .arg(path));
        return;
    }
    // Either place is written atomically; a failure (a full disk) is said
    // once and leaves the last plan as it was.
    if (beside)
        WriteWholeFile(path, bytes);
    else
        WritePlayerFile(name, bytes);
}
