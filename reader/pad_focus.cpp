#include "reader/pad_focus.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <limits>

#include "reader/input_table.h"
#include "reader/pad_rule.h"
#include "window/clickable.h"

bool PadCanFocus(QWidget* w) {
    if (!w || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<VbClickable*>(w) || HasPadPress(w);
}

void MoveFocus(QWidget* window, ReaderAction way) {
    QWidget* current = window->focusWidget();
    if (!PadCanFocus(current) || current->window() != window) current = nullptr;
    const bool vertical = way == ReaderAction::FocusUp || way == ReaderAction::FocusDown;
    const int sign = (way == ReaderAction::FocusDown || way == ReaderAction::FocusRight) ? +1 : -1;
    auto rectOf = [window](QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    // From nowhere: as if from just outside the window, on the side the move comes from.
    QRect from = current ? rectOf(current) : QRect();
    if (!current) {
        const QRect all = window->rect();
        if (vertical)
            from = sign > 0 ? QRect(all.left(), all.top() - 2, all.width(), 1) : QRect(all.left(), all.bottom() + 2, all.width(), 1);
        else
            from = sign > 0 ? QRect(all.left() - 2, all.top(), 1, all.height()) : QRect(all.right() + 2, all.top(), 1, all.height());
    }
    const QPoint c = from.center();

    QWidget* best = nullptr;
    double bestScore = std::numeric_limits<double>::max();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w == current || !PadCanFocus(w)) continue;
        const QRect r = rectOf(w);
        // How far it lies that way, centre to centre; it must lie beyond the centre.
        const int along = vertical ? (r.center().y() - c.y()) * sign : (r.center().x() - c.x()) * sign;
        if (along <= 0) continue;
        // How far it stands aside: the gap between the two across the move
        // (none when they overlap, as the buttons of one column do).
        const int gap = vertical ? std::max({0, r.left() - from.right(), from.left() - r.right()})
                                 : std::max({0, r.top() - from.bottom(), from.top() - r.bottom()});
        const int offset = vertical ? std::abs(r.center().x() - c.x()) : std::abs(r.center().y() - c.y());
        const double score = along + 3.0 * gap + 0.25 * offset;
        if (score < bestScore) {
            bestScore = score;
            best = w;
        }
    }
    if (best) best->setFocus(Qt::TabFocusReason);
}
