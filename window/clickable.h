#pragma once
// The one rule for mouse clicks on the game's controls. A click is a left
// press and release on the control. The platform reports a double click as
// press, release, double-click (in place of the second press), release: that
// is one Click followed by one DblClick; the release that ends it is no new
// Click. A control without a double-click handler thus takes a double click
// as a single click.
#include <QWidget>

class QMouseEvent;

class VbClickable : public QWidget {
    Q_OBJECT
public:
    explicit VbClickable(QWidget* parent);
signals:
    void Click();
    void DblClick();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
private:
    bool inDoubleClick_ = false;  // between a double-click and the release that ends it
};
