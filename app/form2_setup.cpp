/*
 * Builds the setup dialog and carries its two choices between the settings store and the game
 * state. Form_Load reads Seibetsu and Namae, checks the matching role button and fills the name
 * box. Option1_Click writes gs().playerGender and rewords the explanation and prompt for that
 * role. OK falls back to the default name when the box is empty, saves both settings, sets
 * gs().boyName, stops the music and unloads. Any other unload stops the music and ends the
 * program.
 */
#include "app/form2_setup.h"

#include <QMenu>
#include <limits>

#include "platform/language.h"
#include "platform/program_end.h"
#include "platform/settings_store.h"
#include "platform/words.h"
#include "reader/pad_rule.h"
#include "screen/roles.h"
#include "sound/vk_midi.h"
#include "story/game_state.h"
#include "window/twips.h"

namespace {
TSUGEMI_WORDS(SetupDialog);
// The names a pad picks from, without a keyboard, after the default name.
const char* const kNamesToPick[] = {QT_TRANSLATE_NOOP("Names", "翔太"), QT_TRANSLATE_NOOP("Names", "健一"),
                                    QT_TRANSLATE_NOOP("Names", "大輔"), QT_TRANSLATE_NOOP("Names", "拓也"),
                                    QT_TRANSLATE_NOOP("Names", "直人"), QT_TRANSLATE_NOOP("Names", "悠斗"),
                                    QT_TRANSLATE_NOOP("Names", "和樹"), QT_TRANSLATE_NOOP("Names", "隆之"),
                                    QT_TRANSLATE_NOOP("Names", "誠")};

// Every label made here takes the 12-point regular design font; l, t, w and h go to SetGeometryTw
// unchanged.
VbLabel* MakeLabel(QWidget* parent, const QString& text, int l, int t, int w, int h, const QColor& back) {
    auto* label = new VbLabel(parent);
    SetDesignFont(label, 12, false);
    label->SetBackColor(back);
    label->SetCaption(text);
    SetGeometryTw(label, l, t, w, h);
    return label;
}

// A small mark leaves the whole word room in the narrow button, at every window size.
QString OptionStyle(const QColor& back, double scale) {
    // The pixel sizes are baked into the sheet's text, so ScaleChanged must rebuild it whenever
    // Scale() changes; %1 is the colour in #rrggbb form.
    auto px = [scale](int designPx) { return DesignPxToPx(designPx, scale); };
    return QStringLiteral("QRadioButton { spacing: %2px; padding-left: %3px; background-color: %1; }"
                          "QRadioButton::indicator { width: %4px; height: %4px; }")
        .arg(back.name())
        .arg(px(2))
        .arg(px(1))
        .arg(px(11));
}
}  // namespace

Form2::Form2() {
    setWindowTitle(SetupDialog::tr("トワリコ(ゲーム設定)").Shown());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    SetClientSizeTw(4680, 3240);
    SetBackColor(QColor(255, 224, 192));
    // Taken from the dialog's palette, so Label2 and Label3 match the platform's button face.
    const QColor systemFace = palette().color(QPalette::Button);

    Label1 = MakeLabel(this, SetupDialog::tr("ゲームの設定をしましょう。").Shown(), 120, 120, 4455, 255, QColor(224, 224, 224));
    SetDesignFont(Label1, 12, true);
    Label1->SetAlignment(Qt::AlignHCenter);
    new VbLine(this, 0, 480, 4680, 480);
    Label2 = MakeLabel(this, SetupDialog::tr("あなたは…").Shown(), 120, 645, 1215, 300, systemFace);

    for (int i = 0; i < 2; ++i) {
        // Indexes 0 and 1 name and colour the two roles, and the same index is what Option1_Click
        // receives.
        Option1[i] = new QRadioButton(RoleWords(i), this);
        SetDesignFont(Option1[i], 12, false);
        Option1[i]->setAutoFillBackground(true);
        Option1[i]->setStyleSheet(OptionStyle(RoleColour(i), Scale()));
        QPalette p = Option1[i]->palette();
        p.setColor(QPalette::Window, RoleColour(i));
        p.setColor(QPalette::WindowText, Qt::black);
        Option1[i]->setPalette(p);
        SetGeometryTw(Option1[i], 1560 + 1560 * i, 600, 1455, 375);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    // This is only a starting state: Form_Load checks whichever role the settings hold.
    Option1[0]->setChecked(true);

    Label5 = MakeLabel(this, QString(), 120, 1080, 4455, 495, QColor(255, 255, 192));
    new VbLine(this, 0, 1680, 4680, 1680);
    Label3 = MakeLabel(this, QString(), 120, 1800, 4455, 255, systemFace);
    Label3->SetAlignment(Qt::AlignHCenter);

    Text1 = new QLineEdit(DefaultBoyName().Shown(), this);
    SetDesignFont(Text1, 12, false);
    Text1->setMaxLength(std::numeric_limits<int>::max());  // any name, of any length
    QPalette tp = Text1->palette();
    tp.setColor(QPalette::Text, QColor(0, 0, 192));
    Text1->setPalette(tp);
    SetGeometryTw(Text1, 1320, 2160, 1215, 375);
    // SetPadPress ties OfferNames to the name box.
    SetPadPress(Text1, [this] { OfferNames(); });
    // English drops the honorific everywhere: the label shows only in Japanese
    // (so it is not among the words to translate).
    Label4 = MakeLabel(this, QStringLiteral("くん"), 2880, 2280, 615, 255, QColor(192, 255, 255));
    Label4->setVisible(!InEnglish());
    new VbLine(this, 0, 2640, 4680, 2640);

    Command1 = new VbButton(this, QStringLiteral("OK!"));
    SetDesignFont(Command1, 12, false);
    SetGeometryTw(Command1, 3840, 2760, 735, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // OK holds the focus when the dialog opens; Tab goes on to the choices and the name.
    setTabOrder(Command1, Option1[0]);
    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], Text1);
    Command1->setFocus();
}

// Only the style sheets carry scaled pixel sizes; the palettes need no change.
void Form2::ScaleChanged() {
    for (int i = 0; i < 2; ++i) Option1[i]->setStyleSheet(OptionStyle(RoleColour(i), Scale()));
}

void Form2::Form_Load() {
    CenterForm(*this);
    // Any stored value whose leading number is not 2 selects the first role. setChecked emits no
    // clicked signal, so Option1_Click is called directly to set the texts and playerGender.
    if (LeadingNumber(GetSetting(QStringLiteral("Seibetsu"))) != 2) {
        Option1_Click(0);
        Option1[0]->setChecked(true);
    } else {
        Option1_Click(1);
        Option1[1]->setChecked(true);
    }
    // A stored default name (明博, or Akihiro from a day in English) is no name
    // of the player's own: the box offers the default of the language in use.
    const QString name = GetSetting(QStringLiteral("Namae"));
    // An empty setting keeps the name the constructor put in the box.
    if (!name.isEmpty()) Text1->setText(IsDefaultBoyName(name) ? DefaultBoyName().Shown() : name);
    Text1->setCursorPosition(0);
}

void Form2::Option1_Click(int index) {
    if (index == 0) {
        Label5->SetCaption(SetupDialog::tr("あなたはゲーム中で片思いの「宏子ちゃん」とデートをします。").Shown());
        Label3->SetCaption(SetupDialog::tr("あなたのお名前を教えてください。").Shown());
        // 1 or 2 is what Command1_Click saves as Seibetsu and what Form_Load reads back; any index
        // but 0 takes the second branch.
        gs().playerGender = 1;
        Text1->setAccessibleName(Label3->Caption());  // the name box is asked for by the prompt above it
    } else {
        Label5->SetCaption(SetupDialog::tr("あなたはゲーム中で「宏子ちゃん」になり、片思いの彼とデートをします。").Shown());
        Label3->SetCaption(SetupDialog::tr("男の子の名前を決めてください。").Shown());
        gs().playerGender = 2;
        Text1->setAccessibleName(Label3->Caption());
    }
}

void Form2::OfferNames() {
    auto* list = new QMenu(this);
    // Each press makes a new menu, and deleting it on close keeps menus from piling up under the
    // dialog.
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setFont(Text1->font());
    // The current text comes first. Since removeDuplicates keeps first occurrences, it heads the
    // list and is the highlighted entry; for example, a box holding the default name lists that
    // name once, at the top.
    QStringList names{Text1->text()};
    names << DefaultBoyName().Shown();
    for (const char* n : kNamesToPick) names << Words::Translated("Names", n).Shown();
    names.removeAll(QString());
    names.removeDuplicates();
    for (const QString& name : names)
        connect(list->addAction(name), &QAction::triggered, this, [this, name] {
            Text1->setText(name);
            Text1->setCursorPosition(0);
        });
    list->setActiveAction(list->actions().first());
    list->popup(Text1->mapToGlobal(QPoint(0, Text1->height())));
}

void Form2::Command1_Click() {
    if (Text1->text().isEmpty()) Text1->setText(DefaultBoyName().Shown());
    // A choice that cannot be remembered is still this game's choice.
    SaveSetting(QStringLiteral("Seibetsu"), QString::number(gs().playerGender, 16).toUpper());
    SaveSetting(QStringLiteral("Namae"), Text1->text());
    // Set after the empty check, so the game never gets an empty name.
    gs().boyName = Text1->text();
    StopMidi();
    Unload();
}

void Form2::Form_QueryUnload(bool&, int unloadMode) {
    // An unload not made by code stops the music and ends the program; cancel is left untouched.
    if (unloadMode != vbFormCode) {
        StopMidi();
        EndProgram();
    }
}

Form2& form2() {
    static Form2* form = nullptr;
    // The static pointer and a callback that runs Form_Load are handed to OpenForm.
    return OpenForm(form, [](Form2& f) { f.Form_Load(); });
}
