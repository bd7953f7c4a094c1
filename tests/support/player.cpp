/*
 * Helpers that run inside the game's own process: Transcript collects every record through the
 * global transcript sink, the click and key helpers send Qt input events to real widgets,
 * TakeOption and TakeFlag strip a child's own options, RecordDayAtTheStation wraps whatever sink
 * is installed, and ScriptedPlayer drives the game from a timer. Each tick reads the visible
 * top-level windows and the game state afresh, presses Start on the title or OK on setup,
 * dismisses a waiting line, or picks a destination on the map. Transcript and
 * RecordDayAtTheStation both replace the single sink, so the wrapper must be installed after the
 * sink it is to wrap.
 */
#include "support/player.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "app/form2_setup.h"
#include "app/form3_title.h"
#include "record/transcript.h"
#include "screen/form1.h"
#include "story/game_state.h"

Transcript::Transcript() {
    // The sink holds this pointer, so records go to this object until the destructor removes the
    // sink; a later Transcript installs its own sink in place of this one.
    SetTranscriptSink([this](const QString& kind, const QString& who, const QString& text) {
        lines_.push_back({kind, who, text});
    });
}

Transcript::~Transcript() { SetTranscriptSink(nullptr); }

std::vector<Shown> Transcript::only(const QString& kind) const {
    std::vector<Shown> out;
    for (const Shown& s : lines_)
        if (s.kind == kind) out.push_back(s);
    return out;
}

int Transcript::count(const QString& kind) const { return int(only(kind).size()); }

QStringList Transcript::spoken() const {
    QStringList out;
    for (const Shown& s : lines_)
        if (s.kind == "say" || s.kind == "narrate" || s.kind == "showline") out << s.who + ": " + s.text;
    return out;
}

bool Transcript::contains(const QString& kind, const QString& text) const {
    for (const Shown& s : lines_)
        if (s.kind == kind && s.text == text) return true;
    return false;
}

// Press and release at the centre, in the widget's own coordinates.
void ClickWidget(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

void DoubleClickWidget(QWidget* w) {
    const QPoint c = w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, {}, c);
    // A real double click ends with a release, as its own event after the double
    // click; queued, it still arrives while a double-click handler waits.
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(c), w->mapToGlobal(QPointF(c)),
                                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QTest::mouseDClick(w, Qt::LeftButton, {}, c);
}

void ReleaseKeyOnMainScreen(int qtKey) {
    // Only a release is sent, with no press before it, to the main screen's native window.
    QWindow* win = form1().windowHandle();
    QTest::keyRelease(win, Qt::Key(qtKey));
}

namespace {
// Joins the first n of the eleven values with spaces, e.g. values 3, 1, 4 with n 3 give "3 1 4".
QString List(const std::array<Integer, 11>& a, int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << QString::number(a[i]);
    return out.join(' ');
}
}  // namespace

// Takes only the first occurrence; a name standing last with no value after it leaves args
// untouched and yields fallback. With args "--x 5 --y", taking "--x" returns "5" and leaves "--y".
QString TakeOption(QStringList& args, const QString& name, const QString& fallback) {
    const int i = args.indexOf(name);
    if (i < 0 || i + 1 >= args.size()) return fallback;
    const QString v = args[i + 1];
    args.remove(i, 2);
    return v;
}

// Removes every occurrence, and is true if there was at least one.
bool TakeFlag(QStringList& args, const QString& name) { return args.removeAll(name) > 0; }

void RecordDayAtTheStation() {
    TranscriptSink inner = CurrentTranscriptSink();
    // Without a sink there is nothing to wrap, and no state records are written.
    if (!inner) return;
    SetTranscriptSink([inner](const QString& kind, const QString& who, const QString& text) {
        // The state records go out before the StationEnding chapter record itself, with the values
        // the game state holds at that moment; of each route only the first seven entries are
        // written.
        if (kind == "chapter" && text == "StationEnding") {
            const GameState& g = gs();
            inner("state", "lovePoints", QString::number(g.lovePoints));
            inner("state", "withMiho", QString::number(g.withMiho));
            inner("state", "mihoRoute", List(g.mihoRoute, 7));
            inner("state", "playerRoute", List(g.playerRoute, 7));
            inner("state", "lucky", QString::number(g.luckyPlace));
            inner("state", "unlucky", QString::number(g.unluckyPlace));
            inner("state", "prayState", QString::number(g.prayState));
            inner("state", "playerGender", QString::number(g.playerGender));
            inner("state", "boyName", g.boyName);
        }
        inner(kind, who, text);
    });
}

ScriptedPlayer::ScriptedPlayer() { connect(&timer_, &QTimer::timeout, this, &ScriptedPlayer::tick); }

void ScriptedPlayer::start(int intervalMs) { timer_.start(intervalMs); }
void ScriptedPlayer::stop() { timer_.stop(); }

void ScriptedPlayer::tick() {
    // The flag is cleared on every return path below, so one pass never overlaps another.
    if (busy_) return;  // a click may start a nested wait; do not act inside our own action
    busy_ = true;
    ++ticks;
    GameState& g = gs();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        // The first visible title or setup window ends the tick, so the main screen is not handled
        // while either is shown.
        if (auto* titleWindow = qobject_cast<Form3*>(w)) {
            if (!title || title()) ClickWidget(titleWindow->Command1);
            busy_ = false;
            return;
        }
        if (auto* dlg = qobject_cast<Form2*>(w)) {
            if (!setup || setup()) ClickWidget(dlg->Command1);
            busy_ = false;
            return;
        }
    }
    if (Form1Exists() && form1().isVisible()) {
        Form1& f = form1();
        if (g.waitingForClick != 0) {
            // Both captions joined by a separator, so a line counts as fresh when either the
            // speaker or the text changes.
            const QString caption = f.Label1->Caption() + QLatin1Char('\x1f') + f.Label4->Caption();
            const bool fresh = caption != lastCaption_;
            lastCaption_ = caption;
            if (fresh) {
                ++freshLines_;
                // held_ is recomputed only for a fresh line, so a held line stays held across
                // ticks until the captions change.
                held_ = onLine && !onLine(f.Label4->Caption(), f.Label1->Caption());
            }
            if (held_) {  // the test acts on this line itself
                busy_ = false;
                return;
            }
            // With ClickOrEnter, odd fresh lines (the first, the third) are clicked and even ones
            // get Enter.
            if (dismiss == ReleaseKey)
                ReleaseKeyOnMainScreen(Qt::Key_N);
            else if (dismiss == ClickOrEnter && freshLines_ % 2 == 0)
                ReleaseKeyOnMainScreen(Qt::Key_Return);
            else
                ClickWidget(f.Label1);
        } else if (g.currentPlace < 0 && f.cmdMap->isVisible()) {
            int pick = -1;
            if (choose) pick = choose();
            // A pick above 9 or on a disabled button falls back to the first visible, enabled
            // button of the ten; the range check comes before the indexing.
            if (pick >= 0 && (pick > 9 || !f.Command1[pick]->isEnabled())) pick = -1;
            if (pick < 0)
                for (int i = 0; i < 10 && pick < 0; ++i)
                    if (f.Command1[i]->isVisible() && f.Command1[i]->isEnabled()) pick = i;
            // Cleared so the first line after a choice counts as fresh even if it repeats the last
            // caption.
            lastCaption_.clear();
            if (pick >= 0) ClickWidget(f.Command1[pick]);
        }
    }
    busy_ = false;
}
