/*
 * Music and wave calls that do nothing; MidiPlaying reports false.
 */
#include "sound/vk_midi.h"
#include "sound/vk_wav.h"

QString currentMusic;
void PlayMidi(const QString&) {}
void StopMidi() {}
bool MidiPlaying() { return false; }
void KeepMusicPlaying() {}
void PlayWave(const QString&) {}
