/*
 * Ends the process through _exit after flushing C streams, so no destructors or exit handlers run.
 * FatalError also shows a dialog when a GUI application runs on a platform other than offscreen or
 * minimal. Warn only prints.
 */
#include "app/program_end.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>
#include <unistd.h>

void EndProgram() {
    std::fflush(nullptr);
    ::_exit(0);
}

void FatalError(const QString& message) {
    std::fprintf(stderr, "tsugemi: %s\n", message.toLocal8Bit().constData());
    std::fflush(nullptr);
    const QString platform = QGuiApplication::platformName();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && platform != QLatin1String("offscreen") &&
        platform != QLatin1String("minimal")) {
        QMessageBox::critical(nullptr, QStringLiteral("トワリコ"), message);
    }
    ::_exit(1);
}

void Warn(const QString& message) {
    std::fprintf(stderr, "tsugemi: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}
