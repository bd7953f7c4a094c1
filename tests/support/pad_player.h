#pragma once
// A player with nothing but a game controller: SDL's virtual pad, plugged
// into the game's own process. Every few milliseconds it looks at the screen
// as a player would and presses one button of the pad, holding it for two of
// the game's looks at the pads; it never touches the mouse or the keyboard.
// What it did beyond reading is written to the transcript as "pad" records.
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/day_strategy.h"
#include "window/game_pads.h"

class VirtualPad;
class QWidget;

class PadPlayer : public QObject {
    Q_OBJECT
public:
    PadPlayer();
    ~PadPlayer() override;

    // What it does on the way.
    int role = 1;            // 1 the boy, 2 宏子, chosen in the setup dialog
    int namePick = 0;        // 0 keeps the name; n picks the n-th name of the pad's list
    bool openHelp = false;   // opens the manual from the title, scrolls it, puts it away
    bool openAlbum = false;  // opens the album from the title, a print at full size, and back
    bool continueDay = false;  // つづきから instead of Start
    DayStrategy strategy;
    // At the n-th line: the menu (履歴 from it), the history (scrolled with
    // the right stick), auto-forward on (and off at the next line), the pad
    // pulled out and plugged in again. 0: never.
    int menuAtLine = 0, historyAtLine = 0, autoAtLine = 0, hotPlugAtLine = 0;
    // Called at each new line (before it is dismissed) and at each choice; return false
    // to stop playing (the test then ends the game itself).
    std::function<bool(int line)> onLine;
    std::function<bool()> onChoice;
    // Called when the title's work is done (help, album), before Start; false stops.
    std::function<bool()> atTitle;

    void start();
    // The buzzes the pad was asked for so far.
    int Buzzes() const;

private:
    void tick();
    void Press(PadButton b);
    // One step of the focus towards `target` in its window, or A when it is there.
    void Toward(QWidget* window, QWidget* target);
    bool OnTitle(QWidget* title);
    bool OnSetup(QWidget* setup);
    bool OnAlbum(QWidget* album);
    bool OnMainScreen();
    void Note(const QString& what, const QString& detail = QString());

    QTimer timer_;
    std::unique_ptr<VirtualPad> pad_;
    bool stopped_ = false;
    // The button held now, and when it goes and when the next may come.
    bool holding_ = false;
    PadButton held_ = PadButton::A;
    qint64 releaseAt_ = 0, nextAt_ = 0;
    qint64 plugInAt_ = -1;
    // What has been done.
    QSet<QString> done_;
    QString lastCaption_;
    int lines_ = 0;
    int helpSteps_ = 0, historySteps_ = 0;
    bool prayed_ = false, mapLooked_ = false;
    int xPresses_ = 0;
};
