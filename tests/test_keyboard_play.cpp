// Playing without a mouse, and what a screen reader is given: the shrine's
// keys (B rings, P prays, neither dismisses a line nor uses up the absorbed
// Enter, Space or Esc), the focus keys at a choice (the focus lands on the
// first place that can be chosen, Tab and the arrows move it, Enter goes),
// their release still the story's, and the main screen's accessible
// interfaces (the message window's speaker and line, the picture's
// description, decorations left out).
#include <QAccessible>
#include <QTest>

#include "album/album_pictures.h"
#include "reader/focus.h"
#include "screen/destinations.h"
#include "screen/form1.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "screen/scene_words.h"
#include "story/game_state.h"
#include "support/chapter_run.h"
#include "support/fixtures.h"
#include "support/player.h"
#include "window/accessible.h"
#include "window/keyboard_focus.h"

namespace {
const QString kInterlude = QStringLiteral("しばらく時間が経って…");

QWindow* Window() { return form1().windowHandle(); }

// The index of the destination with the focus; -2 for the map button, -1 for anything else.
int FocusedPlace() {
    Form1& f = form1();
    QWidget* w = f.focusWidget();
    if (w == f.cmdMap) return -2;
    for (int i = 0; i < kPlaceCount; ++i)
        if (w == f.Command1[i]) return i;
    return -1;
}

QAccessibleInterface* Accessible(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
}  // namespace

class TestKeyboardPlay : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;

private slots:
    void init() {
        world = std::make_unique<TestWorld>();
        gs().playerGender = 1;
        gs().boyName = QStringLiteral("直人");
        form1().Show();
        form1().activateWindow();
    }
    void cleanup() {
        if (Form1Exists()) form1().Unload();
        world.reset();
        NoteInputDevice(false);
    }

    // Keys pressed and let go while "しばらく時間が経って…" waits; swallowKeyUp is set.
    void shrineKeys_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("rings");
        QTest::addColumn<int>("prayState");
        QTest::addColumn<bool>("waiting");  // the narration still waits after the keys
        using K = QList<int>;
        QTest::newRow("B rings, the line waits") << 1 << K{Qt::Key_B} << 1 << 0 << true;
        QTest::newRow("B three times at 下鴨神社") << 7 << K{Qt::Key_B, Qt::Key_B, Qt::Key_B} << 3 << 0 << true;
        QTest::newRow("P prays: three rings, the prayer's lines end the narration") << 1 << K{Qt::Key_P} << 3 << 1 << false;
        QTest::newRow("B then P") << 7 << K{Qt::Key_B, Qt::Key_P} << 4 << 1 << false;
        QTest::newRow("not a shrine: B is any key, its release dismisses") << 3 << K{Qt::Key_B} << 0 << 0 << false;
    }
    void shrineKeys() {
        QFETCH(int, place);
        QFETCH(QList<int>, keys);
        QFETCH(int, rings);
        QFETCH(int, prayState);
        QFETCH(bool, waiting);
        GameState& g = gs();
        g.currentPlace = static_cast<Integer>(place);
        g.withMiho = 0;
        g.prayState = 0;
        Transcript t;
        ScriptedPlayer player;
        bool waitingAfter = false, swallowAfter = false;
        player.onLine = [&](const QString&, const QString& caption) {
            if (!caption.contains(kInterlude)) return true;  // the prayer's lines: clicked away
            QTimer::singleShot(0, [&] {
                g.swallowKeyUp = kTrue;
                for (int k : keys) QTest::keyClick(Window(), Qt::Key(k));  // P returns once its lines are over
                waitingAfter = g.waitingForClick != 0;
                swallowAfter = g.swallowKeyUp != 0;
                if (waitingAfter) ClickWidget(form1().Label1);
            });
            return false;
        };
        PlayChapter(QStringLiteral("shrine-keys"), [] { TimePasses(); }, player, t);
        QCOMPARE(t.count("bell"), rings);
        QCOMPARE(int(g.prayState), prayState);
        QCOMPARE(waitingAfter, waiting);
        QVERIFY(swallowAfter);  // no key here is Enter, Space or Esc: the absorption is still to come
        QCOMPARE(t.count("narrate"), 1);
    }

    // A choice standing at 鴨川 (2): where the focus lands, where keys take it,
    // and Enter goes there.
    void focusAtAChoice_data() {
        QTest::addColumn<bool>("keysInUse");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("focused");
        using K = QList<int>;
        QTest::newRow("it lands on the first place") << true << K{} << 0;
        QTest::newRow("down") << true << K{Qt::Key_Down} << 1;
        QTest::newRow("the place where they stand is passed by") << true << K{Qt::Key_Down, Qt::Key_Right} << 3;
        QTest::newRow("Tab, Shift+Tab") << true << K{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab} << 1;
        QTest::newRow("up to the map button") << true << K{Qt::Key_Up} << -2;
        QTest::newRow("and round to the tenth place") << true << K{Qt::Key_Left, Qt::Key_Up} << 9;
        QTest::newRow("a mouse player's focus stays where it was") << false << K{} << -1;
    }
    void focusAtAChoice() {
        QFETCH(bool, keysInUse);
        QFETCH(QList<int>, keys);
        QFETCH(int, focused);
        Form1& f = form1();
        gs().currentPlace = 2;
        gs().visitNo = 1;
        f.setFocus();
        NoteInputDevice(keysInUse);
        int seen = -3;
        QTimer::singleShot(0, [&] {
            for (int k : keys) QTest::keyClick(Window(), Qt::Key(k));
            seen = FocusedPlace();
            if (seen >= 0)
                QTest::keyClick(Window(), Qt::Key_Return);
            else
                ClickWidget(f.Command1[5]);
        });
        ChooseDestination();
        QCOMPARE(seen, focused);
        QCOMPARE(int(gs().currentPlace), focused >= 0 ? focused : 5);
    }

    // While a line waits there is nothing to move to: Tab and the arrows are
    // keys like any other, whose release dismisses the line.
    void focusKeysStillDismissLines() {
        for (int key : {Qt::Key_Tab, Qt::Key_Down}) {
            bool waitingAfterPress = false;
            QTimer::singleShot(0, [&] {
                QTest::keyPress(Window(), Qt::Key(key));
                waitingAfterPress = gs().waitingForClick != 0;
                QTest::keyRelease(Window(), Qt::Key(key));
            });
            Say(QStringLiteral("宏子"), QStringLiteral("「ねぇ。」"));
            QVERIFY(waitingAfterPress);
        }
    }

    // What a controller's button would do: press the control with the focus.
    void pressTheFocusedControl() {
        Form1& f = form1();
        gs().currentPlace = 0;
        gs().visitNo = 1;
        QTimer::singleShot(0, [&] {
            f.Command1[4]->setFocus();
            QVERIFY(ActOnFocus(ReaderAction::PressFocused, &f));
        });
        ChooseDestination();
        QCOMPARE(int(gs().currentPlace), 4);
        f.cmdMap->hide();  // as the loop does before the visit
        f.setFocus();
        QVERIFY(!ActOnFocus(ReaderAction::FocusNext, &f));  // nothing left to move to
        QVERIFY(!ActOnFocus(ReaderAction::Back, &f));
    }

    // The main screen as a screen reader finds it.
    void accessibleMainScreen() {
        Form1& f = form1();
        QAccessibleInterface* message = Accessible(f.Label1);
        ShowLine(QStringLiteral("宏子"), QStringLiteral("「行こう！」"));
        QCOMPARE(message->role(), QAccessible::StaticText);
        QCOMPARE(message->text(QAccessible::Name), QStringLiteral("宏子"));
        QCOMPARE(message->textInterface()->text(0, message->textInterface()->characterCount()), QStringLiteral("「行こう！」"));
        QTimer::singleShot(0, [&f] { ClickWidget(f.Label1); });
        Narrate(QStringLiteral("ツゲミ駅。"));
        QCOMPARE(message->text(QAccessible::Name), QString());  // narration has no speaker
        QCOMPARE(message->textInterface()->text(0, 100), QStringLiteral("ツゲミ駅。"));

        ShowPicture(QStringLiteral("KG300"));
        QCOMPARE(Accessible(f.Image1)->text(QAccessible::Description), SceneDescription("KG300"));
        QAccessibleInterface* window = Accessible(&f);
        QList<QObject*> listed;
        for (int i = 0; i < window->childCount(); ++i) listed << window->child(i)->object();
        for (QObject* shown : {static_cast<QObject*>(f.Image1), static_cast<QObject*>(f.Label1),
                               static_cast<QObject*>(f.Label3), static_cast<QObject*>(f.Label4),
                               static_cast<QObject*>(f.Label5), static_cast<QObject*>(f.Picture1)})
            QVERIFY(listed.contains(shown));
        for (QObject* o : listed) QVERIFY2(!IsDecorative(qobject_cast<QWidget*>(o)), qPrintable(o->metaObject()->className()));
        QVERIFY(!listed.contains(f.Image3));
        QVERIFY(!listed.contains(f.Shape1));
    }

    // Every scene picture has its own line of description.
    void everyPictureIsDescribed() {
        QSet<QString> seen;
        for (const QString& name : AllScenePictureNames()) {
            const QString d = SceneDescription(name);
            QVERIFY2(!d.isEmpty(), qPrintable(name));
            QVERIFY2(!seen.contains(d), qPrintable(name + " says what another picture says"));
            seen << d;
        }
        QCOMPARE(seen.size(), kAlbumPictureCount);
        QCOMPARE(SceneDescription("ka004"), SceneDescription("KA004"));
    }
};

QTEST_MAIN(TestKeyboardPlay)
#include "test_keyboard_play.moc"
