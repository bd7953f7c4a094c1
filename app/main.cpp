// トワリコ: one day in ツゲミ.
#include <QApplication>

#include "app/game_main.h"

#include <QElapsedTimer>

int main(int argc, char** argv) {
    // Started before QApplication is built, so the startup probe's time includes its construction.
    ProcessClock().start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tsugemi"));
    QApplication::setOrganizationName(QStringLiteral("Velkora"));
    // A command-line mistake ends the run here with status 2.
    if (!PrepareProcess(QApplication::arguments(), Copies::OnePerPlayer)) return 2;
    Main();
}
