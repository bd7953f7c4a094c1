#include "screen/input_rule.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

InputRule::InputRule(QWidget* main, QObject* parent) : QObject(parent), main_(main) { qApp->installEventFilter(this); }

InputRule::~InputRule() {
    if (qApp) qApp->removeEventFilter(this);
}

void InputRule::SetOverlayTool(QWidget* tool, std::function<void(QKeyEvent*)> onKey) {
    overlay_ = tool;
    overlayKey_ = std::move(onKey);
}

bool InputRule::ToolOpen() const {
    if (overlay_ && overlay_->isVisible()) return true;
    // Popups on the main screen are the menu and its submenus.
    return main_ && main_->isVisible() && QApplication::activePopupWidget() != nullptr;
}

InputRule::Place InputRule::PlaceOf(QObject* o) const {
    if (!main_ || !main_->isVisible()) return Place::Elsewhere;
    if (o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        if (overlay_ && overlay_->isVisible() && (w == overlay_ || overlay_->isAncestorOf(w))) return Place::InTool;
        QWidget* top = w->window();
        if (top->windowType() == Qt::Popup) return Place::InTool;
        return top == main_ ? Place::MainWindow : Place::Elsewhere;
    }
    if (auto* win = qobject_cast<QWindow*>(o)) {
        if (win == main_->windowHandle()) return Place::MainWindow;
        if (win->type() == Qt::Popup) return Place::InTool;
    }
    return Place::Elsewhere;
}

void InputRule::SetHeld(bool held) {
    if (ctrlHeld_ == held) return;
    ctrlHeld_ = held;
    if (holdSkip) holdSkip(held);
}

namespace {
// Where the menu opens from the keyboard: at the mouse when it is over the
// window, otherwise a little inside the window's top-left corner.
QPoint KeyboardMenuPos(QWidget* main) {
    const QPoint cursor = QCursor::pos();
    if (main->rect().contains(main->mapFromGlobal(cursor))) return cursor;
    return main->mapToGlobal(QPoint(main->width() / 4, main->height() / 2));
}
}  // namespace

bool InputRule::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const Place place = PlaceOf(watched);
            return OnKey(watched, static_cast<QKeyEvent*>(event), place);
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return OnMouse(watched, event, PlaceOf(watched));
        case QEvent::FocusOut:
            // A Ctrl released in another window never comes back here.
            if (main_ && watched == main_->windowHandle()) SetHeld(false);
            return false;
        default:
            return false;
    }
}

bool InputRule::OnKey(QObject* o, QKeyEvent* e, Place place) {
    const int key = e->key();
    const bool press = e->type() == QEvent::KeyPress;
    const bool repeat = e->isAutoRepeat();
    if (!press && !repeat && key == Qt::Key_Control) SetHeld(false);  // wherever it is released

    if (place == Place::InTool) {
        if (press) toolKeys_.insert(key);
        return false;  // the menu handles its own keys
    }
    if (place == Place::Elsewhere) {
        if (!press && !repeat) toolKeys_.remove(key);
        return false;
    }
    // Keys reach the main screen through its window first; decide there once.
    if (o->isWidgetType()) return ToolOpen();

    if (ToolOpen()) {
        if (press)
            toolKeys_.insert(key);
        else if (!repeat)
            toolKeys_.remove(key);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
            QCoreApplication::sendEvent(target, e);
        } else if (overlayKey_) {
            overlayKey_(e);
        }
        return true;
    }
    if (press && !repeat) toolKeys_.remove(key);  // pressed anew: its last release went elsewhere
    if (toolKeys_.contains(key)) {  // the Esc or Enter that closed a tool, the menu key that opened one
        if (!press && !repeat) toolKeys_.remove(key);
        return true;
    }
    if (key == Qt::Key_Control) {
        if (press) SetHeld(true);
        return true;
    }
    if (key == Qt::Key_Menu) {
        if (press && !repeat) {
            toolKeys_.insert(key);
            if (openMenu) openMenu(KeyboardMenuPos(main_));
        }
        return true;
    }
    if (!press && !repeat && playerActed) playerActed();
    return false;  // the story's: Form_KeyUp, or a button with the focus
}

bool InputRule::OnMouse(QObject* o, QEvent* e, Place place) {
    const QEvent::Type type = e->type();
    const bool isPress = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    Qt::MouseButton button = Qt::NoButton;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)
        button = static_cast<QMouseEvent*>(e)->button();

    if (place != Place::MainWindow) {
        if (place == Place::InTool && isPress) toolButtons_ |= button;
        if (type == QEvent::MouseButtonRelease) toolButtons_ &= ~button;
        return false;
    }
    if (type == QEvent::ContextMenu) {
        // The menu key (the right button has opened the menu already on its press).
        if (static_cast<QContextMenuEvent*>(e)->reason() != QContextMenuEvent::Mouse && !ToolOpen() && openMenu)
            openMenu(KeyboardMenuPos(main_));
        return true;
    }
    // The window passes mouse events on to the control under the mouse; decide there.
    if (!o->isWidgetType()) return false;

    if (type == QEvent::Wheel) {
        if (!ToolOpen() && static_cast<QWheelEvent*>(e)->angleDelta().y() > 0 && openHistory) openHistory();
        return true;
    }
    if (type == QEvent::MouseButtonRelease) {
        if (toolButtons_ & button) {  // the click that closed the menu ends here
            toolButtons_ &= ~button;
            return true;
        }
        return button == Qt::RightButton || ToolOpen();
    }
    // A press or a double click. A fresh press means the button was let go
    // since, even where no release was seen (the platform drops the release
    // of a click that closed the menu).
    if (type == QEvent::MouseButtonPress) toolButtons_ &= ~button;
    if (ToolOpen() || (toolButtons_ & button)) {
        toolButtons_ |= button;
        return true;
    }
    if (button == Qt::RightButton) {
        toolButtons_ |= button;
        if (type == QEvent::MouseButtonPress && openMenu) openMenu(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        return true;
    }
    if (button == Qt::LeftButton && type == QEvent::MouseButtonPress && playerActed) playerActed();
    return false;  // the story's: the message window, a button, the scene picture
}
