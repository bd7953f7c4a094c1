/*
 * Places and draws the window runtime's controls in twips, converting to pixels with each window's
 * scale. Each control keeps its design geometry and font size in points as dynamic properties, so
 * HoldControlsInTwips can record what lies on screen and PlaceControlsByTwips can lay everything
 * out again from those values after the scale or language changes. Fonts pick faces by language
 * and shrink for English. The rest are the painted controls: labels with their spoken text,
 * pictures, shapes, lines, framed picture panels, the button and the timer.
 */
#include "window/controls.h"

#include <QAccessible>
#include <algorithm>
#include <QPainter>

#include "platform/language.h"
#include "window/accessible.h"
#include "window/twips.h"

namespace {
const char* kLeft = "tsugemiLeftTw";
const char* kTop = "tsugemiTopTw";
const char* kWidth = "tsugemiWidthTw";
const char* kHeight = "tsugemiHeightTw";
const char* kPoints = "tsugemiFontPt";
const char* const kTwipsProps[] = {kLeft, kTop, kWidth, kHeight};

// Null when the control's top-level window is not a VbForm; callers then use the default scale and
// no origin.
const VbForm* FormOf(const QWidget* w) { return qobject_cast<const VbForm*>(w->window()); }

// Where the design's corner lies in the control's parent: only the window
// itself moves it (in full screen).
QPoint Origin(const QWidget* w) {
    const VbForm* form = FormOf(w);
    // Only controls lying directly on the form are shifted; those on a panel are placed relative
    // to the panel.
    return form && w->parentWidget() == form ? form->ContentOrigin() : QPoint();
}

// The twips a control was given; one never given any is read from where it is.
int Prop(const QWidget* w, const char* name, int fallbackPx) {
    const QVariant v = w->property(name);
    // A control with no stored twips reads them from its current pixel geometry at its scale.
    return v.isValid() ? v.toInt() : PxToTwips(fallbackPx, ControlScale(w));
}
int FallbackPx(const QWidget* w, const char* name) {
    const QPoint o = Origin(w);
    // The name is compared by pointer, so callers pass the k constants themselves, never an equal
    // string.
    if (name == kLeft) return w->x() - o.x();
    if (name == kTop) return w->y() - o.y();
    return name == kWidth ? w->width() : w->height();
}
int Twips(const QWidget* w, const char* name) { return Prop(w, name, FallbackPx(w, name)); }

// The controls of a window: what lies on the window itself or on a picture
// panel, not the inner parts of Qt's own widgets.
bool IsControl(const QWidget* w, const QWidget* window) {
    const QWidget* parent = w->parentWidget();
    // A widget with no parent gives null from the cast and so is no control.
    return parent == window || dynamic_cast<const VbPicturePanel*>(parent);
}

}  // namespace

double ControlScale(const QWidget* w) {
    const VbForm* form = FormOf(w);
    // Outside a form the window-wide scale applies.
    return form ? form->Scale() : WindowScale();
}

void UseDesignFontStandIns() {
    // Registers fallback faces for the design face, tried in the listed order when the design face
    // is missing.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                QStringLiteral("Noto Sans CJK JP")});
}

namespace {
const QString kDesignFace = QStringLiteral("ＭＳ Ｐゴシック");
const QString kLatinFace = QStringLiteral("DejaVu Sans");

void UseFacesOfLanguage(QFont& f) {
    if (InEnglish())
        f.setFamilies({kLatinFace, kDesignFace});
    else
        f.setFamilies({kDesignFace});
}

// DejaVu Sans is large for its size (tall letters, tall lines): English
// takes nine tenths of the design's size, so that its lines have the height
// the Japanese Gothic's have and its words about their width.
int PxInLanguage(double points, double scale) {
    const int px = PointsToPx(points, scale);
    // For English, 20 px becomes 18 (rounded), never below 1; Japanese keeps the design size.
    return InEnglish() ? std::max(1, int(px * 0.9 + 0.5)) : px;
}
}  // namespace

void UseLanguageFonts(QWidget* window) {
    // The window itself is included, since it may carry a font size too.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* w : widgets) {
        // Only widgets whose size was set through this file have stored points; others keep their
        // font.
        if (!w->property(kPoints).isValid()) continue;
        QFont f = w->font();
        UseFacesOfLanguage(f);
        // The size is worked out again from the stored points and current scale, so repeated calls
        // never compound the English reduction.
        f.setPixelSize(PxInLanguage(w->property(kPoints).toDouble(), ControlScale(w)));
        w->setFont(f);
    }
}

QFont DesignFont(double points, bool bold, double scale) {
    QFont f(kDesignFace);
    UseFacesOfLanguage(f);
    f.setPixelSize(PxInLanguage(points, scale));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void SetDesignFont(QWidget* w, double points, bool bold) {
    w->setFont(DesignFont(points, bold, ControlScale(w)));
    // Storing the points lets a later change of language or scale rebuild the font.
    w->setProperty(kPoints, points);
}

void SetFontSizePt(QWidget* w, double points) {
    QFont f = w->font();
    f.setPixelSize(PxInLanguage(points, ControlScale(w)));
    w->setFont(f);
    w->setProperty(kPoints, points);
    w->update();
}

double FontSizePt(const QWidget* w) {
    const QVariant v = w->property(kPoints);
    // Without stored points it works back from pixels at 96 per inch: 16 px at scale 1 gives 12
    // pt.
    return v.isValid() ? v.toDouble() : w->font().pixelSize() * 72.0 / 96.0 / ControlScale(w);
}

void SetGeometryTw(QWidget* w, int leftTw, int topTw, int widthTw, int heightTw) {
    // All four twips are stored before converting, so later layouts reuse the design values rather
    // than rounded pixels.
    w->setProperty(kLeft, leftTw);
    w->setProperty(kTop, topTw);
    w->setProperty(kWidth, widthTw);
    w->setProperty(kHeight, heightTw);
    const double s = ControlScale(w);
    const QPoint o = Origin(w);
    w->setGeometry(o.x() + TwipsToPx(leftTw, s), o.y() + TwipsToPx(topTw, s), TwipsToPx(widthTw, s),
                   TwipsToPx(heightTw, s));
}

void SetLeftTw(QWidget* w, int leftTw) {
    w->setProperty(kLeft, leftTw);
    // Only the left changes; the top stays at its current pixel position.
    w->move(Origin(w).x() + TwipsToPx(leftTw, ControlScale(w)), w->y());
}

void SetTopTw(QWidget* w, int topTw) {
    w->setProperty(kTop, topTw);
    w->move(w->x(), Origin(w).y() + TwipsToPx(topTw, ControlScale(w)));
}

int LeftTw(const QWidget* w) { return Twips(w, kLeft); }
int TopTw(const QWidget* w) { return Twips(w, kTop); }
int WidthTw(const QWidget* w) { return Twips(w, kWidth); }
int HeightTw(const QWidget* w) { return Twips(w, kHeight); }

void HoldControlsInTwips(QWidget* window) {
    // Records each control's geometry as twips; ones already holding twips keep them, as Twips
    // returns the stored value. Lines are skipped since they keep their own end points.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (IsControl(w, window) && !dynamic_cast<VbLine*>(w))
            for (const char* name : kTwipsProps) w->setProperty(name, Twips(w, name));
}

void PlaceControlsByTwips(QWidget* window) {
    // Lines place themselves from their end points, other controls from their twips, and every
    // widget with stored points gets its font resized, including inner parts of Qt's widgets.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* line = dynamic_cast<VbLine*>(w))
            line->Place();
        else if (IsControl(w, window))
            SetGeometryTw(w, LeftTw(w), TopTw(w), WidthTw(w), HeightTw(w));
        const QVariant points = w->property(kPoints);
        if (points.isValid()) SetFontSizePt(w, points.toDouble());
    }
}

// The picture's own size times scale. DrawLarge gets the first chance to draw; otherwise scale 1
// blits unscaled and any other scale draws smoothed, with save and restore keeping the hint from
// leaking to later drawing.
void DrawNaturalSize(QPainter& p, QPoint at, HeldPicture& held, double scale) {
    const QPixmap& picture = held.Picture();
    const QRectF target(at, QSizeF(picture.width() * scale, picture.height() * scale));
    if (held.DrawLarge(p, target, scale)) return;
    if (scale == 1.0) {
        p.drawPixmap(at, picture);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, picture, QRectF(picture.rect()));
    p.restore();
}

// Four bands of width b just inside r; bottom() is the last row, so bottom() + 1 - b is the first
// row of the lower band. Returns r inset by b all round: 100 by 40 with b of 2 gives 96 by 36.
QRect DrawFrame(QPainter& p, const QRect& r, const QColor& c, double scale) {
    const int b = ScaledLineWidth(scale);
    p.fillRect(QRect(r.left(), r.top(), r.width(), b), c);
    p.fillRect(QRect(r.left(), r.bottom() + 1 - b, r.width(), b), c);
    p.fillRect(QRect(r.left(), r.top(), b, r.height()), c);
    p.fillRect(QRect(r.right() + 1 - b, r.top(), b, r.height()), c);
    return r.adjusted(b, b, -b, -b);
}

// ---- VbLabel -------------------------------------------------------------

VbLabel::VbLabel(QWidget* parent) : VbClickable(parent) {}

void VbLabel::SetCaption(const QString& s) {
    // Spoken values are taken before the change so Spoken can tell what differs.
    const QString name = SpokenName(), text = SpokenText();
    caption_ = s;
    update();
    Spoken(name, text);
}

void VbLabel::SetSpoken(const QString& name, const QString& text) {
    const QString oldName = SpokenName(), oldText = SpokenText();
    spokenGiven_ = true;
    spokenName_ = name;
    spokenText_ = text;
    // Line breaks are kept as single line feeds, as SpokenText does for the caption.
    spokenText_.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Spoken(oldName, oldText);
}

QString VbLabel::SpokenText() const {
    if (spokenGiven_) return spokenText_;
    QString text = caption_;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// Without SetSpoken, both name and text are the caption.
QString VbLabel::SpokenName() const { return spokenGiven_ ? spokenName_ : SpokenText(); }

void VbLabel::Spoken(const QString& oldName, const QString& oldText) {
    if (!QAccessible::isActive()) return;
    if (SpokenName() != oldName) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    if (SpokenText() != oldText) {
        // Reports the whole old and new text as replaced from position 0.
        QAccessibleTextUpdateEvent changed(this, 0, oldText, SpokenText());
        QAccessible::updateAccessibility(&changed);
    }
}

void VbLabel::SetForeColor(const QColor& c) {
    fore_ = c;
    update();
}

void VbLabel::SetBackColor(const QColor& c) {
    back_ = c;
    // Giving a back colour turns transparency off.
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
    const double scale = ControlScale(this);
    // The text is clipped to inside the frame.
    QRect inner = border_ ? DrawFrame(p, rect(), QColor(0, 0, 0), scale) : rect();
    p.setClipRect(inner);
    p.setFont(font());
    p.setPen(fore_);
    // Carriage return + line feed is one line break on screen.
    QString text = caption_;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Lone carriage returns left after the pair is replaced also break lines.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A further line width on each side keeps the text clear of the frame.
    if (border_) inner.adjust(ScaledLineWidth(scale), 0, -ScaledLineWidth(scale), 0);
    // Text always starts at the top and wraps at words; only the horizontal alignment is chosen.
    p.drawText(inner, int(align_ | Qt::AlignTop | Qt::TextWordWrap), text);
}

// ---- VbImage -------------------------------------------------------------

VbImage::VbImage(QWidget* parent) : VbClickable(parent) {}

void VbImage::SetPicture(const QPixmap& p, const QString& largeFile) {
    picture_.Set(p, largeFile);
    // Stretched pictures, or an empty one, leave the control's size alone.
    if (!stretch_ && !p.isNull()) {
        // Natural size: the control takes the picture's size, its corner stays put.
        setProperty(kWidth, PxToTwips(p.width()));
        setProperty(kHeight, PxToTwips(p.height()));
        const double s = ControlScale(this);
        // Going through twips makes the size match what SetGeometryTw would give for the stored
        // width and height.
        resize(TwipsToPx(PxToTwips(p.width()), s), TwipsToPx(PxToTwips(p.height()), s));
    }
    update();
}

void VbImage::ShowPictureOf(const VbImage& other) {
    SetPicture(other.Picture(), other.LargeFile());
    SetPictureName(other.PictureName());
}

void VbImage::SetStretch(bool s) {
    stretch_ = s;
    update();
}

void VbImage::SetDecorative(bool d) { MarkDecorative(this, d); }

void VbImage::paintEvent(QPaintEvent*) {
    // An empty picture leaves the control blank, painting nothing.
    if (picture_.Picture().isNull()) return;
    QPainter p(this);
    if (stretch_) {
        if (picture_.DrawLarge(p, rect(), ControlScale(this))) return;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), picture_.Picture());
    } else {
        DrawNaturalSize(p, QPoint(0, 0), picture_, ControlScale(this));
    }
}

// ---- VbShape -------------------------------------------------------------

VbShape::VbShape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind) {
    // Mouse events go through to whatever lies below, and screen readers pass the shape by.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    MarkDecorative(this);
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
    const int pen = ScaledLineWidth(ControlScale(this));
    p.setPen(border_ ? QPen(palette().color(QPalette::WindowText), pen) : Qt::NoPen);
    p.setBrush(fill_);
    // Inset by half the pen so the whole stroke lies inside the widget.
    const QRectF r = QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
    if (kind_ == RoundedRectangle) {
        p.setRenderHint(QPainter::Antialiasing);
        // The corner radius is a sixth of the shorter side: 60 by 30 gives 5.
        const qreal radius = std::min(r.width(), r.height()) / 6.0;
        p.drawRoundedRect(r, radius, radius);
    } else {
        // With no border the fill covers the whole widget.
        p.drawRect(border_ ? r : QRectF(rect()));
    }
}

// ---- VbLine --------------------------------------------------------------

VbLine::VbLine(QWidget* parent, int x1Tw, int y1Tw, int x2Tw, int y2Tw)
    : QWidget(parent), x1Tw_(x1Tw), y1Tw_(y1Tw), x2Tw_(x2Tw), y2Tw_(y2Tw) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    MarkDecorative(this);
    Place();
}

void VbLine::Place() {
    const double s = ControlScale(this);
    const int pen = ScaledLineWidth(s);
    const QPoint o = Origin(this);
    // The box starts at the lesser corner; width and height are at least one pen, so a level or
    // upright line still gets a visible box.
    setGeometry(o.x() + TwipsToPx(std::min(x1Tw_, x2Tw_), s), o.y() + TwipsToPx(std::min(y1Tw_, y2Tw_), s),
                std::max(pen, TwipsToPx(std::abs(x2Tw_ - x1Tw_), s)),
                std::max(pen, TwipsToPx(std::abs(y2Tw_ - y1Tw_), s)));
}

void VbLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int pen = ScaledLineWidth(ControlScale(this));
    const QColor c = palette().color(QPalette::WindowText);
    // Draws a bar along the top when wider than tall, otherwise down the left side.
    if (width() >= height())
        p.fillRect(0, 0, width(), pen, c);
    else
        p.fillRect(0, 0, pen, height(), c);
}

// ---- VbPicturePanel ------------------------------------------------------

VbPicturePanel::VbPicturePanel(QWidget* parent) : QWidget(parent) {}

void VbPicturePanel::SetPicture(const QPixmap& p, const QString& largeFile) {
    picture_.Set(p, largeFile);
    update();
}

void VbPicturePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double scale = ControlScale(this);
    const int b = ScaledLineWidth(scale);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // The picture is offset by the frame width so the frame, drawn last, goes over its edge.
    DrawNaturalSize(p, QPoint(b, b), picture_, scale);
    DrawFrame(p, rect(), QColor(0, 0, 0), scale);
}

// ---- VbButton ------------------------------------------------------------

VbButton::VbButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setAutoDefault(true);  // Enter presses the button that has the focus
}

// ---- VbTimer -------------------------------------------------------------

VbTimer::VbTimer(QObject* parent) : QObject(parent), timer_(this) {
    // A precise timer keeps the interval close to the requested milliseconds.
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

void VbTimer::Apply() {
    // An interval of zero or less stops the timer even while enabled; start also restarts the
    // count.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}
