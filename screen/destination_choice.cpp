// The ten destination buttons and the map button.
#include <QAccessible>

#include "record/transcript.h"
#include "record/wait_points.h"
#include "record/waits.h"
#include "screen/destinations.h"
#include "screen/form1.h"
#include "screen/scene_words.h"
#include "window/announce.h"
#include "window/keyboard_focus.h"

namespace {
// A player without a mouse finds the focus on the first place they can go
// (one playing with the mouse sees the buttons as they always were), and a
// screen reader says where they stand.
void OfferToThePlayer(Form1& f, int here) {
    VbButton* first = nullptr;
    for (VbButton* b : f.Command1)
        if (!first && b->isVisible() && b->isEnabled()) first = b;
    if (first && (KeyboardInUse() || QAccessible::isActive())) LandFocus(first);
    QWidget* focused = f.focusWidget();
    const auto* button = qobject_cast<QPushButton*>(focused);
    Announce(&f, ChoiceAnnouncement(here, button ? button->text() : QString()));
}
}  // namespace

void ChooseDestination() {
    Form1& f = form1();
    GameState& g = gs();
    g.swallowKeyUp = kTrue;
    for (int i = 0; i < kPlaceCount; ++i) {
        f.Command1[i]->show();
        f.Command1[i]->setEnabled(g.currentPlace != i);
    }
    f.cmdMap->show();
    OfferToThePlayer(f, g.currentPlace);
    g.currentPlace = -1;
    Record(QStringLiteral("choose"));
    WaitUntil([&g] { return g.currentPlace >= 0; });
    Record(QStringLiteral("chosen"), QString(), QString::number(g.currentPlace));
    if (f.AbsorbableKeyHeld()) ChoiceKeyStillDown();

    if (g.visitNo == 0) {
        PlanTheDay(g.currentPlace);
        WritePlanFile();
    }
    // Only the chosen button stays, greyed out, through the visit.
    for (int j = 0; j < kPlaceCount; ++j) {
        if (j == g.currentPlace)
            f.Command1[j]->setEnabled(false);
        else
            f.Command1[j]->hide();
    }
}

// Chosen with Enter, which presses a button on its way down: its release is
// still to come and belongs to the choice, even when another key (the one
// that opened the map, say) has used up the absorption already. Which keys
// are down is the desktop's to know, so the day's log keeps the answer.
void ChoiceKeyStillDown() {
    const StoryInput input(StoryInputKind::ChoiceKeyDown);
    gs().swallowKeyUp = kTrue;
}

void Command1_Click(Integer index) {
    const StoryInput input(StoryInputKind::Choose, index);
    gs().currentPlace = index;
}

// Whether the map is open is its own state, not whether it can be seen now
// (a replayed day shows no window).
void cmdMap_Click() {
    const StoryInput input(StoryInputKind::Map);
    Form1& f = form1();
    f.Picture1->setVisible(f.Picture1->isHidden());
    const QStringList marked = MarkedPlaces();
    f.Picture1->setAccessibleDescription(MapDescription(marked));
    if (!f.Picture1->isHidden()) Announce(&f, MapAnnouncement(marked));
}
