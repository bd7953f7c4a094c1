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

namespace {
// With no control focused yet: the first one from the window's edge the move
// comes from, in reading order (the topmost, leftmost first on the way down).
QWidget* FirstFromTheEdge(const QList<QWidget*>& candidates, ReaderAction way, QWidget* window) {
    QWidget* best = nullptr;
    std::pair<int, int> bestKey;
    for (QWidget* w : candidates) {
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        std::pair<int, int> key;
        switch (way) {
            case ReaderAction::FocusDown: key = {r.top(), r.left()}; break;
            case ReaderAction::FocusUp: key = {-r.bottom(), r.left()}; break;
            case ReaderAction::FocusRight: key = {r.left(), r.top()}; break;
            default: key = {-r.right(), r.top()}; break;
        }
        if (!best || key < bestKey) best = w, bestKey = key;
    }
    return best;
}
}  // namespace

void MoveFocus(QWidget* window, ReaderAction way) {
    QList<QWidget*> candidates;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (PadCanFocus(w)) candidates << w;
    QWidget* current = window->focusWidget();
    if (!candidates.contains(current)) {
        if (QWidget* first = FirstFromTheEdge(candidates, way, window)) first->setFocus(Qt::TabFocusReason);
        return;
    }
    const bool vertical = way == ReaderAction::FocusUp || way == ReaderAction::FocusDown;
    const int sign = (way == ReaderAction::FocusDown || way == ReaderAction::FocusRight) ? +1 : -1;
    auto rectOf = [window](QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    const QRect from = rectOf(current);
    const QPoint c = from.center();

    QWidget* best = nullptr;
    double bestScore = std::numeric_limits<double>::max();
    for (QWidget* w : candidates) {
        if (w == current) continue;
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
