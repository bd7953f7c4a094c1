#pragma once
// What the credits take from the rest of the program: the music and the short
// pause between two steps of a slide or a fade. Gathered in one place so a
// test can stand in for the sequencer and for the clock.
#include <QString>
#include <functional>

struct CreditsPlatform {
    std::function<void(const QString& fileName)> PlayMidi;
    std::function<void()> StopMidi;
    std::function<bool()> MidiPlaying;
    // Process pending events, sleep ms, process pending events again.
    std::function<void(int ms)> Pause;
};

// The one in use: the real music and PauseWithEvents unless a test replaced them.
CreditsPlatform& Credits();
// Back to the real music and the real pause.
void ResetCreditsPlatform();
