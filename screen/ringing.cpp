// The phone rings: its display turns white, the caller's name shows and the
// lamp flashes teal and cyan every 220 ms.
#include "screen/form1.h"
#include "screen/scene.h"
#include "screen/scene_words.h"
#include "window/announce.h"

namespace {
const QColor kLampIdle(0x00, 0x80, 0x80);
const QColor kLampLit(0x00, 0xFF, 0xFF);
}  // namespace

void StartRinging(const QString& caller) {
    Form1& f = form1();
    f.Timer1->SetEnabled(true);
    f.Timer1->SetInterval(220);
    f.Label5->SetCaption(QStringLiteral("着信:") + caller);
    f.Shape3->SetFillColor(QColor(0xFF, 0xFF, 0xFF));
    Announce(&f, RingAnnouncement(f.Label5->Caption()));
}

void Timer1_Timer() {
    Form1& f = form1();
    f.Shape5->SetFillColor(f.Shape5->FillColor() == kLampIdle ? kLampLit : kLampIdle);
}

void StopRinging() {
    Form1& f = form1();
    f.Timer1->SetInterval(0);
    f.Timer1->SetEnabled(false);
    f.Label5->SetCaption(QString());
    f.Shape3->SetFillColor(QColor(0xC0, 0xC0, 0xC0));
    f.Shape5->SetFillColor(kLampIdle);
}
