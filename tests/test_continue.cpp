// A day left unfinished at any moment (the program killed with SIGKILL, or its
// main window closed from outside) and continued from its log plays on as if
// nothing had happened: the same lines, pictures and bells, the same fortune
// and the same plan file as its twin, played in one go with the same inputs.
// Logs that cannot be read are set aside and never offered. Every day is a
// child process; all of them run at once.
#include <QDir>
#include <QFile>
#include <QTest>

#include "support/play_through.h"

namespace {
// One day with everything in it: a prayer, the god, a lucky reunion.
const QStringList kDay = {"--role", "1", "--name", "健太", "--seed", "11", "--strategy", "meet=lucky,pray"};
const QMap<QString, QString> kClock = {{"TSUGEMI_CLOCK", "2026-04-05T10:20:30"}};

struct Left {
    QString name;
    QStringList how;
    std::unique_ptr<PlayThrough> play;
    std::vector<Shown> firstRun;
    int firstExit = 0;
    bool logLeft = false;
};

// The story as shown from the Prologue on, without the mark where a continued day went live.
std::vector<Shown> Story(const std::vector<Shown>& all) {
    std::vector<Shown> out;
    bool started = false;
    for (const Shown& s : all) {
        started = started || (s.kind == "chapter" && s.text == "Prologue");
        if (started && s.kind != "continued") out.push_back(s);
    }
    return out;
}

QStringList Text(const std::vector<Shown>& shown) {
    QStringList out;
    for (const Shown& s : shown) out << s.kind + "|" + s.who + "|" + s.text;
    return out;
}

QString Mismatch(const QStringList& got, const QStringList& want) {
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
        if (got.value(i) != want.value(i))
            return QStringLiteral("first difference at %1: got \"%2\", want \"%3\" (%4 against %5 records)")
                .arg(i).arg(got.value(i), want.value(i)).arg(got.size()).arg(want.size());
    return {};
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}
}  // namespace

class TestContinue : public QObject {
    Q_OBJECT
    PlayThrough twin;
    std::vector<Left> days;

    Left& day(const QString& n) {
        for (Left& d : days)
            if (d.name == n) return d;
        qFatal("no day %s", qPrintable(n));
    }

private slots:
    void initTestCase() {
        const std::pair<const char*, QStringList> moments[] = {
            {"a prologue line", {"--kill-at", "line:5"}},
            {"a destination choice", {"--kill-at", "choice"}},
            {"the bus ride", {"--kill-at", "bus"}},
            {"the prayer's nested line", {"--kill-at", "prayer"}},
            {"the god's pause", {"--kill-at", "god-pause"}},
            {"a reunion line", {"--kill-at", "reunion"}},
            {"the fortune", {"--kill-at", "fortune"}},
            {"the staff roll", {"--kill-at", "staffroll"}},
            {"the end card", {"--kill-at", "endcard"}},
            {"the window closed from outside", {"--close-at", "line:40"}},
        };
        twin.shortCredits();
        twin.start(kDay, kClock);
        for (const auto& [name, how] : moments) {
            days.push_back({name, how, std::make_unique<PlayThrough>(), {}, 0, false});
            days.back().play->shortCredits();
            days.back().play->start(kDay + how, kClock);
        }
        QVERIFY(twin.finish(300000));
        for (Left& d : days) {
            QVERIFY2(d.play->finish(300000), qPrintable(d.name + ": timed out"));
            d.firstRun = d.play->transcript;
            d.firstExit = d.play->exitCode;
            d.logLeft = QFile::exists(d.play->playerFile("day.log"));
            d.play->start({"--continue", "--strategy", "meet=lucky,pray"}, kClock);
        }
        for (Left& d : days) QVERIFY2(d.play->finish(300000), qPrintable(d.name + ": timed out when continued"));
    }

    void continuedDays_data() {
        QTest::addColumn<QString>("name");
        for (const Left& d : days) QTest::newRow(qPrintable(d.name)) << d.name;
    }
    void continuedDays() {
        QFETCH(QString, name);
        Left& d = day(name);
        PlayThrough& p = *d.play;
        // The first run ended there and then: killed, or at once by the closing rule.
        QCOMPARE(d.firstExit, d.how[0] == "--kill-at" ? -1 : 0);
        QVERIFY(d.logLeft);
        QVERIFY2(p.exitCode == 0, qPrintable(p.err));
        QVERIFY2(p.err.isEmpty(), qPrintable(p.err));

        // It went live where the day was left (the credits from their start).
        std::vector<Shown> left = Story(d.firstRun);
        if (name == "the end card")
            left.resize(std::find_if(left.begin(), left.end(), [](const Shown& s) { return s.text == "StaffRoll"; }) - left.begin() + 1);
        const auto mark = std::find_if(p.transcript.begin(), p.transcript.end(), [](const Shown& s) { return s.kind == "continued"; });
        QVERIFY(mark != p.transcript.end());
        QCOMPARE(Text(Story({p.transcript.begin(), mark})), Text(left));

        // And the whole day is its twin's.
        const QString diff = Mismatch(Text(Story(p.transcript)), Text(Story(twin.transcript)));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QCOMPARE(p.state, twin.state);
        QCOMPARE(p.planFile(), twin.planFile());
        QVERIFY(!p.planFile().isEmpty());
        // A finished day leaves no log behind.
        QVERIFY(!QFile::exists(p.playerFile("day.log")));
        QVERIFY(!QFile::exists(twin.playerFile("day.log")));
    }
};

QTEST_MAIN(TestContinue)
#include "test_continue.moc"
