// Two whole days played through the real screen: one on our own from start to
// finish, one that finds Miho's group at the second place and tours with them.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "day_fixture.h"
#include "screen/scene.h"
#include "story/chapters.h"
#include "support/fixtures.h"

namespace {
// Escapes text so it matches literally inside the regular expressions built below.
QString Esc(const QString& s) { return QRegularExpression::escape(s); }
// Brackets are added before escaping, so "[KI000]" matches as literal text and not as a character
// class.
QString Pic(const QString& name) { return Esc("[" + name + "]"); }
// The picture token for place p: "KG", then Hex(p), then the two-character suffix, bracketed and
// escaped by Pic.
QString Place(int p, const char* suffix) { return Pic("KG" + Hex(p) + suffix); }

// The visits of a day: DayLog::shape split at each choice offered.
QStringList Visits(const DayLog& log) {
    // Everything before the first '{' belongs to no visit and is dropped, so element v runs from
    // visit v's choice up to the next choice; a full day gives seven elements.
    QStringList parts = log.shape().split('{');
    parts.removeFirst();
    return parts;
}

// True when p appears in none of the player's route slots before the current visit; the slot of
// the visit being chosen is not checked.
bool Fresh(int p) {
    const GameState& g = gs();
    for (int v = 0; v < g.visitNo; ++v)
        if (g.playerRoute[v] == p) return false;
    return true;
}

// Writes the log's lines, joined by newlines and ending in one, as UTF-8 into the directory named
// by TSUGEMI_DAY_DUMP; with the variable unset, or if the file cannot be opened, nothing is
// written.
void Dump(const DayLog& log, const char* name) {
    const QString dir = qEnvironmentVariable("TSUGEMI_DAY_DUMP");
    if (dir.isEmpty()) return;
    QFile f(QDir(dir).filePath(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write((log.lines().join('\n') + '\n').toUtf8());
}

// Used as the boy's name; the log lines counted below start with it.
const QString kBoy = QStringLiteral("太郎");
}  // namespace

// Each test gets a new TestWorld in init and drops it in cleanup, so a TGDB.dat written by one
// test is never seen by the next.
class TestDayPlayed : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    void init() { world = std::make_unique<TestWorld>(); }
    void cleanup() { world.reset(); }

    // The boy never meets them: a place chosen at visits 0, 2 and 4 is remarked
    // on once, then twice; every later visit ends with Miho's call, the last
    // with the evening talk; the plan is drawn once.
    void onOurOwnAllDay() {
        StartOfDay(1, kBoy);
        GameState& g = gs();
        const int again = 6;  // 二条城
        bool planLeftAlone = true;
        // Filled at visit 1's choice and compared with the final route, to show that nothing
        // redrew the plan afterwards.
        std::array<Integer, 11> plan{};
        ScriptedPlayer player;
        player.choose = [&] {
            const int v = g.visitNo;
            if (v == 1) {
                plan = g.mihoRoute;
                // With the file deleted here, finding it again at the end would mean the plan was
                // written after visit 1.
                QFile::remove(world->path("TGDB.dat"));
            }
            if (v == 0 || v == 2 || v == 4) return again;
            // The lowest-numbered place that is not the repeated one, not where Miho's group is at
            // this visit, and not visited yet, so the two groups never meet; -1 once no place
            // qualifies.
            for (int p = 0; p < kPlaceCount; ++p)
                if (p != again && p != g.mihoRoute[v] && Fresh(p)) return p;
            return -1;
        };
        DayLog log;
        player.start();
        SightseeingLoop();
        player.stop();
        Dump(log, "day_boy.txt");

        // Both tests depend on the seed: if Miho's group stood at the repeated place at visit 2 or
        // 4, the boy would meet them there.
        QVERIFY2(g.mihoRoute[2] != again && g.mihoRoute[4] != again, "the seed lets Miho's group reach 二条城");
        planLeftAlone = g.mihoRoute == plan && !QFile::exists(world->path("TGDB.dat"));
        QVERIFY(planLeftAlone);
        QCOMPARE(g.visitNo, Integer(7));
        // 70 is also the base that the second test adds its reunion score and costs to.
        QCOMPARE(g.lovePoints, Integer(70));
        QCOMPARE(g.withMiho, kFalse);
        QCOMPARE(g.playerRoute[0], Integer(again));
        QCOMPARE(g.playerRoute[2], Integer(again));
        QCOMPARE(g.playerRoute[4], Integer(again));

        const QStringList visits = Visits(log);
        QCOMPARE(visits.size(), 7);
        const QString remark = Esc("H");
        const QString notHere = "HBHB%1N%2HB";
        const QString prompt = Esc("<H>");
        for (int v = 0; v < 7; ++v) {
            const int p = g.playerRoute[v];
            // One remark before visit 2 and two before visit 4 make the three "already been there"
            // lines counted below.
            QString expected = (v == 2 ? remark : v == 4 ? remark + remark : QString()) + Pic("KI000") + Place(p, "01") + "N";
            if (v == 0)
                expected += Place(p, "01") + notHere.arg(Place(p, "00"), Place(p, "01")) + "bmbmbMBHBHBHB";
            else if (v < 6)
                expected += notHere.arg(Place(p, "00"), Place(p, "01")) + "bmbmMBH";
            else
                expected += notHere.arg(Place(p, "00"), Place(p, "01")) + "BHBHBHBH";
            // Only visits 0 to 5 end with a prompt; after visit 6 the day is over.
            if (v < 6) expected += prompt;
            // Anchored at both ends, so the whole shape of the visit must match and not just part
            // of it.
            QVERIFY2(QRegularExpression("^" + expected + "$").match(visits[v]).hasMatch(),
                     qPrintable(QStringLiteral("visit %1: %2").arg(v).arg(visits[v])));
        }
        const QStringList lines = log.lines();
        // Six prompts, one for each visit that ends with a choice.
        QCOMPARE(lines.count("宏子: 「そろそろ、美穂を探しに行かなきゃ。ねぇ、次はどこに行こうか？」"), 6);
        QCOMPARE(lines.count("宏子: え？…そこ、もう行ったところじゃない…写真でも撮り忘れた？それとも、よほど気に入ったの？"), 3);
        // One call ends the first way and four end the other way, five in all: one for each of
        // visits 1 to 5, checked next.
        QCOMPARE(lines.count("太郎: 「も…もしもし！…切れちゃったよ。」"), 1);
        QCOMPARE(lines.count("太郎: 「も…もしもし！…あああ、また切れちゃったよ。」"), 4);
        for (int v = 1; v <= 5; ++v) {
            const QString place = g.placeNames[g.mihoRoute[v]];
            QVERIFY(lines.contains("美穂: 「もしもし？太郎くん？ごめ～ん。今、" + place + "に来てるの～。」"));
        }
        // Each of the seven places reached has a line ending in its name and "。".
        for (int v = 0; v < 7; ++v) QVERIFY(lines.contains(": " + g.placeNames[g.playerRoute[v]] + "。"));
    }

    // 宏子 finds them at visit 1, then takes them to their first place and to
    // the place just left (each costs ten), then to one of ours (costs nothing).
    void withMihoFromTheSecondPlace() {
        StartOfDay(2, kBoy);
        GameState& g = gs();
        const int first = 6;  // 二条城
        ScriptedPlayer player;
        // Copied at visit 1, before the reunion rewrites mihoRoute, so visits 2 and 3 can still
        // aim at the group's first two places.
        std::array<Integer, 11> route{};
        player.choose = [&] {
            const int v = g.visitNo;
            if (v == 1) route = g.mihoRoute;
            // Visit 1 goes where Miho's group is and so meets them; visits 2 and 3 revisit their
            // places 0 and 1; visit 4 returns to the boy's first place.
            switch (v) {
                case 0: return first;
                case 1: return int(route[1]);
                case 2: return int(route[0]);
                case 3: return int(route[1]);
                case 4: return first;
            }
            // Visits 5 and 6 take the first fresh place that neither group's first two visits
            // used.
            for (int p = 0; p < kPlaceCount; ++p)
                if (p != route[0] && p != route[1] && Fresh(p)) return p;
            return -1;
        };
        DayLog log;
        player.start();
        SightseeingLoop();
        player.stop();
        Dump(log, "day_hiroko.txt");

        // Visit 1 must lead somewhere new; had the group been at 二条城 then, that choice would have
        // been a revisit.
        QVERIFY2(route[1] != first, "the seed puts Miho's group at 二条城 at visit 1");
        const int met = route[1];
        // Lucky place +30, unlucky place -10, otherwise 0; a meeting at the lucky place gives 70 +
        // 30 - 20 = 80.
        const int reunionScore = met == g.luckyPlace ? 30 : met == g.unluckyPlace ? -10 : 0;
        QCOMPARE(g.lovePoints, Integer(70 + reunionScore - 20));
        QCOMPARE(g.withMiho, kTrue);
        // Once the groups travel together, slots 2 to 6 of Miho's route are cleared to -1, while
        // slots 0 and 1 keep the drawn plan.
        for (int i = 2; i <= 6; ++i) QCOMPARE(g.mihoRoute[i], Integer(-1));
        QCOMPARE(g.mihoRoute[0], route[0]);
        QCOMPARE(g.mihoRoute[1], route[1]);

        const QStringList visits = Visits(log);
        QCOMPARE(visits.size(), 7);
        // The three alternatives follow the same order as the score: lucky, unlucky, neither.
        const QString reunion = met == g.luckyPlace     ? "HBHB\\[KM000\\]MHBMBHM"
                                : met == g.unluckyPlace ? "HHBHHBH\\[KM000\\]M\\[KM001\\]HBH"
                                                        : "B\\[KM000\\]HMKM";
        // Prepended only at visits 2 and 3, the two choices of places the group had already
        // visited.
        const QString reply = Pic("KM002") + "MH";
        for (int v = 0; v < 7; ++v) {
            const int p = g.playerRoute[v];
            QString expected;
            if (v == 0)
                expected = Pic("KI000") + Place(p, "01") + "N" + Place(p, "01") + "HBHB" + Place(p, "00") + "N" +
                           Place(p, "01") + "BHhmhmhMHBHBHH" + Esc("<B>");
            else if (v == 1)
                expected = Pic("KI000") + Place(p, "01") + "N" + reunion + Place(p, "02") + Esc("<M>");
            else
                expected = (v == 2 || v == 3 ? reply : QString()) + Pic("KI001") + Place(p, "02") + "N" + "HB(MH)?" +
                           Place(p, "00") + "N" + Place(p, "02") + "BH(MH)?" + (v < 6 ? Esc("<M>") : QString());
            QVERIFY2(QRegularExpression("^" + expected + "$").match(visits[v]).hasMatch(),
                     qPrintable(QStringLiteral("visit %1: %2").arg(v).arg(visits[v])));
        }
        const QStringList lines = log.lines();
        QCOMPARE(lines.count("太郎: 「よし、じゃぁ次はどこに行こうか。美穂に会えそうなところは…。」"), 1);
        QCOMPARE(lines.count("美穂: 「ねぇ、次どこに行こうか？太郎くんたちにまかせるよ。私たちがもう行ったとこじゃなきゃどこでもいいよ。」"), 5);
        QCOMPARE(lines.count("美穂: あ…実はそこ、私たち最初にいっちゃったんだ。でも、いいや、宏子たちはまだなんでしょ。つきあってあげるよ。"), 1);
        QCOMPARE(lines.count("美穂: ううん…そこ、もう行ったんだけどなぁ。でも、宏子たちが行きたいんなら、つきあってあげるよ。"), 1);
        // Once after each of the two choices that cost ten points.
        QCOMPARE(lines.count("宏子: (あっ…なんか不満そう…ごめんね、美穂!)"), 2);
        // The first reply must come within two lines of Miho's "まかせるよ" prompt, which shows the
        // reply belongs to visit 2.
        const int firstReply = int(lines.indexOf(QRegularExpression("^美穂: あ…実はそこ.*")));
        QVERIFY(lines.mid(firstReply - 2, 2).join('\n').contains("まかせるよ"));  // the reply opens visit 2
    }
};

QTEST_MAIN(TestDayPlayed)
#include "test_day_played.moc"
