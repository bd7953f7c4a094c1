#include "app/form3_title.h"

#include "album/album_record.h"
#include "album/form6_album.h"
#include "platform/program_end.h"
#include "reader/help_window.h"
#include "sound/vk_midi.h"
#include "window/design_pictures.h"

const char* const kRightsNotice = "©2025-2026 楓坂工房";

Form3::Form3() {
    setWindowTitle(QStringLiteral("トワリコ") + QStringLiteral(" ～ ") + QString::fromUtf8(kRightsNotice));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    SetClientSizeTw(5985, 6000);

    Image1 = new VbImage(this);
    SetGeometryTw(Image1, 0, 0, 6000, 6000);
    Image1->SetPicture(DesignPicture(QStringLiteral("title.jpg")), LargeDesignFile(QStringLiteral("title.jpg")));
    Image1->SetPictureName(QStringLiteral("title"));
    Image1->setAccessibleName(QStringLiteral("トワリコ ～ ツゲミの一日"));
    Image1->setAccessibleDescription(QStringLiteral("ツゲミの街の地図を背に、タイトルの文字と三人。"));

    Command1 = new VbButton(this, QStringLiteral("Start"));
    SetDesignFont(Command1, 9, false);
    SetGeometryTw(Command1, 2520, 5520, 1095, 375);
    Command2 = new VbButton(this, QStringLiteral("?"));
    SetDesignFont(Command2, 9, true);
    SetGeometryTw(Command2, 5640, 0, 375, 375);
    Command2->setToolTip(QStringLiteral("このゲームのHELP(説明書)を表示します"));
    Command2->setAccessibleName(QStringLiteral("ヘルプ"));  // "?" says nothing read aloud
    setTabOrder(Command1, Command2);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // The album waits for the first day played to its end; until then the
    // window is as it always was.
    if (ReadAlbum().daysFinished > 0) {
        Command3 = new VbButton(this, QStringLiteral("アルバム"));
        SetDesignFont(Command3, 9, false);
        SetGeometryTw(Command3, 0, 0, 1095, 375);
        Command3->setToolTip(QStringLiteral("これまでに見た絵やできごとを見ます"));
        setTabOrder(Command2, Command3);
        connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    }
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
    Command4 = new VbButton(this, QStringLiteral("つづきから"));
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
