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
#include <QSaveFile>
#include <QStringEncoder>
#include <unistd.h>

#include "app/asset_files.h"
#include "app/clock.h"
#include "app/player_files.h"
#include "app/program_end.h"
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
    const QLocale locale = QLocale::system();
    const QDateTime now = Now();
    lines << locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("、") +
                 locale.toString(now.time(), QLocale::LongFormat) + QStringLiteral("作成");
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
    QStringEncoder toCp932("CP932");
    if (!toCp932.isValid()) toCp932 = QStringEncoder("Shift_JIS");
    const QByteArray bytes = toCp932(PlanText());
    if (!PlanGoesBesideProgram()) {
        WritePlayerFile(name, bytes);
        return;
    }
    const QString path = QDir(PlanFileDirectory()).filePath(name);

    // The plan is a keepsake, not a save: if it cannot be written the day goes on.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Warn(QStringLiteral("could not write the day's plan to %1: %2").arg(path, file.errorString()));
        return;
    }
    file.write(bytes);
    if (!file.commit())
        Warn(QStringLiteral("could not write the day's plan to %1: %2").arg(path, file.errorString()));
}
