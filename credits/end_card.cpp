// The last card: the makers' names come out of black, stay, and go back into it
// while the closing piece plays. The piece is never stopped here: it is cut
// off when the program ends.
#include "platform/words.h"
#include "credits/end_card.h"

#include "credits/credits_platform.h"
#include "credits/form5_end_card.h"
#include "screen/form1.h"
#include "sound/vk_midi.h"
#include "window/announce.h"

namespace {
void FadeStep(Form5& card, int k) {
    const int v = 15 * k;
    card.SetBackColor(QColor(v, v, v));
    Credits().Pause(100);
}
}  // namespace

void EndCard() {
    currentMusic.clear();  // nothing restarts music any more
    Credits().PlayMidi(QStringLiteral("sorerashi.mid"));

    Form5& card = form5();
    card.SetBackColor(QColor(0, 0, 0));
    if (Form1Exists()) form1().Unload();  // its music timer ends with it
    CenterForm(card);
    card.Show();
    QStringList words;
    for (VbLabel* line : card.Label1) words << line->Caption();
    Announce(&card, words.join(Words::Translated("EndCard", QT_TRANSLATE_NOOP("EndCard", "　")).Shown()));

    for (int k = 0; k <= 16; ++k) FadeStep(card, k);
    for (int i = 0; i < 21; ++i) Credits().Pause(200);
    for (int k = 16; k >= 0; --k) FadeStep(card, k);
}
