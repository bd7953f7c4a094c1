#include "reader/help_window.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include "platform/asset_files.h"
#include "platform/language.h"
#include "platform/words.h"
#include "reader/pad_rule.h"
#include "window/controls.h"
#include "window/twips.h"

namespace {
TSUGEMI_WORDS(Help);
// The manual as large as the game's windows: its sizes in pixels are taken
// at the player's window size.
class HelpBrowser : public QTextBrowser {
public:
    // Esc puts the manual away, as its close box does.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape)
            close();
        else
            QTextBrowser::keyPressEvent(e);
    }
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || WindowScale() == 1.0) return resource;
        QString html = resource.typeId() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                 : resource.toString();
        static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
        QString scaled;
        qsizetype done = 0;
        for (const QRegularExpressionMatch& m : pixels.globalMatch(html)) {
            scaled += html.mid(done, m.capturedStart() - done);
            scaled += QStringLiteral("%1px").arg(DesignPxToPx(m.captured(1).toInt(), WindowScale()));
            done = m.capturedEnd();
        }
        return scaled + html.mid(done);
    }
};
}  // namespace

QWidget* OpenHelpWindow() {
    // The manual in the language now chosen; the Japanese one if it has no English.
    QString path = InEnglish() ? FindAssetFile(QStringLiteral("Tsugemihlp.en.html")) : QString();
    if (path.isEmpty()) path = FindAssetFile(QStringLiteral("Tsugemihlp.html"));
    if (path.isEmpty() || !QFileInfo(path).isReadable()) return nullptr;

    auto* help = new HelpBrowser;
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->setWindowTitle(Help::tr("トワリコ ヘルプ").Shown());
    help->setOpenExternalLinks(false);
    help->setOpenLinks(true);  // links inside the manual only
    help->setFont(DesignFont(11, false));
    help->setSource(QUrl::fromLocalFile(path));
    QSize size(DesignPxToPx(560, WindowScale()), DesignPxToPx(640, WindowScale()));
    if (const QScreen* screen = help->screen()) size = size.boundedTo(screen->availableGeometry().size());
    help->resize(size);
    SetPadBack(help, [help] { help->close(); });  // B puts the manual away
    help->show();
    return help;
}
