#pragma once
// Plays one story chapter against the real main screen with a scripted player
// that clicks through every line, recording what was shown.
#include <QStringList>
#include <functional>

#include "support/player.h"

// Runs chapter() while `player` dismisses lines; returns when the chapter
// does. When TSUGEMI_TRANSCRIPT_DIR is set, the lines and pictures shown are
// also written to <dir>/<name>.txt, one per line, to be read by a person.
void PlayChapter(const QString& name, const std::function<void()>& chapter, ScriptedPlayer& player,
                 const Transcript& transcript);

// The order of speakers and pictures, compact enough to compare with a table:
// "pic:KA001", "narrate", "showline:<who>", or the speaker of a spoken line.
// The boy's name is written as "B".
QStringList Beats(const Transcript& transcript, const QString& boyName);
