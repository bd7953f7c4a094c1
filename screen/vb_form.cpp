#include "screen/vb_form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "screen/twips.h"

VbForm::VbForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VbForm::SetClientSizeTw(int widthTw, int heightTw) {
    setFixedSize(TwipsToPx(widthTw), TwipsToPx(heightTw));
}

void VbForm::SetBackColor(const QColor& c) {
    backColor_ = c;
    update();
}

void VbForm::SetPicture(const QPixmap& p) {
    picture_ = p;
    update();
}

// Once the desktop has framed the window, the frame it drew (also while the
// window is hidden); before that, what Qt assumes.
QSize VbForm::OuterSizePx() const { return framed_ ? size().grownBy(frame_) : frameGeometry().size(); }
int VbForm::OuterWidthTw() const { return PxToTwips(OuterSizePx().width()); }
int VbForm::OuterHeightTw() const { return PxToTwips(OuterSizePx().height()); }
int VbForm::LeftTw() const { return leftTw_; }
int VbForm::TopTw() const { return topTw_; }

// Left and Top are those of the outer corner. Once the window has been
// framed, the desktop is asked to put the frame's corner there; before, Qt
// places it as well as it can without knowing the frame.
void VbForm::MoveTw(int leftTw, int topTw) {
    leftTw_ = leftTw;
    topTw_ = topTw;
    const QPoint corner(TwipsToPx(leftTw), TwipsToPx(topTw));
    if (framed_ && windowHandle())
        windowHandle()->setFramePosition(corner);
    else
        move(corner);
}

void VbForm::Show() {
    show();
    activateWindow();
}

void VbForm::Hide() { hide(); }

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

void VbForm::showEvent(QShowEvent* e) {
    if (windowHandle()) windowHandle()->installEventFilter(this);
    QWidget::showEvent(e);
}

// The first exposure comes after the window manager has put its frame around
// the window, so from then on the outer size is the real one.
bool VbForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        frame_ = windowHandle()->frameMargins();
        framed_ = true;
        if (centreWhenFramed_) CenterForm(*this);
    }
    return QWidget::eventFilter(watched, event);
}

void VbForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), backColor_);
    if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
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
    return s ? PxToTwips(s->geometry().width()) : 0;
}

int ScreenHeightTw() {
    if (fakeScreenH > 0) return fakeScreenH;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? PxToTwips(s->geometry().height()) : 0;
}

void CenterForm(VbForm& form) {
    const int top = CentredOffset(double(ScreenHeightTw()) - form.OuterHeightTw());
    const int left = CentredOffset(double(ScreenWidthTw()) - form.OuterWidthTw());
    form.MoveTw(left, top);
    form.centreWhenFramed_ = !form.framed_;
}
