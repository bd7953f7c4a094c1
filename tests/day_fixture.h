#pragma once
// Shared by the tests of the day: the screen as the prologue leaves it, a
// fixed plan, and a log of each line with the phone's state while it waited.
#include <QStringList>
#include <initializer_list>

#include "record/transcript.h"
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
    f.Label5->SetCaption(QString());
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

// Everything the player is shown, with whether the phone was ringing then.
// shape() writes a scene as one string: a letter per line by speaker (B the
// boy, H 宏子, M 美穂, K ミキオ, N narration), lower case while the phone
// rings; <X> a line left on screen; [NAME] a picture; { a choice offered.
class DayLog {
public:
    struct Entry {
        QString kind, who, text;
        bool ringing;
    };
    DayLog() {
        SetTranscriptSink([this](const QString& kind, const QString& who, const QString& text) {
            entries.push_back({kind, who, text, Form1Exists() && form1().Timer1->Interval() > 0});
        });
    }
    ~DayLog() { SetTranscriptSink(nullptr); }
    std::vector<Entry> entries;

    QString shape() const {
        QString out;
        for (const Entry& e : entries) {
            if (e.kind == QLatin1String("picture")) out += QLatin1Char('[') + e.text + QLatin1Char(']');
            else if (e.kind == QLatin1String("choose")) out += QLatin1Char('{');
            else if (e.kind == QLatin1String("say") || e.kind == QLatin1String("narrate")) out += letter(e);
            else if (e.kind == QLatin1String("showline")) out += QLatin1Char('<') + letter(e) + QLatin1Char('>');
        }
        return out;
    }
    // The spoken lines as "who: text".
    QStringList lines() const {
        QStringList out;
        for (const Entry& e : entries)
            if (e.kind == QLatin1String("say") || e.kind == QLatin1String("narrate") || e.kind == QLatin1String("showline"))
                out << e.who + QStringLiteral(": ") + e.text;
        return out;
    }
    int count(const QString& kind, const QString& text) const {
        int n = 0;
        for (const Entry& e : entries) n += e.kind == kind && e.text == text;
        return n;
    }

private:
    QChar letter(const Entry& e) const {
        QChar c = QLatin1Char('?');
        if (e.kind == QLatin1String("narrate")) c = QLatin1Char('N');
        else if (e.who == QStringLiteral("宏子")) c = QLatin1Char('H');
        else if (e.who == QStringLiteral("美穂")) c = QLatin1Char('M');
        else if (e.who == QStringLiteral("ミキオ")) c = QLatin1Char('K');
        else if (e.who == gs().boyName) c = QLatin1Char('B');
        return e.ringing ? c.toLower() : c;
    }
};

// Runs a scene with a player who reads and dismisses every line.
template <class Scene>
void PlayScene(Scene scene) {
    ScriptedPlayer player;
    player.start();
    scene();
    player.stop();
}
