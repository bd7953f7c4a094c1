/*
 * Keeps one running copy per player. The copy that claims the player answers later starts by
 * raising its windows. A later start knocks on the running copy, warns on stderr whether or not it
 * answered, and ends.
 */
#include "app/one_copy.h"

#include <QApplication>
#include <QHash>
#include <QWidget>
#include <QWindow>

#include "platform/player_files.h"
#include "platform/player_lock.h"
#include "platform/program_end.h"

void BringWindowsToFront() {
    // topLevelWindows gives the order, while the widgets give visibility and state, so each window
    // handle is mapped to its widget.
    QHash<QWindow*, QWidget*> widgets;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle()) widgets.insert(w->windowHandle(), w);
    // In the order they were made: the manual, the album or the staff roll
    // were opened over the main window, and end up over it again.
    QWidget* top = nullptr;
    for (QWindow* handle : QGuiApplication::topLevelWindows()) {
        QWidget* w = widgets.value(handle);
        // Hidden windows, popups and tooltips are neither raised nor made the top.
        if (!w || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        // Only the minimised bit is cleared, so a maximised or full-screen state survives.
        if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->raise();
        top = w;
    }
    // An open modal window goes on top, since input to the others is blocked while it is up.
    if (QWidget* modal = QApplication::activeModalWidget()) top = modal;
    if (top) {
        top->raise();
        top->activateWindow();
    }
}

void OneCopyPerPlayer() {
    if (ClaimPlayer() == PlayerClaim::Ours) {
        AnswerKnocks(BringWindowsToFront);
        return;
    }
    const QString player = PlayerDataDirectory();
    if (KnockOnRunningCopy())
        Warn(QStringLiteral("the game is already running for the player whose files are in %1; "
                            "its window was brought to the front")
                 .arg(player));
    else
        Warn(QStringLiteral("the game is already running for the player whose files are in %1, "
                            "but it did not answer; this start ends")
                 .arg(player));
    EndProgram();
}
