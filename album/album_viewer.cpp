/*
 * A full-size overlay over the album page. The constructor makes the picture and caption children,
 * and both let mouse events through, so a click anywhere reaches Click, which calls Close. Open
 * remembers who had the focus, fills the parent, lays out the picture and caption, then takes the
 * focus and announces the caption. paintEvent draws the darkening, the shadow and the mount around
 * the place where Open put Image1.
 */
#include "album/album_viewer.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/words.h"
#include "screen/scene_words.h"
#include "window/announce.h"
#include "window/twips.h"

namespace {
TSUGEMI_WORDS(Album);
constexpr int kMountPx = 10;  // the white border round the picture
}

AlbumViewer::AlbumViewer(QWidget* page) : VbClickable(page) {
    // Strong focus lets the viewer take key events once Open calls setFocus.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &VbClickable::Click, this, &AlbumViewer::Close);
    Image1 = new VbImage(this);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1 = new VbLabel(this);
    Label1->SetTransparent(true);
    Label1->SetForeColor(Qt::white);
    Label1->SetAlignment(Qt::AlignHCenter);
    SetDesignFont(Label1, 12, true);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void AlbumViewer::Open(const QString& name, const QImage& picture, const QString& largeFile, const QString& caption) {
    // Taken before setFocus below moves the focus onto the viewer.
    openedFrom_ = window()->focusWidget();
    setGeometry(parentWidget()->rect());
    Image1->SetPicture(QPixmap::fromImage(picture), largeFile);
    Image1->SetPictureName(name);
    Label1->SetCaption(caption);
    // The picture a little above the middle, its caption under the mount.
    const QSize shown = Image1->size();  // the picture at the window's size
    // For example, a 640 by 480 page with a 400 by 300 picture gives x = 120 and y = 90 minus
    // Scaled(14).
    const int x = (width() - shown.width()) / 2;
    const int y = (height() - shown.height()) / 2 - Scaled(14);
    Image1->move(x, y);
    // The caption starts kMountPx + 8 design pixels below the picture, which clears the mount's
    // bottom edge.
    Label1->setGeometry(0, y + shown.height() + Scaled(kMountPx + 8), width(), Scaled(24));
    setAccessibleName(caption);
    setAccessibleDescription(SceneDescription(name));
    show();
    raise();
    setFocus();
    Announce(this, caption + Album::tr("。").Shown() + SceneDescription(name));
}

int AlbumViewer::Scaled(int px) const { return DesignPxToPx(px, ControlScale(this)); }

void AlbumViewer::Close() {
    hide();
    Image1->SetPictureName(QString());
    // openedFrom_ is a QPointer, so a widget destroyed meanwhile reads as null and no focus is
    // given back.
    if (openedFrom_ && openedFrom_ != this) openedFrom_->setFocus(Qt::OtherFocusReason);
}

void AlbumViewer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(40, 20, 30, 200));
    const int m = Scaled(kMountPx);
    // The mount is the picture's rectangle grown by the scaled border on every side. It is filled
    // after the offset shadow, so the shadow shows only at its lower right.
    const QRect mount = Image1->geometry().adjusted(-m, -m, m, m);
    p.fillRect(mount.translated(Scaled(3), Scaled(4)), QColor(0, 0, 0, 90));  // a soft shadow
    p.fillRect(mount, QColor(0xFF, 0xFD, 0xF6));
}

void AlbumViewer::keyReleaseEvent(QKeyEvent* e) {
    // Releases from a key held down are skipped, so only a real release closes the viewer.
    if (!e->isAutoRepeat()) Close();
}
