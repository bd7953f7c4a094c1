#include "album/form6_album.h"

#include <QFontMetrics>
#include <QPainter>

#include "album/album_viewer.h"
#include "platform/words.h"
#include "reader/pad_rule.h"
#include "screen/roles.h"
#include "screen/scene.h"
#include "screen/scene_words.h"
#include "story/game_state.h"
#include "window/large_pictures.h"
#include "window/twips.h"

namespace {
TSUGEMI_WORDS(Album);
// The album's narrow columns name the places and fortunes in short.
[[maybe_unused]] const char* const kColumnWords[] = {
    QT_TRANSLATE_NOOP("AlbumColumns", "嵐山"),   QT_TRANSLATE_NOOP("AlbumColumns", "八坂神社"), QT_TRANSLATE_NOOP("AlbumColumns", "鴨川"),
    QT_TRANSLATE_NOOP("AlbumColumns", "清水寺"), QT_TRANSLATE_NOOP("AlbumColumns", "金閣寺"),   QT_TRANSLATE_NOOP("AlbumColumns", "銀閣寺"),
    QT_TRANSLATE_NOOP("AlbumColumns", "二条城"), QT_TRANSLATE_NOOP("AlbumColumns", "下鴨神社"), QT_TRANSLATE_NOOP("AlbumColumns", "哲学の道"),
    QT_TRANSLATE_NOOP("AlbumColumns", "東寺"),   QT_TRANSLATE_NOOP("AlbumColumns", "末吉"),     QT_TRANSLATE_NOOP("AlbumColumns", "吉"),
    QT_TRANSLATE_NOOP("AlbumColumns", "小吉"),   QT_TRANSLATE_NOOP("AlbumColumns", "中吉"),     QT_TRANSLATE_NOOP("AlbumColumns", "大吉"),
};
Form6* theForm = nullptr;

// The page, in twips: prints of 56 pixels on a pitch of 62, a wider gap
// between groups that share a row.
constexpr int kMargin = 180;
constexpr int kPrint = 840;
constexpr int kPitch = 930;
constexpr int kGroupGap = 210;
constexpr int kTitleHeight = 270;
constexpr int kBelowTitle = 60;
constexpr int kRowGap = 210;
constexpr int kTagHeight = 240;

// The groups in rows, named by their place in AlbumGroups(); the ten places
// fill a block of their own.
enum Group { kEvening, kStation, kPlaces, kBus, kReunions, kPark, kEnding, kFortunes, kCredits };
const std::vector<std::vector<int>> kRows = {{kEvening, kStation, kBus, kReunions}, {kPlaces}, {kPark},
                                             {kEnding, kFortunes}, {kCredits}};
constexpr int kPageWidth = 10 * kPitch - (kPitch - kPrint) + 3 * kGroupGap;

const QColor kPage(0xFE, 0xEF, 0xFC);
const QColor kInk(0x00, 0x00, 0x80);
const QColor kTag(0xFF, 0xFF, 0xC0);

// Twips as the device's own pixels, on a device of this pixel ratio.
int DevicePx(int twips, double scale, qreal ratio) { return qRound(TwipsToPx(twips, scale) * ratio); }

// A print: the picture scaled down with care on a white mount in a thin
// frame, drawn for the window's size in the device's own pixels. A print
// larger than the picture itself takes it from the picture's large painting.
QPixmap Print(const QImage& picture, const QString& largeFile, double scale, qreal ratio) {
    const int side = DevicePx(kPrint, scale, ratio);
    const int mount = DevicePx(45, scale, ratio);
    const int inner = side - 2 * mount;
    QPixmap out(side, side);
    out.fill(Qt::white);
    QPainter p(&out);
    const QPixmap large = inner > picture.width() ? LargePicture(largeFile, QSize(inner, inner), 1.0) : QPixmap();
    if (!large.isNull())
        p.drawPixmap(mount, mount, large);
    else
        p.drawImage(QRect(mount, mount, inner, inner), picture.scaled(inner, inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    DrawFrame(p, out.rect(), QColor(0xB8, 0x98, 0xAC), scale * ratio);
    p.end();
    out.setDevicePixelRatio(ratio);
    return out;
}

// A print not seen yet: a blank card with a question mark.
QPixmap BlankCard(double scale, qreal ratio) {
    const int side = DevicePx(kPrint, scale, ratio);
    scale *= ratio;  // from here on in the device's pixels
    const int pen = ScaledLineWidth(scale);
    QPixmap out(side, side);
    out.fill(QColor(0xFF, 0xFA, 0xF0));
    QPainter p(&out);
    DrawFrame(p, out.rect(), QColor(0xE0, 0xCC, 0xD6), scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xEC, 0xDC, 0xE4), pen, Qt::DotLine));
    const double dots = TwipsToPx(45, scale) + pen / 2.0;
    p.drawRect(QRectF(dots, dots, side - 2 * dots, side - 2 * dots));
    p.setPen(QColor(0xD0, 0xB4, 0xC2));
    p.setFont(DesignFont(18, true, scale));
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, Album::tr("？").Shown());
    p.end();
    out.setDevicePixelRatio(ratio);
    return out;
}

VbLabel* MakeLabel(QWidget* parent, const QString& text, double points, int l, int t, int w, int h) {
    auto* label = new VbLabel(parent);
    label->SetTransparent(true);
    label->SetForeColor(kInk);
    SetDesignFont(label, points, true);
    label->SetCaption(text);
    SetGeometryTw(label, l, t, w, h);
    return label;
}

// A group's title, a small tag like the name tag of the main screen.
VbLabel* MakeTitle(QWidget* parent, const QString& text, int l, int t) {
    const int width = PxToTwips(QFontMetrics(DesignFont(9, true, 1.0)).horizontalAdvance(text) + 12);
    VbLabel* label = MakeLabel(parent, text, 9, l, t, width, kTitleHeight);
    label->SetBackColor(kTag);
    label->SetBorder(true);
    label->SetForeColor(Qt::black);
    label->SetAlignment(Qt::AlignHCenter);
    return label;
}

// A small tag that lights up in its colour once something has happened.
VbLabel* MakeTag(QWidget* parent, int l, int t, int w) {
    VbLabel* tag = MakeLabel(parent, QString(), 7.5, l, t, w, kTagHeight - 15);
    tag->SetAlignment(Qt::AlignHCenter);
    return tag;
}

// Lit: the words on the tag's colour. Unlit: faint, and the words kept back
// when they would give away what is still to come.
void Light(VbLabel* tag, bool on, const QColor& colour, const QString& words, bool secret) {
    tag->SetBorder(on);
    tag->SetBackColor(on ? colour : QColor(0xF8, 0xE4, 0xF0));
    tag->SetForeColor(on ? QColor(Qt::black) : QColor(0xC0, 0xA4, 0xB6));
    tag->SetCaption(on || !secret ? words : Album::tr("？？？").Shown());
}
}  // namespace

Form6::Form6() {
    setWindowTitle(Album::tr("トワリコ -アルバム-").Shown());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    SetBackColor(kPage);

    // Where each group's first print lies on the page, in the order of AlbumGroups().
    const std::vector<AlbumGroup>& groups = AlbumGroups();
    std::vector<int> first(groups.size());
    for (size_t g = 0, n = 0; g < groups.size(); n += groups[g].pictures.size(), ++g) first[g] = int(n);
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t i = 0; i < groups[g].pictures.size(); ++i) pictures_[first[g] + i] = &groups[g].pictures[i];

    auto placePrint = [this](int index, int l, int t) {
        Image1[index] = new VbImage(this);
        Image1[index]->SetStretch(true);  // its prints are made for the window's size
        Image1[index]->setFocusPolicy(Qt::TabFocus);  // Tab to a print, Enter or Space opens it
        SetGeometryTw(Image1[index], l, t, kPrint, kPrint);
        connect(Image1[index], &VbImage::Click, this, [this, index] { Image1_Click(index); });
    };

    int top = kMargin;
    for (const std::vector<int>& row : kRows) {
        int left = kMargin;
        int height = kTitleHeight + kBelowTitle + kPrint;
        for (int g : row) {
            Label1.push_back(MakeTitle(this, groups[g].title.Shown(), left, top));
            const int printsTop = top + kTitleHeight + kBelowTitle;
            if (g == kPlaces) {
                // Ten columns, one a place; down each, the place with the pair, later, with all four.
                const int columnPitch = (kPageWidth - kPrint) / 9;
                for (int p = 0; p < kPlaceCount; ++p) {
                    const int l = kMargin + p * columnPitch;
                    VbLabel* name = MakeLabel(this, Words::Translated("AlbumColumns", kPlaceCaptions[p]).Shown(), 8, l - 90, printsTop,
                                              kPrint + 180, 240);
                    name->SetAlignment(Qt::AlignHCenter);
                    Label1.push_back(name);
                    for (int v = 0; v < 3; ++v) placePrint(first[g] + 3 * p + v, l, printsTop + 240 + v * kPitch);
                }
                height = kTitleHeight + kBelowTitle + 240 + 2 * kPitch + kPrint;
                continue;
            }
            const int count = int(groups[g].pictures.size());
            for (int i = 0; i < count; ++i) placePrint(first[g] + i, left + i * kPitch, printsTop);
            if (g == kFortunes) {
                // Under each fortune its name and the two roles that may have drawn it.
                const int below = printsTop + kPrint + 30;
                for (int r = 0; r < 5; ++r) {
                    VbLabel* name = MakeLabel(this, Words::Translated("AlbumColumns", FortuneName(r + 1).toUtf8().constData()).Shown(), 8, left + r * kPitch - 30, below, kPrint + 60, 240);
                    name->SetAlignment(Qt::AlignHCenter);
                    Label1.push_back(name);
                    for (int role = 0; role < 2; ++role)
                        Label4[r][role] = MakeTag(this, left + r * kPitch - 30, below + 240 + role * kTagHeight, kPrint + 60);
                }
                height += 30 + 240 + 2 * kTagHeight;
            }
            left += count * kPitch + kGroupGap;
        }
        if (row.front() == kCredits) {
            // Beside the last prints: how far the album has come, and what happened on the days.
            const int l = left + kGroupGap;
            const int t = top + kTitleHeight + kBelowTitle;
            Label2 = MakeLabel(this, QString(), 10.5, l, top + 15, 3000, 300);
            Label3 = MakeLabel(this, QString(), 10.5, l + 3000, top + 15, 2400, 300);
            Label1.push_back(MakeLabel(this, Album::tr("再会").Shown(), 9, l, t + 60, 1200, 270));
            Label1.push_back(MakeLabel(this, Album::tr("公園の神社").Shown(), 9, l, t + 480, 1200, 270));
            for (int k = 0; k < 3; ++k) Label5[k] = MakeTag(this, l + 1200 + k * 1290, t + 60, 1200);
            for (int k = 3; k < 5; ++k) Label5[k] = MakeTag(this, l + 1200 + (k - 3) * 1290, t + 480, 1200);
        }
        top += height + kRowGap;
    }
    SetClientSizeTw(kPageWidth + 2 * kMargin, top - kRowGap + kMargin);

    Picture1 = new AlbumViewer(this);
    // The pad's B puts the print away (the focus back on it), then the album.
    SetPadBack(Picture1, [this] { Picture1->Close(); });
    SetPadBack(this, [this] { Unload(); });
}

void Form6::Form_Load() {
    ShowAlbum(ReadAlbum());
    CenterForm(*this);
}

void Form6::ShowAlbum(const AlbumRecord& album) {
    const qreal ratio = devicePixelRatioF();
    const QPixmap blank = BlankCard(Scale(), ratio);
    int seenCount = 0;
    for (int i = 0; i < kAlbumPictureCount; ++i) {
        seen_[i] = album.pictures.contains(pictures_[i]->name);
        seenCount += seen_[i];
        const QString& name = pictures_[i]->name;
        Image1[i]->SetPicture(seen_[i] ? Print(LoadPictureFile(name), LargePictureFile(name), Scale(), ratio) : blank);
        Image1[i]->SetPictureName(seen_[i] ? pictures_[i]->name : QString());
        Image1[i]->setToolTip(seen_[i] ? pictures_[i]->caption.Shown() : Album::tr("まだ見ていない絵").Shown());
        Image1[i]->setCursor(seen_[i] ? Qt::PointingHandCursor : Qt::ArrowCursor);
        Image1[i]->setAccessibleName(Image1[i]->toolTip());
        Image1[i]->setAccessibleDescription(seen_[i] ? SceneDescription(pictures_[i]->name) : QString());
    }
    Label2->SetCaption(Album::tr("旅を終えた日　%1日").Shown().arg(album.daysFinished));
    Label3->SetCaption(Album::tr("見た絵　%1 / %2").Shown().arg(seenCount).arg(kAlbumPictureCount));
    for (int r = 0; r < 5; ++r)
        for (int role = 0; role < 2; ++role)
            Light(Label4[r][role], album.fortunes[r][role], RoleColour(role), RoleWords(role), false);
    const QColor kind(0xFF, 0xE0, 0xC0);
    Light(Label5[0], album.reunions[kLuckyReunion], kind, Album::tr("ラッキー").Shown(), true);
    Light(Label5[1], album.reunions[kUnluckyReunion], kind, Album::tr("アンラッキー").Shown(), true);
    Light(Label5[2], album.reunions[kOrdinaryReunion], kind, Album::tr("ふつう").Shown(), true);
    Light(Label5[3], album.godAppeared, kind, Words::Translated("Names", "神様").Shown(), true);
    Light(Label5[4], album.shrineClosed, kind, Album::tr("定休日").Shown(), true);
}

void Form6::Image1_Click(int index) {
    if (!seen_[index]) return;
    const AlbumPicture& p = *pictures_[index];
    Picture1->Open(p.name, LoadPictureFile(p.name), LargePictureFile(p.name), p.caption.Shown());
}

Form6& form6() {
    return OpenForm(theForm, [](Form6& f) { f.Form_Load(); });
}

bool Form6Exists() { return theForm && !theForm->Unloaded(); }
