/*
 * Keeps the auto-forward speed in the stored choices under "AutoSpeed" and gives each speed its
 * translated caption for the menu.
 */
#include "reader/reader_settings.h"

#include "platform/stored_choices.h"
#include "platform/words.h"

namespace {
const QString kAutoSpeed = QStringLiteral("AutoSpeed");
constexpr double kSpeeds[] = {0, 1, 2, 3};
const char* const kAutoCaptions[4] = {QT_TRANSLATE_NOOP("ReaderMenu", "オフ"), QT_TRANSLATE_NOOP("ReaderMenu", "ゆっくり"),
                                      QT_TRANSLATE_NOOP("ReaderMenu", "ふつう"), QT_TRANSLATE_NOOP("ReaderMenu", "はやい")};
}  // namespace

// & 3 keeps the index within the four captions: Fast (3) gives はやい.
QString AutoSpeedCaption(AutoSpeed speed) { return Words::Translated("ReaderMenu", kAutoCaptions[int(speed) & 3]).Shown(); }

// When StoredChoice gives nothing, value_or(0) turns it into Off.
AutoSpeed AutoSpeedSetting() { return AutoSpeed(int(StoredChoice(kAutoSpeed, kSpeeds).value_or(0))); }

void RememberAutoSpeed(AutoSpeed speed) { SaveChoice(kAutoSpeed, int(speed)); }
