#include "sound/volume.h"

#include <SDL2/SDL_mixer.h>
#include <atomic>
#include <cstring>

#include "platform/stored_choices.h"
#include "sound/sound_device.h"
#include "sound/vk_wav.h"

namespace {
const QString kMusicKey = QStringLiteral("MusicVolume");
const QString kEffectsKey = QStringLiteral("EffectsVolume");
const QString kMuteKey = QStringLiteral("Mute");

int music = 100;
int effects = 100;
std::atomic<bool> muted = false;  // read on the audio thread

int MixerLevel(int percent) { return (percent * MIX_MAX_VOLUME + 50) / 100; }

// Mute silences the finished mix and leaves the synthesizer alone: at a gain
// of nothing FluidSynth would end the notes it holds, and they would not come
// back with the sound.
void SilenceWhenMuted(int, void* stream, int length, void*) {
    if (muted) std::memset(stream, 0, size_t(length));
}

void SetMixerLevels() {
    if (SoundDriverName().isEmpty()) return;  // no output open yet: it takes the levels when it opens
    Mix_VolumeMusic(MixerLevel(music));
    Mix_Volume(kWaveChannel, MixerLevel(effects));
}

int Stored(const QString& key) { return int(StoredChoice(key, kVolumeSteps).value_or(100)); }
}  // namespace

void LoadVolumeSettings() {
    music = Stored(kMusicKey);
    effects = Stored(kEffectsKey);
    muted = StoredFlag(kMuteKey);
    SetMixerLevels();
}

int MusicVolume() { return music; }
int EffectsVolume() { return effects; }
bool Muted() { return muted; }

void ChooseMusicVolume(int percent) {
    music = percent;
    SaveChoice(kMusicKey, percent);
    SetMixerLevels();
}

void ChooseEffectsVolume(int percent) {
    effects = percent;
    SaveChoice(kEffectsKey, percent);
    SetMixerLevels();
}

void ChooseMute(bool on) {
    muted = on;
    SaveFlag(kMuteKey, on);
}

void ApplyVolumeToNewOutput() {
    Mix_RegisterEffect(MIX_CHANNEL_POST, SilenceWhenMuted, nullptr, nullptr);
    SetMixerLevels();
}
