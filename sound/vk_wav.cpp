#include "sound/vk_wav.h"

#include "platform/asset_files.h"
#include "sound/sound_device.h"
#include "sound/sound_files.h"

#include <QByteArray>
#include <SDL2/SDL_mixer.h>

namespace {

constexpr qint64 kLargestWave = 32 * 1024 * 1024;

Mix_Chunk* sounding = nullptr;

bool LooksLikeWave(const QByteArray& bytes) {
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
}

}  // namespace

void PlayWave(const QString& fileName) {
    if (SoundsHeld() || !OpenSoundDevice()) return;
    // Like the call it stands for, a new wave stops the old one even when
    // the new file turns out to be missing (there is no default sound here).
    StopWave();
    const QByteArray bytes = ReadSoundFile(FindAssetFile(fileName), kLargestWave);
    if (!LooksLikeWave(bytes)) return;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    sounding = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (sounding && Mix_PlayChannel(kWaveChannel, sounding, 0) < 0) StopWave();
}

void StopWave() {
    if (!sounding) return;
    Mix_HaltChannel(kWaveChannel);
    Mix_FreeChunk(sounding);
    sounding = nullptr;
}

bool WavePlaying() { return sounding && Mix_Playing(kWaveChannel); }
