// A handheld PC's screen, 1280x800, with フルスクリーン chosen: every window of
// the game fills it, scaled to fit and centred on black, and every word on it
// is at least 12 pixels tall and fits its control, the album's smallest tags
// included; the reading menu and the manual too.
// TSUGEMI_SCREENSHOT_DIR=dir saves each window as the player sees it there.
#include <QMenu>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <climits>
#include <cmath>

#include "album/form6_album.h"
#include "app/form2_setup.h"
#include "app/form3_title.h"
#include "credits/form4_staff_roll.h"
#include "credits/form5_end_card.h"
#include "reader/backlog.h"
#include "reader/help_window.h"
#include "reader/reader_comforts.h"
#include "screen/form1.h"
#include "screen/scene.h"
#include "screen/window_size.h"
#include "story/game_state.h"
#include "support/fixtures.h"
#include "window/keyboard_focus.h"
#include "window/twips.h"

namespace {
const QSize kHandheld(1280, 800);
constexpr int kSmallestPx = 12;

// What a control shows and the room it has for it.
struct Words {
    QString text;
    QFont font;
    QRect room;
};

std::vector<Words> WordsOn(QWidget* window) {
    std::vector<Words> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        const int line = ScaledLineWidth(ControlScale(w));
        if (auto* label = qobject_cast<VbLabel*>(w); label && !label->Caption().trimmed().isEmpty()) {
            QString text = label->Caption();
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            // Inside its frame, as it draws itself.
            const QRect room = label->Border() ? label->rect().adjusted(2 * line, line, -2 * line, -line) : label->rect();
            out.push_back({text.trimmed(), label->font(), room});
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            // A push button's frame, a choice's mark: what is left is the text's.
            QStyleOptionButton o;
            o.initFrom(button);
            const QRect contents = button->style()->subElementRect(
                qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &o, button);
            out.push_back({button->text(), button->font(), contents});
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            out.push_back({edit->text(), edit->font(), edit->rect().adjusted(2 * line, 0, -2 * line, 0)});
        }
    }
    return out;
}

// Every word at least 12 px tall and inside its control.
void CheckWords(QWidget* window, const QString& where) {
    const std::vector<Words> words = WordsOn(window);
    QVERIFY2(!words.empty(), qPrintable(where));
    for (const Words& w : words) {
        const QString name = where + ": " + w.text.left(20);
        const int px = w.font.pixelSize() > 0 ? w.font.pixelSize() : QFontInfo(w.font).pixelSize();
        QVERIFY2(px >= kSmallestPx, qPrintable(name + QString(" is %1 px").arg(px)));
        // The ink must lie inside: the lines' boxes may reach past the bottom by
        // a font's leading, as the designs' heights allow, the letters may not.
        const QFontMetrics m(w.font);
        const QRect wrapped = m.boundingRect(QRect(0, 0, w.room.width(), INT_MAX), Qt::TextWordWrap, w.text);
        const int lines = std::max(1, int(std::lround(double(wrapped.height()) / m.lineSpacing())));
        const int inkBottom = (lines - 1) * m.lineSpacing() + m.ascent() + std::max(0, m.tightBoundingRect(w.text).bottom());
        QVERIFY2(inkBottom <= w.room.height() && wrapped.width() <= w.room.width(),
                 qPrintable(name + QString(" needs %1x%2 in %3x%4").arg(wrapped.width()).arg(inkBottom)
                                       .arg(w.room.width()).arg(w.room.height())));
    }
}

void Shoot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("TSUGEMI_SCREENSHOT_DIR");
    if (!dir.isEmpty()) QVERIFY(w->grab().save(QString("%1/handheld_%2.png").arg(dir, name)));
}

// Up on the handheld's screen, as the platform gives it a full screen window.
void OnTheHandheld(VbForm& f) {
    f.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.resize(kHandheld);
    QVERIFY(f.FullScreen());
    QCOMPARE(f.size(), kHandheld);
    const QRect content(f.ContentOrigin(), f.size() - QSize(2 * f.ContentOrigin().x(), 2 * f.ContentOrigin().y()));
    QVERIFY(QRect(QPoint(), kHandheld).contains(content));
}
}  // namespace

class TestHandheld : public QObject {
    Q_OBJECT
    std::unique_ptr<TestWorld> world;
private slots:
    void initTestCase() {
        UseDesignFontStandIns();  // the faces the game draws with
        WatchFocus();             // and its focus ring
    }
    void init() {
        world = std::make_unique<TestWorld>(TestWorld::RealAssets);
        gs().playerGender = 2;
        gs().boyName = "明博";
        SetWindowScale(1.0);  // what a first start picks on a screen of 800 lines
        ChooseFullScreen(true);
    }
    void cleanup() {
        ChooseFullScreen(false);
        world.reset();
    }

    void title() {
        Form3& f = form3();
        f.OfferToContinue();
        OnTheHandheld(f);
        CheckWords(&f, "title");
        Shoot(&f, "title");
        f.Unload();
    }

    void setup() {
        Form2& f = form2();
        f.Option1_Click(1);
        f.Option1[1]->setChecked(true);
        OnTheHandheld(f);
        CheckWords(&f, "setup");
        Shoot(&f, "setup");
        f.Unload();
    }

    // The main window at a choice, the focus ring on a destination; then the
    // reading menu and the history over it.
    void mainWindow() {
        Form1& f = form1();
        f.Image1->SetPicture(QPixmap::fromImage(LoadPictureFile("KG301")));
        f.Label4->SetCaption("宏子");
        f.Label1->SetCaption("「次はどこに行こうか？」");
        f.Label3->SetCaption("12/13");
        f.Label5->SetCaption("");
        for (int i = 0; i < 10; ++i) f.Command1[i]->show(), f.Command1[i]->setEnabled(i != 3);
        f.cmdMap->show();
        OnTheHandheld(f);
        NoteInputDevice(true);  // the pad in use: the ring shows
        f.Command1[4]->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        CheckWords(&f, "main");
        Shoot(&f, "main_focus");

        ReaderComforts& comforts = ReaderComforts::Of(f);
        comforts.OpenMenu(f.mapToGlobal(QPoint(f.width() / 4, f.height() / 2)));
        QMenu* menu = comforts.Menu();
        QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
        QVERIFY2(menu->font().pixelSize() >= kSmallestPx, qPrintable(QString::number(menu->font().pixelSize())));
        QVERIFY(QRect(QPoint(), kHandheld).contains(menu->geometry()));
        menu->close();

        comforts.History().Add({"宏子", "「次はどこに行こうか？」", false});
        comforts.OpenHistory();
        QApplication::processEvents();
        Shoot(&f, "history");
        comforts.History().Close();
        f.Hide();
    }

    void album() {
        Form6& f = form6();
        AlbumRecord seen;
        seen.daysFinished = 1;
        seen.pictures = {"KA001", "KA002", "KB001", "KG400", "KG401", "KG100", "KY003"};
        seen.fortunes[0][1] = true;
        seen.godAppeared = true;
        f.ShowAlbum(seen);
        OnTheHandheld(f);
        CheckWords(&f, "album");
        Shoot(&f, "album");
        f.Unload();
    }

    void credits() {
        Form4& roll = form4();
        roll.Label1[0]->SetCaption("企画・総指揮");
        roll.Label1[1]->SetCaption("楓坂\u3000ツゲ丸");
        OnTheHandheld(roll);
        CheckWords(&roll, "staff roll");
        Shoot(&roll, "staff_roll");
        roll.Unload();
        Form5& card = form5();
        card.SetBackColor(QColor(240, 240, 240));
        OnTheHandheld(card);
        CheckWords(&card, "end card");
        Shoot(&card, "end_card");
    }

    // The manual keeps its own window, inside the screen, its words as large as ever.
    void manual() {
        std::unique_ptr<QWidget> help(OpenHelpWindow());
        QVERIFY(help);
        QVERIFY(help->font().pixelSize() >= kSmallestPx);
        Shoot(help.get(), "manual");
    }
};

QTEST_MAIN(TestHandheld)
#include "test_handheld.moc"
