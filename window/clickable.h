#pragma once
// The one rule for mouse clicks on the game's controls. A click is a left
// press and release on the control. The platform reports a double click as
// press, release, double-click (in place of the second press), release: that
// is one Click followed by one DblClick; the release that ends it is no new
// Click. A control without a double-click handler thus takes a double click
// as a single click.
//
// A control that takes the keyboard focus (an album print) is pressed from
// the keyboard as a button is: Enter or Space let go while it has the focus
// is one Click. Press and DoublePress do what a click and a double click do,
// for keys and buttons that stand for them.
#include <QWidget>

class QKeyEvent;
class QMouseEvent;

class VbClickable : public QWidget {
    Q_OBJECT
public:
    explicit VbClickable(QWidget* parent);
    void Press() { emit Click(); }
    void DoublePress() {
        emit Click();
        emit DblClick();
    }
signals:
    void Click();
    void DblClick();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
private:
    bool inDoubleClick_ = false;  // between a double-click and the release that ends it
};
