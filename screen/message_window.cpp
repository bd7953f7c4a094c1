// The message window: a line goes up, the story waits until the player
// dismisses it with a click on the window or a key release.
#include "screen/message_window.h"

#include "record/transcript.h"
#include "record/wait_points.h"
#include "record/waits.h"
#include "screen/form1.h"
#include "screen/scene_words.h"
#include "story/game_state.h"
#include "window/announce.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// The marker stands on the line after the text, pushed right by 80 spaces.
QString ContinueMarker() { return kCrLf + QString(80, QLatin1Char(' ')) + QStringLiteral("▼"); }

void WaitForPlayer() {
    WaitUntil([] { return gs().waitingForClick == 0; });
}

// What the message window shows now, kept as words so that it can be drawn
// again in another language.
enum class LineKind { None, Say, Narrate, ShowLine };
struct ShownLine {
    LineKind kind = LineKind::None;
    Words speaker;
    Words line;
};
ShownLine& shown() {
    static ShownLine s;
    return s;
}

void Draw(Form1& f) {
    const ShownLine& s = shown();
    const QString speaker = s.speaker.Shown();
    const QString line = s.line.Shown();
    switch (s.kind) {
    case LineKind::Say: f.Label1->SetCaption(line + ContinueMarker()); break;
    case LineKind::Narrate: f.Label1->SetCaption(kCrLf + kCrLf + line + ContinueMarker()); break;
    case LineKind::ShowLine: f.Label1->SetCaption(line); break;
    case LineKind::None: return;
    }
    f.Label4->SetCaption(speaker);
    f.Label1->SetSpoken(speaker, line);
}

// Puts the line up, lets a screen reader hear it, and writes it down as shown.
void Show(LineKind kind, const Words& speaker, const Words& line, const QString& record) {
    Form1& f = form1();
    shown() = {kind, speaker, line};
    Draw(f);
    Announce(&f, LineAnnouncement(speaker.Shown(), line.Shown()));
    Record(record, speaker.Shown(), line.Shown());
}
}  // namespace

void Say(const Words& speaker, const Words& line) {
    gs().waitingForClick = kTrue;
    Show(LineKind::Say, speaker, line, QStringLiteral("say"));
    WaitForPlayer();
}

void Narrate(const Words& text) {
    gs().waitingForClick = kTrue;
    Show(LineKind::Narrate, Words(), text, QStringLiteral("narrate"));
    WaitForPlayer();
}

void ShowLine(const Words& speaker, const Words& line) { Show(LineKind::ShowLine, speaker, line, QStringLiteral("showline")); }

void Say(const QString& speaker, const QString& line) { Say(Words::AsIs(speaker), Words::AsIs(line)); }
void ShowLine(const QString& speaker, const QString& line) { ShowLine(Words::AsIs(speaker), Words::AsIs(line)); }
void Narrate(const QString& text) { Narrate(Words::AsIs(text)); }

QString ShownSpeakerSource() { return shown().speaker.Japanese(); }
QString ShownLineSource() { return shown().line.Japanese(); }

bool RedrawLineInLanguage(Form1& form) {
    if (shown().kind == LineKind::None) return false;
    Draw(form);
    return true;
}

void ForgetShownLine() { shown() = ShownLine(); }

// A click while nothing waits changes nothing, and the day's log is spared it.
void Form1::Label1_Click() {
    GameState& g = gs();
    if (g.waitingForClick == 0) return;
    const StoryInput input(StoryInputKind::Click);
    g.waitingForClick = kFalse;
}

// Only releases count. The first release of Esc, Space or Enter after a choice
// (or after the story begins) belongs to that earlier action and is absorbed.
void Form1::Form_KeyUp(int keyCode, int) {
    GameState& g = gs();
    const bool absorbed = (keyCode == 27 || keyCode == 32 || keyCode == 13) && g.swallowKeyUp != 0;
    if (!absorbed && g.waitingForClick == 0) return;  // changes nothing
    const StoryInput input(StoryInputKind::KeyUp, keyCode);
    if (absorbed) {
        g.swallowKeyUp = kFalse;
        return;
    }
    g.waitingForClick = kFalse;
}
