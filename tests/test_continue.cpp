// A day left unfinished at any moment (the program killed with SIGKILL, or its
// main window closed from outside) and continued from its log plays on as if
// nothing had happened: the same lines, pictures and bells, the same fortune
// and the same plan file as its twin, played in one go with the same inputs.
// Logs that cannot be read are set aside and never offered. Every day is a
// child process; all of them run at once.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "album/album_record.h"
#include "record/day_log.h"
#include "support/play_through.h"

namespace {
// One day with everything in it: a prayer, the god, a lucky reunion, lines
// dismissed by clicks and by Enter (some of which are absorbed).
const QStringList kPlayer = {"--strategy", "meet=lucky,pray", "--click-or-enter"};
const QStringList kDay = QStringList{"--role", "1", "--name", "健太", "--seed", "11"} + kPlayer;
const QMap<QString, QString> kClock = {{"TSUGEMI_CLOCK", "2026-04-05T10:20:30"}};
// A clock that would keep the god away and date the phone otherwise: a day
// continued after its last reading must not read it again.
const QMap<QString, QString> kLaterClock = {{"TSUGEMI_CLOCK", "2031-02-03T04:05:03"}};

struct Left {
    QString name;
    QStringList how;
    std::unique_ptr<PlayThrough> play;
    std::vector<Shown> firstRun;
    int firstExit = 0;
    bool logLeft = false;
};

// The story as shown from the Prologue on, without the mark where a continued
// day went live, and without the staff roll's pictures: how many cards come
// is a matter of the music's time, and a replay passes the roll at once.
std::vector<Shown> Story(const std::vector<Shown>& all) {
    std::vector<Shown> out;
    bool started = false;
    for (const Shown& s : all) {
        started = started || (s.kind == "chapter" && s.text == "Prologue");
        if (started && s.kind != "continued" && s.kind != "rollpicture") out.push_back(s);
    }
    return out;
}

AlbumRecord Album(const PlayThrough& p) {
    QFile f(p.playerFile("album"));
    f.open(QIODevice::ReadOnly);
    return ParseAlbum(f.readAll(), nullptr).value_or(AlbumRecord{});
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
            {"the bus ride", {"--kill-at", "bus"}},
            {"the prayer's nested line", {"--kill-at", "prayer"}},
            {"the window closed from outside", {"--close-at", "line:40"}},
            {"the god's pause", {"--kill-at", "god-pause"}},
            {"a destination choice", {"--kill-at", "choice"}},
            {"a stop signal", {"--term-at", "line:70"}},
            {"a reunion line", {"--kill-at", "reunion"}},
            {"the fortune", {"--kill-at", "fortune"}},
            {"the staff roll", {"--kill-at", "staffroll"}},
            {"the end card", {"--kill-at", "endcard"}},
        };
        twin.shortCredits();
        twin.start(kDay, kClock);
        for (const auto& [name, how] : moments) {
            days.push_back({name, how, std::make_unique<PlayThrough>(), {}, 0, false});
            days.back().play->shortCredits();
            days.back().play->start(kDay + how, kClock);
        }
        // The moments come in the day's order, so each day is continued as
        // soon as it has been left, while the later ones still play.
        for (Left& d : days) {
            QVERIFY2(d.play->finish(300000), qPrintable(d.name + ": timed out"));
            d.firstRun = d.play->transcript;
            d.firstExit = d.play->exitCode;
            d.logLeft = QFile::exists(d.play->playerFile("day.log"));
            const bool godSeen = std::any_of(d.firstRun.begin(), d.firstRun.end(), [](const Shown& s) { return s.text == "KY001"; });
            d.play->start(QStringList{"--continue"} + kPlayer, godSeen ? kLaterClock : kClock);
        }
        QVERIFY(twin.finish(300000));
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
        QVERIFY2(!p.err.contains("tsugemi:"), qPrintable(p.err));

        // It went live where the day was left: at the waiting line, or at the
        // first one after a pause (the bus, the god's), or where the credits begin.
        QStringList left = Text(Story(d.firstRun));
        if (name == "the end card") left = left.mid(0, left.indexOf("chapter||StaffRoll") + 1);
        const auto mark = std::find_if(p.transcript.begin(), p.transcript.end(), [](const Shown& s) { return s.kind == "continued"; });
        QVERIFY(mark != p.transcript.end());
        const QStringList replayed = Text(Story({p.transcript.begin(), mark}));
        QCOMPARE(replayed.mid(0, left.size()), left);
        const QStringList beyond = replayed.mid(left.size());
        QVERIFY2(beyond.filter(QRegularExpression("^(say|narrate|choose)")).size() == (beyond.isEmpty() ? 0 : 1) &&
                     (beyond.isEmpty() || QRegularExpression("^(say|narrate|choose)").match(beyond.last()).hasMatch()),
                 qPrintable(beyond.join('\n')));

        // And the whole day is its twin's.
        const QString diff = Mismatch(Text(Story(p.transcript)), Text(Story(twin.transcript)));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QCOMPARE(p.state, twin.state);
        QCOMPARE(p.planFile(), twin.planFile());
        QVERIFY(!p.planFile().isEmpty());
        // A finished day leaves no log behind, and the album holds it once.
        QVERIFY(!QFile::exists(p.playerFile("day.log")));
        QVERIFY(!QFile::exists(twin.playerFile("day.log")));
        QCOMPARE(Album(p).daysFinished, 1);
        QCOMPARE(Album(p), Album(twin));
    }

    // The title offers to continue only a log it can read. One that it cannot
    // is set aside with one line naming it; the title is as it always was.
    void logsTheTitleOffers_data() {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<bool>("offered");
        // A day left at its first line.
        const QByteArray good = CheckedLine("tsugemi-day-log 1 " TSUGEMI_VERSION) + CheckedLine("day 11 1 %E5%81%A5%E5%A4%AA") +
                                CheckedLine("chapter Prologue") + CheckedLine("clock 2026-04-05T10:20:30.000") +
                                CheckedLine("input 1.1 click");
        QTest::newRow("a readable log") << good << true;
        QTest::newRow("its last record cut off") << good + CheckedLine("input 1.2 click").left(9) << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("cut inside its first record") << good.left(12) << false;
        QTest::newRow("junk bytes") << good.left(40) + "\xff\xfe\n\x01junk" + good.mid(40) << false;
        QTest::newRow("a future version") << CheckedLine("tsugemi-day-log 2 9.0.0") + good.mid(good.indexOf('\n') + 1) << false;
    }
    void logsTheTitleOffers() {
        QFETCH(QByteArray, log);
        QFETCH(bool, offered);
        PlayThrough p;
        WriteFile(p.playerFile("day.log"), log);
        p.start({"--close-at", "title"});
        QVERIFY(p.finish(60000));
        QVERIFY2(p.exitCode == 0, qPrintable(p.err));
        QCOMPARE(p.transcript.front().kind, QString("chapter"));
        QCOMPARE(p.transcript.at(1).text, offered ? QString("つづきから") : QString());
        const QStringList warnings = p.err.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^tsugemi: "));
        QCOMPARE(warnings.size(), offered ? 0 : 1);
        QCOMPARE(QFile::exists(p.playerFile("day.log")), offered);
        if (!offered) {
            QVERIFY2(warnings[0].contains(p.playerFile("day.log")) && warnings[0].contains("set aside"), qPrintable(p.err));
            QFile aside(p.playerFile("day.log.damaged"));
            QVERIFY(aside.open(QIODevice::ReadOnly));
            QCOMPARE(aside.readAll(), log);
        }
    }

    // --continue with nothing to continue is a mistake on the command line.
    void continueWithoutADay() {
        PlayThrough p;
        p.start({"--continue"});
        QVERIFY(p.finish(60000));
        QCOMPARE(p.exitCode, 2);
        QVERIFY2(p.err.contains("--continue: there is no unfinished day"), qPrintable(p.err));
        QVERIFY(p.transcript.empty());
    }
};

QTEST_MAIN(TestContinue)
#include "test_continue.moc"
