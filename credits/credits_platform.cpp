/*
 * Keeps one set of credits hooks, built on first use from the real sequencer and PauseWithEvents;
 * a test may overwrite it, and ResetCreditsPlatform rebuilds it.
 */
#include "credits/credits_platform.h"

#include "record/waits.h"
#include "sound/vk_midi.h"

namespace {
CreditsPlatform RealPlatform() {
    CreditsPlatform p;
    p.PlayMidi = [](const QString& fileName) { PlayMidi(fileName); };
    p.StopMidi = [] { StopMidi(); };
    p.MidiPlaying = [] { return MidiPlaying(); };
    p.Pause = [](int ms) { PauseWithEvents(ms); };
    return p;
}
}  // namespace

CreditsPlatform& Credits() {
    static CreditsPlatform platform = RealPlatform();
    return platform;
}

void ResetCreditsPlatform() { Credits() = RealPlatform(); }
