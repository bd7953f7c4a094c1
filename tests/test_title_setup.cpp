// The title window and the setup dialog: help, remembered choices, the name.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

#include "app/form2_setup.h"
#include "app/form3_title.h"
#include "platform/settings_store.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace {
// Role descriptions that Label5 shows: the first for the boy, the second for the girl.
const QString kBoyText = "あなたはゲーム中で片思いの「宏子ちゃん」とデートをします。";
const QString kGirlText = "あなたはゲーム中で「宏子ちゃん」になり、片思いの彼とデートをします。";

// Writes raw bytes as the whole settings file, making its folder first and truncating anything
// there; a failed open records a failure and returns from this helper only, not from the test.
void WriteSettingsFile(const QByteArray& contents) {
    QDir().mkpath(QFileInfo(SettingsFilePath()).absolutePath());
    QFile f(SettingsFilePath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contents);
}

// Help windows are counted as visible top-level QTextBrowser widgets, so closed ones drop out of
// the count.
int OpenHelpWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QTextBrowser*>(w) && w->isVisible()) ++n;
    return n;
}
}  // namespace

// init gives each test a fresh TestWorld, and cleanup drops it after closing leftover help
// windows.
class TestTitleSetup : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    void init() { world = std::make_unique<TestWorld>(); }
    // Help browsers are closed here so none left by one test is visible and counted by
    // OpenHelpWindows in another.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QTextBrowser*>(w)) w->close();
        world.reset();
    }

    void titleWindow() {
        Form3 f;
        f.Form_Load();
        QCOMPARE(f.size(), QSize(399, 400));
        QVERIFY(f.windowTitle().startsWith("トワリコ ～ "));
        QCOMPARE(f.Command1->text(), QString("Start"));
        QCOMPARE(f.Command2->toolTip(), QString("このゲームのHELP(説明書)を表示します"));
        // The Start button's place is read back in twips through the window layer, not in pixels.
        QCOMPARE(QRect(LeftTw(f.Command1), TopTw(f.Command1), WidthTw(f.Command1), HeightTw(f.Command1)),
                 QRect(2520, 5520, 1095, 375));
        f.Show();
        // Polls until Start has the focus, as the focus can arrive after Show returns.
        QTRY_COMPARE(QApplication::focusWidget(), f.Command1);
        ClickWidget(f.Command1);
        // One click on Start both hides the title and unloads it.
        QVERIFY(!f.isVisible());
        QVERIFY(f.Unloaded());
    }

    // つづきから stands beside Start only while a day can be continued, in the
    // same row and inside the window; it closes the title as Start does.
    void continueWhenOffered() {
        Form3 f;
        f.Form_Load();
        // Command4 does not exist until OfferToContinue is called.
        QVERIFY(!f.Command4);  // the title as it always was
        f.OfferToContinue();
        f.Show();
        QVERIFY(f.Command4->isVisible());
        QCOMPARE(f.Command4->text(), QString("つづきから"));
        QCOMPARE(TopTw(f.Command4), TopTw(f.Command1));
        QCOMPARE(HeightTw(f.Command4), HeightTw(f.Command1));
        // Strictly right of Start's right edge, so the two buttons do not overlap.
        QVERIFY(LeftTw(f.Command4) > LeftTw(f.Command1) + WidthTw(f.Command1));
        // 5985 twips is the 399-pixel width checked in titleWindow at 15 twips a pixel, so the
        // button ends inside the window.
        QVERIFY(LeftTw(f.Command4) + WidthTw(f.Command4) <= 5985);
        QTRY_COMPARE(QApplication::focusWidget(), f.Command1);  // Start keeps the focus
        ClickWidget(f.Command4);
        QVERIFY(f.ContinueChosen());
        QVERIFY(f.Unloaded());
    }

    // Every press opens one more help window; the title stays usable; no file, no window.
    void helpWindows() {
        // The help file is copied into the world's folder under the upper-case name
        // TSUGEMIHLP.HTML, where the title finds it.
        QFile::copy(QStringLiteral(TSUGEMI_SOURCE_DIR) + "/tools/help/Tsugemihlp.html", world->path("TSUGEMIHLP.HTML"));
        Form3 f;
        f.Show();
        ClickWidget(f.Command2);
        ClickWidget(f.Command2);
        QCOMPARE(OpenHelpWindows(), 2);
        QVERIFY(f.isVisible() && f.Command1->isEnabled());
        // With the file gone, a third press opens nothing and the count stays at 2.
        QFile::remove(world->path("TSUGEMIHLP.HTML"));
        ClickWidget(f.Command2);
        QCOMPARE(OpenHelpWindows(), 2);
        f.Unload();
    }

    // A fresh world has no settings file, so this is a first start: the boy, the name 明博, and
    // playerGender set to 1 by Form_Load itself.
    void firstStartDefaults() {
        Form2 f;
        f.Form_Load();
        QVERIFY(f.Option1[0]->isChecked());
        QCOMPARE(f.Label5->Caption(), kBoyText);
        QCOMPARE(f.Label3->Caption(), QString("あなたのお名前を教えてください。"));
        QCOMPARE(f.Text1->text(), QString("明博"));
        QCOMPARE(gs().playerGender, Integer(1));
        QCOMPARE(f.windowTitle(), QString("トワリコ(ゲーム設定)"));
        QCOMPARE(f.size(), QSize(312, 216));
        f.Show();
        QTRY_COMPARE(QApplication::focusWidget(), f.Command1);
        // The screenshot is saved only when TSUGEMI_SCREENSHOT_DIR is set.
        const QString dir = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
        if (!dir.isEmpty()) f.grab().save(dir + "/setup.png");
    }

    // What is stored decides the role; anything but 2 means the boy.
    void storedSettings_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("name");
        QTest::newRow("girl and a name") << QByteArray("[Tsugemi]\nSeibetsu=2\nNamae=太郎\n") << 2 << "太郎";
        QTest::newRow("boy") << QByteArray("[Tsugemi]\nSeibetsu=1\n") << 1 << "明博";
        // Seibetsu is read from its leading number: "2abc" and " 2" both give 2, while "girl", "3"
        // and an empty value give the boy.
        QTest::newRow("leading digits") << QByteArray("[Tsugemi]\nSeibetsu=2abc\n") << 2 << "明博";
        QTest::newRow("spaces first") << QByteArray("[Tsugemi]\nSeibetsu=\" 2\"\n") << 2 << "明博";
        QTest::newRow("not a number") << QByteArray("[Tsugemi]\nSeibetsu=girl\n") << 1 << "明博";
        QTest::newRow("three") << QByteArray("[Tsugemi]\nSeibetsu=3\n") << 1 << "明博";
        QTest::newRow("empty") << QByteArray("[Tsugemi]\nSeibetsu=\nNamae=\n") << 1 << "明博";
        // The comma must not split the name into a list; the whole "a, b" comes back.
        QTest::newRow("a list for a name") << QByteArray("[Tsugemi]\nSeibetsu=2\nNamae=a, b\n") << 2 << "a, b";
        // The explicit length 12 keeps the leading zero byte and every byte after it in the file.
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[[[=\x01\x02\n\x80\x81", 12) << 1 << "明博";
        // A name of 1 << 20 = 1048576 characters must come back whole.
        QTest::newRow("a megabyte of name")
            << QByteArray("[Tsugemi]\nSeibetsu=2\nNamae=") + QByteArray(1 << 20, 'n') + "\n" << 2 << QString(1 << 20, 'n');
    }
    void storedSettings() {
        QFETCH(QByteArray, file);
        QFETCH(int, gender);
        QFETCH(QString, name);
        WriteSettingsFile(file);
        Form2 f;
        f.Form_Load();
        QCOMPARE(gs().playerGender, Integer(gender));
        // Role 1 is Option1[0] and role 2 is Option1[1].
        QCOMPARE(f.Option1[gender - 1]->isChecked(), true);
        QCOMPARE(f.Label5->Caption(), gender == 2 ? kGirlText : kBoyText);
        QCOMPARE(f.Text1->text(), name);
        // and the dialog still works
        ClickWidget(f.Command1);
        QCOMPARE(gs().boyName, name);
    }

    void switchingOptions() {
        Form2 f;
        f.Form_Load();
        f.Show();
        // Two rounds show the dialog switches back and forth more than once.
        for (int round = 0; round < 2; ++round) {
            ClickWidget(f.Option1[1]);
            QCOMPARE(gs().playerGender, Integer(2));
            QCOMPARE(f.Label5->Caption(), kGirlText);
            // With the girl chosen, the prompt asks for the boy's name instead of the player's.
            QCOMPARE(f.Label3->Caption(), QString("男の子の名前を決めてください。"));
            ClickWidget(f.Option1[0]);
            QCOMPARE(gs().playerGender, Integer(1));
            QCOMPARE(f.Label5->Caption(), kBoyText);
        }
        f.Unload();
    }

    // OK remembers the choices; an empty box means "明博"; any text is a name.
    void okStoresAndUses_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // An empty box stores and uses the default name, while a box of spaces is kept as typed,
        // not trimmed.
        QTest::newRow("empty box") << "" << "明博";
        QTest::newRow("japanese") << "健太" << "健太";
        QTest::newRow("markup stays text") << "<b>太郎</b>&amp;" << "<b>太郎</b>&amp;";
        QTest::newRow("spaces only") << "   " << "   ";
        QTest::newRow("ten thousand characters") << QString(10000, QChar(0x592A)) << QString(10000, QChar(0x592A));
    }
    void okStoresAndUses() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        {
            Form2 f;
            f.Form_Load();
            f.Show();
            ClickWidget(f.Option1[1]);
            f.Text1->setText(typed);
            ClickWidget(f.Command1);
            QVERIFY(f.Unloaded());
            QCOMPARE(gs().boyName, stored);
        }
        QCOMPARE(GetSetting("Namae"), stored);
        // "2" because the girl's option was clicked before OK.
        QCOMPARE(GetSetting("Seibetsu"), QString("2"));
        Form2 again;
        again.Form_Load();
        QCOMPARE(again.Text1->text(), stored);
        QVERIFY(again.Option1[1]->isChecked());
    }

    // Settings that cannot be written cost the memory of the choice, not the game.
    void unwritableSettings() {
        // A directory made at the settings path leaves no file that can be written.
        QDir().mkpath(SettingsFilePath());  // a directory where the file should be
        Form2 f;
        f.Form_Load();
        f.Text1->setText("健太");
        ClickWidget(f.Command1);
        QVERIFY(f.Unloaded());
        QCOMPARE(gs().boyName, QString("健太"));
        // No option was clicked, so the role stays at the boy's default of 1.
        QCOMPARE(gs().playerGender, Integer(1));
    }
};

QTEST_MAIN(TestTitleSetup)
#include "test_title_setup.moc"
