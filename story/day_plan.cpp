// Where Miho's group goes today, and the two places that bring luck or not.
#include "platform/random.h"
#include "story/game_state.h"

namespace {
// Seven swaps: each of the first seven slots with any of the ten.
void DrawRoute(std::array<Integer, 11>& route) {
    for (int i = 0; i <= 6; ++i) {
        const int r = RndInt(10);
        std::swap(route[i], route[r]);
    }
}
}  // namespace

void PlanTheDay(Integer firstPlace) {
    GameState& g = gs();
    for (int i = 0; i <= 10; ++i) {
        g.mihoRoute[i] = static_cast<Integer>(i);
        g.playerRoute[i] = -1;
    }
    // Miho's group never starts where the pair start; reshuffle until it does not.
    do {
        DrawRoute(g.mihoRoute);
    } while (g.mihoRoute[0] == firstPlace);

    // Lucky and unlucky: two different places of their visits 1 to 6, neither the pair's first.
    for (;;) {
        const int k = RndInt(6) + 1;
        g.luckyPlace = g.mihoRoute[k];
        const int m = RndInt(6) + 1;
        g.unluckyPlace = g.mihoRoute[m];
        const int product = (g.luckyPlace - firstPlace) * (g.luckyPlace - g.unluckyPlace) *
                            (firstPlace - g.unluckyPlace);
        if (product != 0) break;
    }
}
