#include "reader/pad_rule.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>

#include "reader/backlog.h"
#include "reader/focus.h"
#include "reader/input_rule.h"
#include "reader/line_pacer.h"
#include "reader/reader_comforts.h"
#include "screen/form1.h"
#include "story/game_state.h"
#include "window/keyboard_focus.h"
#include "window/vb_form.h"

namespace {
QHash<QWidget*, std::function<void()>>& Presses() {
    static QHash<QWidget*, std::function<void()>> presses;
    return presses;
}
QHash<QWidget*, std::function<void()>>& Backs() {
    static QHash<QWidget*, std::function<void()>> backs;
    return backs;
}
void Register(QHash<QWidget*, std::function<void()>>& table, QWidget* w, std::function<void()> f) {
    if (!table.contains(w)) QObject::connect(w, &QObject::destroyed, [&table, w] { table.remove(w); });
    table[w] = std::move(f);
}

quint64 KeyOf(int pad, PadButton b) { return (quint64(quint32(pad)) << 8) | quint64(b); }

qint64 NowMs() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

// The window the pad acts on: the one in front, or the game's main screen
// when the desktop has none of ours in front.
QWidget* FrontWindow() {
    if (QWidget* w = QApplication::activeWindow(); w && w->isVisible()) return w;
    if (Form1Exists() && form1().isVisible()) return &form1();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<VbForm*>(w)) return w;
    return nullptr;
}

// The menu opens a little inside the main window, where the keyboard's menu key opens it.
QPoint MenuPos(QWidget* main) { return main->mapToGlobal(QPoint(main->width() / 4, main->height() / 2)); }

bool Scrolls(ReaderAction a) {
    return a == ReaderAction::ScrollUp || a == ReaderAction::ScrollDown || a == ReaderAction::PageUp ||
           a == ReaderAction::PageDown;
}
bool MovesFocus(ReaderAction a) { return a == ReaderAction::FocusNext || a == ReaderAction::FocusPrevious; }

// A menu takes the pad as it takes the arrow keys, Enter and Esc (Enter on
// an item with a submenu opens it; Esc in a submenu closes only that).
int MenuKey(ReaderAction a) {
    switch (a) {
        case ReaderAction::FocusPrevious: return Qt::Key_Up;
        case ReaderAction::FocusNext: return Qt::Key_Down;
        case ReaderAction::PressFocused: return Qt::Key_Return;
        case ReaderAction::Back: return Qt::Key_Escape;
        default: return 0;
    }
}
}  // namespace

void SetPadPress(QWidget* control, std::function<void()> press) { Register(Presses(), control, std::move(press)); }
bool HasPadPress(QWidget* control) { return Presses().contains(control); }
void SetPadBack(QWidget* w, std::function<void()> back) { Register(Backs(), w, std::move(back)); }

bool ListenToPads() {
    GamePads& pads = GamePads::Instance();
    if (!pads.Open()) return false;
    static bool connected = false;
    if (!connected) {
        connected = true;
        QObject::connect(&pads, &GamePads::Button, &PadRule::Instance(), &PadRule::Handle);
        QObject::connect(&pads, &GamePads::Disconnected, &PadRule::Instance(), [](int pad) { PadRule::Instance().Forget(pad); });
    }
    return true;
}

PadRule& PadRule::Instance() {
    static PadRule* rule = new PadRule;  // lives as long as the program
    return *rule;
}

PadRule::PadRule() = default;

ReaderPlace PadRule::PlaceNow() const {
    if (QApplication::activePopupWidget()) return ReaderPlace::InMenu;
    if (!Form1Exists() || FrontWindow() != &form1()) return ReaderPlace::InWindow;
    if (ReaderComforts::Of(form1()).History().IsOpen()) return ReaderPlace::InHistory;
    return gs().shrineBellEnabled != 0 ? ReaderPlace::AtTheShrine : ReaderPlace::AtTheStory;
}

void PadRule::Handle(const PadEvent& e) {
    if (WindowsHeldBack()) return;  // a continued day still being replayed
    if (e.down) NoteInputDevice(true);  // the focus ring shows, as for keys
    if (!e.down)
        Released(e);
    else
        Pressed(e, e.repeat);
}

void PadRule::Pressed(const PadEvent& e, bool repeat) {
    const quint64 key = KeyOf(e.pad, e.button);
    const ReaderPlace place = PlaceNow();
    ReaderAction action = LookUpInput(place, PadInput(e.button));
    if (repeat) {
        // Held down, it goes on doing what its press did, there only.
        auto it = pressed_.find(key);
        if (it == pressed_.end() || it->place != place || !(MovesFocus(action) || Scrolls(action))) return;
    } else {
        // Pressed again within a double click's time: its double press, if it has one there.
        const bool twice = key == lastPressKey_ && lastPressMs_ >= 0 && NowMs() - lastPressMs_ <= QApplication::doubleClickInterval();
        const ReaderAction twiceAction = LookUpInput(place, PadTwiceInput(e.button));
        if (twice && twiceAction != ReaderAction::Nothing) {
            action = twiceAction;
            lastPressMs_ = -1;  // a third press starts anew
        } else {
            lastPressKey_ = key;
            lastPressMs_ = NowMs();
        }
        // Only A at the story leaves its release to the story, and only when
        // its press pressed nothing (AtTheStory says).
        pressed_[key] = {place, !(AtStory(place) && action == ReaderAction::Dismiss)};
    }

    switch (place) {
        case ReaderPlace::AtTheStory:
        case ReaderPlace::AtTheShrine: {
            if (action == ReaderAction::SkipWhileHeld) HoldSkip(e.pad, true);
            if (AtTheStory(action)) {
                auto it = pressed_.find(key);
                if (it != pressed_.end()) it->acted = true;
            }
            break;
        }
        case ReaderPlace::InHistory: ReaderComforts::Of(form1()).History().Act(action); break;
        case ReaderPlace::InMenu: InMenu(action); break;
        case ReaderPlace::InWindow: InWindow(action, e.button); break;
    }
}

void PadRule::Released(const PadEvent& e) {
    auto it = pressed_.find(KeyOf(e.pad, e.button));
    if (it == pressed_.end()) return;  // its press was not seen: it does nothing
    const Press press = *it;
    pressed_.erase(it);
    const ReaderAction action = LookUpInput(press.place, PadInput(e.button));
    if (action == ReaderAction::SkipWhileHeld) HoldSkip(e.pad, false);  // wherever it is let go
    // The story's release: A pressed at the story, pressing nothing, let go there.
    if (!press.acted && AtStory(PlaceNow())) form1().Label1_Click();
}

void PadRule::Forget(int pad) {
    for (auto it = pressed_.begin(); it != pressed_.end();)
        it = (it.key() >> 8) == quint64(quint32(pad)) ? pressed_.erase(it) : std::next(it);
    HoldSkip(pad, false);
    if (lastPressKey_ >> 8 == quint64(quint32(pad))) lastPressMs_ = -1;
}

void PadRule::HoldSkip(int pad, bool held) {
    if (held)
        skipHolders_.insert(pad);
    else
        skipHolders_.remove(pad);
    if (Form1Exists()) ReaderComforts::Of(form1()).Rule().HoldSkipByPad(!skipHolders_.isEmpty());
}

bool PadRule::AtTheStory(ReaderAction action) {
    Form1& f = form1();
    ReaderComforts& comforts = ReaderComforts::Of(f);
    InputRule& rule = comforts.Rule();
    switch (action) {
        case ReaderAction::Dismiss:
            // What a click does: on a button it presses it; on the line it is
            // the release that counts (Released).
            comforts.Pacer().PlayerActed();
            return PressFocused(&f);
        case ReaderAction::OpenMenu: comforts.OpenMenu(MenuPos(&f)); break;
        case ReaderAction::OpenHistory: comforts.OpenHistory(); break;
        case ReaderAction::AutoOnOff: comforts.AutoOnOff(); break;
        case ReaderAction::RingBell:
            if (rule.ringBell) rule.ringBell();
            break;
        case ReaderAction::Pray:
            if (rule.pray) rule.pray();
            break;
        case ReaderAction::FocusNext:
        case ReaderAction::FocusPrevious: ActOnFocus(action, &f); break;
        default: break;
    }
    return false;
}

void PadRule::InMenu(ReaderAction action) {
    QWidget* popup = QApplication::activePopupWidget();
    const int key = MenuKey(action);
    if (!popup || !key) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &press);
}

void PadRule::InWindow(ReaderAction action, PadButton button) {
    QWidget* window = FrontWindow();
    if (!window) return;
    QWidget* focus = window->focusWidget();
    // Left and right stay the roles' own, as the arrow keys do: they go to
    // the other role and take it (Qt's Tab order knows only the one taken).
    const bool sideways = button == PadButton::Left || button == PadButton::Right ||
                          button == PadButton::LeftStickLeft || button == PadButton::LeftStickRight;
    if (sideways && qobject_cast<QRadioButton*>(focus)) {
        const bool left = button == PadButton::Left || button == PadButton::LeftStickLeft;
        QKeyEvent arrow(QEvent::KeyPress, left ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &arrow);
        return;
    }
    // While a print lies over the page, the focus stays with it.
    if (MovesFocus(action) && focus && focus != window && Backs().contains(focus)) return;
    // A page to read (the manual) scrolls; elsewhere the focus moves.
    auto* page = qobject_cast<QAbstractScrollArea*>(focus ? focus : window);
    if (page && (MovesFocus(action) || Scrolls(action))) {
        const bool up = action == ReaderAction::FocusPrevious || action == ReaderAction::ScrollUp || action == ReaderAction::PageUp;
        const bool whole = action == ReaderAction::PageUp || action == ReaderAction::PageDown;
        page->verticalScrollBar()->triggerAction(whole ? (up ? QScrollBar::SliderPageStepSub : QScrollBar::SliderPageStepAdd)
                                                       : (up ? QScrollBar::SliderSingleStepSub : QScrollBar::SliderSingleStepAdd));
        return;
    }
    switch (action) {
        case ReaderAction::FocusNext:
        case ReaderAction::FocusPrevious: ActOnFocus(action, window); break;
        case ReaderAction::PressFocused:
            // A control that wants the keyboard has the pad's own way to be filled in.
            if (focus && HasPadPress(focus) && focus->isVisible() && focus->isEnabled()) {
                const auto press = Presses()[focus];  // a copy: the press may change the table
                press();
            } else {
                ActOnFocus(action, window);
            }
            break;
        case ReaderAction::Back:
            for (QWidget* w = focus ? focus : window; w; w = w->parentWidget())
                if (Backs().contains(w)) {
                    const auto back = Backs()[w];
                    back();
                    return;
                }
            break;
        default: break;
    }
}
