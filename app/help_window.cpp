#include "app/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include "screen/controls.h"

QWidget* OpenHelpWindow() {
    const QString name = QStringLiteral("Tsugemihlp.html");
    QString path;
    for (const QString& e : QDir::current().entryList(QDir::Files))
        if (e.compare(name, Qt::CaseInsensitive) == 0) path = QDir::current().filePath(e);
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
