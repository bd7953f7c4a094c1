#include "reader/input_rule.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include "reader/focus.h"
#include "story/game_state.h"
#include "window/keyboard_focus.h"

InputRule::InputRule(QWidget* main, QObject* parent) : QObject(parent), main_(main) {
    qApp->installEventFilter(this);
    TakeKeysItself(main);
}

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
    ctrlHeld_ = held;
    TellHeld();
}

void InputRule::HoldSkipByPad(bool held) {
    padHeld_ = held;
    TellHeld();
}

void InputRule::TellHeld() {
    const bool held = ctrlHeld_ || padHeld_;
    if (skipHeld_ == held) return;
    skipHeld_ = held;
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
            if (event->type() == QEvent::KeyPress) NoteInputDevice(true);
            const Place place = PlaceOf(watched);
            return OnKey(watched, static_cast<QKeyEvent*>(event), place);
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            if (event->type() == QEvent::MouseButtonPress) NoteInputDevice(false);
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
    // Skipping ends wherever its key is let go.
    if (!press && !repeat && LookUpInput(ReaderPlace::AtTheStory, KeyInput(key)) == ReaderAction::SkipWhileHeld) SetHeld(false);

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
    const ReaderPlace at = gs().shrineBellEnabled != 0 ? ReaderPlace::AtTheShrine : ReaderPlace::AtTheStory;
    const ReaderAction action = LookUpInput(at, KeyInput(key));
    switch (action) {
        case ReaderAction::FocusNext:
        case ReaderAction::FocusPrevious:
            if (press) {
                ActOnFocus(action, main_);
                return true;
            }
            [[fallthrough]];  // the release is the story's, as any key's
        case ReaderAction::Dismiss:
            if (!press && !repeat && playerActed) playerActed();
            return false;  // the story's: Form_KeyUp, or a button with the focus
        case ReaderAction::RingBell:
        case ReaderAction::Pray:
            if (press && !repeat) {
                toolKeys_.insert(key);  // its release is the shrine's too, wherever it comes
                const auto& act = action == ReaderAction::RingBell ? ringBell : pray;
                if (act) act();
            }
            return true;
        case ReaderAction::SkipWhileHeld:
            if (press) SetHeld(true);
            return true;
        case ReaderAction::OpenMenu:
        case ReaderAction::OpenHistory:
            if (press && !repeat) {
                toolKeys_.insert(key);  // its release belongs to the tool
                Open(action, KeyboardMenuPos(main_));
            }
            return true;
        default:
            return true;
    }
}

void InputRule::Open(ReaderAction tool, const QPoint& globalPos) {
    if (tool == ReaderAction::OpenMenu && openMenu) openMenu(globalPos);
    if (tool == ReaderAction::OpenHistory && openHistory) openHistory();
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

    if (type == QEvent::Wheel) {  // the wheel is the reader's only, turned either way
        const int y = static_cast<QWheelEvent*>(e)->angleDelta().y();
        if (!ToolOpen() && y != 0) Open(LookUpInput(ReaderPlace::AtTheStory, WheelInput(y > 0 ? +1 : -1)), QCursor::pos());
        return true;
    }
    const ReaderAction action = LookUpInput(ReaderPlace::AtTheStory, ButtonInput(button));
    const bool opensTool = action == ReaderAction::OpenMenu || action == ReaderAction::OpenHistory;
    if (type == QEvent::MouseButtonRelease) {
        if (toolButtons_ & button) {  // the click that closed the menu ends here
            toolButtons_ &= ~button;
            return true;
        }
        return opensTool || ToolOpen();
    }
    // A press or a double click. A fresh press means the button was let go
    // since, even where no release was seen (the platform drops the release
    // of a click that closed the menu).
    if (type == QEvent::MouseButtonPress) toolButtons_ &= ~button;
    if (ToolOpen() || (toolButtons_ & button)) {
        toolButtons_ |= button;
        return true;
    }
    if (opensTool) {
        toolButtons_ |= button;  // its release belongs to the tool
        if (type == QEvent::MouseButtonPress) Open(action, static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        return true;
    }
    if (action == ReaderAction::Dismiss && type == QEvent::MouseButtonPress && playerActed) playerActed();
    return false;  // the story's: the message window, a button, the scene picture
}
