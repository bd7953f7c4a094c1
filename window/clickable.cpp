/*
 * Turns mouse and key events into Click and DblClick, with inDoubleClick_ carrying state from a
 * double-click to the release that ends it.
 */
#include "window/clickable.h"

#include <QKeyEvent>
#include <QMouseEvent>

VbClickable::VbClickable(QWidget* parent) : QWidget(parent) {}

void VbClickable::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (inDoubleClick_) {
        inDoubleClick_ = false;
        return;
    }
    // A release dragged outside the control is no click.
    if (rect().contains(e->position().toPoint())) emit Click();
}

void VbClickable::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    inDoubleClick_ = true;  // set first: the handler may process events, the release among them
    emit DblClick();
}

namespace {
bool PressKey(const QKeyEvent* e) {
    const int k = e->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
}
}  // namespace

void VbClickable::keyPressEvent(QKeyEvent* e) {
    // Accepting the press keeps it from reaching the parent; the Click comes on release.
    if (PressKey(e))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

void VbClickable::keyReleaseEvent(QKeyEvent* e) {
    // Auto-repeated releases are skipped, so a held key gives one Click.
    if (PressKey(e) && !e->isAutoRepeat() && hasFocus()) {
        e->accept();
        emit Click();
        return;
    }
    QWidget::keyReleaseEvent(e);
}
