#include "sound/vk_midi.h"

#include "platform/asset_files.h"
#include "sound/smf_length.h"
#include "sound/sound_device.h"
#include "sound/sound_files.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <SDL2/SDL_mixer.h>

QString currentMusic;

namespace {

// Our pieces are a few kilobytes; anything this big is not one of them.
constexpr qint64 kLargestPiece = 8 * 1024 * 1024;
// Once a piece has reached its last tick, what still rings of it fades out
// this quickly.
constexpr int kTailFadeMs = 300;

// How long the open piece has been playing, paused time left out. The
// monotonic clock, not the audio frames: SDL's silent "dummy" driver takes
// frames more slowly than real time on a busy machine, and a real sound card
// takes them at the clock's pace anyway.
class PlayClock {
public:
    void start() { heldMillis_ = 0; running_.start(); }
    void hold() {
        if (running_.isValid()) heldMillis_ += running_.elapsed();
        running_.invalidate();
    }
    void goOn() { running_.start(); }
    double seconds() const {
        return (heldMillis_ + (running_.isValid() ? running_.elapsed() : 0)) / 1000.0;
    }

private:
    QElapsedTimer running_;
    qint64 heldMillis_ = 0;
};

enum class PieceState { Closed, Playing, Paused, Ended };

// The one open piece. `music` is null when the piece is kept silently (no
// soundfont, or a file the synthesizer refused): it still lasts its length.
struct OpenPiece {
    PieceState state = PieceState::Closed;
    Mix_Music* music = nullptr;
    double seconds = 0;
    PlayClock clock;
};
OpenPiece piece;
// While sounds are held: the piece that would be playing.
QString heldPiece;

// FluidSynth's player says "playing" for about three seconds after the last
// event: it waits for the last voices' release, then a fixed two-second grace
// for reverb. The loop needs the end of the music itself, which is the
// longest track's last tick, so the piece's own length decides.
void NoticeEnd() {
    if (piece.state != PieceState::Playing) return;
    const bool synthStopped = piece.music && !Mix_PlayingMusic();
    if (piece.clock.seconds() < piece.seconds && !synthStopped) return;
    piece.state = PieceState::Ended;
    if (piece.music && !synthStopped) Mix_FadeOutMusic(kTailFadeMs);
}

// Silences the open piece and forgets it; hands back its music to free.
Mix_Music* SilencePiece() {
    Mix_Music* music = piece.music;
    if (music) Mix_HaltMusic();
    piece = OpenPiece{};
    return music;
}

Mix_Music* LoadForSynth(const QByteArray& bytes) {
    const QString soundFont = UsableSoundFont();
    if (soundFont.isEmpty()) return nullptr;
    Mix_SetSoundFonts(soundFont.toLocal8Bit().constData());
    SDL_RWops* source = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    return source ? Mix_LoadMUS_RW(source, 1) : nullptr;
}

}  // namespace

void PlayMidi(const QString& fileName) {
    if (SoundsHeld()) {
        heldPiece = fileName;
        return;
    }
    const QString path = FindAssetFile(fileName);
    // The old piece falls silent first, but stays loaded until the new one
    // is: the synthesizer then finds the soundfont's samples still in memory.
    Mix_Music* previous = SilencePiece();

    const QByteArray bytes = ReadSoundFile(path, kLargestPiece);
    const std::optional<double> seconds = SmfPlayingSeconds(bytes);
    Mix_Music* music = nullptr;
    if (seconds && OpenSoundDevice()) music = LoadForSynth(bytes);
    if (previous) Mix_FreeMusic(previous);
    if (!seconds) return;

    if (music && Mix_PlayMusic(music, 0) != 0) {
        Mix_FreeMusic(music);
        music = nullptr;
    }
    piece = OpenPiece{PieceState::Playing, music, *seconds, {}};
    piece.clock.start();
}

void StopMidi() {
    heldPiece.clear();
    if (Mix_Music* music = SilencePiece()) Mix_FreeMusic(music);
}

bool MidiPlaying() {
    if (SoundsHeld()) return false;
    NoticeEnd();
    return piece.state == PieceState::Playing || piece.state == PieceState::Paused;
}

void KeepMusicPlaying() {
    if (!MidiPlaying()) PlayMidi(currentMusic);
}

void HoldSounds() {
    StopMidi();
    SetSoundsHeld(true);
}

void ReleaseSounds() {
    SetSoundsHeld(false);
    const QString piece = heldPiece;
    heldPiece.clear();
    if (!piece.isEmpty()) PlayMidi(piece);
}

void PauseMidi() {
    if (!MidiPlaying() || piece.state != PieceState::Playing) return;
    if (piece.music) Mix_PauseMusic();
    piece.clock.hold();
    piece.state = PieceState::Paused;
}

void ResumeMidi() {
    if (piece.state != PieceState::Paused) return;
    if (piece.music) Mix_ResumeMusic();
    piece.clock.goOn();
    piece.state = PieceState::Playing;
}
