#include "window/clickable.h"

#include <QMouseEvent>

VbClickable::VbClickable(QWidget* parent) : QWidget(parent) {}

void VbClickable::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (inDoubleClick_) {
        inDoubleClick_ = false;
        return;
    }
    if (rect().contains(e->position().toPoint())) emit Click();
}

void VbClickable::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    inDoubleClick_ = true;  // set first: the handler may process events, the release among them
    emit DblClick();
}
