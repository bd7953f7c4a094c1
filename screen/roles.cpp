/*
 * Gives a role index its setup option's colour and words: 0 picks the first of each, any other
 * index the second.
 */
#include "screen/roles.h"

#include "platform/words.h"

namespace {
TSUGEMI_WORDS(SetupDialog);
}  // namespace

QColor RoleColour(int index) { return index == 0 ? QColor(192, 255, 255) : QColor(248, 171, 224); }
QString RoleWords(int index) { return (index == 0 ? SetupDialog::tr("おとこのこ") : SetupDialog::tr("おんなのこ")).Shown(); }
