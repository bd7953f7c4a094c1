// The reader's comforts on the main screen: the history of the day,
// auto-forward, skip with the lines already read, the menu, and what of them
// is remembered.
#include <QActionGroup>
#include <csignal>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QWheelEvent>

#include "day_fixture.h"
#include "platform/player_files.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "reader/backlog.h"
#include "reader/line_pacer.h"
#include "reader/reader_comforts.h"
#include "reader/reader_menu.h"
#include "reader/reader_settings.h"
#include "screen/destinations.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "support/chapter_run.h"
#include "support/fixtures.h"
#include "support/play_through.h"

namespace {
ReaderComforts& Comforts() { return ReaderComforts::Of(form1()); }
LinePacer& Pacer() { return Comforts().Pacer(); }

// Saves a picture of a widget when TSUGEMI_SCREENSHOT_DIR is set, for looking at.
void Shoot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
    if (!dir.isEmpty()) w->grab().save(QDir(dir).filePath(name + ".png"));
}

QString Key(const QString& who, const QString& text) { return who + QChar(0x1f) + text; }

bool IsLine(const Shown& s) { return s.kind == "say" || s.kind == "narrate"; }

// Runs the line and returns how long it waited.
qint64 TimedSay(const QString& text) {
    QElapsedTimer t;
    t.start();
    Say("宏子", text);
    return t.elapsed();
}

QStringList Captions(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) out << a->text();
    return out;
}
}  // namespace

class TestReadingComforts : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    void init() {
        world = std::make_unique<TestWorld>();
        gs().playerGender = 1;
        form1().Show();
        Comforts().Read().Load();  // this test's player: nothing read yet
        Pacer().SetAutoSpeed(AutoSpeed::Off);
        Pacer().SetSkipping(false);
    }
    void cleanup() {
        Pacer().SetAutoSpeed(AutoSpeed::Off);
        Pacer().SetSkipping(false);
        world.reset();
    }

    // The history holds every line of the prologue as it was shown, in order,
    // and opens at the newest.
    void historyIsTheTranscript() {
        Backlog& history = Comforts().History();
        const size_t before = history.Entries().size();
        Transcript t;
        ScriptedPlayer player;
        gs().boyName = "太郎";
        PlayChapter("prologue", [] { Prologue(); }, player, t);

        std::vector<BacklogEntry> shown;
        for (const Shown& s : t.all())
            if (IsLine(s) || s.kind == "showline") shown.push_back({s.who, s.text, s.kind == "narrate"});
        const std::vector<BacklogEntry> got(history.Entries().begin() + long(before), history.Entries().end());
        QCOMPARE(got.size(), shown.size());
        QVERIFY2(shown.size() > 20, qPrintable(QString::number(shown.size())));
        for (size_t i = 0; i < shown.size(); ++i) {
            QCOMPARE(got[i].who, shown[i].who);
            QCOMPARE(got[i].text, shown[i].text);
            QCOMPARE(got[i].narration, shown[i].narration);
        }

        const int last = int(history.Entries().size()) - 1;
        Comforts().OpenHistory();
        QVERIFY(history.IsOpen());
        QCOMPARE(history.geometry(), form1().rect());
        QCOMPARE(history.Bottom(), last);
        Shoot(&form1(), "history");
        auto press = [&](Qt::Key k) { QTest::keyClick(form1().windowHandle(), k); };
        press(Qt::Key_Up);
        QCOMPARE(history.Bottom(), last - 1);
        press(Qt::Key_PageUp);
        QVERIFY(history.Bottom() < last - 2);
        press(Qt::Key_Home);
        const int top = history.Bottom();
        press(Qt::Key_Up);
        QCOMPARE(history.Bottom(), top);  // the oldest line stays at the top
        Shoot(&form1(), "history_top");
        press(Qt::Key_End);
        QCOMPARE(history.Bottom(), last);
        QWheelEvent down(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&history, &down);
        QVERIFY(!history.IsOpen());  // turned down at the newest line: back to the story
    }

    // Auto-forward: a line moves on after base + time per character; never
    // at a destination choice, nor at the shrine's narration while the bell
    // answers; it waits while the menu is open and goes on with the time left.
    void autoForwardTiming() {
        const QString line = "「うん、行こう。」";
        Pacer().SetAutoSpeed(AutoSpeed::Fast);
        const int due = LinePacer::AutoDelayMs(AutoSpeed::Fast, line);
        const qint64 waited = TimedSay(line);
        QVERIFY2(waited >= due - 5 && waited < due + 500, qPrintable(QString("%1 ms for %2").arg(waited).arg(due)));

        // The menu open for 800 ms in the middle: the line waits that much longer.
        QTimer::singleShot(300, [] { Comforts().OpenMenu(form1().mapToGlobal(QPoint(50, 50))); });
        QTimer::singleShot(1100, [] {
            QVERIFY(gs().waitingForClick != 0);
            Comforts().Menu()->close();
        });
        const qint64 withMenu = TimedSay(line);
        QVERIFY2(withMenu >= due + 800 - 30 && withMenu < due + 800 + 500, qPrintable(QString::number(withMenu)));

        // Minimised, it waits until the window is back.
        QTimer::singleShot(100, [] { form1().showMinimized(); });
        bool stillWaiting = false;
        QTimer::singleShot(due + 600, [&] {
            stillWaiting = gs().waitingForClick != 0;
            form1().showNormal();
        });
        const qint64 minimised = TimedSay(line);
        QVERIFY(stillWaiting);
        QVERIFY(minimised >= due + 500);
    }

    void autoForwardNeverChooses() {
        Pacer().SetAutoSpeed(AutoSpeed::Fast);
        GameState& g = gs();
        g.visitNo = 2;
        g.currentPlace = 3;
        bool choiceWaited = false;
        QTimer::singleShot(2500, [&] {
            choiceWaited = g.currentPlace < 0;
            ClickWidget(form1().Command1[5]);
        });
        ChooseDestination();
        QVERIFY(choiceWaited);
        QCOMPARE(g.currentPlace, Integer(5));

        // The shrine's narration while the bell answers waits for the player.
        g.currentPlace = 1;
        g.prayState = 0;
        g.withMiho = 0;
        bool bellWaited = false;
        QTimer::singleShot(2500, [&] {
            bellWaited = g.waitingForClick != 0 && g.shrineBellEnabled != 0;
            ClickWidget(form1().Label1);
        });
        TimePasses();
        QVERIFY(bellWaited);

        // The same narration anywhere else moves on by itself.
        g.currentPlace = 3;
        QElapsedTimer t;
        t.start();
        TimePasses();
        QVERIFY(t.elapsed() < 2500);
    }

    // Skip on a second day with the same seed and choices: the read lines pass,
    // it stops at the shrine's bell narration and at every choice, and at the
    // first line never read before, where the days part.
    void skipPassesWhatWasRead() {
        auto playDay = [](std::function<int(int)> choose, ScriptedPlayer& player) {
            Randomize(4242);
            ResetGameState();
            StartOfDay(1);
            player.choose = [choose] { return choose(gs().visitNo); };
            Transcript t;
            player.start();
            SightseeingLoop();
            player.stop();
            return t.all();
        };
        ScriptedPlayer first;
        const std::vector<Shown> day1 = playDay([](int v) { return v == 0 ? 1 : -1; }, first);  // 八坂神社 first
        const std::array<Integer, 11> route1 = gs().playerRoute;
        QSet<QString> read1;
        for (const Shown& s : day1)
            if (IsLine(s)) read1.insert(Key(s.who, s.text));
        int other = 0;  // at visit 3, a place the first day never saw
        while (std::find(route1.begin(), route1.begin() + 7, other) != route1.begin() + 7) ++other;

        Comforts().SaveReadLines();
        QVERIFY(!Comforts().Read().Unsaved());
        Comforts().Read().Load();  // the second day starts from the file
        QCOMPARE(Comforts().Read().Count(), read1.size());

        QStringList stops, skippedUnread;
        int skipped = 0;
        bool parted = false;
        bool skippingAtAChoice = false;
        const int watch = WatchRecords([&](const QString& kind, const QString& who, const QString& text) {
            if (kind == "choose") skippingAtAChoice |= Pacer().Skipping();
            if (kind == "chosen" && !parted) Pacer().SetSkipping(true);  // the player turns it on again
            if (kind == "chosen" && gs().visitNo == 3) parted = true;
            if ((kind == "say" || kind == "narrate") && !read1.contains(Key(who, text)) && !parted) skippedUnread << text;
        });
        ScriptedPlayer second;
        second.onLine = [&](const QString&, const QString&) {
            if (Pacer().Skipping()) {
                ++skipped;
                return false;  // skip moves it on
            }
            if (stops.size() < 2) stops << form1().Label1->Caption();
            if (!parted)
                QTimer::singleShot(0, [] {
                    form1().Label1_Click();
                    Pacer().SetSkipping(true);
                });
            return parted;  // after the days part, the player reads on
        };
        Pacer().SetSkipping(true);
        const std::vector<Shown> day2 = playDay([&](int v) { return v == 0 ? 1 : v == 3 ? other : -1; }, second);
        UnwatchRecords(watch);
        Comforts().OpenHistory();
        Shoot(&form1(), "history_day");
        Comforts().History().Close();

        QString firstNew;
        for (const Shown& s : day2)
            if (IsLine(s) && !read1.contains(Key(s.who, s.text))) {
                firstNew = s.text;
                break;
            }
        QVERIFY(!firstNew.isEmpty());
        QVERIFY2(skipped > 20, qPrintable(QString::number(skipped)));
        QVERIFY(skippedUnread.isEmpty());
        QVERIFY(!skippingAtAChoice);
        QCOMPARE(stops.size(), 2);
        QVERIFY2(stops[0].contains("しばらく時間が経って…"), qPrintable(stops[0]));  // the bell's narration, read before
        QVERIFY2(stops[1].contains(firstNew), qPrintable(stops[1] + " / " + firstNew));
    }

    // Ctrl held skips read lines and stops at one never read; its release
    // dismisses nothing.
    void ctrlHoldSkips() {
        Comforts().Read().MarkRead("宏子", "「一。」");
        Comforts().Read().MarkRead("宏子", "「二。」");
        QWindow* win = form1().windowHandle();
        QTimer::singleShot(0, [win] { QTest::keyPress(win, Qt::Key_Control); });
        QElapsedTimer t;
        t.start();
        Say("宏子", "「一。」");
        Say("宏子", "「二。」");
        QVERIFY(t.elapsed() < 1000);
        bool waited = false;
        QTimer::singleShot(400, [&] {
            waited = gs().waitingForClick != 0;
            QTest::keyRelease(win, Qt::Key_Control);
            QTimer::singleShot(100, [&] {
                waited = waited && gs().waitingForClick != 0;
                ClickWidget(form1().Label1);
            });
        });
        Say("宏子", "「三。」");  // never read: it waits, also after Ctrl is let go
        QVERIFY(waited);
    }

    // The menu: its entries in order, the auto-forward speeds with the
    // present one checked; a choice acts at once and is remembered.
    void menuEntries() {
        Pacer().SetAutoSpeed(AutoSpeed::Slow);
        Comforts().OpenMenu(form1().mapToGlobal(QPoint(200, 300)));
        QMenu* menu = Comforts().Menu();
        QVERIFY(menu && menu->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        Shoot(menu, "menu");
        QStringList want{"履歴", "オート", "スキップ"};
        for (QAction* a : menu->actions())
            if (a->menu() && (a->text() == "画面サイズ" || a->text() == "音量")) want << a->text();
        want << "ヘルプ";
        QCOMPARE(Captions(menu), want);
        QMenu* speeds = menu->actions()[1]->menu();
        QVERIFY(speeds);
        QCOMPARE(Captions(speeds), (QStringList{"オフ", "ゆっくり", "ふつう", "はやい"}));
        QVERIFY(speeds->actions()[2]->isChecked());  // ゆっくり, after Off and a separator
        speeds->actions()[4]->trigger();               // はやい
        QCOMPARE(Pacer().Speed(), AutoSpeed::Fast);
        QCOMPARE(GetSetting("AutoSpeed"), QString("3"));
        QCOMPARE(AutoSpeedSetting(), AutoSpeed::Fast);
        menu->close();

        Comforts().OpenMenu(form1().mapToGlobal(QPoint(200, 300)));
        QAction* skip = Comforts().Menu()->actions()[2];
        QVERIFY(skip->isCheckable() && !skip->isChecked());
        skip->trigger();
        QVERIFY(Pacer().Skipping());
        Comforts().Menu()->close();
    }

    void autoSpeedSetting_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("speed");
        QTest::newRow("missing") << QString() << 0;
        QTest::newRow("off") << "0" << 0;
        QTest::newRow("slow") << "1" << 1;
        QTest::newRow("normal") << " 2 " << 2;
        QTest::newRow("fast") << "3" << 3;
        QTest::newRow("too fast") << "4" << 0;
        QTest::newRow("negative") << "-1" << 0;
        QTest::newRow("trailing junk") << "2x" << 0;
        QTest::newRow("words") << "fast" << 0;
        QTest::newRow("full-width digit") << "２" << 0;
    }
    void autoSpeedSetting() {
        QFETCH(QString, stored);
        QFETCH(int, speed);
        if (!stored.isNull()) SaveSetting("AutoSpeed", stored);
        QCOMPARE(int(AutoSpeedSetting()), speed);
        // The other remembered values are left alone.
        SaveSetting("Namae", "太郎");
        RememberAutoSpeed(AutoSpeed::Normal);
        QCOMPARE(AutoSpeedSetting(), AutoSpeed::Normal);
        QCOMPARE(GetSetting("Namae"), QString("太郎"));
    }

    // The store of lines read: kept across runs, and a damaged one is set aside
    // with one line on stderr and rebuilt.
    void readLinesStore_data() {
        QTest::addColumn<QByteArray>("damage");  // what replaces the file; empty: a sound file
        QTest::newRow("sound") << QByteArray();
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("junk") << QByteArray("not a store at all, just words\n");
        QTest::newRow("cut short") << QByteArray("cut");
        QTest::newRow("one bit flipped") << QByteArray("flip");
    }
    void readLinesStore() {
        QFETCH(QByteArray, damage);
        ReadLines a;
        a.Load();
        QVERIFY(!a.MarkRead("宏子", "「おはよう。」"));
        QVERIFY(a.MarkRead("宏子", "「おはよう。」"));
        QVERIFY(!a.MarkRead("", "「おはよう。」"));  // the speaker counts
        QVERIFY(!a.MarkRead("太郎", "(ドキドキ…)"));
        QVERIFY(a.Save());
        const QString path = PlayerFilePath(ReadLines::kFileName);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        QCOMPARE(bytes.size(), 21 + 4 + 3 * 8 + 8);
        if (damage == "cut") bytes.chop(5);
        else if (damage == "flip") bytes[30] = char(bytes[30] ^ 0x10);
        else if (!damage.isNull()) bytes = damage;
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();

        StderrCapture err;
        ReadLines b;
        b.Load();
        if (damage.isNull()) {
            QCOMPARE(b.Count(), 3);
            QVERIFY(b.Contains("宏子", "「おはよう。」"));
            QVERIFY(!b.Contains("宏子", "「おやすみ。」"));
            QVERIFY(err.text().isEmpty());
            return;
        }
        QCOMPARE(b.Count(), 0);
        QCOMPARE(err.text().count('\n'), 1);
        QVERIFY(err.text().contains(path + ".damaged"));
        QVERIFY(QFile::exists(path + ".damaged"));
        QVERIFY(b.Save());  // rebuilt at once
        ReadLines c;
        c.Load();
        QCOMPARE(c.Count(), 0);
        QVERIFY(!QFile::exists(path + ".damaged-2"));
    }

    // The lines read are saved when the program ends, however it ends.
    void readLinesSavedAtTheEnd() {
        PlayThrough game;
        game.start({"--seed", "5", "--hold-from", "line:12"});
        std::vector<Shown> shown;
        QVERIFY(game.waitFor([&](const std::vector<Shown>& r) {
            shown.clear();
            std::copy_if(r.begin(), r.end(), std::back_inserter(shown), IsLine);
            return shown.size() >= 12;
        }));
        game.signal(SIGTERM);
        QVERIFY(game.finish(10000));
        QCOMPARE(game.exitCode, 0);
        QSet<QString> distinct;
        for (const Shown& s : shown) distinct.insert(Key(s.who, s.text));
        QFile f(game.playerFile(ReadLines::kFileName));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.size(), qint64(21 + 4 + distinct.size() * 8 + 8));
    }
};

QTEST_MAIN(TestReadingComforts)
#include "test_reading_comforts.moc"
