#pragma once
// The scene picture, the interlude while time passes, and the ringing phone.
#include <QString>

#include "platform/words.h"

#include "window/picture_file.h"

// Shows the picture "<name>.dat" from the current directory (letter case does
// not matter). A missing or unreadable picture stops the game with a clear message.
void ShowPicture(const QString& name);
// A replayed day notes the picture's name only; going live, it is read.
void ShowHeldPicture();

void TimePasses();
// The phone rings: its screen, its lamp, and a buzz on the pads that can rumble.
void StartRinging(const Words& caller);
void StartRinging(const QString& caller);  // a caller shown as it stands
// The phone's display as it reads now ("着信:美穂"), or empty when it is quiet.
Words PhoneDisplay();
void StopRinging();
void Timer1_Timer();
// Whether the phone buzzes on a pad while it rings (振動 in the menu),
// remembered as "PadVibration": "0" off, on otherwise.
bool PhoneVibrates();
void SetPhoneVibrates(bool on);

// The hexadecimal text of a place index: "0" to "9".
QString Hex(int value);
