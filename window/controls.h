#pragma once
// The controls the windows are built from. Every position and size is set in
// twips and read back exactly as it was set. Text is always plain text: a
// name like <b>x</b> is shown as those characters, never as markup.
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include "window/clickable.h"
#include "window/large_pictures.h"
#include "window/vb_form.h"

class QPainter;

// The designs ask for "ＭＳ Ｐゴシック"; from now on a proportional Japanese
// Gothic takes its place, its own Latin letters included (once, at start-up).
void UseDesignFontStandIns();
// A font of the designs: face "ＭＳ Ｐゴシック" (substituted at start-up), size in
// points, drawn at the given scale (by default the player's window size); in
// English, DejaVu Sans first.
QFont DesignFont(double points, bool bold, double scale = WindowScale());
// Gives a control a font of the designs; it keeps its size in points when the
// window is drawn at another size.
void SetDesignFont(QWidget* w, double points, bool bold);
// The design fonts of a window and its controls in the language now chosen:
// English reads in DejaVu Sans, Japanese (and any Japanese in English, a
// typed name) in the Japanese Gothic.
void UseLanguageFonts(QWidget* window);
// Changes a widget's font size in points, keeping its face and weight.
void SetFontSizePt(QWidget* w, double points);
double FontSizePt(const QWidget* w);

// Geometry in twips for any control; the values set are the values read, at
// every window size.
void SetGeometryTw(QWidget* w, int leftTw, int topTw, int widthTw, int heightTw);
void SetLeftTw(QWidget* w, int leftTw);
void SetTopTw(QWidget* w, int topTw);
int LeftTw(const QWidget* w);
int TopTw(const QWidget* w);
int WidthTw(const QWidget* w);
int HeightTw(const QWidget* w);

// The scale a control is drawn at: that of its window.
double ControlScale(const QWidget* w);
// Before a window changes its scale: every control notes where it is in twips.
void HoldControlsInTwips(QWidget* window);
// After: every control goes back to its twips and its font to its points.
void PlaceControlsByTwips(QWidget* window);

// A picture at its natural size (one picture pixel per design pixel) with its
// top-left corner at `at`: at a larger scale from its large painting, or
// drawn smoothly when the scale is not 1 and it has none.
void DrawNaturalSize(QPainter& p, QPoint at, HeldPicture& picture, double scale);
// A frame of the designs' one-pixel width (at the scale) just inside r; gives back what lies within.
QRect DrawFrame(QPainter& p, const QRect& r, const QColor& c, double scale);

// A text label: wraps at its width, cut off at its height, top-aligned.
class VbLabel : public VbClickable {
    Q_OBJECT
public:
    explicit VbLabel(QWidget* parent);
    void SetCaption(const QString& s);
    QString Caption() const { return caption_; }
    void SetForeColor(const QColor& c);
    void SetBackColor(const QColor& c);  // makes the label opaque
    void SetTransparent(bool t);
    void SetBorder(bool b);
    bool Border() const { return border_; }
    void SetAlignment(Qt::Alignment horizontal);
    // What a screen reader reads: by default the caption (line breaks as
    // line breaks) as both its name and its text. Where the caption carries
    // layout (the message window's marker, pushed right by spaces), the
    // name and the text it stands for; until SetSpoken is given again.
    void SetSpoken(const QString& name, const QString& text);
    QString SpokenName() const;
    QString SpokenText() const;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    void Spoken(const QString& oldName, const QString& oldText);  // tells a screen reader what changed
    QString caption_;
    bool spokenGiven_ = false;
    QString spokenName_;
    QString spokenText_;
    QColor fore_{Qt::black};
    QColor back_{Qt::white};
    bool transparent_ = false;
    bool border_ = false;
    Qt::Alignment align_ = Qt::AlignLeft;
};

// A picture: natural size (the control takes the picture's size) or stretched
// over the control. In a window drawn larger it is drawn from the large
// painting of the picture, when it was given one (large_pictures.h).
class VbImage : public VbClickable {
    Q_OBJECT
public:
    explicit VbImage(QWidget* parent);
    void SetPicture(const QPixmap& p, const QString& largeFile = QString());
    QPixmap Picture() const { return picture_.Picture(); }
    QString LargeFile() const { return picture_.LargeFile(); }
    void SetStretch(bool s);
    // A picture that only adorns its window: a screen reader passes it by.
    void SetDecorative(bool d);
    // Remembers which file or picture it holds, for tests and transcripts.
    void SetPictureName(const QString& n) { pictureName_ = n; }
    QString PictureName() const { return pictureName_; }
    // Shows what another image holds: its picture, its large painting and its name.
    void ShowPictureOf(const VbImage& other);
protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent*) override { picture_.Release(); }
private:
    HeldPicture picture_;
    QString pictureName_;
    bool stretch_ = false;
};

// A rectangle or rounded rectangle with a fill colour and a one-pixel border.
class VbShape : public QWidget {
public:
    enum Kind { Rectangle, RoundedRectangle };
    VbShape(QWidget* parent, Kind kind);
    void SetFillColor(const QColor& c);
    QColor FillColor() const { return fill_; }
    void SetBorder(bool b);
protected:
    void paintEvent(QPaintEvent*) override;
private:
    Kind kind_;
    QColor fill_{Qt::white};
    bool border_ = true;
};

// A straight horizontal line, given by its two ends in twips.
class VbLine : public QWidget {
public:
    VbLine(QWidget* parent, int x1Tw, int y1Tw, int x2Tw, int y2Tw);
    // Puts the line where its ends are, at the window's scale.
    void Place();
protected:
    void paintEvent(QPaintEvent*) override;
private:
    int x1Tw_, y1Tw_, x2Tw_, y2Tw_;
};

// A panel that holds a picture and child controls (the map).
class VbPicturePanel : public QWidget {
public:
    explicit VbPicturePanel(QWidget* parent);
    void SetPicture(const QPixmap& p, const QString& largeFile = QString());
protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent*) override { picture_.Release(); }
private:
    HeldPicture picture_;
};

// A push button; Enter and Space press it when it has the focus.
class VbButton : public QPushButton {
public:
    VbButton(QWidget* parent, const QString& caption);
};

// A timer: interval in milliseconds (0 never fires) and an enabled flag.
// Ticks arrive only while the window system runs.
class VbTimer : public QObject {
    Q_OBJECT
public:
    explicit VbTimer(QObject* parent);
    void SetInterval(int ms);
    int Interval() const { return interval_; }
    void SetEnabled(bool e);
    bool Enabled() const { return enabled_; }
signals:
    void Timer();
private:
    void Apply();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};
