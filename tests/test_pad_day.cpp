// A whole day played with a game controller alone, in its own process: SDL's
// virtual pad is plugged into the game and a player who looks at the screen
// presses its buttons, never the mouse or the keyboard. From the title (the
// manual opened and put away) through the setup (宏子, a name from the pad's
// list), the menu, the history, auto-forward, the map, the destinations and
// the shrine's bell and prayer, with the pad pulled out and plugged in again
// in the middle of a line, to the end card; then the album from the title.
#include <QTest>

#include "support/play_through.h"

namespace {
const QStringList kChapters = {"Title", "Setup", "Prologue", "SightseeingLoop", "StationEnding",
                               "StaffRoll", "FortuneEpilogue", "EndCard", "End"};

// The "pad" records of a run, as "what|detail".
QStringList PadRecords(const PlayThrough& run) {
    QStringList out;
    for (const Shown& s : run.transcript)
        if (s.kind == "pad") out << s.who + "|" + s.text;
    return out;
}

QString Detail(const PlayThrough& run, const QString& what) {
    for (const Shown& s : run.transcript)
        if (s.kind == "pad" && s.who == what) return s.text;
    return "(none)";
}
}  // namespace

class TestPadDay : public QObject {
    Q_OBJECT
    PlayThrough run{PlayThrough::Pad};
    PlayThrough mouse;  // the same day, played by clicks

private slots:
    void initTestCase() {
        const QMap<QString, QString> clock{{"TSUGEMI_CLOCK", "2026-04-05T10:20:30"}};
        run.shortCredits();
        run.start({"--role", "2", "--name-pick", "3", "--strategy", "meet=first,pray", "--help", "--menu-at", "10",
                   "--history-at", "15", "--auto-at", "30", "--hotplug-at", "40", "--seed", "21"},
                  clock);
        mouse.shortCredits();
        mouse.start({"--role", "2", "--name", "大輔", "--strategy", "meet=first,pray", "--seed", "21"}, clock);
        QVERIFY2(run.finish(300000), "the pad's day timed out");
        QVERIFY2(mouse.finish(300000), "the mouse's day timed out");
    }

    // From the title to the end card, the program ending by itself.
    void theWholeDay() {
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.chapters(), kChapters);
        QVERIFY2(run.count("chosen") == 7, qPrintable(QString::number(run.count("chosen"))));
        QCOMPARE(run.state["playerGender"], QString("2"));
        QCOMPARE(run.state["boyName"], QString("大輔"));  // the fourth of the list: the name in the box, then 明博's fellows
        QCOMPARE(Detail(run, "foreign"), QString("0"));
    }

    // What the player did with the pad, in the order it did it.
    void everythingByPad() {
        const QStringList pad = PadRecords(run);
        QVERIFY2(Detail(run, "help").toInt() > 0, qPrintable(pad.join('\n')));  // the manual scrolled
        QCOMPARE(Detail(run, "name"), QString("大輔"));
        QCOMPARE(Detail(run, "menu"), QString("履歴/オート/スキップ/画面サイズ/音量/振動/ヘルプ"));
        QVERIFY(pad.contains("auto|on") && pad.contains("auto|off"));
        QVERIFY(pad.contains("map|open"));
        QVERIFY(run.count("pad") >= 10);
        // Opened from the menu and with Y, scrolled up three and down one by the right stick.
        QCOMPARE(pad.filter("history|").size(), 2);
        // The phone buzzed when it rang.
        QVERIFY2(Detail(run, "buzzes").toInt() >= 2, qPrintable(Detail(run, "buzzes")));
    }

    // X rang the bell once, X again at once prayed (ringing as a click and a
    // double click do), the prayer's two lines came, and the god's event
    // followed at the next choice.
    void theShrine() {
        QCOMPARE(run.count("bell"), 4);
        QVERIFY(run.hasLine("「せっかく来たんだから、お参りしていこうっと！」"));
        QCOMPARE(run.state["prayState"], QString("2"));
    }

    // Line for line and picture for picture the day the mouse plays: the pad
    // lost no line and moved none on twice, also where it was pulled out and
    // plugged in again while a line waited.
    void theSameDayAsByMouse() {
        QCOMPARE(mouse.exitCode, 0);
        QVERIFY(run.count("pad") > 0);
        const QStringList byPad = run.story(), byMouse = mouse.story();
        for (int i = 0; i < std::min(byPad.size(), byMouse.size()); ++i)
            QVERIFY2(byPad[i] == byMouse[i], qPrintable(QString("line %1: %2 / %3").arg(i).arg(byPad[i], byMouse[i])));
        QCOMPARE(byPad.size(), byMouse.size());
        const QStringList pad = PadRecords(run);
        QVERIFY(pad.contains("hotplug|out") && pad.contains("hotplug|in"));
    }

    // The album from the title by pad: a print at full size, put away with B,
    // then the album with B, back at the title.
    void theAlbum() {
        run.start({"--album", "--kill-at", "title"});
        run.finish(60000);
        QVERIFY2(Detail(run, "album").startsWith("K"), qPrintable(PadRecords(run).join('\n')));
    }
};

QTEST_MAIN(TestPadDay)
#include "test_pad_day.moc"
