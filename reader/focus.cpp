/*
 * A filter on the whole application turns the input table's focus keys into focus moves in every
 * top-level window, taking them at the window before its controls see them. ActOnFocus sends an
 * action to MoveFocus or PressFocused for a window, the active one when none is given.
 * WatchWindowKeys installs the filter once and starts the focus ring. TakeKeysItself sets a
 * property that makes the filter leave that window's keys alone.
 */
#include "reader/focus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QWindow>

#include "window/keyboard_focus.h"

namespace {
// The property TakeKeysItself sets true and the filter reads.
const char* kOwnKeys = "tsugemiTakesKeysItself";

// The arrows stay a control's own where it moves inside itself with them:
// the cursor of a text box, the choice between two options.
bool TakesArrows(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QRadioButton*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

bool IsArrow(int key) { return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right; }

// Keys reach a window before its controls: the table is asked there, once.
class WindowKeys : public QObject {
public:
    // A child of qApp, so it lives as long as the application.
    WindowKeys() : QObject(qApp) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* handle = qobject_cast<QWindow*>(watched);
        // While any popup is open, its keys stay its own.
        if (!handle || handle->type() == Qt::Popup || QApplication::activePopupWidget()) return false;
        QWidget* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == handle) window = w;
        if (!window || window->property(kOwnKeys).toBool()) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const ReaderAction action = LookUpInput(ReaderPlace::InWindow, KeyInput(key));
        // Keys mapped to any other action, or to Nothing, go on to the window untouched.
        if (action != ReaderAction::FocusNext && action != ReaderAction::FocusPrevious) return false;
        const QWidget* focus = window->focusWidget();
        // Left in a text box moves its cursor, not the focus.
        if (IsArrow(key) && focus && TakesArrows(focus)) return false;
        ActOnFocus(action, window);
        return true;
    }
};
}  // namespace

bool ActOnFocus(ReaderAction action, QWidget* window) {
    if (!window) window = QApplication::activeWindow();
    if (!window) return false;
    switch (action) {
        case ReaderAction::FocusNext: return MoveFocus(window, true);
        case ReaderAction::FocusPrevious: return MoveFocus(window, false);
        case ReaderAction::PressFocused: return PressFocused(window);
        default: return false;
    }
}

void WatchWindowKeys() {
    // Kept across calls, so a second call does nothing.
    static WindowKeys* keys = nullptr;
    if (keys) return;
    keys = new WindowKeys;
    WatchFocus();
}

void TakeKeysItself(QWidget* window) { window->setProperty(kOwnKeys, true); }
