#include "window/vb_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "window/accessible.h"
#include "window/controls.h"
#include "window/twips.h"

namespace {
double windowScale = 1.0;

// In full screen, the black around the picture: it lies over every control,
// so nothing placed outside the design (the bus's spare frames below it) shows.
class Surround : public QWidget {
public:
    explicit Surround(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("fullScreenSurround"));
    }
    void Around(const QRect& content) {
        setGeometry(parentWidget()->rect());
        const QRegion outside = QRegion(rect()).subtracted(QRegion(content));
        // An empty mask would mean no mask at all: black over everything.
        if (outside.isEmpty()) {
            hide();
            return;
        }
        setMask(outside);
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

Surround* SurroundOf(QWidget* form) {
    return form->findChild<Surround*>(QStringLiteral("fullScreenSurround"), Qt::FindDirectChildrenOnly);
}
}  // namespace

double WindowScale() { return windowScale; }

void SetWindowScale(double scale) {
    windowScale = scale;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<VbForm*>(w);
        if (form && !form->Unloaded() && !form->FullScreen()) form->SetScale(scale);
    }
}

VbForm::VbForm(QWidget* parent) : QWidget(parent, Qt::Window), scale_(windowScale) {
    InstallAccessibleControls();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VbForm::SetClientSizeTw(int widthTw, int heightTw) {
    clientWidthTw_ = widthTw;
    clientHeightTw_ = heightTw;
    if (fullScreen_)
        FitToScreen();
    else
        setFixedSize(TwipsToPx(widthTw, scale_), TwipsToPx(heightTw, scale_));
}

void VbForm::SetBackColor(const QColor& c) {
    backColor_ = c;
    update();
}

void VbForm::SetPicture(const QPixmap& p, const QString& largeFile) {
    picture_.Set(p, largeFile);
    update();
}

// The window as it is on the screen, in the twips of its scale. Once the
// desktop has framed the window, the frame it drew (also while the window is
// hidden); before that, what Qt assumes.
QSize VbForm::OuterSizePx() const { return framed_ ? size().grownBy(frame_) : frameGeometry().size(); }
int VbForm::OuterWidthTw() const { return PxToTwips(OuterSizePx().width(), scale_); }
int VbForm::OuterHeightTw() const { return PxToTwips(OuterSizePx().height(), scale_); }
int VbForm::LeftTw() const { return leftTw_; }
int VbForm::TopTw() const { return topTw_; }

// Left and Top are those of the outer corner. Once the window has been
// framed, the desktop is asked to put the frame's corner there; before, Qt
// places it as well as it can without knowing the frame.
void VbForm::MoveTw(int leftTw, int topTw) {
    leftTw_ = leftTw;
    topTw_ = topTw;
    // A window in full screen stays where it is; the place is for its return.
    if (!fullScreen_) PlaceCorner(QPoint(TwipsToPx(leftTw, scale_), TwipsToPx(topTw, scale_)));
}

void VbForm::PlaceCorner(QPoint corner) {
    if (framed_ && windowHandle())
        windowHandle()->setFramePosition(corner);
    else
        move(corner);
}

namespace {
bool heldBack = false;
bool everyFullScreen = false;
}  // namespace

void SetEveryWindowFullScreen(bool on) {
    everyFullScreen = on;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<VbForm*>(w);
        if (form && !form->Unloaded()) form->SetFullScreen(on);
    }
}

bool EveryWindowFullScreen() { return everyFullScreen; }

void VbForm::Show() {
    shown_ = true;
    if (everyFullScreen) SetFullScreen(true);
    if (heldBack) return;
    show();
    activateWindow();
}

void VbForm::Hide() {
    shown_ = false;
    hide();
}

bool VbForm::Visible() const { return heldBack ? MeantToBeSeen() : isVisible(); }

void HoldWindowsBack() { heldBack = true; }

bool WindowsHeldBack() { return heldBack; }

void ShowWindowsHeldBack() {
    heldBack = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<VbForm*>(w);
        if (form && form->MeantToBeSeen() && !form->isVisible()) form->Show();
    }
}

void VbForm::Unload() {
    if (unloaded_) return;
    closingByCode_ = true;
    close();
    closingByCode_ = false;
}

void VbForm::closeEvent(QCloseEvent* e) {
    bool cancel = false;
    Form_QueryUnload(cancel, closingByCode_ ? vbFormCode : vbFormControlMenu);
    unloaded_ = true;
    // A closed window's timers die with it.
    for (QTimer* t : findChildren<QTimer*>()) t->stop();
    e->accept();
}

// A window out of sight keeps no picture drawn larger; it is made again when it is next drawn.
void VbForm::hideEvent(QHideEvent* e) {
    picture_.Release();
    QWidget::hideEvent(e);
}

void VbForm::showEvent(QShowEvent* e) {
    if (windowHandle()) windowHandle()->installEventFilter(this);
    QWidget::showEvent(e);
}

// The first exposure comes after the window manager has put its frame around
// the window, so from then on the outer size is the real one. In full screen
// there is no frame to learn.
bool VbForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() &&
        !fullScreen_) {
        frame_ = windowHandle()->frameMargins();
        framed_ = true;
        if (centreWhenFramed_) CenterForm(*this);
    }
    return QWidget::eventFilter(watched, event);
}

void VbForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), backColor_);
    if (!picture_.Picture().isNull()) DrawNaturalSize(p, origin_, picture_, scale_);
}

void VbForm::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::LanguageChange) return;
    UseLanguageFonts(this);
    LanguageChanged();
}

void VbForm::PlaceContents(double scale, QPoint origin) {
    HoldControlsInTwips(this);
    scale_ = scale;
    origin_ = origin;
    if (!fullScreen_ && clientWidthTw_ >= 0)
        setFixedSize(TwipsToPx(clientWidthTw_, scale_), TwipsToPx(clientHeightTw_, scale_));
    PlaceControlsByTwips(this);
    ScaleChanged();
    update();
}

void VbForm::SetScale(double scale) {
    if (fullScreen_ || scale == scale_) return;
    const QRect before(frameGeometry().topLeft(), OuterSizePx());
    const QSize frame = before.size() - size();
    PlaceContents(scale, QPoint());

    // The window grows or shrinks about its centre, but never past the
    // screen's top or left edge, where its title bar would be out of reach.
    QRect after(QPoint(), size() + frame);
    after.moveCenter(before.center());
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        after.moveLeft(std::max(room.left(), std::min(after.left(), room.right() + 1 - after.width())));
        after.moveTop(std::max(room.top(), std::min(after.top(), room.bottom() + 1 - after.height())));
    }
    leftTw_ = PxToTwips(after.left(), scale_);
    topTw_ = PxToTwips(after.top(), scale_);
    PlaceCorner(after.topLeft());
}

void VbForm::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    if (on) {
        // A window of fixed size may not be made larger by the window manager.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowFullScreen);
        FitToScreen();  // again in resizeEvent once the screen's size has arrived
        return;
    }
    delete SurroundOf(this);
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    PlaceContents(windowScale, QPoint());
    // Centred now, and again with its frame once the desktop has framed it anew.
    CenterForm(*this);
    centreWhenFramed_ = true;
}

void VbForm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (fullScreen_) FitToScreen();
}

// The largest scale at which the design fits the window, centred.
void VbForm::FitToScreen() {
    if (clientWidthTw_ <= 0 || clientHeightTw_ <= 0) return;
    const double scale = std::min(width() * double(kTwipsPerPixel) / clientWidthTw_,
                                  height() * double(kTwipsPerPixel) / clientHeightTw_);
    const QRect content(QPoint(), QSize(TwipsToPx(clientWidthTw_, scale), TwipsToPx(clientHeightTw_, scale)));
    const QPoint origin((width() - content.width()) / 2, (height() - content.height()) / 2);
    if (scale != scale_ || origin != origin_) PlaceContents(scale, origin);
    Surround* surround = SurroundOf(this);
    if (!surround) surround = new Surround(this);
    surround->Around(content.translated(origin));
}

namespace {
int fakeScreenW = 0;
int fakeScreenH = 0;

// Rounds half to even, then halves by integer division toward zero.
int CentredOffset(double free) {
    const long r = std::lrint(free);  // the default rounding mode rounds halves to even
    return static_cast<int>(r / 2);
}
}  // namespace

void SetFakeScreenSizeTw(int widthTw, int heightTw) {
    fakeScreenW = widthTw;
    fakeScreenH = heightTw;
}

int ScreenWidthTw() {
    if (fakeScreenW > 0) return fakeScreenW;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? PxToTwips(s->geometry().width(), windowScale) : 0;
}

int ScreenHeightTw() {
    if (fakeScreenH > 0) return fakeScreenH;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? PxToTwips(s->geometry().height(), windowScale) : 0;
}

void CenterForm(VbForm& form) {
    const int top = CentredOffset(double(ScreenHeightTw()) - form.OuterHeightTw());
    const int left = CentredOffset(double(ScreenWidthTw()) - form.OuterWidthTw());
    form.MoveTw(left, top);
    form.centreWhenFramed_ = !form.framed_;
}
