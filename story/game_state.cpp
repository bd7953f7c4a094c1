#include "story/game_state.h"

#include "platform/program_end.h"

const char* const kPlaceCaptions[kPlaceCount] = {
    "嵐山", "八坂神社", "鴨川", "清水寺", "金閣寺", "銀閣寺", "二条城", "下鴨神社", "哲学の道", "東寺",
};

GameState& gs() {
    static GameState state;
    return state;
}

void ResetGameState() { gs() = GameState{}; }

Integer AddInt(Integer a, int b) {
    const int r = int(a) + b;
    if (r < -32768 || r > 32767)
        FatalError(QStringLiteral("Overflow: %1 + %2 leaves the 16-bit range").arg(a).arg(b));
    return static_cast<Integer>(r);
}

void AddTo(Integer& field, int b) { field = AddInt(field, b); }
