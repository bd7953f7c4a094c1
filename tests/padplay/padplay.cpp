// The whole game played with nothing but a game controller: SDL's virtual pad
// plugged into this process, pressed by a player who looks at the screen
// (support/pad_player.h). Used by the pad's play-through tests.
//
//   tsugemi_padplay [--role 1|2] [--name-pick N] [--strategy PLAN] [--help] [--album]
//                   [--continue-by-pad] [--menu-at N] [--history-at N] [--auto-at N]
//                   [--hotplug-at N] [--kill-at line:N|choice:V|title]
//                   [--seed N] [--transcript FILE]
//
// Beside what the game records, the transcript gets "pad" records: what the
// player did (help, album, name, menu with its entries, history, map, auto,
// hotplug), the buzzes the pad was asked for, and how many mouse or key
// events reached the game's windows from the window system ("foreign": the
// pad hands a menu and the roles' buttons its own keys, which are not).
#include <QApplication>
#include <QElapsedTimer>
#include <csignal>

#include "app/game_main.h"
#include "record/transcript.h"
#include "story/game_state.h"
#include "support/pad_player.h"
#include "support/player.h"
#include "support/virtual_pad.h"

namespace {
// Mouse buttons, wheels and keys that reach the game from the window system
// (or a test's imitation of it): none should, the pad being all there is.
struct ForeignInputs : QObject {
    int n = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease: n += o->isWidgetType() && e->spontaneous(); break;
            default: break;
        }
        return false;
    }
};
}  // namespace

int main(int argc, char** argv) {
    ProcessClock().start();
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QApplication app(argc, argv);
    PadPlayer player;
    player.role = TakeOption(args, "--role", "1").toInt();
    player.namePick = TakeOption(args, "--name-pick", "0").toInt();
    player.strategy = DayStrategy::Parse(TakeOption(args, "--strategy", ""));
    player.openHelp = TakeFlag(args, "--help");
    player.openAlbum = TakeFlag(args, "--album");
    player.continueDay = TakeFlag(args, "--continue-by-pad");
    player.menuAtLine = TakeOption(args, "--menu-at", "0").toInt();
    player.historyAtLine = TakeOption(args, "--history-at", "0").toInt();
    player.autoAtLine = TakeOption(args, "--auto-at", "0").toInt();
    player.hotPlugAtLine = TakeOption(args, "--hotplug-at", "0").toInt();
    const QString killAt = TakeOption(args, "--kill-at", "");
    if (!PrepareProcess(args)) return 2;
    RecordDayAtTheStation();

    ForeignInputs foreign;
    app.installEventFilter(&foreign);
    player.onLine = [&](int line) {
        if (killAt == QStringLiteral("line:%1").arg(line)) std::raise(SIGKILL);
        return true;
    };
    player.onChoice = [&] {
        if (killAt == QStringLiteral("choice:%1").arg(gs().visitNo)) std::raise(SIGKILL);
        return true;
    };
    player.atTitle = [&] {
        if (killAt == "title") std::raise(SIGKILL);
        return true;
    };
    // At the credits and at the end: whether the pad still buzzes, and what came from elsewhere.
    TranscriptSink inner = CurrentTranscriptSink();
    SetTranscriptSink([inner, &player, &foreign](const QString& kind, const QString& who, const QString& text) {
        if (kind == "chapter" && (text == "StaffRoll" || text == "End")) {
            inner("pad", "buzzes", QString::number(player.Buzzes()));
            inner("pad", "foreign", QString::number(foreign.n));
        }
        inner(kind, who, text);
    });
    player.start();
    Main();
}
