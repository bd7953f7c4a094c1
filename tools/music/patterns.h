#pragma once
// Accompaniment written from a chord progression: sustained pads, rhythmic
// comping, arpeggios (koto, harp, guitar), bass lines and drum patterns.
// Each writes over the span of the chords it is given, so a section can use
// one texture and the next another.
#include <string_view>
#include <utility>
#include <vector>

#include "score.h"

// Close voicing of the chord inside [low, high] that moves least from `previous`.
std::vector<int> Voicing(const ChordSpan& chord, int low, int high, const std::vector<int>& previous);

// Held chords, voice-led; a tone kept from one chord to the next is not struck again.
void Pad(Part& part, const std::vector<ChordSpan>& chords, int low, int high, int velocity);

// Struck chords on a rhythm of sixteenths per bar: 'X' accent, 'x' hit,
// 'o' soft hit, '-' hold the previous hit, '.' rest. A held chord stops at a
// chord change.
void Comp(const Piece& piece, Part& part, const std::vector<ChordSpan>& chords, std::string_view rhythm, int low,
          int high, int velocity, double gate = 0.9);

// Broken chords. The pattern names rungs of a ladder of chord tones that
// starts on the root at or above `low` ("0 1 2 3 4 2": root, third, fifth, ...),
// one per step of `stepTicks`; '.' is a rest. It starts again at each chord.
// `ring` is how many steps each note sounds (koto and harp let notes ring).
void Arpeggio(Part& part, const std::vector<ChordSpan>& chords, std::string_view pattern, int stepTicks, int low,
              int velocity, double ring = 1.0);

// Bass on eighths: 'R' chord bass, '5' fifth, '8' octave, '3' third, '7' seventh,
// 'A' a semitone under the next chord's bass, 'S' a scale step above it,
// '-' hold, '.' rest. Bass notes lie in [low, low + 11] (fifths may go higher).
void Bass(const Piece& piece, Part& part, const std::vector<ChordSpan>& chords, std::string_view pattern, int low,
          int velocity);

// Drum rows of sixteenths per bar ('X' 112, 'x' 92, 'o' 66, 'g' 44, '.' rest); a
// row longer than a bar spans several bars and repeats.
using DrumRows = std::vector<std::pair<int, std::string_view>>;
void Drums(const Piece& piece, Part& part, int startBar, int bars, const DrumRows& rows, int velocityChange = 0);

// General MIDI drum keys.
namespace gm {
constexpr int Kick = 36, SideStick = 37, Snare = 38, Clap = 39, LowTom = 45, MidTom = 47, HighTom = 50,
              ClosedHat = 42, PedalHat = 44, OpenHat = 46, Crash = 49, Ride = 51, RideBell = 53, Tambourine = 54,
              Splash = 55, Cowbell = 56, HighBongo = 60, LowBongo = 61, MuteConga = 62, OpenConga = 63,
              LowConga = 64, Cabasa = 69, Maracas = 70, Claves = 75, HighBlock = 76, LowBlock = 77,
              MuteTriangle = 80, OpenTriangle = 81;
}  // namespace gm

// A run along a scale (pitch classes) from `fromKey`, `count` notes each
// `stepTicks` long, upward or downward; returns the tick after it.
int ScaleRun(Part& part, int start, const std::vector<int>& scale, int fromKey, int count, int stepTicks, bool up,
             int velocity, double ring = 1.0);
