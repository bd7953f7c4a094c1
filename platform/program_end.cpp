/*
 * Keeps one list of end work for the whole process, each entry tagged with a rising number, which
 * EndProgram runs in order and then leaves with _exit, so no destructor or Qt teardown runs;
 * FatalError and the two warnings print one line starting "tsugemi:" on stderr.
 */
#include "platform/program_end.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QSet>
#include <cstdio>
#include <utility>
#include <vector>
#include <unistd.h>

#include "platform/words.h"

namespace {
TSUGEMI_WORDS(MainScreen);
std::vector<std::pair<int, std::function<void()>>>& EndWork() {
    static std::vector<std::pair<int, std::function<void()>>> work;
    return work;
}
}  // namespace

int AtProgramEnd(std::function<void()> work) {
    static int lastId = 0;
    EndWork().emplace_back(++lastId, std::move(work));
    return lastId;
}

void CancelAtProgramEnd(int id) {
    std::erase_if(EndWork(), [id](const auto& w) { return w.first == id; });
}

void EndProgram() {
    // A moved-from vector is left in an unspecified state, so the clear makes sure that an
    // EndProgram called from inside a work item finds no work.
    const auto work = std::move(EndWork());  // each runs once, even if one of them ends the program again
    EndWork().clear();
    for (const auto& w : work) w.second();
    // _exit skips stdio's own flushing, so every buffered stream is written out here.
    std::fflush(nullptr);
    ::_exit(0);
}

void FatalError(const QString& message) {
    std::fprintf(stderr, "tsugemi: %s\n", message.toLocal8Bit().constData());
    std::fflush(nullptr);
    const QString platform = QGuiApplication::platformName();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && platform != QLatin1String("offscreen") &&
        platform != QLatin1String("minimal")) {
        QMessageBox::critical(nullptr, MainScreen::tr("トワリコ").Shown(), message);
    }
    ::_exit(1);
}

void Warn(const QString& message) {
    std::fprintf(stderr, "tsugemi: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

void WarnOnce(const QString& subject, const QString& message) {
    // Keyed by subject alone: a different message for a subject already seen is dropped too.
    static QSet<QString> said;
    if (said.contains(subject)) return;
    said.insert(subject);
    Warn(message);
}
