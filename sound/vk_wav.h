#pragma once
// A sound effect from a wave file in the current directory; a new one cuts
// off one still playing. Every failure is silent.
#include <QString>

// The wave has a mixer channel of its own; the music is mixed beside it.
constexpr int kWaveChannel = 0;

void PlayWave(const QString& fileName);

// Cuts off the wave still playing, if any.
void StopWave();
// True while a wave sounds.
bool WavePlaying();
