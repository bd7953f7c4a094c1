#pragma once
// Score as code: a piece is a tempo map and a set of parts, each part one
// General MIDI instrument on one channel holding its notes and controller
// moves. Melodies and chord progressions are written in a compact text
// notation (see Line and Chords) whose bar lines are checked while reading,
// so a miscounted bar stops the build instead of sounding wrong.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "midi_file.h"

constexpr int kTicksPerQuarter = 480;
constexpr int kDrumChannel = 9;

struct Note {
    int start;
    int length;
    int key;
    int velocity;
};

struct Controller {
    int tick;
    int number;
    int value;
};

struct Bend {
    int tick;
    int value;
};

struct Part {
    std::string name;
    int channel = 0;
    int program = 0;
    int volume = 100;  // CC7
    int pan = 64;      // CC10
    int reverb = 40;   // CC91
    int chorus = 0;    // CC93
    int humanise = 5;  // velocity spread, deterministic
    std::vector<Note> notes;
    std::vector<Controller> controls;
    std::vector<Bend> bends;
};

struct Piece {
    std::string fileName;
    std::string title;
    int beatsPerBar = 4;
    int keySharps = 0;  // key signature, flats negative
    bool minorKey = false;
    bool loops = false;  // restarted by the game when it ends: must end on a bar line
    double masterDb = 0;  // level of the whole piece, applied to every channel volume
    std::vector<std::pair<int, double>> tempos;  // tick, beats per minute
    std::deque<Part> parts;  // a deque, so references from AddPart stay valid

    int BarTicks() const { return beatsPerBar * kTicksPerQuarter; }
    int Bar(double bar) const { return int(bar * BarTicks() + 0.5); }  // bar numbers count from 0
    Part& AddPart(const std::string& name, int channel, int program, int volume, int pan, int reverb = 40,
                  int chorus = 0);
    int EndTick() const;                // the release of the last note
    double Seconds(int tick) const;     // through the tempo map
};

// Pitch names: "C4" is middle C (60); "F#5", "Bb3".
int Pitch(std::string_view name);

// Durations: w h q e s, a dot adds half, a trailing 3 makes a triplet value;
// terms joined by '+' are tied ("h+e").
int Duration(std::string_view text);

struct LineStyle {
    int velocity = 88;
    double gate = 0.92;  // share of the written length that sounds
    int transpose = 0;
};

// Writes a melody starting at `start`; returns the tick after its last value.
// Tokens: a pitch or "r" followed by a duration ("E5q.", "rh", "A4e3"),
// a chord "[D5,F#5,A5]h", "|" a bar line that must fall on a bar of the piece.
// Prefix '>' accents, '_' softens; suffix '\'' plays short, '^' scoops up
// into the note from a semitone below (shakuhachi), '~' holds the full length.
int Line(const Piece& piece, Part& part, int start, std::string_view text, const LineStyle& style = {});

// A melody that fills exactly `bars` bars from bar `fromBar`; a phrase that is
// a beat short or long stops the build.
void Phrase(const Piece& piece, Part& part, int fromBar, int bars, std::string_view text, const LineStyle& style = {});

struct ChordSpan {
    int start;
    int length;
    int root;                // pitch class
    std::vector<int> tones;  // pitch classes, root first, in stacking order
    int bass;                // pitch class of the lowest note (slash chords)
};

// Reads a progression such as "G Bm7 | Cmaj7:h D7:h | Em7 A7sus4:q. A7:e" with
// chord symbols (maj7 m7 7 m 6 m6 sus2 sus4 7sus4 add9 dim m7b5 aug 9 maj9 m9,
// optional "/bass"). A chord without ":duration" lasts one bar.
std::vector<ChordSpan> Chords(const Piece& piece, int start, std::string_view text);
// The chord sounding at `tick`, or nullptr.
const ChordSpan* ChordAt(const std::vector<ChordSpan>& chords, int tick);
// Joins progressions written section by section.
std::vector<ChordSpan> Join(std::initializer_list<std::vector<ChordSpan>> sections);

// Controller ramp in sixteenth-note steps, e.g. expression (11) swells.
void Ramp(Part& part, int number, int fromTick, int toTick, int fromValue, int toValue);
// Gradual tempo change in eighth-note steps.
void TempoRamp(Piece& piece, int fromTick, int toTick, double fromBpm, double toBpm);


// Builds the MIDI file and reports where it ends.
smf::File Render(const Piece& piece, uint32_t& endTick);
