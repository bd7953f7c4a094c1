// A whole day played with the keyboard alone, on a real X server with a
// window manager: no pointer moves and nothing is clicked. The keys go to
// whichever window the desktop has given the keyboard, as a player's would:
// Enter on the title's Start and the setup dialog's OK, a letter for every
// line, Tab, Shift+Tab and the arrows between the destinations, Space on the
// map button, Enter to go, B and P for the bell and the prayer at 八坂神社,
// and the day runs on to its end card.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "support/play_through.h"
#include "support/x_desktop.h"

namespace {
XDesktop* desktop = nullptr;
QString desktopProblem;

int Count(const std::vector<Shown>& records, const QString& kind) {
    return int(std::count_if(records.begin(), records.end(), [&kind](const Shown& s) { return s.kind == kind; }));
}

QString LastOf(const std::vector<Shown>& records, const QString& kind) {
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (it->kind == kind) return it->text;
    return {};
}

void Shoot(const QString& name) {
    const QString dir = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
    if (!dir.isEmpty()) QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(dir).filePath(name + ".png"));
}

// The keys pressed at each choice of the day (the focus starts on the first
// place that can be chosen), and the place they choose.
struct Choice {
    QStringList keys;
    int place;
};
const Choice kChoices[7] = {
    {{"Down", "Return"}, 1},                   // from 嵐山 down to 八坂神社, a shrine
    {{"Tab", "Tab", "shift+Tab", "Return"}, 2},  // 八坂神社 is greyed out: 嵐山, 鴨川, 清水寺, back to 鴨川
    {{"shift+Tab", "space", "shift+Tab", "Return"}, 9},  // the map button, the map opened, round to 東寺
    {{"Return"}, 0},
    {{"Right", "Left", "Up", "Down", "Return"}, 1},
    {{"Return"}, 0},
    {{"Return"}, 1},
};
}  // namespace

class TestKeyboardDay : public QObject {
    Q_OBJECT
    void Key(const QString& key) { desktop->xdotool({"key", key}); }

    // Waits until the records satisfy done; false when the game ended first or time ran out.
    bool WaitFor(PlayThrough& p, const std::function<bool(const std::vector<Shown>&)>& done, int ms = 20000) {
        return p.waitFor(done, ms);
    }

    // The desktop gives a new window the keyboard by itself.
    bool WindowHasKeys(const QString& titlePattern) {
        const QString window = desktop->findWindow(titlePattern);
        QElapsedTimer clock;
        clock.start();
        while (!window.isEmpty() && desktop->activeWindow() != window && clock.elapsed() < 10000) QTest::qWait(50);
        if (desktop->activeWindow() != window)
            qWarning("%s: window %s, the keyboard is with %s", qPrintable(titlePattern), qPrintable(window),
                     qPrintable(desktop->activeWindow()));
        return !window.isEmpty() && desktop->activeWindow() == window;
    }

private slots:
    void initTestCase() {
        if (!desktop) QSKIP(qPrintable(desktopProblem));
    }

    void wholeDayByKeys() {
        PlayThrough p;
        p.shortCredits();
        QDir(p.programDir()).mkpath("config");
        QFile settings(p.programDir() + "/config/Velkora.conf");
        QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write("[Tsugemi]\nWindowScale=1\n") > 0);
        settings.close();
        p.start({"--role", "1", "--name", "健太", "--seed", "5", "--hold-from", "title"}, desktop->environment());

        QVERIFY2(WindowHasKeys("^トワリコ ～"), "the title window never had the keyboard");
        Key("Return");  // Start has the focus
        QVERIFY(WaitFor(p, [](const std::vector<Shown>& r) { return LastOf(r, "chapter") == "Setup"; }));
        QVERIFY2(WindowHasKeys("ゲーム設定"), "the setup dialog never had the keyboard");
        Key("Return");  // OK! has the focus
        QVERIFY2(WindowHasKeys("^トワリコ$"), "the main screen never had the keyboard");

        int handled = 0, prayedAt = -1;
        QList<qint64> lineTimes;  // from a key's release to the next line on record
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const std::vector<Shown> r = p.records();
            const QString chapter = LastOf(r, "chapter");
            if (chapter == "EndCard" || chapter == "End") break;
            const int offered = Count(r, "choose"), chosen = Count(r, "chosen");
            if (offered > chosen) {
                const Choice& c = kChoices[chosen];
                for (const QString& k : c.keys) {
                    if (chosen == 2 && k == "Return") Shoot("keyboard_choice_map");
                    Key(k);
                    QTest::qWait(80);
                }
                QVERIFY2(WaitFor(p, [chosen](const std::vector<Shown>& r) { return Count(r, "chosen") > chosen; }, 10000),
                         qPrintable(QStringLiteral("choice %1 was not taken").arg(chosen)));
                QCOMPARE(LastOf(p.records(), "chosen").toInt(), c.place);
                continue;
            }
            const int lines = LinesShown(r);
            if (lines == handled) {
                QVERIFY2(clock.elapsed() < 240000, "the day stopped moving");
                QTest::qWait(20);
                continue;
            }
            handled = lines;
            const bool atTheShrine = LastOf(r, "narrate") == "しばらく時間が経って…" && r.back().kind == "narrate" &&
                                     LastOf(r, "chosen") == "1" && prayedAt < 0;
            if (atTheShrine) {
                const int rung = Count(r, "bell");
                Key("b");  // the bell, once
                QVERIFY(WaitFor(p, [rung](const std::vector<Shown>& r) { return Count(r, "bell") == rung + 1; }, 5000));
                QTest::qWait(300);
                QCOMPARE(LinesShown(p.records()), lines);  // B dismissed nothing
                Key("p");  // the prayer: three rings, as a double click makes them, and its two lines
                QVERIFY(WaitFor(p, [lines](const std::vector<Shown>& r) { return LinesShown(r) > lines; }, 5000));
                prayedAt = chosen - 1;  // the visit it came at
                continue;
            }
            QElapsedTimer sinceKey;
            sinceKey.start();
            Key("n");
            WaitFor(p, [lines](const std::vector<Shown>& r) { return LinesShown(r) > lines || Count(r, "choose") > Count(r, "chosen") || LastOf(r, "chapter") == "EndCard"; }, 10000);
            if (LinesShown(p.records()) > lines) lineTimes << sinceKey.elapsed();
        }
        QVERIFY2(p.finish(60000), "the end card never ended the game");
        QCOMPARE(p.exitCode, 0);
        const QStringList chapters = p.chapters();
        QVERIFY2(chapters.contains("StaffRoll") && chapters.contains("FortuneEpilogue") && chapters.contains("End"),
                 qPrintable(chapters.join(' ')));
        QCOMPARE(p.count("chosen"), 7);
        QCOMPARE(prayedAt, 0);
        QCOMPARE(p.state.value("prayState"), QString("2"));  // the god's event followed at the next choice
        QCOMPARE(p.count("bell"), 4);                         // B once; P three times, as a double click
        std::sort(lineTimes.begin(), lineTimes.end());
        qInfo("keyboard day: %d lines, a key to the next line: median %lld ms, slowest %lld ms", int(lineTimes.size()),
              lineTimes.isEmpty() ? 0LL : lineTimes[lineTimes.size() / 2], lineTimes.isEmpty() ? 0LL : lineTimes.back());
    }
};

// Under LeakSanitizer: the D-Bus library that the X platform brings keeps one
// buffer of its own until the process ends. Not the game's memory.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

int main(int argc, char** argv) {
    // The X server comes first: the test's own screen grabs are of it.
    XDesktop x;
    if (x.error().isEmpty()) {
        desktop = &x;
        x.useForThisProcess();
    } else {
        desktopProblem = x.error();
    }
    QGuiApplication app(argc, argv);
    TestKeyboardDay test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_keyboard_day.moc"
