/*
 * Ties the reader's helpers to the main screen: a Backlog of shown lines, a LinePacer that moves
 * on by calling the message window's own click handler, an InputRule that routes the player's
 * input to them, and the ReadLines store. Lines arrive through the record watcher: each narration
 * or speech goes into the backlog, is marked in the store and is handed to the pacer, while
 * choices and chapter starts save the store. The pacer is paused while the menu or the backlog is
 * open or the window is minimised. UpdatePause recomputes this from the backlog's signals, the
 * menu's closing and the form's window events. The object is a child of the form and is found
 * again by its object name.
 */
#include "reader/reader_comforts.h"

#include "platform/words.h"
#include <QMenu>
#include <QWindow>

#include "platform/program_end.h"
#include "reader/backlog.h"
#include "reader/help_window.h"
#include "reader/input_rule.h"
#include "reader/line_pacer.h"
#include "reader/reader_menu.h"
#include "reader/reader_settings.h"
#include "record/transcript.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/game_state.h"
#include "window/controls.h"
#include "window/game_pads.h"

namespace {
TSUGEMI_WORDS(ReaderMenu);
}  // namespace

ReaderComforts::ReaderComforts(Form1& form) : QObject(&form), form_(form) {
    // Of searches the form's direct children for this exact name, so renaming it here breaks Of.
    setObjectName(QStringLiteral("readerComforts"));
    backlog_ = new Backlog(&form);
    // Auto-forward and skip go through the same click handler the player's click uses, so the
    // story cannot tell the two apart.
    pacer_ = new LinePacer(this, [this] { form_.Label1_Click(); });
    pacer_->SetAutoSpeed(AutoSpeedSetting());
    // lastAuto_ keeps its default of Normal when the stored speed is Off, so the first AutoOnOff
    // turns auto-forward on at Normal.
    if (pacer_->Speed() != AutoSpeed::Off) lastAuto_ = pacer_->Speed();
    // Loaded before the record watcher is set up at the end of the constructor, so the first line
    // shown is checked against the stored hashes.
    read_.Load();

    rule_ = new InputRule(&form, this);
    rule_->SetOverlayTool(backlog_, [this](QKeyEvent* e) { backlog_->Key(e); });
    rule_->openMenu = [this](const QPoint& at) { OpenMenu(at); };
    rule_->openHistory = [this] { OpenHistory(); };
    rule_->holdSkip = [this](bool held) { pacer_->SetSkipHeld(held); };
    rule_->playerActed = [this] { pacer_->PlayerActed(); };
    // The shrine's keys stand for a click and a double click on the scene picture.
    rule_->ringBell = [this] { form_.Image1->Press(); };
    rule_->pray = [this] { form_.Image1->DoublePress(); };

    // Single-shot and restarted by every Note, so the tag hides 1.5 seconds after the latest note,
    // not the first one.
    noteTimer_.setSingleShot(true);
    noteTimer_.setInterval(1500);
    connect(&noteTimer_, &QTimer::timeout, this, [this] {
        if (note_) note_->hide();
    });
    // Opening or closing the history pauses or releases the pacer.
    connect(backlog_, &Backlog::Opened, this, &ReaderComforts::UpdatePause);
    connect(backlog_, &Backlog::Closed, this, &ReaderComforts::UpdatePause);
    form.installEventFilter(this);  // minimised and restored

    // Both ids are kept so that the destructor can withdraw the watcher and the end-of-program
    // callback.
    watchId_ = WatchRecords([this](const QString& kind, const QString& who, const QString& text) { OnRecord(kind, who, text); });
    endId_ = AtProgramEnd([this] { SaveReadLines(); });
}

ReaderComforts::~ReaderComforts() {
    delete rule_;  // no input may reach the parts below while they go
    // The watcher goes before the final save, so no record can reach OnRecord while the object is
    // being destroyed.
    UnwatchRecords(watchId_);
    CancelAtProgramEnd(endId_);
    SaveReadLines();
}

ReaderComforts& ReaderComforts::Of(Form1& form) {
    // The result is dereferenced without a check, so this must only be called on a form whose
    // ReaderComforts has been made.
    return *form.findChild<ReaderComforts*>(QStringLiteral("readerComforts"), Qt::FindDirectChildrenOnly);
}

// Only the kinds narrate, say, showline, choose and chapter are handled; any other kind is
// ignored.
void ReaderComforts::OnRecord(const QString& kind, const QString& who, const QString& text) {
    const bool narration = kind == QLatin1String("narrate");
    if (narration || kind == QLatin1String("say")) {
        backlog_->Add({who, text, narration});
        // Read lines are known by the source's words, so a line read in one
        // language counts as read in the other.
        WaitingLine line{who, text, read_.MarkRead(ShownSpeakerSource(), ShownLineSource()), false};
        // The bell flag is set only for narration, and only while the story state's
        // shrineBellEnabled is nonzero.
        line.bell = narration && gs().shrineBellEnabled != 0;
        pacer_->LineWaiting(line);
    } else if (kind == QLatin1String("showline")) {
        backlog_->Add({who, text, false});
    } else if (kind == QLatin1String("choose")) {
        pacer_->ChoiceOffered();
        // Save writes only when something was read since the last write, so saving at every choice
        // and chapter start costs nothing when no new lines were read.
        SaveReadLines();
    } else if (kind == QLatin1String("chapter")) {
        SaveReadLines();
    }
}

void ReaderComforts::SaveReadLines() { read_.Save(); }

QMenu* ReaderComforts::Menu() const { return menu_; }

void ReaderComforts::OpenMenu(const QPoint& globalPos) {
    // menu_ is a QPointer, and it becomes null once the menu deletes itself on closing, so a
    // second menu cannot open over the first or over the history.
    if (menu_ || backlog_->IsOpen()) return;
    ReaderMenuChoices c;
    c.history = [this] { OpenHistory(); };
    c.autoSpeed = pacer_->Speed();
    c.setAutoSpeed = [this](AutoSpeed s) { SetAutoSpeed(s); };
    c.skipping = pacer_->Skipping();
    c.setSkipping = [this](bool on) { pacer_->SetSkipping(on); };
    c.help = [] { OpenHelpWindow(); };
    c.offerVibration = GamePads::Instance().AnyCanRumble();
    c.vibration = PhoneVibrates();
    c.setVibration = [](bool on) { SetPhoneVibrates(on); };
    menu_ = MakeReaderMenu(&form_, c);
    connect(menu_, &QMenu::aboutToHide, this, [this] {
        // Closing, not yet hidden: let the pacer go on once it is.
        QMetaObject::invokeMethod(this, &ReaderComforts::UpdatePause, Qt::QueuedConnection);
    });
    menu_->popup(globalPos);
    // Called after popup, when the menu is already visible, so the pacer pauses at once.
    UpdatePause();
}

void ReaderComforts::SetAutoSpeed(AutoSpeed s) {
    pacer_->SetAutoSpeed(s);
    RememberAutoSpeed(s);
    // Off is never stored in lastAuto_: with Fast chosen, AutoOnOff gives Off and then Fast again.
    if (s != AutoSpeed::Off) lastAuto_ = s;
}

void ReaderComforts::AutoOnOff() {
    const AutoSpeed next = pacer_->Speed() == AutoSpeed::Off ? lastAuto_ : AutoSpeed::Off;
    SetAutoSpeed(next);
    // The note names the speed just set, for example the caption ふつう when auto-forward comes back
    // on at Normal.
    Note(ReaderMenu::tr("オート：%1").arg(AutoSpeedCaption(next)).Shown());
}

// A small tag over the scene picture's corner, gone again after a moment.
void ReaderComforts::Note(const QString& text) {
    // The cast gives null both before the first note and after the label has gone, and then a new
    // label is built once and reused.
    auto* label = qobject_cast<VbLabel*>(note_.data());
    if (!label) {
        label = new VbLabel(&form_);
        label->SetBackColor(QColor(0xFF, 0xFF, 0xC0));  // the name tag's colours
        label->SetBorder(true);
        label->SetAlignment(Qt::AlignHCenter);
        SetDesignFont(label, 9.75, true);
        SetGeometryTw(label, 1680, 240, 1800, 285);
        note_ = label;
    }
    label->SetCaption(text);
    label->raise();
    label->show();
    noteTimer_.start();
}

void ReaderComforts::OpenHistory() {
    if (backlog_->IsOpen()) return;
    backlog_->Open();
}

void ReaderComforts::UpdatePause() {
    // The menu is still visible during aboutToHide, which is why that signal calls this function
    // through a queued call.
    const bool menuOpen = menu_ && menu_->isVisible();
    const bool minimised = form_.windowState() & Qt::WindowMinimized;
    pacer_->SetPaused(menuOpen || backlog_->IsOpen() || minimised);
}

// Only state changes, Show and Hide on the form itself matter here.
bool ReaderComforts::eventFilter(QObject* watched, QEvent* e) {
    if (watched == &form_ && (e->type() == QEvent::WindowStateChange || e->type() == QEvent::Show || e->type() == QEvent::Hide))
        UpdatePause();
    // Returning false lets every event go on to the form.
    return false;
}
