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

// While a day is replayed: PlayMidi only notes the piece that would be
// playing and StopMidi forgets it; MidiPlaying is false, since a held piece
// takes no time; PlayWave is silent.
void HoldSounds();
// Back to sound: the piece that would be playing now starts from its beginning.
void ReleaseSounds();

// Holds the open piece where it is; it still counts as playing.
void PauseMidi();
// Goes on with a paused piece from where it was held.
void ResumeMidi();
