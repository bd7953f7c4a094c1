#pragma once
// Background music: one Standard MIDI File at a time, kept looping by the main
// window's one-second timer. Every failure is silent.
#include <QString>

// The piece that the main window's timer keeps playing; empty when none.
extern QString currentMusic;

// Closes any open piece, opens the named file in the current directory and
// starts it; returns at once. The piece plays once.
void PlayMidi(const QString& fileName);
// Stops and closes the open piece; nothing happens when none is open.
void StopMidi();
// True while a piece plays (or is paused).
bool MidiPlaying();
// Starts currentMusic when nothing is playing.
void KeepMusicPlaying();

// Holds the open piece where it is; it still counts as playing.
void PauseMidi();
// Goes on with a paused piece from where it was held.
void ResumeMidi();
