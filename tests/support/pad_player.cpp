/*
 * Plays the game through a virtual game controller, watching which window is shown and pressing
 * one button at a time. A timer calls tick every few milliseconds. Tick first waits for the game's
 * controller handling to open and creates the pad, then finishes any pending re-plug or held
 * press. Once the gap has passed, it acts on the first of these it finds: a popup menu, the
 * manual, the album, the setup form, the title form, then the main screen. Press and Toward push
 * every button, and done_ marks one-time actions so each happens once. The callbacks onLine,
 * onChoice and atTitle stop play by returning false.
 */
#include "support/pad_player.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QScrollBar>
#include <QTextBrowser>

#include "album/album_viewer.h"
#include "album/form6_album.h"
#include "app/form2_setup.h"
#include "app/form3_title.h"
#include "platform/words.h"
#include "reader/backlog.h"
#include "reader/reader_comforts.h"
#include "record/transcript.h"
#include "screen/form1.h"
#include "story/game_state.h"
#include "support/virtual_pad.h"

namespace {
// Held for two of the game's looks at the pads (one every 16 ms), and a
// short gap before the next press; a double press comes well inside a double
// click's time.
constexpr qint64 kHoldMs = 36;
constexpr qint64 kGapMs = 24;
constexpr int kMostSteps = 80;  // towards one control, before the player gives up

// Milliseconds since the first call. The static timer starts on first use, so every caller shares
// one origin.
qint64 Now() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

// Returns the first visible top-level window of type W, or null. Tick uses it to tell which screen
// is up.
template <class W>
W* Shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<W*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// Any visible top-level text browser is taken to be the manual.
QWidget* ShownManual() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QTextBrowser*>(w)) return w;
    return nullptr;
}

}  // namespace

PadPlayer::PadPlayer() { connect(&timer_, &QTimer::timeout, this, &PadPlayer::tick); }

PadPlayer::~PadPlayer() = default;

// A 4 ms period is finer than the hold and gap times, so releases and the next presses come close
// to when they fall due.
void PadPlayer::start() { timer_.start(4); }

// Zero until tick has created the pad.
int PadPlayer::Buzzes() const { return pad_ ? pad_->Buzzes() : 0; }

void PadPlayer::Note(const QString& what, const QString& detail) { Record(QStringLiteral("pad"), what, detail); }

// Only one button is held at a time. Tick releases it after kHoldMs and presses nothing else until
// then.
void PadPlayer::Press(PadButton b) {
    pad_->Set(b, true);
    held_ = b;
    holding_ = true;
    releaseAt_ = Now() + kHoldMs;
}

// steps counts calls in a row for the same target and starts again at zero when the target
// changes. Past kMostSteps (80), the player notes the control's class and stops for good. Both
// counters are function statics, shared by every PadPlayer.
void PadPlayer::Toward(QWidget* window, QWidget* target) {
    static QWidget* lastTarget = nullptr;
    static int steps = 0;
    steps = target == lastTarget ? steps + 1 : 0;
    lastTarget = target;
    if (steps > kMostSteps) {
        Note(QStringLiteral("stuck"), target->metaObject()->className());
        stopped_ = true;
        return;
    }
    if (window->focusWidget() == target) {
        Press(PadButton::A);
        return;
    }
    // On to the next control, round the end if need be: the d-pad and the
    // left stick, down and right, as a player's thumb finds them.
    static const PadButton next[] = {PadButton::Down, PadButton::LeftStickDown, PadButton::Right, PadButton::LeftStickRight};
    // steps % 4 cycles through the four directions; for example, step 5 presses LeftStickDown.
    Press(next[steps % 4]);
}

void PadPlayer::tick() {
    if (stopped_) return;
    const qint64 now = Now();
    // The pad is made only once the game's controller handling is open. It then gets 100 ms before
    // the first press.
    if (!pad_) {
        if (!GamePads::Instance().IsOpen()) return;
        pad_ = std::make_unique<VirtualPad>();
        nextAt_ = now + 100;
        return;
    }
    // After a detach, nothing else happens until the pad is attached again at plugInAt_.
    if (plugInAt_ >= 0) {
        if (now < plugInAt_) return;
        pad_->Attach();
        Note(QStringLiteral("hotplug"), QStringLiteral("in"));
        plugInAt_ = -1;
        nextAt_ = now + 100;
        return;
    }
    // A held button is released first, then kGapMs must pass before any new press.
    if (holding_) {
        if (now < releaseAt_) return;
        pad_->Set(held_, false);
        holding_ = false;
        nextAt_ = now + kGapMs;
        return;
    }
    if (now < nextAt_) return;

    // An open popup menu comes before any window beneath it.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        const QList<QAction*> items = menu->actions();
        if (qobject_cast<Form2*>(menu->parentWidget())) {  // the list of names
            // Down moves the highlight until the namePick-th entry is active, then A takes that
            // name.
            QAction* want = items.value(namePick);
            if (menu->activeAction() != want) {
                Press(PadButton::Down);
            } else {
                Note(QStringLiteral("name"), want->text());
                done_.insert("name");
                Press(PadButton::A);
            }
            return;
        }
        // The menu's entries, without separators, are noted once per run, joined by '/'.
        if (!done_.contains("menu seen")) {
            QStringList texts;
            for (QAction* a : items)
                if (!a->isSeparator()) texts << a->text();
            Note(QStringLiteral("menu"), texts.join('/'));
            done_.insert("menu seen");
        }
        // Down walks the menu until the history entry is highlighted, then A opens it.
        const bool onHistory = menu->activeAction() && menu->activeAction()->text() == Words::Translated("ReaderMenu", "履歴").Shown();
        Press(onHistory ? PadButton::A : PadButton::Down);
        return;
    }
    if (QWidget* manual = ShownManual()) {
        // Down twice, then put away.
        if (helpSteps_ < 2) {
            ++helpSteps_;
            Press(PadButton::Down);
        } else {
            // After two Downs, the manual's scroll position is noted and B closes it.
            Note(QStringLiteral("help"), QString::number(qobject_cast<QTextBrowser*>(manual)->verticalScrollBar()->value()));
            done_.insert("help");
            helpSteps_ = 0;
            Press(PadButton::B);
        }
        return;
    }
    if (auto* album = Shown<Form6>()) {
        if (OnAlbum(album)) return;
    }
    if (auto* setup = Shown<Form2>()) {
        if (OnSetup(setup)) return;
    }
    if (auto* title = Shown<Form3>()) {
        if (OnTitle(title)) return;
    }
    if (Form1Exists() && form1().isVisible()) OnMainScreen();
}

// Help and the album are visited first when asked for, each until its done_ mark is set. Then
// atTitle is called once, and after that the start button is pushed, or the continue button if
// continueDay is set and that button exists.
bool PadPlayer::OnTitle(QWidget* window) {
    auto* title = static_cast<Form3*>(window);
    if (openHelp && !done_.contains("help")) {
        Toward(title, title->Command2);
        return true;
    }
    if (openAlbum && !done_.contains("album") && title->Command3) {
        Toward(title, title->Command3);
        return true;
    }
    if (!done_.contains("title")) {
        done_.insert("title");
        if (atTitle && !atTitle()) {
            stopped_ = true;
            return true;
        }
    }
    Toward(title, continueDay && title->Command4 ? title->Command4 : title->Command1);
    return true;
}

bool PadPlayer::OnSetup(QWidget* window) {
    auto* setup = static_cast<Form2*>(window);
    // The role taken is the one the focus stops at; left or right from it takes the other.
    QRadioButton* taken = setup->Option1[role == 2 ? 0 : 1];
    // While `taken` is still checked, the player focuses it and presses sideways to move the check
    // off it. Next it visits the name field if a name pick is wanted, and last the OK button.
    if (taken->isChecked()) {
        if (setup->focusWidget() == taken)
            Press(role == 2 ? PadButton::Right : PadButton::Left);
        else
            Toward(setup, taken);
    } else if (namePick > 0 && !done_.contains("name"))
        Toward(setup, setup->Text1);
    else
        Toward(setup, setup->Command1);
    return true;
}

// With a print open, its picture name is noted and B closes it. Otherwise the first seen picture
// is opened once; after that, or when none is seen, B leaves and the album is marked done.
bool PadPlayer::OnAlbum(QWidget* window) {
    auto* album = static_cast<Form6*>(window);
    if (album->Picture1->isVisible()) {
        Note(QStringLiteral("album"), album->Picture1->Image1->PictureName());
        done_.insert("print");
        Press(PadButton::B);
        return true;
    }
    if (!done_.contains("print")) {
        for (int i = 0; i < kAlbumPictureCount; ++i)
            if (album->Seen(i)) {
                Toward(album, album->Image1[i]);
                return true;
            }
    }
    done_.insert("album");
    Press(PadButton::B);
    return true;
}

// Returns false only while no line awaits a click, so the caller knows nothing was pressed.
bool PadPlayer::OnMainScreen() {
    Form1& f = form1();
    GameState& g = gs();
    ReaderComforts& comforts = ReaderComforts::Of(f);
    // historySteps_ drives the tour. Steps 0–2 go older and step 3 newer; step 4 notes the bottom
    // line and presses B.
    if (comforts.History().IsOpen()) {
        // Older three times, newer once, then back.
        static const PadButton tour[] = {PadButton::RightStickUp, PadButton::RightStickUp, PadButton::RightStickUp,
                                         PadButton::RightStickDown, PadButton::B};
        if (historySteps_ == 4) Note(QStringLiteral("history"), QString::number(comforts.History().Bottom()));
        Press(tour[historySteps_ % 5]);
        ++historySteps_;
        return true;
    }
    // No current place, with the map button showing, means a destination choice is awaited.
    if (g.currentPlace < 0 && f.cmdMap->isVisible()) {
        if (!mapLooked_) {
            // At the first choice, a look at the map: A opens it, A again closes it.
            if (f.Picture1->isVisible()) {
                Note(QStringLiteral("map"), QStringLiteral("open"));
                mapLooked_ = true;
                Press(PadButton::A);
            } else {
                Toward(&f, f.cmdMap);
            }
            return true;
        }
        // onChoice runs once per visit number, before the strategy picks. A pick of -1 leaves the
        // screen untouched.
        if (!done_.contains(QStringLiteral("choice %1").arg(g.visitNo))) {
            done_.insert(QStringLiteral("choice %1").arg(g.visitNo));
            if (onChoice && !onChoice()) {
                stopped_ = true;
                return true;
            }
        }
        const int pick = strategy.Choose();
        if (pick >= 0) Toward(&f, f.Command1[pick]);
        return true;
    }
    if (g.waitingForClick == 0) return false;  // the bus, a pause: nothing to do

    // Both labels joined by a unit separator identify the line on screen. Any change counts as one
    // more line in lines_.
    const QString caption = f.Label1->Caption() + QLatin1Char('\x1f') + f.Label4->Caption();
    if (caption != lastCaption_) {
        lastCaption_ = caption;
        ++lines_;
        if (onLine && !onLine(lines_)) {
            stopped_ = true;
            return true;
        }
    }
    auto once = [this](const QString& what) {
        if (done_.contains(what)) return false;
        done_.insert(what);
        return true;
    };
    // Each of these actions fires only once, at the line number its option names.
    if (lines_ == hotPlugAtLine && once("hotplug")) {
        pad_->Detach();
        Note(QStringLiteral("hotplug"), QStringLiteral("out"));
        plugInAt_ = Now() + 150;
        return true;
    }
    if (lines_ == menuAtLine && once("menu")) {
        historySteps_ = 0;  // 履歴 from the menu
        Press(PadButton::Start);
        return true;
    }
    if (lines_ == historyAtLine && once("history")) {
        historySteps_ = 0;
        Press(PadButton::Y);
        return true;
    }
    // On the auto line the player presses Back once and then just waits, because auto-forward
    // moves the line on by itself.
    if (lines_ == autoAtLine) {
        // Auto-forward on: this line moves on by itself.
        if (once("auto on")) {
            Note(QStringLiteral("auto"), QStringLiteral("on"));
            Press(PadButton::Back);
        }
        return true;
    }
    if (lines_ == autoAtLine + 1 && autoAtLine > 0 && once("auto off")) {
        Note(QStringLiteral("auto"), QStringLiteral("off"));
        Press(PadButton::Back);
        return true;
    }
    // The bell matters only while the shrine bell is enabled and the interlude line is shown.
    const bool bell = g.shrineBellEnabled != 0 && f.Label1->Caption().contains(Words::Translated("SceneLines", "しばらく時間が経って…").Shown());
    if (bell && strategy.pray && !prayed_) {
        // X rings the bell; X again at once is the prayer.
        if (++xPresses_ == 2) prayed_ = true;
        Press(PadButton::X);
        return true;
    }
    // Any other line awaiting a click is dismissed with A.
    Press(PadButton::A);
    return true;
}
