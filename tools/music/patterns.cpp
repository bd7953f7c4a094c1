/*
 * Turns chord spans into notes appended to a Part. Voicing picks a close-position chord inside a
 * key range, scored against the previous voicing, and Pad and Comp play those voicings held or on
 * a sixteenth rhythm. Arpeggio, Bass, Drums and ScaleRun write single-note lines from character
 * patterns. Comp and Bass index their pattern cyclically from the first chord's start, find the
 * sounding chord with ChordAt and cap lengths at its end. Arpeggio restarts its pattern at each
 * chord, and Drums works in bars. A malformed pattern or an impossible voicing throws
 * std::runtime_error.
 */
#include "patterns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <string>

namespace {

// Keeps tones in first-seen order. Over the limit with at least three tones, it drops index 2
// once, then pops from the end. Example: six distinct tones with most = 4 lose index 2, then the
// last tone.
std::vector<int> DistinctTones(const ChordSpan& chord, size_t most) {
    std::vector<int> tones;
    for (int t : chord.tones)
        if (std::find(tones.begin(), tones.end(), t) == tones.end()) tones.push_back(t);
    // With more tones than voices, the fifth goes first.
    if (tones.size() > most && tones.size() > 2) tones.erase(tones.begin() + 2);
    while (tones.size() > most) tones.pop_back();
    return tones;
}

double Mean(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); }

// The second modulo corrects C++'s negative remainder. Example: pitch class 6 at low 55 gives (6 -
// 55) % 12 = -1, then (-1 + 12) % 12 = 11, so 66.
int KeyAtOrAbove(int pitchClass, int low) { return low + ((pitchClass - low) % 12 + 12) % 12; }

int StepsPerBar(const Piece& piece) { return piece.beatsPerBar * 4; }

}  // namespace

std::vector<int> Voicing(const ChordSpan& chord, int low, int high, const std::vector<int>& previous) {
    // Close position: tones in the order they lie above the root (an added
    // ninth sits between root and third).
    std::vector<int> tones = DistinctTones(chord, 4);
    // Intervals above the root, wrapped into 0..11, give close-position order; each inversion
    // below rotates this list.
    std::sort(tones.begin(), tones.end(), [&](int a, int b) { return (a - chord.root + 12) % 12 < (b - chord.root + 12) % 12; });
    std::vector<int> best;
    double bestScore = 1e9;
    // Each rotation is tried at each octave whose bottom key is in range, stacking every next tone
    // at the nearest key above. Example: D major in 55..79 with no previous gives {62,66,69}
    // scoring 1.3 from the middle 67, {66,69,74} 2.7, {57,62,66} 5.3 and {69,74,78} 6.7, so
    // {62,66,69} wins.
    for (size_t inversion = 0; inversion < tones.size(); ++inversion) {
        for (int first = KeyAtOrAbove(tones[inversion], low); first <= high; first += 12) {
            std::vector<int> v{first};
            for (size_t k = 1; k < tones.size(); ++k) {
                const int pc = tones[(inversion + k) % tones.size()];
                v.push_back(KeyAtOrAbove(pc, v.back() + 1));
            }
            if (v.back() > high) continue;
            double score;
            // Equal voice counts compare voice by voice; otherwise the mean pitches are compared
            // (doubled), or, with nothing before, the mean is drawn to the range's middle.
            if (previous.size() == v.size()) {
                score = 0;
                for (size_t k = 0; k < v.size(); ++k) score += std::abs(v[k] - previous[k]);
            } else if (!previous.empty()) {
                score = std::abs(Mean(v) - Mean(previous)) * 2;
            } else {
                score = std::abs(Mean(v) - (low + high) / 2.0);
            }
            // A tie keeps the earlier candidate, so lower inversions and octaves win equal scores.
            if (score < bestScore - 1e-9) {
                bestScore = score;
                best = v;
            }
        }
    }
    if (best.empty())
        throw std::runtime_error("no voicing of the chord at beat " + std::to_string(chord.start / kTicksPerQuarter) +
                                 " fits between keys " + std::to_string(low) + " and " + std::to_string(high));
    return best;
}

// Notes are tracked by index because push_back can reallocate part.notes. Voice leading and ties
// restart on each call.
void Pad(Part& part, const std::vector<ChordSpan>& chords, int low, int high, int velocity) {
    std::vector<int> previous;
    std::vector<size_t> sounding;  // indices into part.notes of the notes of the previous chord
    int previousEnd = -1;
    for (const ChordSpan& c : chords) {
        const std::vector<int> v = Voicing(c, low, high, previous);
        std::vector<size_t> now;
        for (int key : v) {
            bool tied = false;
            // Ties happen only when the chord starts exactly where the last one ended; previousEnd
            // starts at -1 so the first chord never ties.
            if (previousEnd == c.start) {
                for (size_t i : sounding)
                    if (part.notes[i].key == key) {
                        part.notes[i].length += c.length;
                        now.push_back(i);
                        tied = true;
                        break;
                    }
            }
            if (!tied) {
                part.notes.push_back({c.start, c.length, key, velocity});
                now.push_back(part.notes.size() - 1);
            }
        }
        sounding = now;
        previous = v;
        previousEnd = c.start + c.length;
    }
}

void Comp(const Piece& piece, Part& part, const std::vector<ChordSpan>& chords, std::string_view rhythm, int low,
          int high, int velocity, double gate) {
    if (chords.empty()) return;
    const int step = kTicksPerQuarter / 4;
    const int steps = StepsPerBar(piece);
    // The rhythm is indexed from the first chord's start, not a bar line.
    if (int(rhythm.size()) % steps != 0) throw std::runtime_error(piece.fileName + ": comp rhythm is not whole bars");
    const int from = chords.front().start;
    const int to = chords.back().start + chords.back().length;
    std::vector<int> previous;
    for (int t = from, i = 0; t < to; t += step, ++i) {
        const char c = rhythm[size_t(i) % rhythm.size()];
        if (c != 'X' && c != 'x' && c != 'o') continue;
        const ChordSpan* chord = ChordAt(chords, t);
        if (!chord) continue;
        // Dashes after a hit are counted cyclically, so a hold may wrap past the rhythm's end.
        int held = 1;
        while (rhythm[size_t(i + held) % rhythm.size()] == '-') ++held;
        const int chordEnd = chord->start + chord->length;
        const int length = std::min(int(held * step * gate), chordEnd - t);
        // With velocity 72: 'X' 86, 'x' 72, 'o' 52.
        const int vel = velocity + (c == 'X' ? 14 : c == 'o' ? -20 : 0);
        previous = Voicing(*chord, low, high, previous);
        for (int key : previous) part.notes.push_back({t, length, key, vel});
    }
}

void Arpeggio(Part& part, const std::vector<ChordSpan>& chords, std::string_view pattern, int stepTicks, int low,
              int velocity, double ring) {
    std::vector<int> rungs;
    {
        size_t i = 0;
        // Spaces separate rungs, '.' becomes -1 for a rest, and a run of digits is one number, so
        // "10" is rung 10.
        while (i < pattern.size()) {
            while (i < pattern.size() && pattern[i] == ' ') ++i;
            if (i >= pattern.size()) break;
            if (pattern[i] == '.') {
                rungs.push_back(-1);
                ++i;
                continue;
            }
            int v = 0;
            while (i < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i]))) v = v * 10 + (pattern[i++] - '0');
            rungs.push_back(v);
        }
    }
    if (rungs.empty()) return;
    for (const ChordSpan& c : chords) {
        std::vector<int> tones = DistinctTones(c, 4);
        std::vector<int> ladder;
        int key = KeyAtOrAbove(c.root, low);
        // Whole octaves are added until at least 16 keys exist: a triad stops at 18, a four-tone
        // chord at 16. For D major at low 55 the ladder begins 62, 66, 69, 74.
        for (int octave = 0; ladder.size() < 16; ++octave)
            for (int pc : tones) {
                const int k = KeyAtOrAbove(pc, key + 12 * octave);
                ladder.push_back(k);
            }
        std::sort(ladder.begin(), ladder.end());
        ladder.erase(std::unique(ladder.begin(), ladder.end()), ladder.end());
        const int end = c.start + c.length;
        // Restarting i at each chord restarts the pattern and its accent.
        for (int t = c.start, i = 0; t < end; t += stepTicks, ++i) {
            const int r = rungs[size_t(i) % rungs.size()];
            if (r < 0) continue;
            const int length = std::min(int(stepTicks * ring), end - t);
            const int accent = (i % int(rungs.size())) == 0 ? 8 : 0;
            // A rung past the top of the ladder plays the top key.
            part.notes.push_back({t, length, ladder[size_t(std::min(r, int(ladder.size()) - 1))], velocity + accent});
        }
    }
}

void Bass(const Piece& piece, Part& part, const std::vector<ChordSpan>& chords, std::string_view pattern, int low,
          int velocity) {
    if (chords.empty()) return;
    std::string steps;
    for (char c : pattern)
        if (c != ' ') steps.push_back(c);
    const int step = kTicksPerQuarter / 2;
    if (int(steps.size()) % (piece.beatsPerBar * 2) != 0)
        throw std::runtime_error(piece.fileName + ": bass pattern is not whole bars");
    const int from = chords.front().start;
    const int to = chords.back().start + chords.back().length;
    for (int t = from, i = 0; t < to; t += step, ++i) {
        const char c = steps[size_t(i) % steps.size()];
        if (c == '-' || c == '.') continue;
        const ChordSpan* chord = ChordAt(chords, t);
        if (!chord) continue;
        // 'R' lies in [low, low + 11]; '3', '5' and '7' are placed at or above the root instead.
        const int bass = KeyAtOrAbove(chord->bass, low);
        const int root = KeyAtOrAbove(chord->root, low);
        int key = bass;
        // A chord with too few tones falls back to the root, so '7' on a triad plays the root.
        auto tone = [&](size_t k) { return k < chord->tones.size() ? chord->tones[k] : chord->root; };
        switch (c) {
        case 'R': key = bass; break;
        case '8': key = bass + 12; break;
        case '5': key = KeyAtOrAbove(tone(2), root); break;
        case '3': key = KeyAtOrAbove(tone(1), root); break;
        case '7': key = KeyAtOrAbove(tone(3), root); break;
        case 'A':
        case 'S': {
            // The next chord is sought only in `chords`; without one the approach aims at the
            // current bass. Example: next bass G with low 33 gives target 43, so 'A' plays 42 and
            // 'S' 45.
            const ChordSpan* next = ChordAt(chords, chord->start + chord->length);
            const int target = KeyAtOrAbove(next ? next->bass : chord->bass, low);
            key = c == 'A' ? target - 1 : target + 2;
            break;
        }
        default: throw std::runtime_error(piece.fileName + ": bad bass step '" + std::string(1, c) + "'");
        }
        int held = 1;
        while (steps[size_t(i + held) % steps.size()] == '-') ++held;
        const int chordEnd = chord->start + chord->length;
        const int length = std::min(int(held * step * 0.92), chordEnd - t);
        part.notes.push_back({t, length, key, velocity + (i % 2 == 0 ? 6 : 0)});
    }
}

void Drums(const Piece& piece, Part& part, int startBar, int bars, const DrumRows& rows, int velocityChange) {
    const int step = kTicksPerQuarter / 4;
    const int steps = StepsPerBar(piece);
    const int from = piece.Bar(startBar);
    for (const auto& [key, row] : rows) {
        if (row.empty() || int(row.size()) % steps != 0)
            throw std::runtime_error(piece.fileName + ": drum row is not whole bars");
        for (int i = 0; i < bars * steps; ++i) {
            int v = 0;
            switch (row[size_t(i) % row.size()]) {
            case 'X': v = 112; break;
            case 'x': v = 92; break;
            case 'o': v = 66; break;
            case 'g': v = 44; break;
            // This continue moves to the next step of the for loop.
            case '.': continue;
            default: throw std::runtime_error(piece.fileName + ": bad drum step");
            }
            // Each hit lasts one sixteenth; velocityChange is added directly, so 'o' with -10
            // gives 56.
            part.notes.push_back({from + i * step, step, key, v + velocityChange});
        }
    }
}

int ScaleRun(Part& part, int start, const std::vector<int>& scale, int fromKey, int count, int stepTicks, bool up,
             int velocity, double ring) {
    int key = fromKey;
    auto inScale = [&](int k) { return std::find(scale.begin(), scale.end(), k % 12) != scale.end(); };
    // Before each note the key walks by semitones until its pitch class is in the scale, then
    // steps past it so notes never repeat. Example: C major from 61 upward, three notes: 62, 64,
    // 65.
    for (int i = 0; i < count; ++i) {
        while (!inScale(key)) key += up ? 1 : -1;
        part.notes.push_back({start + i * stepTicks, int(stepTicks * ring), key, velocity});
        key += up ? 1 : -1;
    }
    return start + count * stepTicks;
}
