#pragma once
// The reader's comforts that are remembered from one day to the next, beside
// "Seibetsu" and "Namae" in the same section of the settings.
#include <QString>

// How fast auto-forward moves on: off, or one of three speeds.
enum class AutoSpeed : int { Off = 0, Slow = 1, Normal = 2, Fast = 3 };

// Its name in the menu: オフ, ゆっくり, ふつう, はやい.
QString AutoSpeedCaption(AutoSpeed speed);

// "AutoSpeed": "0" to "3". Missing or anything else reads as Off.
AutoSpeed AutoSpeedSetting();
void RememberAutoSpeed(AutoSpeed speed);
