#pragma once
// How loud the music and the sound effect are, in percent (0 to 100 in steps
// of 10), and a mute that silences both without forgetting them. Remembered
// in the settings as "MusicVolume", "EffectsVolume" and "Mute"; everything
// at full volume unless the player said otherwise.
#include <array>

constexpr std::array<double, 11> kVolumeSteps = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// Reads the remembered levels at start; missing or junk values give 100 %, not muted.
void LoadVolumeSettings();

int MusicVolume();
int EffectsVolume();
bool Muted();

// The player's choices: heard at once, also in a piece already playing, and remembered.
void ChooseMusicVolume(int percent);
void ChooseEffectsVolume(int percent);
void ChooseMute(bool on);

// Hands the levels and the mute to the mixer; the sound device calls it each
// time it opens, since a fresh output starts at full volume.
void ApplyVolumeToNewOutput();
