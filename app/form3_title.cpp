#include "app/form3_title.h"

#include "album/album_record.h"
#include "album/form6_album.h"
#include "platform/language.h"
#include "platform/program_end.h"
#include "platform/words.h"
#include "reader/help_window.h"
#include "sound/vk_midi.h"
#include "window/design_pictures.h"

namespace {
TSUGEMI_WORDS(TitleWindow);
}  // namespace

const char* const kRightsNotice = QT_TRANSLATE_NOOP("TitleWindow", "©2025-2026 楓坂工房");

Form3::Form3() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    SetClientSizeTw(5985, 6000);

    Image1 = new VbImage(this);
    SetGeometryTw(Image1, 0, 0, 6000, 6000);
    Image1->SetPicture(DesignPicture(QStringLiteral("title.jpg")), LargeDesignFile(QStringLiteral("title.jpg")));
    Image1->SetPictureName(QStringLiteral("title"));

    Command1 = new VbButton(this, QStringLiteral("Start"));
    SetDesignFont(Command1, 9, false);
    SetGeometryTw(Command1, 2520, 5520, 1095, 375);
    Command2 = new VbButton(this, QStringLiteral("?"));
    SetDesignFont(Command2, 9, true);
    SetGeometryTw(Command2, 5640, 0, 375, 375);
    setTabOrder(Command1, Command2);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // The album waits for the first day played to its end; until then the
    // window is as it always was.
    if (ReadAlbum().daysFinished > 0) {
        Command3 = new VbButton(this, QString());
        SetDesignFont(Command3, 9, false);
        SetGeometryTw(Command3, 0, 0, 1095, 375);
        setTabOrder(Command2, Command3);
        connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    }

    // On a desktop in another language than Japanese, the other language is
    // one press away before the setup dialog; elsewhere the window is as it
    // always was.
    if (DesktopIsForeign()) {
        Command5 = new VbButton(this, QString());
        SetDesignFont(Command5, 9, false);
        SetGeometryTw(Command5, 120, 5520, 1095, 375);
        connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    }
    LanguageChanged();
}

void Form3::LanguageChanged() {
    setWindowTitle(TitleWindow::tr("トワリコ ～ %1").arg(Words::Translated("TitleWindow", kRightsNotice)).Shown());
    Image1->setAccessibleName(TitleWindow::tr("トワリコ ～ ツゲミの一日").Shown());
    Image1->setAccessibleDescription(TitleWindow::tr("ツゲミの街の地図を背に、タイトルの文字と三人。").Shown());
    Command2->setToolTip(TitleWindow::tr("このゲームのHELP(説明書)を表示します").Shown());
    Command2->setAccessibleName(TitleWindow::tr("ヘルプ").Shown());  // "?" says nothing read aloud
    if (Command3) {
        Command3->setText(TitleWindow::tr("アルバム").Shown());
        Command3->setToolTip(TitleWindow::tr("これまでに見た絵やできごとを見ます").Shown());
    }
    if (Command4) Command4->setText(TitleWindow::tr("つづきから").Shown());
    // Each language under its own name: the one a press turns to.
    if (Command5) Command5->setText(InEnglish() ? QStringLiteral("日本語") : QStringLiteral("English"));
}

// The language button: the other language, at once, and remembered.
void Form3::Command5_Click() {
    ChooseLanguage(InEnglish() ? Language::Japanese : Language::English);
}

void Form3::Form_Load() { CenterForm(*this); }

// Start: the window goes away, the album with it; the title music plays on
// into the setup dialog.
void Form3::Command1_Click() {
    if (Form6Exists()) form6().Unload();
    Unload();
}

// つづきから: the window goes away as with Start, and the day left unfinished goes on.
void Form3::Command4_Click() {
    continueChosen_ = true;
    Command1_Click();
}

// Beside Start, of the same height, wide enough for its caption; Start keeps the focus.
void Form3::OfferToContinue() {
    if (Command4) return;
    Command4 = new VbButton(this, TitleWindow::tr("つづきから").Shown());
    SetDesignFont(Command4, 9, false);
    SetGeometryTw(Command4, 3735, 5520, 1215, 375);
    setTabOrder(Command1, Command4);
    setTabOrder(Command4, Command2);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

// Each press opens one more help window; the title stays usable.
void Form3::Command2_Click() { OpenHelpWindow(); }

// The album opens beside the title (or comes to the front); the music plays on.
void Form3::Command3_Click() {
    form6().Show();
}

void Form3::Form_QueryUnload(bool&, int unloadMode) {
    if (unloadMode != vbFormCode) {
        StopMidi();
        EndProgram();
    }
}

Form3& form3() {
    static Form3* form = nullptr;
    return OpenForm(form, [](Form3& f) { f.Form_Load(); });
}
