#pragma once
// The history of the day (履歴): every line shown so far, speaker and text
// exactly as they were shown, narration set apart, newest at the bottom. It
// is drawn over the whole main screen and scrolls a line at a time; however
// long the day, opening it lays out only what fits on the screen.
//
// Wheel and keys scroll it (↑ ↓, Page Up/Down, Home, End); the wheel turned
// down at the newest line, Esc or a right click close it. Sizes are in twips
// and points, so it grows with the window.
#include <QString>
#include <QWidget>
#include <vector>

#include "reader/input_table.h"

class QKeyEvent;

struct BacklogEntry {
    QString who;
    QString text;
    bool narration = false;
};

class Backlog : public QWidget {
    Q_OBJECT
public:
    // Lies over the whole of mainScreen, hidden until opened.
    explicit Backlog(QWidget* mainScreen);

    void Add(const BacklogEntry& entry);
    const std::vector<BacklogEntry>& Entries() const { return entries_; }

    void Open();  // at the newest line
    void Close();
    bool IsOpen() const { return isVisible(); }
    // A key pressed or released on the main window while it is open.
    void Key(QKeyEvent* e);
    // What an input of the reader's does here (scroll, go back).
    void Act(ReaderAction action);
    // The line drawn at the bottom of the list.
    int Bottom() const { return bottom_; }

signals:
    void Opened();
    void Closed();

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void NameItself();
    struct Layout;
    Layout MakeLayout() const;
    int EntryHeight(int i, const Layout& l) const;
    // How many lines fit when the one at `bottom` is drawn at the bottom.
    int LinesAbove(int bottom, const Layout& l) const;
    int FirstBottom() const;  // the bottom line when the oldest one is at the top
    void ScrollTo(int bottom);
    void SayBottom();

    std::vector<BacklogEntry> entries_;
    int bottom_ = -1;
    int wheelAngle_ = 0;
};
