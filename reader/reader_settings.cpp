#include "reader/reader_settings.h"

#include "platform/stored_choices.h"

namespace {
const QString kAutoSpeed = QStringLiteral("AutoSpeed");
constexpr double kSpeeds[] = {0, 1, 2, 3};
}  // namespace

AutoSpeed AutoSpeedSetting() { return AutoSpeed(int(StoredChoice(kAutoSpeed, kSpeeds).value_or(0))); }

void RememberAutoSpeed(AutoSpeed speed) { SaveChoice(kAutoSpeed, int(speed)); }
