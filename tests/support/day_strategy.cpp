#include "support/day_strategy.h"

#include "screen/form1.h"
#include "story/game_state.h"

namespace {
bool Enabled(int p) { return form1().Command1[p]->isVisible() && form1().Command1[p]->isEnabled(); }

// The visit at which to meet Miho's group, or -1.
int MeetingVisit(DayStrategy::Meet meet) {
    const GameState& g = gs();
    for (int v = 1; v <= 6; ++v) {
        const int p = g.mihoRoute[v];
        const bool wanted = (meet == DayStrategy::Lucky && p == g.luckyPlace) ||
                            (meet == DayStrategy::Unlucky && p == g.unluckyPlace) ||
                            (meet == DayStrategy::Ordinary && p != g.luckyPlace && p != g.unluckyPlace) ||
                            meet == DayStrategy::First;
        // The place must not be where the pair stand just before.
        if (wanted && g.playerRoute[v - 1] != p) return v;
    }
    return -1;
}

// Visits since the reunion that went back to a place Miho's group had seen.
int RevisitsWithThem() {
    const GameState& g = gs();
    int met = -1;
    for (int v = 1; v < g.visitNo && met < 0; ++v)
        if (g.mihoRoute[v] >= 0 && g.mihoRoute[v] == g.playerRoute[v]) met = v;
    if (met < 0) return 0;
    int n = 0;
    for (int u = met + 1; u < g.visitNo; ++u)
        for (int i = 0; i <= met; ++i)
            if (g.mihoRoute[i] == g.playerRoute[u]) {
                ++n;
                break;
            }
    return n;
}
}  // namespace

int DayStrategy::Choose() {
    const GameState& g = gs();
    const int v = g.visitNo;
    if (v == 0) return pray || shrineFirst ? 1 : 0;  // the plan is drawn only after this choice
    const bool together = g.withMiho != 0;
    const int missPlace = together ? -1 : g.mihoRoute[v];
    const int meetAt = together || meet == Never ? -1 : MeetingVisit(meet);
    if (meetAt == v) return g.mihoRoute[v];
    // Keep the meeting place free for the visit just before the meeting.
    const int keepFree = meetAt > v ? g.mihoRoute[meetAt] : -1;
    auto seenByThem = [&](int p) {
        for (int i = 0; i < v; ++i)
            if (g.mihoRoute[i] == p) return true;
        return false;
    };
    if (together && RevisitsWithThem() < revisitsWithMiho)
        for (int i = 0; i < v; ++i)
            if (g.mihoRoute[i] >= 0 && Enabled(g.mihoRoute[i])) return g.mihoRoute[i];
    if (!together && revisitAlone && (v == 2 || v == 4) && Enabled(g.playerRoute[0]) && g.playerRoute[0] != missPlace &&
        g.playerRoute[0] != keepFree)
        return g.playerRoute[0];
    // Otherwise: a place not seen today, never where Miho's group is now (unless meeting).
    for (int p = 0; p < 10; ++p) {
        bool seen = false;
        for (int i = 0; i < v; ++i) seen |= g.playerRoute[i] == p;
        if (!seen && p != missPlace && p != keepFree && Enabled(p) && !(together && seenByThem(p))) return p;
    }
    for (int p = 0; p < 10; ++p)
        if (p != missPlace && p != keepFree && Enabled(p)) return p;
    return -1;
}

DayStrategy DayStrategy::Parse(const QString& text) {
    DayStrategy s;
    for (const QString& part : text.split(',', Qt::SkipEmptyParts)) {
        const QString key = part.section('=', 0, 0).trimmed();
        const QString value = part.section('=', 1).trimmed();
        if (key == "meet")
            s.meet = value == "lucky" ? Lucky : value == "unlucky" ? Unlucky : value == "ordinary" ? Ordinary
                   : value == "first" ? First : Never;
        else if (key == "pray")
            s.pray = true;
        else if (key == "shrine")
            s.shrineFirst = true;
        else if (key == "revisits")
            s.revisitsWithMiho = value.toInt();
        else if (key == "alone")
            s.revisitAlone = true;
    }
    return s;
}
