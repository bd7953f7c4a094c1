#pragma once
// How a scripted player spends the day: whether and where it meets Miho's
// group, whether it prays at a shrine, which places it goes back to.
#include <QString>
#include <QStringList>

struct DayStrategy {
    enum Meet { Never, Lucky, Unlucky, Ordinary, First };
    Meet meet = Never;
    bool pray = false;          // go to 八坂神社 first and pray during its interlude
    bool shrineFirst = false;   // go to 八坂神社 first, without praying
    int revisitsWithMiho = 0;   // after meeting, go back to places Miho's group has seen
    bool revisitAlone = false;  // before meeting, go back to the first place at visit 2 (and 4)

    // The destination for the choice now awaited (uses the day's plan once
    // drawn). It keeps no count of its own: what it chose before is read from
    // the day, so a day continued from its log goes on choosing alike.
    int Choose();
    // Parses "meet=lucky,pray,shrine,revisits=2,alone".
    static DayStrategy Parse(const QString& text);
};
