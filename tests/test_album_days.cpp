// Days played by the scripted player, each in its own process, and the album
// each leaves behind: every picture the day showed is in it and no other, the
// fortune under the role that drew it, the reunion, the god or his notice,
// and one more finished day, added to what earlier days had put there. A day
// broken off keeps what it showed but is not counted; a damaged album is set
// aside; an album already there changes nothing of the story.
#include <QDir>
#include <QFile>
#include <QTest>

#include "album/album_pictures.h"
#include "album/album_record.h"
#include "support/play_through.h"

namespace {
struct Day {
    QString name;
    QStringList args;
    QString clock;
    double credits;     // seconds of the credits piece
    QByteArray before;  // the album found at the start; empty: none
    std::unique_ptr<PlayThrough> play;
};

QString AlbumFile(const PlayThrough& p) { return p.playerFile("album"); }

// Two earlier days: played as the boy, with the god and a 大吉.
AlbumRecord EarlierDays() {
    AlbumRecord a;
    a.daysFinished = 2;
    a.pictures = {"KA003", "KG000", "KE001"};
    a.fortunes[4][0] = true;
    a.godAppeared = true;
    return a;
}

std::optional<AlbumRecord> AlbumOf(const PlayThrough& p) {
    QFile f(AlbumFile(p));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return ParseAlbum(f.readAll(), nullptr);
}
}  // namespace

class TestAlbumDays : public QObject {
    Q_OBJECT
    std::vector<Day> days;

    Day& byName(const QString& n) {
        for (Day& d : days)
            if (d.name == n) return d;
        qFatal("no day %s", qPrintable(n));
    }

private slots:
    // All days go at once; each spends most of its time on the bus and the cards.
    void initTestCase() {
        days.push_back({"boy, lucky, god, credits to the first picture",
                        {"--role", "1", "--name", "健太", "--seed", "11", "--strategy", "meet=lucky,pray"},
                        "2026-04-05T10:20:30", 6.0, {}, nullptr});
        days.push_back({"hiroko, unlucky, notice, after two days",
                        {"--role", "2", "--name", "翔", "--seed", "12", "--strategy", "meet=unlucky,pray"},
                        "2026-04-05T10:20:03", 2.0, AlbumText(EarlierDays()), nullptr});
        days.push_back({"hiroko, unlucky, notice, first day",
                        {"--role", "2", "--name", "翔", "--seed", "12", "--strategy", "meet=unlucky,pray"},
                        "2026-04-05T10:20:03", 2.0, {}, nullptr});
        days.push_back({"boy, damaged album, broken off at the third choice",
                        {"--role", "1", "--seed", "13", "--close-at", "choice"},
                        "2026-01-01T00:00:07", 2.0, "tsugemi-album 1\ndays 3\npicture KA0", nullptr});
        for (Day& d : days) {
            d.play = std::make_unique<PlayThrough>();
            d.play->shortCredits(d.credits);
            if (!d.before.isEmpty()) {
                QDir().mkpath(QFileInfo(AlbumFile(*d.play)).absolutePath());
                QFile f(AlbumFile(*d.play));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(d.before);
            }
            d.play->start(d.args, {{"TSUGEMI_CLOCK", d.clock}});
        }
        for (Day& d : days) QVERIFY2(d.play->finish(300000), qPrintable(d.name + ": timed out"));
    }

    void everyDay_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("reunion");  // what the day reached; "" none
        QTest::addColumn<QString>("shrine");
        QTest::addColumn<QString>("fortune");
        QTest::newRow("lucky, god") << "boy, lucky, god, credits to the first picture" << "lucky" << "god" << "大吉";
        QTest::newRow("unlucky, notice, two days before")
            << "hiroko, unlucky, notice, after two days" << "unlucky" << "closed" << "末吉";
        QTest::newRow("unlucky, notice") << "hiroko, unlucky, notice, first day" << "unlucky" << "closed" << "末吉";
        QTest::newRow("damaged, broken off") << "boy, damaged album, broken off at the third choice" << "" << "" << "";
    }
    void everyDay() {
        QFETCH(QString, day);
        QFETCH(QString, reunion);
        QFETCH(QString, shrine);
        QFETCH(QString, fortune);
        const Day& d = byName(day);
        const PlayThrough& p = *d.play;
        QVERIFY2(p.exitCode == 0, qPrintable(p.err));
        const std::optional<AlbumRecord> album = AlbumOf(p);
        QVERIFY2(album, qPrintable(p.err));
        // What was there before, or a new album when that was damaged.
        AlbumRecord expected = ParseAlbum(d.before, nullptr).value_or(AlbumRecord{});

        // Every picture shown, by the album's spelling, and nothing else.
        for (const Shown& s : p.transcript) {
            if (s.kind != "picture" && s.kind != "rollpicture") continue;
            const QString name = AlbumPictureName(s.text);
            QVERIFY2(!name.isEmpty(), qPrintable(s.text));
            expected.pictures.insert(name);
        }
        QCOMPARE(album->pictures, expected.pictures);

        const bool finished = p.chapters().contains("EndCard");
        QCOMPARE(finished, !fortune.isEmpty());
        expected.daysFinished += finished ? 1 : 0;
        const int role = p.state["playerGender"].toInt() - 1;
        if (!fortune.isEmpty()) expected.fortunes[RankOfFortune(fortune) - 1][role] = true;
        for (int k = kLuckyReunion; k <= kOrdinaryReunion; ++k)
            if (reunion == ReunionWord(k)) expected.reunions[k] = true;
        expected.godAppeared |= shrine == "god";
        expected.shrineClosed |= shrine == "closed";
        QCOMPARE(*album, expected);
    }

    // A damaged album is kept aside under another name, with one line on stderr.
    void damagedAlbumSetAside() {
        const Day& d = byName("boy, damaged album, broken off at the third choice");
        QFile aside(AlbumFile(*d.play) + ".damaged");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), d.before);
        const QStringList said = d.play->err.split('\n').filter("album");
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains("is damaged") && said[0].contains("set aside"), qPrintable(said[0]));
    }

    // The credits put their pictures in the album as they show them.
    void creditsPictures() {
        const PlayThrough& p = *byName("boy, lucky, god, credits to the first picture").play;
        QVERIFY(AlbumOf(p)->pictures.contains("KE000"));
    }

    // An album from earlier days changes nothing of the day: the same seed and
    // the same choices show the same story.
    void albumChangesNothingOfTheStory() {
        const QStringList before = byName("hiroko, unlucky, notice, after two days").play->story();
        const QStringList fresh = byName("hiroko, unlucky, notice, first day").play->story();
        QVERIFY2(before.size() > 200, qPrintable(QString::number(before.size())));  // a whole day
        QCOMPARE(before, fresh);
    }
};

QTEST_MAIN(TestAlbumDays)
#include "test_album_days.moc"
