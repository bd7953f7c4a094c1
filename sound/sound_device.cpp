#include "sound/sound_device.h"

#include "sound/vk_midi.h"
#include "sound/vk_wav.h"
#include "sound/volume.h"

#include <QFile>
#include <QFileInfo>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace {

// 44.1 kHz stereo with a 2048-frame buffer: 46 ms of latency, small enough
// for the shrine bell to answer a click at once.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 2048;

bool attempted = false;
bool mixerOpen = false;
bool held = false;

bool TryOpenMixer() {
    // SDL would take SIGINT and SIGTERM for quit events that nobody reads; the
    // game handles them itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

bool OpenSoundDevice() {
    if (attempted) return mixerOpen;
    attempted = true;
    // First whatever SDL_AUDIODRIVER (or SDL's own order) picks; then the
    // silent driver that keeps time.
    mixerOpen = TryOpenMixer();
    if (!mixerOpen) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        mixerOpen = TryOpenMixer();
    }
    if (!mixerOpen) return false;
    Mix_Init(MIX_INIT_MID);
    ApplyVolumeToNewOutput();
    return true;
}

QString SoundDriverName() {
    if (!mixerOpen) return {};
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? QString::fromUtf8(name) : QString();
}

void ShutdownSound() {
    StopMidi();
    StopWave();
    if (mixerOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    mixerOpen = false;
    attempted = false;
}

QString UsableSoundFont() {
    QString path = qEnvironmentVariable("TSUGEMI_SOUNDFONT");
    if (path.isEmpty()) path = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    // The mixer splits its soundfont list at these characters.
    if (path.contains(u':') || path.contains(u';') || !QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "sfbk") return {};
    return path;
}

void SetSoundsHeld(bool h) { held = h; }

bool SoundsHeld() { return held; }
