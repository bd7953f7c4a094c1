#pragma once
// Shared by the tests of the day: the screen as the prologue leaves it, a
// fixed plan, and a log of each line with the phone's state while it waited.
#include <QStringList>
#include <initializer_list>

#include "screen/form1.h"
#include "story/game_state.h"
#include "support/player.h"

// The main screen up, the buttons hidden, the place names copied, nothing chosen.
inline void StartOfDay(int gender, const QString& boy = QStringLiteral("太郎")) {
    GameState& g = gs();
    g.playerGender = static_cast<Integer>(gender);
    g.boyName = boy;
    Form1& f = form1();
    f.Show();
    for (int i = 0; i < kPlaceCount; ++i) {
        f.Command1[i]->hide();
        g.placeNames[i] = f.Command1[i]->text();
    }
    f.cmdMap->hide();
    f.Picture1->hide();
    g.visitNo = 0;
    g.currentPlace = -1;
    g.withMiho = kFalse;
    g.prayState = 0;
    g.swallowKeyUp = kTrue;
}

// Miho's group's seven places; the three left over go to entries 7 to 9.
inline void FixPlan(std::initializer_list<int> route, int lucky, int unlucky) {
    GameState& g = gs();
    bool used[kPlaceCount] = {};
    int i = 0;
    for (int p : route) {
        g.mihoRoute[i++] = static_cast<Integer>(p);
        used[p] = true;
    }
    for (int p = 0; p < kPlaceCount; ++p)
        if (!used[p]) g.mihoRoute[i++] = static_cast<Integer>(p);
    g.mihoRoute[10] = 10;
    g.playerRoute.fill(-1);
    g.luckyPlace = static_cast<Integer>(lucky);
    g.unluckyPlace = static_cast<Integer>(unlucky);
}

// Every line the player dismissed, with whether the phone was ringing meanwhile.
struct LineLog {
    QStringList lines;  // "who: text"
    QList<bool> ringing;
    void attach(ScriptedPlayer& p) {
        p.onLine = [this](const QString& who, const QString& text) {
            lines << who + QStringLiteral(": ") + text.section(QStringLiteral("\r\n"), 0, -2);
            ringing << (form1().Timer1->Interval() > 0);
            return true;
        };
    }
    int count() const { return int(lines.size()); }
    int firstRinging() const { return int(ringing.indexOf(true)); }
};
