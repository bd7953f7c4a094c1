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

// A screen reader reads the line without the marker, its speaker as the
// message window's name, and hears it as it comes.
void Speak(Form1& f, const QString& speaker, const QString& line) {
    f.Label1->SetSpoken(speaker, line);
    Announce(&f, LineAnnouncement(speaker, line));
}
}  // namespace

void Say(const QString& speaker, const QString& line) {
    Form1& f = form1();
    gs().waitingForClick = kTrue;
    f.Label1->SetCaption(line + ContinueMarker());
    f.Label4->SetCaption(speaker);
    Speak(f, speaker, line);
    Record(QStringLiteral("say"), speaker, line);
    WaitForPlayer();
}

void Narrate(const QString& text) {
    Form1& f = form1();
    gs().waitingForClick = kTrue;
    f.Label1->SetCaption(kCrLf + kCrLf + text + ContinueMarker());
    f.Label4->SetCaption(QString());
    Speak(f, QString(), text);
    Record(QStringLiteral("narrate"), QString(), text);
    WaitForPlayer();
}

void ShowLine(const QString& speaker, const QString& line) {
    Form1& f = form1();
    f.Label1->SetCaption(line);
    f.Label4->SetCaption(speaker);
    Speak(f, speaker, line);
    Record(QStringLiteral("showline"), speaker, line);
}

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
