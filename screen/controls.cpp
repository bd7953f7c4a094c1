/*
 * Qt widgets and helpers that place controls in twips and draw labels, images, shapes, lines, a
 * framed picture panel, buttons and a timer. Each twip position or size set here is also kept as a
 * dynamic property on the widget. Reading it back then gives the exact twips that were set, not a
 * value rounded through pixels. A widget never given one falls back to its pixel geometry
 * converted to twips.
 */
#include "screen/controls.h"

#include <QPainter>

#include "screen/twips.h"

namespace {
const char* kLeft = "tsugemiLeftTw";
const char* kTop = "tsugemiTopTw";
const char* kWidth = "tsugemiWidthTw";
const char* kHeight = "tsugemiHeightTw";
const char* kPoints = "tsugemiFontPt";

// Falls back to the pixel value converted to twips, for widgets whose twips were never set through
// these helpers.
int Prop(const QWidget* w, const char* name, int fallbackPx) {
    const QVariant v = w->property(name);
    return v.isValid() ? v.toInt() : PxToTwips(fallbackPx);
}
}  // namespace

QFont DesignFont(double points, bool bold) {
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(PointsToPx(points));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void SetFontSizePt(QWidget* w, double points) {
    QFont f = w->font();
    f.setPixelSize(PointsToPx(points));
    w->setFont(f);
    w->setProperty(kPoints, points);
    w->update();
}

double FontSizePt(const QWidget* w) {
    const QVariant v = w->property(kPoints);
    // Without a stored size, converts pixels at 96 per inch to points: 13 px gives 9.75 pt.
    return v.isValid() ? v.toDouble() : w->font().pixelSize() * 72.0 / 96.0;
}

void SetGeometryTw(QWidget* w, int leftTw, int topTw, int widthTw, int heightTw) {
    w->setProperty(kLeft, leftTw);
    w->setProperty(kTop, topTw);
    w->setProperty(kWidth, widthTw);
    w->setProperty(kHeight, heightTw);
    // The properties are stored beside the pixel geometry, so LeftTw and the other readers return
    // the exact twips given here.
    w->setGeometry(TwipsToPx(leftTw), TwipsToPx(topTw), TwipsToPx(widthTw), TwipsToPx(heightTw));
}

void SetLeftTw(QWidget* w, int leftTw) {
    w->setProperty(kLeft, leftTw);
    // Only the horizontal position changes; the widget keeps its pixel y.
    w->move(TwipsToPx(leftTw), w->y());
}

void SetTopTw(QWidget* w, int topTw) {
    w->setProperty(kTop, topTw);
    w->move(w->x(), TwipsToPx(topTw));
}

int LeftTw(const QWidget* w) { return Prop(w, kLeft, w->x()); }
int TopTw(const QWidget* w) { return Prop(w, kTop, w->y()); }
int WidthTw(const QWidget* w) { return Prop(w, kWidth, w->width()); }
int HeightTw(const QWidget* w) { return Prop(w, kHeight, w->height()); }

// ---- VbLabel -------------------------------------------------------------

VbLabel::VbLabel(QWidget* parent) : VbClickable(parent) {}

void VbLabel::SetCaption(const QString& s) {
    caption_ = s;
    update();
}

void VbLabel::SetForeColor(const QColor& c) {
    fore_ = c;
    update();
}

void VbLabel::SetBackColor(const QColor& c) {
    back_ = c;
    // Setting any back colour makes the label opaque, so SetTransparent(true) must come after it
    // to undo that.
    transparent_ = false;
    update();
}

void VbLabel::SetTransparent(bool t) {
    transparent_ = t;
    update();
}

void VbLabel::SetBorder(bool b) {
    border_ = b;
    update();
}

void VbLabel::SetAlignment(Qt::Alignment horizontal) {
    align_ = horizontal;
    update();
}

void VbLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), back_);
    QRect inner = rect();
    if (border_) {
        p.setPen(QColor(0, 0, 0));
        // A rectangle drawn with a 1 px pen reaches one pixel further right and down than its
        // size, so it is shrunk by one to stay inside. The text area then keeps clear of the frame
        // on every side.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        inner.adjust(1, 1, -1, -1);
    }
    p.setClipRect(inner);
    p.setFont(font());
    p.setPen(fore_);
    // Carriage return + line feed is one line break on screen.
    QString text = caption_;
    // Pairs are replaced first; otherwise each \r\n would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Bordered text gets one more pixel on the left and on the right than the frame alone needs.
    if (border_) inner.adjust(1, 0, -1, 0);
    p.drawText(inner, int(align_ | Qt::AlignTop | Qt::TextWordWrap), text);
}

// ---- VbImage -------------------------------------------------------------

VbImage::VbImage(QWidget* parent) : VbClickable(parent) {}

void VbImage::SetPicture(const QPixmap& p) {
    picture_ = p;
    if (!stretch_ && !p.isNull()) {
        // Natural size: the control takes the picture's size, its corner stays put.
        setProperty("tsugemiWidthTw", PxToTwips(p.width()));
        setProperty("tsugemiHeightTw", PxToTwips(p.height()));
        resize(p.size());
    }
    update();
}

void VbImage::SetStretch(bool s) {
    stretch_ = s;
    update();
}

void VbImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    if (stretch_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), picture_);
    } else {
        p.drawPixmap(0, 0, picture_);
    }
}

// ---- VbShape -------------------------------------------------------------

VbShape::VbShape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VbShape::SetFillColor(const QColor& c) {
    fill_ = c;
    update();
}

void VbShape::SetBorder(bool b) {
    border_ = b;
    update();
}

void VbShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(border_ ? QPen(palette().color(QPalette::WindowText), 1) : Qt::NoPen);
    p.setBrush(fill_);
    // A half-pixel inset puts the 1 px outline on pixel centres, so it stays inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == RoundedRectangle) {
        p.setRenderHint(QPainter::Antialiasing);
        // The radius is a sixth of the shorter side. For an 80 by 90 px widget, r is 79 by 89 and
        // the radius about 13.2 px.
        const qreal radius = std::min(r.width(), r.height()) / 6.0;
        p.drawRoundedRect(r, radius, radius);
    } else {
        // Without a border, the fill covers the whole widget rather than the inset rectangle.
        p.drawRect(border_ ? r : QRectF(rect()));
    }
}

// ---- VbLine --------------------------------------------------------------

VbLine::VbLine(QWidget* parent, int x1Tw, int y1Tw, int x2Tw, int y2Tw) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int left = std::min(x1Tw, x2Tw);
    const int top = std::min(y1Tw, y2Tw);
    // The widget spans the box between the two ends, at least 1 px each way, so a horizontal or
    // vertical line still has room to paint.
    setGeometry(TwipsToPx(left), TwipsToPx(top),
                std::max(1, TwipsToPx(std::abs(x2Tw - x1Tw))), std::max(1, TwipsToPx(std::abs(y2Tw - y1Tw))));
}

void VbLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // Only straight lines are drawn. The line runs along the top edge when the box is at least as
    // wide as it is tall, and along the left edge otherwise.
    if (width() >= height())
        p.drawLine(0, 0, width() - 1, 0);
    else
        p.drawLine(0, 0, 0, height() - 1);
}

// ---- VbPicturePanel ------------------------------------------------------

VbPicturePanel::VbPicturePanel(QWidget* parent) : QWidget(parent) {}

void VbPicturePanel::SetPicture(const QPixmap& p) {
    picture_ = p;
    update();
}

void VbPicturePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // The picture starts one pixel in from the corner, inside the black frame drawn over it.
    p.drawPixmap(1, 1, picture_);
    p.setPen(QColor(0, 0, 0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- VbButton ------------------------------------------------------------

VbButton::VbButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setAutoDefault(true);  // Enter presses the button that has the focus
}

// ---- VbTimer -------------------------------------------------------------

VbTimer::VbTimer(QObject* parent) : QObject(parent), timer_(this) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &VbTimer::Timer);
}

void VbTimer::SetInterval(int ms) {
    interval_ = ms;
    Apply();
}

void VbTimer::SetEnabled(bool e) {
    enabled_ = e;
    Apply();
}

// A disabled timer or an interval of 0 stops it. Otherwise start() restarts it, so a running timer
// given a new interval begins its count afresh.
void VbTimer::Apply() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}
