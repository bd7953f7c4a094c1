/*
 * Keeps the one game state of a run, the place tables and the default boy's name, translated each
 * time they are asked for, and 16-bit addition that ends the program instead of wrapping.
 */
#include "story/game_state.h"

#include <QtGlobal>

#include "platform/language.h"
#include "platform/program_end.h"
#include "story/speakers.h"

namespace {
// QT_TRANSLATE_NOOP leaves the Japanese source here; Names::tr translates it only when the name is
// asked for.
const char* const kDefaultName = QT_TRANSLATE_NOOP("Names", "明博");
}  // namespace

const char* const kPlaceCaptions[kPlaceCount] = {
    QT_TRANSLATE_NOOP("Places", "嵐山"),     QT_TRANSLATE_NOOP("Places", "八坂神社"), QT_TRANSLATE_NOOP("Places", "鴨川"),
    QT_TRANSLATE_NOOP("Places", "清水寺"),   QT_TRANSLATE_NOOP("Places", "金閣寺"),   QT_TRANSLATE_NOOP("Places", "銀閣寺"),
    QT_TRANSLATE_NOOP("Places", "二条城"),   QT_TRANSLATE_NOOP("Places", "下鴨神社"), QT_TRANSLATE_NOOP("Places", "哲学の道"),
    QT_TRANSLATE_NOOP("Places", "東寺"),
};

namespace {
// The same places inside a sentence ("We're at the Kamo River").
const char* const kPlacesInSentence[kPlaceCount] = {
    QT_TRANSLATE_NOOP("PlacesInSentence", "嵐山"),     QT_TRANSLATE_NOOP("PlacesInSentence", "八坂神社"),
    QT_TRANSLATE_NOOP("PlacesInSentence", "鴨川"),     QT_TRANSLATE_NOOP("PlacesInSentence", "清水寺"),
    QT_TRANSLATE_NOOP("PlacesInSentence", "金閣寺"),   QT_TRANSLATE_NOOP("PlacesInSentence", "銀閣寺"),
    QT_TRANSLATE_NOOP("PlacesInSentence", "二条城"),   QT_TRANSLATE_NOOP("PlacesInSentence", "下鴨神社"),
    QT_TRANSLATE_NOOP("PlacesInSentence", "哲学の道"), QT_TRANSLATE_NOOP("PlacesInSentence", "東寺"),
};
}  // namespace

Words PlaceCaption(int place) { return Words::Translated("Places", kPlaceCaptions[place]); }
Words PlaceInSentence(int place) { return Words::Translated("PlacesInSentence", kPlacesInSentence[place]); }

Words DefaultBoyName() { return Names::tr(kDefaultName); }

bool IsDefaultBoyName(const QString& name) {
    // Either the Japanese source or its English counts, so a default name kept from either
    // language still follows the language now chosen.
    return name == QString::fromUtf8(kDefaultName) || name == EnglishOf("Names", kDefaultName);
}

Words BoyName() {
    const QString& name = gs().boyName;
    return IsDefaultBoyName(name) ? DefaultBoyName() : Words::AsIs(name);
}

GameState& gs() {
    // Built on the first call and shared by every caller after it.
    static GameState state;
    return state;
}

void ResetGameState() { gs() = GameState{}; }

Integer AddInt(Integer a, int b) {
    // Summed in int so nothing wraps before the check: 32760 + 10 gives 32770, out of range, and
    // FatalError is called.
    const int r = int(a) + b;
    if (r < -32768 || r > 32767)
        FatalError(QStringLiteral("Overflow: %1 + %2 leaves the 16-bit range").arg(a).arg(b));
    return static_cast<Integer>(r);
}

void AddTo(Integer& field, int b) { field = AddInt(field, b); }
