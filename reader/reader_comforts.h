#pragma once
// The reader's comforts on the main screen, tied together: the input rule,
// the menu, the history, auto-forward and skip with the lines already read.
// Made by the main screen itself; they follow what the player is shown by
// watching the records of every line, and reach the story only through the
// message window's own click handler.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include "reader/read_lines.h"
#include "reader/reader_settings.h"

class Backlog;
class Form1;
class InputRule;
class LinePacer;
class QMenu;

class ReaderComforts : public QObject {
    Q_OBJECT
public:
    explicit ReaderComforts(Form1& form);
    ~ReaderComforts() override;

    // The comforts of the main screen.
    static ReaderComforts& Of(Form1& form);

    Backlog& History() { return *backlog_; }
    LinePacer& Pacer() { return *pacer_; }
    ReadLines& Read() { return read_; }
    InputRule& Rule() { return *rule_; }
    // The menu while it is open.
    QMenu* Menu() const;

    void OpenMenu(const QPoint& globalPos);
    void OpenHistory();
    // Auto-forward off, or on again at the speed chosen last (ふつう when
    // none was); a note on the scene picture says which for a moment.
    void AutoOnOff();
    // Writes the lines read since the last save.
    void SaveReadLines();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void OnRecord(const QString& kind, const QString& who, const QString& text);
    void SetAutoSpeed(AutoSpeed s);  // and remembers it
    void Note(const QString& text);
    void UpdatePause();

    Form1& form_;
    InputRule* rule_;
    Backlog* backlog_;
    LinePacer* pacer_;
    ReadLines read_;
    QPointer<QMenu> menu_;
    AutoSpeed lastAuto_ = AutoSpeed::Normal;  // the last speed that was not Off
    QPointer<QWidget> note_;
    QTimer noteTimer_;
    int watchId_ = 0;
    int endId_ = 0;
};
