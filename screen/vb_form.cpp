#include "screen/vb_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "screen/replay.h"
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

int VbForm::OuterWidthTw() const { return PxToTwips(frameGeometry().width()); }
int VbForm::OuterHeightTw() const { return PxToTwips(frameGeometry().height()); }
int VbForm::LeftTw() const { return leftTw_; }
int VbForm::TopTw() const { return topTw_; }

void VbForm::MoveTw(int leftTw, int topTw) {
    leftTw_ = leftTw;
    topTw_ = topTw;
    move(TwipsToPx(leftTw), TwipsToPx(topTw));
}

void VbForm::Show() {
    shown_ = true;
    if (Replaying()) return;
    show();
    activateWindow();
}

void VbForm::Hide() {
    shown_ = false;
    hide();
}

bool VbForm::Visible() const { return Replaying() ? MeantToBeSeen() : isVisible(); }

void ShowWindowsHeldBack() {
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
}
