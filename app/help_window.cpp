/*
 * Opens the manual, found case-insensitively in the current directory, in a QTextBrowser that
 * deletes itself when closed, and returns that window. Returns null when the file is missing or
 * unreadable.
 */
#include "app/help_window.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "app/asset_files.h"
#include "screen/controls.h"

QWidget* OpenHelpWindow() {
    const QString path = FindAssetFile(QStringLiteral("Tsugemihlp.html"));
    if (path.isEmpty() || !QFileInfo(path).isReadable()) return nullptr;

    auto* help = new QTextBrowser;
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->setWindowTitle(QStringLiteral("トワリコ ヘルプ"));
    help->setOpenExternalLinks(false);
    help->setOpenLinks(true);  // links inside the manual only
    help->setFont(DesignFont(11, false));
    help->setSource(QUrl::fromLocalFile(path));
    help->resize(560, 640);
    help->show();
    return help;
}
