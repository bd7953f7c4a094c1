#include "reader/reader_settings.h"

#include "platform/stored_choices.h"

namespace {
const QString kAutoSpeed = QStringLiteral("AutoSpeed");
constexpr double kSpeeds[] = {0, 1, 2, 3};
const char* const kAutoCaptions[4] = {"オフ", "ゆっくり", "ふつう", "はやい"};
}  // namespace

QString AutoSpeedCaption(AutoSpeed speed) { return QString::fromUtf8(kAutoCaptions[int(speed) & 3]); }

AutoSpeed AutoSpeedSetting() { return AutoSpeed(int(StoredChoice(kAutoSpeed, kSpeeds).value_or(0))); }

void RememberAutoSpeed(AutoSpeed speed) { SaveChoice(kAutoSpeed, int(speed)); }
