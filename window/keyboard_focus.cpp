/*
 * Moves the keyboard focus through a window's controls, presses the focused one, and draws a ring
 * around it while keys are in use. WatchFocus makes one FocusWatch, which sees every event in the
 * application. Presses set the shared keysInUse flag through NoteInputDevice. Focus changes, and
 * moves, resizes or hiding of the focused control, make it place or hide the ring again. Each
 * window has at most one ring.
 */
#include "window/keyboard_focus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPointer>

#include "window/accessible.h"
#include "window/clickable.h"
#include "window/controls.h"
#include "window/twips.h"

namespace {
// Starts false, so no ring is drawn before the first key press.
bool keysInUse = false;

// The controls of a window that the focus stops at, in its Tab order.
QList<QWidget*> Stops(QWidget* window) {
    QList<QWidget*> stops;
    // Goes once round the focus chain, back to the window itself; widgets of other windows in the
    // chain are skipped.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            stops << w;
    return stops;
}

// The ring: a bright frame just outside the focused control, drawn over
// everything else in its window; the mouse goes through it.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("focusRing"));
        MarkDecorative(this);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    void Around(QWidget* control) {
        const int gap = DesignPxToPx(3, ControlScale(control));
        // The ring is a direct child of the window, so the control's corner is mapped into window
        // coordinates even when the control lies inside a panel.
        const QRect r(control->mapTo(parentWidget(), QPoint(0, 0)), control->size());
        setGeometry(r.adjusted(-gap, -gap, gap, gap));
        // Raised each time, so that controls shown after the ring was made do not lie over it.
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double scale = ControlScale(parentWidget());
        // The pens keep at least 2 and 1 device pixels at small scales; the rectangle is inset by
        // half the outer pen so its stroke stays inside the ring.
        const double outer = std::max(2, DesignPxToPx(2, scale));
        const double inner = std::max(1, DesignPxToPx(1, scale));
        const QRectF r = QRectF(rect()).adjusted(outer / 2, outer / 2, -outer / 2, -outer / 2);
        p.setPen(QPen(QColor(0xE8, 0x1E, 0x6E), outer));  // the game's pink, deepened to stand out on any picture
        p.drawRoundedRect(r, outer * 2, outer * 2);
        p.setPen(QPen(Qt::white, inner));
        p.drawRoundedRect(r.adjusted(outer / 2 + inner / 2, outer / 2 + inner / 2, -outer / 2 - inner / 2, -outer / 2 - inner / 2),
                          outer, outer);
    }
};

// Follows the focus and the player's last press, and draws the ring.
class FocusWatch : public QObject {
public:
    FocusWatch() : QObject(qApp) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
    }
    void Update() { Follow(QApplication::focusWidget()); }

protected:
    // Presses only note the device and are never consumed; Move, Resize and Hide count only for
    // the followed control.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                NoteInputDevice(true);
                return false;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                NoteInputDevice(false);
                return false;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Hide:
                // Queued so the ring is placed after the move or resize is done; after Hide the
                // control is not visible, so Follow hides the ring.
                if (watched == followed_) QMetaObject::invokeMethod(this, [this] { Update(); }, Qt::QueuedConnection);
                return false;
            default:
                return false;
        }
    }

private:
    void Follow(QWidget* control) {
        // Only one control carries this filter at a time; QPointer is null once that control is
        // destroyed.
        if (followed_) followed_->removeEventFilter(this);
        followed_ = control;
        if (control) control->installEventFilter(this);
        QWidget* window = control ? control->window() : nullptr;
        // There is no ring for the window itself, outside VbForm windows, or around a control as
        // large as its window.
        const bool shown = control && keysInUse && control != window && control->isVisible() &&
                           qobject_cast<VbForm*>(window) && control->size() != window->size();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* ring = top->findChild<FocusRing*>(QStringLiteral("focusRing"), Qt::FindDirectChildrenOnly);
            // Hides the rings of all other top-level windows, and this window's ring too when none
            // is to be shown.
            if (ring && !(shown && top == window)) ring->hide();
        }
        if (!shown) return;
        auto* ring = window->findChild<FocusRing*>(QStringLiteral("focusRing"), Qt::FindDirectChildrenOnly);
        // Made on first need and found again by its object name.
        if (!ring) ring = new FocusRing(window);
        ring->Around(control);
    }

    QPointer<QWidget> followed_;
};

FocusWatch* watch = nullptr;
}  // namespace

bool PressFocused(QWidget* window) {
    QWidget* focus = window ? window->window()->focusWidget() : nullptr;
    if (!focus || !focus->isVisible() || !focus->isEnabled()) return false;
    if (auto* button = qobject_cast<QAbstractButton*>(focus)) {
        button->click();
        return true;
    }
    if (auto* clickable = qobject_cast<VbClickable*>(focus)) {
        clickable->Press();
        return true;
    }
    return false;
}

bool MoveFocus(QWidget* window, bool forward) {
    if (!window) return false;
    window = window->window();
    const QList<QWidget*> stops = Stops(window);
    if (stops.isEmpty()) return false;
    const qsizetype at = stops.indexOf(window->focusWidget());
    qsizetype to;
    if (at < 0)
        to = forward ? 0 : stops.size() - 1;
    else
        to = (at + (forward ? 1 : stops.size() - 1)) % stops.size();
    stops[to]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void LandFocus(QWidget* control) {
    if (control) control->setFocus(Qt::OtherFocusReason);
}

void NoteInputDevice(bool keys) {
    // Update runs only when the device changes, so a run of key presses does not move the ring
    // again.
    if (keys == keysInUse) return;
    keysInUse = keys;
    if (watch) watch->Update();
}

bool KeyboardInUse() { return keysInUse; }

void WatchFocus() {
    // The watch's parent is the application; later calls do nothing.
    if (!watch) watch = new FocusWatch;
}
