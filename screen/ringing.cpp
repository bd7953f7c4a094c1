// The phone rings: its display turns white, the caller's name shows and the
// lamp flashes teal and cyan every 220 ms. A pad that can rumble buzzes
// twice, as a phone on silent does.
#include <QTimer>

#include "platform/settings_store.h"
#include "screen/form1.h"
#include "screen/scene.h"
#include "screen/scene_words.h"
#include "window/announce.h"
#include "window/game_pads.h"

namespace {
const QColor kLampIdle(0x00, 0x80, 0x80);
const QColor kLampLit(0x00, 0xFF, 0xFF);
const QString kVibrationKey = QStringLiteral("PadVibration");
TSUGEMI_WORDS(PhoneWords);
Words display;  // what the phone's screen says

// Two short buzzes; the second only while the phone still rings on screen.
constexpr int kBuzzMs = 250;
constexpr int kBuzzGapMs = 200;
constexpr double kBuzzStrength = 0.6;

bool Ringing(Form1& f) { return f.Timer1->Interval() != 0 && f.isVisible(); }

void Buzz(Form1& f) {
    if (!PhoneVibrates() || !Ringing(f)) return;
    GamePads::Instance().Rumble(kBuzzMs, kBuzzStrength);
    QTimer::singleShot(kBuzzMs + kBuzzGapMs, &f, [&f] {
        if (PhoneVibrates() && Ringing(f)) GamePads::Instance().Rumble(kBuzzMs, kBuzzStrength);
    });
}
}  // namespace

bool PhoneVibrates() { return GetSetting(kVibrationKey) != QLatin1String("0"); }

void SetPhoneVibrates(bool on) {
    SaveSetting(kVibrationKey, on ? QStringLiteral("1") : QStringLiteral("0"));
    if (!on) GamePads::Instance().StopRumble();
}

Words PhoneDisplay() { return display; }

void StartRinging(const QString& caller) { StartRinging(Words::AsIs(caller)); }

void StartRinging(const Words& caller) {
    Form1& f = form1();
    f.Timer1->SetEnabled(true);
    f.Timer1->SetInterval(220);
    display = PhoneWords::tr("着信:%1").arg(caller);
    f.Label5->SetCaption(display.Shown());
    f.Shape3->SetFillColor(QColor(0xFF, 0xFF, 0xFF));
    Announce(&f, RingAnnouncement(f.Label5->Caption()));
    Buzz(f);
}

void Timer1_Timer() {
    Form1& f = form1();
    f.Shape5->SetFillColor(f.Shape5->FillColor() == kLampIdle ? kLampLit : kLampIdle);
}

void StopRinging() {
    Form1& f = form1();
    f.Timer1->SetInterval(0);
    f.Timer1->SetEnabled(false);
    display = Words();
    f.Label5->SetCaption(QString());
    f.Shape3->SetFillColor(QColor(0xC0, 0xC0, 0xC0));
    f.Shape5->SetFillColor(kLampIdle);
}
