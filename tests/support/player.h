#pragma once
// A scripted player: every few milliseconds it looks at the screen as a
// player would and acts with real mouse and key events. It records every line
// shown, so a test can read the whole transcript afterwards.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

struct Shown {
    QString kind;  // say, narrate, showline, picture, chapter, choose, chosen, ...
    QString who;
    QString text;
};

class Transcript {
public:
    Transcript();   // starts recording
    ~Transcript();  // stops
    const std::vector<Shown>& all() const { return lines_; }
    std::vector<Shown> only(const QString& kind) const;
    int count(const QString& kind) const;
    // Lines (say/narrate/showline) as "who: text", for readable failure messages.
    QStringList spoken() const;
    bool contains(const QString& kind, const QString& text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Shown> lines_;
};

class ScriptedPlayer : public QObject {
    Q_OBJECT
public:
    ScriptedPlayer();
    // How lines are dismissed: by clicking the message window (default), by
    // releasing a letter key, or by a click and Enter in turn (Enter's first
    // release after a choice is absorbed, so such a line takes two).
    enum Dismiss { ClickMessage, ReleaseKey, ClickOrEnter };
    Dismiss dismiss = ClickMessage;
    // Which destination to pick; default: the first enabled button.
    std::function<int()> choose;
    // Called once for every new line before it is dismissed; return false to
    // leave the line waiting (the test then acts itself). It must not start a
    // wait itself: schedule such an action with QTimer::singleShot.
    std::function<bool(const QString& who, const QString& text)> onLine;
    // Title: press Start; setup: press OK. Each hook runs first and may
    // return false to leave the window alone (the test acts itself).
    std::function<bool()> title;
    std::function<bool()> setup;
    int ticks = 0;

    void start(int intervalMs = 2);
    void stop();

private:
    void tick();
    QTimer timer_;
    QString lastCaption_;
    int freshLines_ = 0;
    bool busy_ = false;
    bool held_ = false;
};

// For a play-through's child: its own options taken off the command line
// before the game reads the rest.
QString TakeOption(QStringList& args, const QString& name, const QString& fallback = QString());
bool TakeFlag(QStringList& args, const QString& name);

// For a play-through's child: when the day is over, the transcript also gets
// the day's state, so a test can check the fortune and the reunion against it.
void RecordDayAtTheStation();

// Clicks a widget in its middle with real mouse events.
void ClickWidget(QWidget* w);
// Double-clicks a widget in its middle.
void DoubleClickWidget(QWidget* w);
// Releases a key on the main screen's window, as the keyboard would.
void ReleaseKeyOnMainScreen(int qtKey);
