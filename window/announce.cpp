/*
 * Announcements go through one Notice per top-level window, made on the first announcement as a
 * child object of that window. It owns two widgets of no size whose roles come from a factory
 * matching their object names. Texts added in one pass of the event loop collect in pending_, and
 * the first of them queues a zero-delay Say that speaks them all joined. Saying sets the inner
 * widget's accessible name and sends it a hide and then a show event.
 */
#include "window/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "platform/words.h"
#include "window/accessible.h"

namespace {
TSUGEMI_WORDS(ScreenReaderWords);
const char* kBar = "announcements";
const char* kNotice = "announcement";

// Matches by object name; the Notice itself shares the notice name but is no widget, so it gets
// null here.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (w->objectName() == QLatin1String(kBar)) return new QAccessibleWidget(w, QAccessible::StatusBar);
    if (w->objectName() == QLatin1String(kNotice)) return new QAccessibleWidget(w, QAccessible::Notification);
    return nullptr;
}

// A window's notice and what waits to be said in it.
class Notice : public QObject {
public:
    explicit Notice(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QLatin1String(kNotice));
        bar_ = new QWidget(window);
        bar_->setObjectName(QLatin1String(kBar));
        bar_->setAccessibleName(ScreenReaderWords::tr("お知らせ").Shown());
        bar_->setAttribute(Qt::WA_TransparentForMouseEvents);
        bar_->setFocusPolicy(Qt::NoFocus);
        bar_->setGeometry(0, 0, 0, 0);
        notice_ = new QWidget(bar_);
        notice_->setObjectName(QLatin1String(kNotice));
        notice_->setGeometry(0, 0, 0, 0);
        bar_->show();
    }
    void Add(const QString& text) {
        pending_ << text;
        // Only the first text of a batch queues a Say; later ones in the same pass just join the
        // list.
        if (pending_.size() == 1) QTimer::singleShot(0, this, [this] { Say(0); });
    }

private:
    // Said once the window is the active one, so that what the screen reader
    // says about a window coming up does not cut the first line short; a
    // window that the desktop never activates says it a little later.
    void Say(int tries) {
        // Waits in steps of 100 ms, five at most (about half a second), then speaks whether the
        // window is active or not.
        if (!window_->isActiveWindow() && tries < 5) {
            QTimer::singleShot(100, this, [this, tries] { Say(tries + 1); });
            return;
        }
        const QString text = pending_.join(ScreenReaderWords::tr("　").Shown());
        // The list is emptied even when nothing is said, so texts queued while no screen reader
        // listens are dropped.
        pending_.clear();
        if (text.isEmpty() || !QAccessible::isActive()) return;
        notice_->setAccessibleName(text);
        // Hiding and showing again makes the reader treat each announcement as a new notification,
        // even one repeating the last text.
        QAccessibleEvent gone(notice_, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&gone);
        QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    QWidget* window_;
    QWidget* bar_;
    QWidget* notice_;
    QStringList pending_;
};
}  // namespace

void Announce(QWidget* window, const QString& text) {
    if (!QAccessible::isActive() || !window || text.isEmpty()) return;
    // Notices belong to the top-level window, so every control of one window shares a single
    // notice.
    window = window->window();
    if (!window->isVisible()) return;
    static bool factory = false;
    if (!factory) {
        QAccessible::installFactory(Factory);
        factory = true;
    }
    // Direct children only: the inner notice widget has the same name but lies under the bar, one
    // level deeper.
    auto* notice = window->findChild<Notice*>(QLatin1String(kNotice), Qt::FindDirectChildrenOnly);
    if (!notice) notice = new Notice(window);
    notice->Add(text);
}
