// Where a continued day goes live it shows what the uninterrupted day showed
// at that point: the picture, the line and its name tag, the phone with its
// date and its ringing, the buttons, the open map, the music, the state of
// the day. While it replays, no window is on screen and nothing sounds.
#include <QTest>

#include "record/day_log.h"
#include "record/replay.h"
#include "record/transcript.h"
#include "screen/destinations.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "sound/vk_midi.h"
#include "story/chapters.h"
#include "story/day_start.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace {
QString Shown(const QWidget* w) { return w->isVisible() ? "shown" : "hidden"; }

// The screen and the day, as a player (and the story) would find them.
QStringList Look() {
    Form1& f = form1();
    const GameState& g = gs();
    QStringList seen = {
        "window " + Shown(&f),
        "picture " + f.Image1->PictureName() + (f.Image1->Picture().isNull() ? " (not loaded)" : ""),
        "line " + f.Label1->Caption(),
        "name tag " + f.Label4->Caption(),
        "date " + f.Label3->Caption(),
        "phone " + f.Label5->Caption() + " " + f.Shape3->FillColor().name() + " lamp timer " +
            QString::number(f.Timer1->Interval()),
        "map button " + Shown(f.cmdMap) + ", map " + Shown(f.Picture1),
        "music " + currentMusic + (MidiPlaying() ? " playing" : " silent"),
        QStringLiteral("day: visit %1, place %2, waiting %3, swallow %4, points %5, plan %6")
            .arg(g.visitNo).arg(g.currentPlace).arg(g.waitingForClick).arg(g.swallowKeyUp).arg(g.lovePoints)
            .arg(g.mihoRoute[0]),
    };
    for (int i = 0; i < kPlaceCount; ++i)
        seen << QStringLiteral("button %1 %2%3").arg(i).arg(Shown(f.Command1[i])).arg(f.Command1[i]->isEnabled() ? "" : " disabled");
    return seen;
}

// The log of the day played so far, as if it had been left before its input `cut`.
LoggedDay LeftBefore(const std::function<bool(const DayRecord&)>& cut) {
    std::optional<LoggedDay> day = InterruptedDay();
    if (!day) return {};
    const auto at = std::find_if(day->records.begin(), day->records.end(), cut);
    day->records.erase(at, day->records.end());
    return *day;
}
}  // namespace

class TestGoLive : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;

    // Plays `story` live, then continues it from its log left before `cut`.
    // setUp gives each run's player its hooks, which note what it saw where
    // the day was left (the continued run: where it went live).
    void playAndContinue(const std::function<void(ScriptedPlayer&, QStringList&, bool continued)>& setUp,
                         const std::function<void()>& story, const std::function<bool(const DayRecord&)>& cut) {
        QStringList seenLive, seenContinued;
        BeginDay();
        DayChapter("Prologue");
        {
            ScriptedPlayer player;
            setUp(player, seenLive, false);
            player.start();
            story();
        }
        const LoggedDay left = LeftBefore(cut);
        QVERIFY(!left.records.empty());
        form1().Unload();
        StopMidi();
        ResetGameState();

        bool quiet = true;
        const int watch = WatchRecords([&quiet](const QString&, const QString&, const QString&) {
            if (Replaying()) quiet = quiet && !form1().isVisible() && !MidiPlaying();
        });
        ContinueDay(left);
        DayChapter("Prologue");
        {
            ScriptedPlayer player;
            setUp(player, seenContinued, true);
            player.start();
            story();
        }
        UnwatchRecords(watch);
        QVERIFY(quiet);
        QVERIFY(!seenLive.isEmpty());
        QCOMPARE(seenContinued, seenLive);
    }

private slots:
    void init() {
        world = std::make_unique<TestWorld>(TestWorld::RealAssets);
        gs().playerGender = 1;
        gs().boyName = QStringLiteral("直人");
    }
    void cleanup() {
        if (Form1Exists()) form1().Unload();
        StopMidi();
        DayOver();
        world.reset();
    }

    // Left at the sixth line, in the middle of Miho's call.
    void atALineWhileThePhoneRings() {
        playAndContinue(
            [](ScriptedPlayer& player, QStringList& seen, bool continued) {
                player.onLine = [&seen, continued, lines = 0](const QString&, const QString&) mutable {
                    if (++lines == (continued ? 1 : 6)) seen = Look();
                    return true;
                };
            },
            [] { Prologue(); },
            [](const DayRecord& r) { return r.kind == DayRecord::Input && r.at == WaitPointNo{1, 6}; });
    }

    // Left at the first choice of the day, the map opened.
    void atAChoiceWithTheMapOpen() {
        playAndContinue(
            [](ScriptedPlayer& player, QStringList& seen, bool continued) {
                player.choose = [&seen, continued] {
                    if (seen.isEmpty()) {
                        if (!continued) ClickWidget(form1().cmdMap);  // the continued day has it open already
                        seen = Look();
                    }
                    return 4;
                };
            },
            [] {
                Prologue();
                DayChapter("SightseeingLoop");
                currentMusic = QStringLiteral("philosophicalMatrix.mid");  // as the day's loop begins
                KeepMusicPlaying();
                ChooseDestination();
            },
            [](const DayRecord& r) { return r.kind == DayRecord::Input && r.input == StoryInputKind::Choose; });
    }

    // The map opened with Space, then a place picked with Enter: Enter's
    // release after the choice is absorbed, also in the continued day, which
    // goes live at the visit's first line, still waiting.
    void aChoiceMadeWithKeys() {
        const QString first = QStringLiteral("「着いたね。」"), second = QStringLiteral("「どこから見る？」");
        BeginDay();
        DayChapter("Prologue");
        Form1& f = form1();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QWindow* window = f.windowHandle();
        QTimer::singleShot(0, [&f, window] {
            f.cmdMap->setFocus();
            QTest::keyClick(window, Qt::Key_Space);
            f.Command1[3]->setFocus();
            QTest::keyPress(window, Qt::Key_Return);
        });
        ChooseDestination();
        f.setFocus();
        const QList<Qt::Key> keys = {Qt::Key_Return, Qt::Key_N};  // absorbed, then the line goes
        int released = 0;
        QTimer pump;
        connect(&pump, &QTimer::timeout, [&] {
            if (released < keys.size()) QTest::keyRelease(window, keys[released++]);
        });
        pump.start(5);
        Say("宏子", first);
        pump.stop();
        QCOMPARE(released, 2);

        const LoggedDay left = LeftBefore([](const DayRecord& r) {
            return r.kind == DayRecord::Input && r.input == StoryInputKind::KeyUp && r.arg == 'N';
        });
        QVERIFY(!left.records.empty());
        f.Unload();
        ResetGameState();
        ContinueDay(left);
        DayChapter("Prologue");
        QStringList seen;
        ScriptedPlayer player;
        player.onLine = [&seen](const QString&, const QString& text) {
            seen << text.section(QStringLiteral("\r\n"), 0, 0);  // without the ▼ below it
            return true;
        };
        player.start();
        form1().Show();
        ChooseDestination();
        Say("宏子", first);
        Say("宏子", second);
        QCOMPARE(seen, QStringList({first, second}));
    }
};

QTEST_MAIN(TestGoLive)
#include "test_go_live.moc"
