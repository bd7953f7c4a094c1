#include "credits/form4_staff_roll.h"

#include <QFontMetrics>
#include <algorithm>

#include "credits/credits_platform.h"
#include "platform/language.h"
#include "platform/words.h"
#include "record/transcript.h"
#include "screen/form1.h"
#include "screen/scene.h"
#include "screen/scene_words.h"
#include "window/announce.h"
#include "window/design_pictures.h"
#include "window/twips.h"

namespace {
Form4* theForm = nullptr;

// What each card changes before its lines slide in.
enum class Change { Backdrop, FilePicture };

struct Card {
    Change change;
    int backdrop;         // Image2 index, for a backdrop
    const char* picture;  // picture file name, for Image1
    int fontStepPt;       // change of the name line's font size
    const char* role;
    const char* name;
};

// Our own team, by the names it goes by. Family and given name are parted by a
// full-width space.
constexpr Card kCards[7] = {
    {Change::Backdrop, 0, nullptr, 0, QT_TRANSLATE_NOOP("StaffRoll", "トワリコ"), QT_TRANSLATE_NOOP("StaffRoll", "スタッフ")},
    {Change::FilePicture, 0, "KE000", 0, QT_TRANSLATE_NOOP("StaffRoll", "CG・アクリル画"), QT_TRANSLATE_NOOP("StaffRoll", "楓坂\u3000ツゲ丸")},
    {Change::Backdrop, 1, nullptr, 0, QT_TRANSLATE_NOOP("StaffRoll", "プログラム・BGM"), QT_TRANSLATE_NOOP("StaffRoll", "石畳\u3000ぴぴお")},
    {Change::FilePicture, 0, "KE001", 0, QT_TRANSLATE_NOOP("StaffRoll", "ツゲミロケ班"), QT_TRANSLATE_NOOP("StaffRoll", "ゆず (Yuzu)")},
    {Change::Backdrop, 2, nullptr, 0, QT_TRANSLATE_NOOP("StaffRoll", "ツゲミロケ班"), QT_TRANSLATE_NOOP("StaffRoll", "くま吉")},
    {Change::FilePicture, 0, "KE002", -4, QT_TRANSLATE_NOOP("StaffRoll", "作成協力"), QT_TRANSLATE_NOOP("StaffRoll", "ちくわ/こまめ")},
    {Change::Backdrop, 3, nullptr, +4, QT_TRANSLATE_NOOP("StaffRoll", "企画・総指揮"), QT_TRANSLATE_NOOP("StaffRoll", "楓坂\u3000ツゲ丸")},
};

constexpr double kRolePt = 18;

// English words are longer than the Japanese the lines were drawn for: in
// English a line too long for its label takes a smaller size, so that it
// stays on one line. Japanese keeps the sizes of the design.
void FitOnOneLine(VbLabel* line, const QString& text, double designPt) {
    if (!InEnglish()) return;
    double pt = designPt;
    const int room = TwipsToPx(WidthTw(line), 1.0) - 4;
    while (pt > 9 && QFontMetrics(DesignFont(pt, true, 1.0)).horizontalAdvance(text) > room) pt -= 0.75;
    if (pt != FontSizePt(line)) SetFontSizePt(line, pt);
}

VbLabel* MakeLine(QWidget* parent, const QColor& back, double points, int leftTw, int topTw, int widthTw,
                  int heightTw) {
    auto* label = new VbLabel(parent);
    label->SetBackColor(back);
    label->SetAlignment(Qt::AlignHCenter);
    SetDesignFont(label, points, true);
    SetGeometryTw(label, leftTw, topTw, widthTw, heightTw);
    return label;
}
}  // namespace

Form4::Form4() {
    setWindowTitle(Words::Translated("StaffRoll", QT_TRANSLATE_NOOP("StaffRoll", "トワリコ -スタッフ-")).Shown());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    SetClientSizeTw(7455, 3735);
    SetBackColor(QColor(128, 0, 0));

    Timer1 = new VbTimer(this);
    Timer1->SetInterval(4700);
    Timer1->SetEnabled(false);
    connect(Timer1, &VbTimer::Timer, this, &Form4::Timer1_Timer);

    for (int i = 0; i < 4; ++i) {
        Image2[i] = new VbImage(this);
        const QString backdrop = QStringLiteral("roll%1.png").arg(i);
        Image2[i]->SetPicture(DesignPicture(backdrop), LargeDesignFile(backdrop));
        Image2[i]->SetPictureName(QStringLiteral("roll%1").arg(i));
        Image2[i]->SetDecorative(true);
        Image2[i]->hide();
    }
    Image1 = new VbImage(this);
    SetGeometryTw(Image1, 3720, 0, 3750, 3750);

    // The lines lie in front of the picture, so they slide in over it.
    Label1[0] = MakeLine(this, QColor(192, 255, 192), kRolePt, 480, 840, 2775, 375);
    Label1[0]->SetCaption(QStringLiteral("CG"));
    Label1[1] = MakeLine(this, QColor(255, 255, 192), namePt_, 360, 1680, 3015, 495);
}

void Form4::Form_Load() {
    SetLeftTw(Label1[0], OuterWidthTw());
    SetLeftTw(Label1[1], OuterWidthTw());
    CenterForm(*this);
    Timer1_Timer();  // card 1, slid into place while nobody sees it
}

void Form4::Timer1_Timer() {
    AddTo(cardNo, 1);
    if (cardNo > 7) return;  // after the last card nothing changes any more
    const Card& card = kCards[cardNo - 1];
    if (card.change == Change::Backdrop) {
        SetPicture(Image2[card.backdrop]->Picture(), Image2[card.backdrop]->LargeFile());
    } else {
        const QString name = QString::fromLatin1(card.picture);
        Image1->SetPicture(QPixmap::fromImage(LoadPictureFile(name)), LargePictureFile(name));
        Image1->SetPictureName(name);
        Image1->setAccessibleDescription(SceneDescription(name));
        // Apart from the story's pictures: how many cards come depends on the music's length.
        Record(QStringLiteral("rollpicture"), QString(), name);
    }
    namePt_ += card.fontStepPt;
    if (card.fontStepPt != 0) SetFontSizePt(Label1[1], namePt_);
    ApearString(Words::Translated("StaffRoll", card.role).Shown(), Words::Translated("StaffRoll", card.name).Shown());
}

void Form4::ApearString(const QString& role, const QString& name) {
    const int w = form1().OuterWidthTw();
    const int s = std::max(1, w / 100);  // the main window is never that narrow; no endless slide if it were
    // A window closed from outside is not brought back: its slide just stops.
    auto pause = [this] {
        Credits().Pause(10);
        return !Unloaded();
    };

    SetLeftTw(Label1[1], w);
    SetLeftTw(Label1[0], w);
    FitOnOneLine(Label1[0], role, kRolePt);
    Label1[0]->SetCaption(role);
    for (int x = w + 120; x >= 120; x -= s) {
        SetLeftTw(Label1[0], x);
        if (!pause()) return;
    }
    for (int i = 0; i < 5; ++i)
        if (!pause()) return;
    SetLeftTw(Label1[1], w);
    FitOnOneLine(Label1[1], name, namePt_);
    Label1[1]->SetCaption(name);
    Announce(this, Words::Translated("StaffRoll", QT_TRANSLATE_NOOP("StaffRoll", "%1　%2")).arg(role).arg(name).Shown());
    for (int x = w + 400; x >= 400; x -= s) {
        SetLeftTw(Label1[1], x);
        if (!pause()) return;
    }
}

void Form4::Form_QueryUnload(bool&, int) {
    // Whoever closes the roll, its music goes with it; a close from outside ends only the credits.
    Credits().StopMidi();
}

Form4& form4() {
    return OpenForm(theForm, [](Form4& f) { f.Form_Load(); });
}

bool Form4Exists() { return theForm && !theForm->Unloaded(); }
