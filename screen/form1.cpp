/*
 * Builds the main window: the scene picture, the message window, the phone, the badge, the bus,
 * ten destination buttons, the map and three timers, all placed in twips. Controls are made back
 * to front, so a later sibling paints over an earlier one. Clicks and timers are connected to the
 * story's handlers. The same handlers are registered for a continued day's replay, so live and
 * logged inputs run the same code. An event filter on the native window takes key releases and
 * remembers which of Enter, Escape and Space are held. form1() makes the window on first use and
 * runs Form_Load then.
 */
#include "screen/form1.h"

#include <QKeyEvent>
#include <QWindow>

#include "platform/program_end.h"
#include "platform/random.h"
#include "reader/reader_comforts.h"
#include "record/replay.h"
#include "screen/destinations.h"
#include "screen/message_window.h"
#include "screen/scene.h"
#include "screen/scene_words.h"
#include "screen/window_size.h"
#include "sound/vk_midi.h"
#include "story/game_state.h"
#include "story/shrine.h"
#include "window/design_pictures.h"

namespace {
TSUGEMI_WORDS(MainScreen);
// The single main window, handed to OpenForm by form1() and checked by Form1Exists.
Form1* theForm = nullptr;

// Marker positions on the map, in twips.
constexpr int kMarkerPos[10][2] = {{240, 1800}, {3060, 2160}, {2670, 1480}, {3110, 2600}, {1300, 960},
                                   {3450, 1000}, {1820, 1710}, {2760, 600},  {3360, 1520}, {1920, 3195}};

VbShape* MakeShape(QWidget* parent, VbShape::Kind kind, const QColor& fill, int l, int t, int w, int h) {
    auto* s = new VbShape(parent, kind);
    s->SetFillColor(fill);
    SetGeometryTw(s, l, t, w, h);
    return s;
}

// The two grey lines of the phone's screen share this look: transparent, bold 9.75 pt, and a fixed
// 1095 by 255 twips.
VbLabel* MakePhoneLabel(QWidget* parent, const QString& caption, Qt::Alignment align, int l, int t) {
    auto* label = new VbLabel(parent);
    label->SetTransparent(true);
    label->SetAlignment(align);
    label->SetForeColor(QColor(0x80, 0x80, 0x80));
    SetDesignFont(label, 9.75, true);
    label->SetCaption(caption);
    SetGeometryTw(label, l, t, 1095, 255);
    return label;
}
}  // namespace

Form1::Form1() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SetClientSizeTw(kWidthTw, kHeightTw);
    SetBackColor(QColor(0xFE, 0xEF, 0xFC));

    // Created back to front: a later sibling lies in front of an earlier one.
    for (int i = 0; i < 3; ++i) {
        // Three message papers are made, all hidden; Form_Load picks one and lays it under the
        // message window.
        Image2[i] = new VbImage(this);
        Image2[i]->SetStretch(i != 0);  // the paper at its own size, irises and bamboo stretched
        const QString paper = QStringLiteral("message%1.png").arg(i);
        Image2[i]->SetPicture(DesignPicture(paper), LargeDesignFile(paper));
        Image2[i]->SetPictureName(QStringLiteral("message%1").arg(i));
        Image2[i]->SetDecorative(true);  // the paper behind the words
        Image2[i]->hide();
    }
    // The scene picture is a 3810-twip square that ends at x 5370, left of the destination buttons
    // at 5520.
    Image1 = new VbImage(this);
    SetGeometryTw(Image1, 1560, 120, 3810, 3810);

    // Label1 is the message window. It is bordered and transparent, so the chosen paper behind it
    // shows through.
    Label1 = new VbLabel(this);
    Label1->SetTransparent(true);
    Label1->SetBorder(true);
    Label1->SetForeColor(QColor(0x00, 0x00, 0x80));
    SetDesignFont(Label1, 12, true);
    SetGeometryTw(Label1, 120, 4080, 7575, 1695);

    // The phone, back to front: Shape2, Shape1, Shape3, Shape4, Label3, Shape5, Shape6, Label4, Label5.
    Shape2 = MakeShape(this, VbShape::RoundedRectangle, QColor(0x80, 0x80, 0x80), 240, 1800, 135, 375);
    // This fill is only the starting colour; Form_Load replaces it according to playerGender.
    Shape1 = MakeShape(this, VbShape::RoundedRectangle, QColor(0xC0, 0x40, 0x00), 120, 2040, 1335, 1575);
    Shape3 = MakeShape(this, VbShape::RoundedRectangle, QColor(0xC0, 0xC0, 0xC0), 180, 2520, 1215, 1095);
    // This strip is in the window's own colour and drawn after Shape1 and Shape3. It covers their
    // bottom 225 twips (3390 to 3615), which hides their lower rounded corners.
    Shape4 = MakeShape(this, VbShape::Rectangle, QColor(0xFE, 0xEF, 0xFC), 60, 3390, 1455, 255);
    Shape4->SetBorder(false);
    Label3 = MakePhoneLabel(this, QStringLiteral("Label3"), Qt::AlignRight, 240, 2640);
    Shape5 = MakeShape(this, VbShape::Rectangle, QColor(0x00, 0x80, 0x80), 1080, 2040, 255, 255);
    Shape6 = MakeShape(this, VbShape::Rectangle, QColor(0x00, 0x00, 0x80), 720, 2115, 45, 135);
    Label4 = new VbLabel(this);
    Label4->SetBackColor(QColor(0xFF, 0xFF, 0xC0));
    Label4->SetBorder(true);
    SetDesignFont(Label4, 9.75, true);
    Label4->SetCaption(QStringLiteral("Label4"));
    SetGeometryTw(Label4, 120, 3720, 1335, 255);
    Label5 = MakePhoneLabel(this, QStringLiteral("Label5"), Qt::AlignHCenter, 240, 3000);

    // Image3 shows the badge; Form_Load copies one of the four stored pictures into it.
    Image3 = new VbImage(this);
    SetGeometryTw(Image3, 180, 120, 1200, 1200);
    Image3->SetDecorative(true);  // the badge
    // The four badge pictures are loaded once and kept hidden, as a store for Image3.
    for (int i = 0; i < 4; ++i) {
        Image4[i] = new VbImage(this);
        const QString badge = QStringLiteral("badge%1.png").arg(i);
        Image4[i]->SetDecorative(true);
        Image4[i]->SetPicture(DesignPicture(badge), LargeDesignFile(badge));
        Image4[i]->SetPictureName(QStringLiteral("badge%1").arg(i));
        Image4[i]->hide();
    }

    // The bus: busg(0) moves, busg(1) and busg(2) only store its two frames, below the window.
    const int busPos[3][2] = {{600, 5880}, {840, 6000}, {1800, 6240}};
    for (int i = 0; i < 3; ++i) {
        busg[i] = new VbImage(this);
        busg[i]->SetDecorative(true);  // the ride's picture says it
        SetGeometryTw(busg[i], busPos[i][0], busPos[i][1], 1815, 915);
        if (i > 0) {
            const QString frame = QStringLiteral("bus%1.png").arg(i);
            busg[i]->SetPicture(DesignPicture(frame), LargeDesignFile(frame));
            busg[i]->SetPictureName(QStringLiteral("bus%1").arg(i));
        }
    }
    busg[0]->hide();

    for (int i = 0; i < 10; ++i) {
        Command1[i] = new VbButton(this, QString());
        SetDesignFont(Command1[i], 9, false);
        // The buttons form one column at x 5520, 360 twips apart: button 0 at y 120, button 9 at y
        // 3360.
        SetGeometryTw(Command1[i], 5520, 120 + 360 * i, 2175, 300);
        // Each lambda captures its own index, so a click on button i reaches Command1_Click with
        // i.
        connect(Command1[i], &QPushButton::clicked, this, [i] { Command1_Click(static_cast<Integer>(i)); });
    }
    cmdMap = new VbButton(this, QString());
    SetDesignFont(cmdMap, 9, false);
    SetGeometryTw(cmdMap, 120, 1440, 1335, 300);
    cmdMap->hide();
    connect(cmdMap, &QPushButton::clicked, this, [] { cmdMap_Click(); });

    // The map panel lies over the scene picture's place and starts hidden; cmdMap_Click toggles
    // it.
    Picture1 = new VbPicturePanel(this);
    SetGeometryTw(Picture1, 1560, 120, 3780, 3780);
    Picture1->SetPicture(DesignPicture(QStringLiteral("map.png")), LargeDesignFile(QStringLiteral("map.png")));
    // Only Tab can give the map the focus, so a keyboard player can move to it.
    Picture1->setFocusPolicy(Qt::TabFocus);
    for (int i = 0; i < 10; ++i) {
        // The markers are children of the map, so kMarkerPos is measured from the map's corner,
        // not the window's.
        miho[i] = new VbImage(Picture1);
        miho[i]->SetDecorative(true);  // the map's description names the places
        SetGeometryTw(miho[i], kMarkerPos[i][0], kMarkerPos[i][1], 240, 240);
        const QString marker = QStringLiteral("marker%1.png").arg(i);
        miho[i]->SetPicture(DesignPicture(marker), LargeDesignFile(marker));
        miho[i]->SetPictureName(QStringLiteral("marker%1").arg(i));
    }
    Picture1->hide();

    ForgetShownLine();
    LanguageChanged();

    // Keyboard focus order: the map button, buttons 0 to 8, the map, button 9.
    QWidget* order[] = {cmdMap,      Command1[0], Command1[1], Command1[2], Command1[3], Command1[4],
                        Command1[5], Command1[6], Command1[7], Command1[8], Picture1,    Command1[9]};
    // Each call links one widget to the next: twelve widgets, eleven calls.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    Timer1 = new VbTimer(this);
    Timer1->SetEnabled(true);  // interval 0: it does not fire until the phone rings
    Timer2 = new VbTimer(this);
    // From the moment the window is made, Timer2 calls Timer2_Timer every 700 ms and Timer3 calls
    // KeepMusicPlaying every second.
    Timer2->SetInterval(700);
    Timer2->SetEnabled(true);
    Timer3 = new VbTimer(this);
    Timer3->SetInterval(1000);
    Timer3->SetEnabled(true);
    connect(Timer1, &VbTimer::Timer, this, [] { Timer1_Timer(); });
    connect(Timer2, &VbTimer::Timer, this, [] { Timer2_Timer(); });
    connect(Timer3, &VbTimer::Timer, this, [this] { Timer3_Timer(); });

    connect(Label1, &VbLabel::Click, this, [this] { Label1_Click(); });
    connect(Image1, &VbImage::Click, this, [] { Image1_Click(); });
    connect(Image1, &VbImage::DblClick, this, [] { Image1_DblClick(); });

    // A continued day hands the inputs of its log to the same handlers, and
    // brings back the scene picture as it goes live.
    SetStoryHandler(StoryInputKind::Click, [](int) { form1().Label1_Click(); });
    // A logged key release is handed on with modifiers 0, whatever was held in the first run.
    SetStoryHandler(StoryInputKind::KeyUp, [](int key) { form1().Form_KeyUp(key, 0); });
    SetStoryHandler(StoryInputKind::Choose, [](int index) { Command1_Click(static_cast<Integer>(index)); });
    SetStoryHandler(StoryInputKind::Map, [](int) { cmdMap_Click(); });
    SetStoryHandler(StoryInputKind::Bell, [](int) { Image1_Click(); });
    SetStoryHandler(StoryInputKind::Pray, [](int) { Image1_DblClick(); });
    SetStoryHandler(StoryInputKind::ChoiceKeyDown, [](int) { ChoiceKeyStillDown(); });
    SetGoingLiveWork([] { ShowHeldPicture(); });

    // Key releases reach the window whichever control has the focus.
    create();
    // create() above makes the native window, so windowHandle() exists to be filtered. Filtering
    // the window rather than a control catches releases wherever the focus is.
    if (windowHandle()) windowHandle()->installEventFilter(this);

    // The menu, the history, auto-forward and skip; they decide first which
    // inputs are the story's.
    new ReaderComforts(*this);

    // The player may have asked for the whole screen.
    if (MainWindowFullScreen()) SetFullScreen(true);
}

void Form1::Form_Load() {
    // Two draws from the generator, in this order: an index into the three papers, then one into
    // the four badges.
    const int b = RndInt(3);
    CenterForm(*this);
    // The paper takes exactly the message window's twip rectangle. The qualified names reach the
    // free twip readers.
    SetGeometryTw(Image2[b], ::LeftTw(Label1), ::TopTw(Label1), ::WidthTw(Label1), ::HeightTw(Label1));
    Image2[b]->show();
    Shape1->SetFillColor(gs().playerGender == 1 ? QColor(0x00, 0x00, 0xC0) : QColor(0xC0, 0x40, 0x00));
    const int k = RndInt(4);
    Image3->ShowPictureOf(*Image4[k]);
}

void Form1::Timer3_Timer() { KeepMusicPlaying(); }

// Sets every translated caption and accessible text anew. The constructor calls it once, after all
// controls exist.
void Form1::LanguageChanged() {
    setWindowTitle(MainScreen::tr("トワリコ").Shown());
    Image1->setAccessibleName(Words::Translated("ScreenReaderWords", kScenePictureName).Shown());
    if (!Image1->PictureName().isEmpty()) Image1->setAccessibleDescription(SceneDescription(Image1->PictureName()));
    for (VbLabel* line : {Label3, Label5}) line->setAccessibleDescription(MainScreen::tr("ケータイの画面").Shown());
    Label4->setAccessibleDescription(MainScreen::tr("名前").Shown());
    Label1->setAccessibleDescription(MainScreen::tr("メッセージ").Shown());
    for (int i = 0; i < kPlaceCount; ++i) Command1[i]->setText(PlaceCaption(i).Shown());
    const QString map = Words::Translated("MainScreen", kMapName).Shown();
    cmdMap->setText(map);
    Picture1->setAccessibleName(map);
    // The phone line is rewritten only when it holds something; an empty display leaves Label5 as
    // it is.
    if (!PhoneDisplay().IsEmpty()) Label5->SetCaption(PhoneDisplay().Shown());
    // Until the story's first line, the message window says what it is for.
    if (!RedrawLineInLanguage(*this))
        Label1->SetCaption(MainScreen::tr("ここはゲーム中の各種メッセージ、キャラクタのせりふなどが表示されるスペース").Shown());
}

// A close by any means other than the code itself stops the MIDI and ends the program. An unload
// by code passes through untouched.
void Form1::Form_QueryUnload(bool&, int unloadMode) {
    if (unloadMode != vbFormCode) {
        StopMidi();
        EndProgram();
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // Auto-repeats are ignored, so a held key counts as one press and one release.
    if (watched == windowHandle() && keyEvent && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = VirtualKeyCode(key->key());
        const bool absorbable = code == 13 || code == 27 || code == 32;
        if (event->type() == QEvent::KeyPress) {
            // Only Enter, Escape and Space are remembered as held. A release of any key removes it
            // and reaches Form_KeyUp with its modifiers.
            if (absorbable) heldKeys_.insert(code);
        } else {
            heldKeys_.remove(code);
            Form_KeyUp(code, int(key->modifiers()));
        }
    }
    // A key released while another window has the keyboard never comes here.
    if (watched == windowHandle() && event->type() == QEvent::FocusOut) heldKeys_.clear();
    // Every event is passed on to VbForm's filter, and its answer is returned.
    return VbForm::eventFilter(watched, event);
}

// Maps Qt key codes to the codes Form_KeyUp and the held-key set work with.
int VirtualKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        default: break;
    }
    // Qt's codes for letters and digits equal their ASCII values, so they pass unchanged: Key_A
    // gives 65.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    // F1 gives 112 and F12 gives 123.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    return 255;  // any other key: not one of the three that can be absorbed
}

Form1& form1() {
    // The window is made on the first call; Form_Load is handed to OpenForm as its load step.
    return OpenForm(theForm, [](Form1& f) { f.Form_Load(); });
}

// False before the first form1() call and after the window is unloaded.
bool Form1Exists() { return theForm && !theForm->Unloaded(); }
