#pragma once
// Pictures drawn larger than designed take their pixels from a painting of
// the same picture at three times the design size (the large set), reduced
// smoothly to exactly the screen pixels the picture covers, once for each
// picture and size. At one design pixel to one screen pixel the design-size
// picture is drawn as it always was. A large painting that is missing or
// cannot be read leaves the design-size picture stretched, as before, with
// one line on stderr.
//
// The screen pixels are those of the device: the window's own scale times
// the screen's pixel ratio (QT_SCALE_FACTOR, a high-density screen).
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The large set is painted at three times the design size.
constexpr int kLargePictureScale = 3;

// The picture a control holds: its design-size pixels, the file of its large
// painting (empty: it has none, like a picture made in code), and that
// painting as it was last drawn, so a repaint at the same size reduces nothing.
class HeldPicture {
public:
    void Set(const QPixmap& picture, const QString& largeFile);
    const QPixmap& Picture() const { return picture_; }
    const QString& LargeFile() const { return largeFile_; }
    // Draws the picture over target (in the painter's coordinates) from its
    // large painting, when the window's scale times the device's pixel ratio
    // is above 1 and the painting can be read. False when it did not: the
    // caller draws the design-size picture as it always has.
    bool DrawLarge(QPainter& p, const QRectF& target, double scale);
    // Lets go of the large painting as drawn (a control hidden, a window
    // closed): it is made again, or taken from those kept, when next drawn.
    void Release() { shown_ = QPixmap(); }

private:
    QPixmap picture_;
    QString largeFile_;
    QPixmap shown_;
};

// Whether a window at this scale, on a device of this pixel ratio, shows
// pictures from their large paintings.
bool ShowsLargePictures(double scale, qreal pixelRatio);

// The large painting in `file` reduced to `pixels` device pixels, for a
// device of pixel ratio `ratio` (the pixmap carries it). The few last made
// are kept; a file that is missing or unreadable gives a null pixmap, and
// one line on stderr the first time.
QPixmap LargePicture(const QString& file, QSize pixels, qreal ratio);
// Starts reading the large painting in `file` on another thread, reduced
// for its picture drawn at its own size at `scale` on the primary screen, so
// that it is ready when that picture is first drawn (the title picture,
// read while the title music starts). Nothing when such a window shows
// design-size pictures.
void PrepareLargePicture(const QString& file, double scale);

// Forgets the reductions kept and the files found wanting (tests).
void ForgetLargePictures();
