// The whole game, played from the title to the end card by a scripted player
// through real mouse and key events. Used by the play-through tests.
//
//   tsugemi_autoplay [--role 1|2] [--name NAME] [--strategy PLAN] [--keys|--click-or-enter]
//                    [--storm] [--close-at MOMENT] [--kill-at MOMENT] [--term-at MOMENT]
//                    [--hold-from title|line:N] [--prayer-storm SECONDS]
//                    [--seed N] [--transcript FILE] [--continue]
//
// PLAN: see DayStrategy::Parse. MOMENT: title, setup, line:N, choice (the
// third), choice:V (visit V's), bus, god-pause, staffroll (a window closed
// from outside at that moment); for
// --kill-at (the program kills itself with SIGKILL) also prayer (the second
// prayer line), reunion (the third line with Miho's group), fortune (the
// first line about the fortune) and endcard; --term-at sends SIGTERM instead.
// --hold-from: from the title window (the player does nothing at all: the
// test plays the whole day itself), or from the N-th line on, the player
// does nothing more; the test acts itself (real events, signals).
// --prayer-storm: the prayer is a storm of double clicks on the shrine
// picture, one every 10 ms for SECONDS, each from a timer of its own, so that
// they arrive inside whatever pause the game is in, as a window system's would.
#include <QApplication>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <csignal>

#include "app/form2_setup.h"
#include "app/form3_title.h"
#include "app/game_main.h"
#include "platform/words.h"
#include "record/transcript.h"
#include "screen/form1.h"
#include "story/game_state.h"
#include "support/day_strategy.h"
#include "support/player.h"

namespace {
// Closes a window the way the close box does: not by our own code.
void CloseFromOutside(QWidget* w) {
    QTimer::singleShot(0, w, [w] { w->close(); });
}
}  // namespace

int main(int argc, char** argv) {
    ProcessClock().start();
    // The command line as given: on an X server Qt would take "--name" for itself.
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QApplication app(argc, argv);
    const int role = TakeOption(args, "--role", "1").toInt();
    const QString name = TakeOption(args, "--name", "");
    DayStrategy strategy = DayStrategy::Parse(TakeOption(args, "--strategy", ""));
    const bool keys = TakeFlag(args, "--keys");
    const bool clickOrEnter = TakeFlag(args, "--click-or-enter");
    const bool storm = TakeFlag(args, "--storm");
    const int prayerStormSeconds = TakeOption(args, "--prayer-storm", "0").toInt();
    const QString closeAt = TakeOption(args, "--close-at", "");
    const QString killAt = TakeOption(args, "--kill-at", "");
    const QString termAt = TakeOption(args, "--term-at", "");
    const QString holdFrom = TakeOption(args, "--hold-from", "");
    const int holdLine = holdFrom.startsWith("line:") ? holdFrom.mid(5).toInt() : 0;
    if (!PrepareProcess(args, Copies::OnePerPlayer)) return 2;
    RecordDayAtTheStation();
    // A moment has come: the window closed from outside, or the program
    // killed or stopped. True when the game is on its way out.
    auto atMoment = [&](const QString& moment, QWidget* window) {
        if (moment == killAt) std::raise(SIGKILL);
        if (moment == termAt) std::raise(SIGTERM);
        if (moment == closeAt && window) CloseFromOutside(window);
        return moment == termAt || (moment == closeAt && window);
    };
    QString chapter;
    WatchRecords([&chapter](const QString& kind, const QString&, const QString& text) {
        if (kind == "chapter") chapter = text;
    });

    ScriptedPlayer player;
    player.dismiss = keys ? ScriptedPlayer::ReleaseKey : clickOrEnter ? ScriptedPlayer::ClickOrEnter : ScriptedPlayer::ClickMessage;
    bool titleSeen = false;
    player.title = [&] {
        // What the title offers, once, for the tests of the day left unfinished.
        if (!titleSeen) Record("title", QString(), form3().Command4 && form3().Command4->isVisible() ? "つづきから" : "");
        titleSeen = true;
        if (holdFrom == "title") return false;
        if (closeAt != "title") return true;
        form3().close();  // the close box, not our own code
        return false;
    };
    player.setup = [&] {
        Form2& f = form2();
        ClickWidget(f.Option1[role == 2 ? 1 : 0]);
        f.Text1->setText(name);
        if (closeAt != "setup") return true;
        f.close();
        return false;
    };
    player.choose = [&] {
        if (gs().visitNo == 2) atMoment("choice", &form1());
        atMoment(QStringLiteral("choice:%1").arg(gs().visitNo), &form1());
        return strategy.Choose();
    };
    int linesSeen = 0, prayerLines = 0, linesWithThem = 0, fortuneLines = 0;
    bool prayed = false;
    const QString shots = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
    player.onLine = [&](const QString&, const QString& text) {
        ++linesSeen;
        if (!shots.isEmpty()) form1().grab().save(QStringLiteral("%1/line%2.png").arg(shots).arg(linesSeen, 3, 10, QChar('0')));
        // A line the game is leaving on stays undismissed.
        if (atMoment(QStringLiteral("line:%1").arg(linesSeen), &form1())) return false;
        const GameState& g = gs();
        if (g.prayState == 1 && g.shrineBellEnabled != 0 && ++prayerLines == 2 && atMoment("prayer", &form1())) return false;
        if (g.withMiho != 0 && chapter == "SightseeingLoop" && ++linesWithThem == 3 && atMoment("reunion", &form1())) return false;
        if (chapter == "FortuneEpilogue" && ++fortuneLines == 4 && atMoment("fortune", &form1())) return false;
        if (holdLine > 0 && linesSeen >= holdLine) return false;
        if (strategy.pray && !prayed && gs().shrineBellEnabled != 0 && text.contains(Words::Translated("SceneLines", "しばらく時間が経って…").Shown())) {
            prayed = true;
            for (int ms = 0; ms == 0 || ms < prayerStormSeconds * 1000; ms += 10)
                QTimer::singleShot(ms, [] { DoubleClickWidget(form1().Image1); });
            return false;  // the prayer's own lines end this narration
        }
        return true;
    };
    if (holdFrom != "title") player.start(2);

    // Storms: keys released and the message window clicked as fast as events go.
    QTimer stormTimer;
    if (storm) {
        QObject::connect(&stormTimer, &QTimer::timeout, [] {
            if (!Form1Exists() || !form1().isVisible()) return;
            ClickWidget(form1().Label1);
            ClickWidget(form1().Image1);  // single clicks: at a shrine they only ring the bell
            static const int stormKeys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_A, Qt::Key_Left};
            ReleaseKeyOnMainScreen(stormKeys[QRandomGenerator::global()->bounded(5)]);
        });
        stormTimer.start(1);
    }

    // Moments that are not lines: the title, the bus, the god's pause, the credits.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (w->windowTitle() == Words::Translated("StaffRoll", "トワリコ -スタッフ-").Shown()) {
                atMoment("staffroll", w);
                if (closeAt == "staffroll") watcher.stop();
            }
            if (QByteArray(w->metaObject()->className()) == "Form5") atMoment("endcard", nullptr);
        }
        if (Form1Exists()) {
            Form1& f = form1();
            if (f.busg[0]->isVisible()) atMoment("bus", &f);
            if (f.isVisible() && f.Label1->Caption() == Words::Translated("ShrineLines", "風が…！").Shown()) atMoment("god-pause", &f);
        }
    });
    // Screenshots of the other windows, once each, for looking at.
    QTimer shooter;
    QSet<QString> shot;
    QObject::connect(&shooter, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const QString key = w->metaObject()->className();
            if (w->isVisible() && !shot.contains(key) && key != "Form1") {
                shot.insert(key);
                QTimer::singleShot(600, w, [w, key, &shots] { w->grab().save(shots + "/" + key + ".png"); });
            }
        }
    });
    if (!shots.isEmpty()) shooter.start(20);
    if (!closeAt.isEmpty() || !killAt.isEmpty() || !termAt.isEmpty()) watcher.start(5);

    Main();
}
