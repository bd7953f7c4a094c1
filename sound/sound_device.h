#pragma once
// The game's one audio output, SDL2_mixer, opened on first use. Without a
// sound card it falls back to SDL's "dummy" driver, which throws the sound
// away in real time, so pieces still last as long as they should.
#include <QString>

// Opens the output if it is not open yet; true when the mixer is running.
// A failed attempt is not repeated until ShutdownSound().
bool OpenSoundDevice();
// The SDL audio driver in use ("pulseaudio", "alsa", "dummy", "disk"), empty
// when no output is open.
QString SoundDriverName();
// Stops the music and the wave and closes the output; the next sound opens it
// again, following SDL_AUDIODRIVER as it is then.
void ShutdownSound();

// The soundfont for MIDI: $TSUGEMI_SOUNDFONT, or the Debian General MIDI
// font. Empty when the file is missing or is not a SoundFont (RIFF "sfbk").
QString UsableSoundFont();

// While a day is replayed nothing is heard and no sound takes time: the music
// and the wave modules do nothing while this is set (vk_midi.h HoldSounds).
void SetSoundsHeld(bool held);
bool SoundsHeld();
