// "TGDB.dat": the day's plan as plain text in code page 932, beside the program.
// Nothing reads it back; it is there for the curious.
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSaveFile>
#include <QStringEncoder>

#include "app/clock.h"
#include "app/program_end.h"
#include "screen/replay.h"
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

void WritePlanFile() {
    const QString path = QDir(PlanFileDirectory()).filePath(QStringLiteral("TGDB.dat"));
    QStringEncoder toCp932("CP932");
    if (!toCp932.isValid()) toCp932 = QStringEncoder("Shift_JIS");
    const QByteArray bytes = toCp932(PlanText());
    // A continued day replays its first choice: the first run wrote the plan then.
    if (Replaying()) return;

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
