/*
 * Turns the compact score notation into events and the finished piece into a MIDI file. Tokens
 * splits text into note and bar tokens; Line and Phrase turn them into notes and pitch bends on a
 * Part, and Chords turns them into ChordSpans, both checking bar lines against the piece's bar
 * length as they go. Ramp and TempoRamp append controller and tempo points in any order, since
 * Seconds and Render sort tempos themselves. Render comes last: it writes a conductor track with
 * time signature, key and tempos, then one track per part. Every error is a runtime_error carrying
 * the file name and, where known, the part and token.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

namespace {

// Line and Chords catch these inside their token loops and throw again with the piece and token
// prefixed.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// Only upper-case natural letters count; anything else gives -1, which is how ReadPitchClass
// rejects a token that is not a note.
int PitchClassOfLetter(char c) {
    switch (c) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

// Reads a note letter and its accidentals from the front of `s`.
int ReadPitchClass(std::string_view& s) {
    // Consumes the letter and any run of '#' and 'b' from the caller's view, so Chords is left
    // holding the chord quality: "Bbmaj7" gives 10 and leaves "maj7".
    if (s.empty() || PitchClassOfLetter(s[0]) < 0) Fail("not a note name: '" + std::string(s) + "'");
    int pc = PitchClassOfLetter(s[0]);
    s.remove_prefix(1);
    while (!s.empty() && (s[0] == '#' || s[0] == 'b')) {
        pc += s[0] == '#' ? 1 : -1;
        s.remove_prefix(1);
    }
    // Adding 12 wraps a single flat below C: "Cb" is 0 - 1 = -1, which becomes 11.
    return (pc + 12) % 12;
}

// Deterministic velocity jitter in [-spread, spread], so the same notes render identically every
// time; with spread 5, h % 11 gives 0..10, shifted to -5..5. Zero or negative spread gives no
// jitter.
int HashSpread(int a, int b, int c, int spread) {
    if (spread <= 0) return 0;
    uint32_t h = uint32_t(a) * 0x9e3779b1u ^ uint32_t(b) * 0x85ebca77u ^ uint32_t(c) * 0xc2b2ae3du;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return int(h % uint32_t(2 * spread + 1)) - spread;
}

// The returned views point into `text`, so the text must outlive them.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    // Bar lines are tokens of their own even when written against a note.
    auto separator = [&](size_t k) { return std::isspace(static_cast<unsigned char>(text[k])) || text[k] == '|'; };
    // Each pass skips whitespace, then emits either a lone '|' or a run up to the next space or
    // bar, so "A5q|" gives "A5q" and "|".
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i < text.size() && text[i] == '|') {
            out.push_back(text.substr(i++, 1));
            continue;
        }
        size_t j = i;
        while (j < text.size() && !separator(j)) ++j;
        // The check skips the empty run left by trailing whitespace.
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// Bar lines are measured from the start of the line, not from bar 0. In 4/4, "C5q F5q. G5e A5q |"
// reaches 480 + 720 + 240 + 480 = 1920, exactly one bar.
void CheckBar(const Piece& piece, const std::string& where, int start, int now) {
    if ((now - start) % piece.BarTicks() != 0)
        Fail(piece.fileName + ", " + where + ": bar line at beat " +
             std::to_string(double(now - start) / kTicksPerQuarter) + " is not on a bar");
}

}  // namespace

// The deque lets later parts be added without moving earlier ones, so the returned reference stays
// usable while the piece grows.
Part& Piece::AddPart(const std::string& name, int channel, int program, int volume, int pan, int reverb,
                     int chorus) {
    Part p;
    p.name = name;
    p.channel = channel;
    p.program = program;
    p.volume = volume;
    p.pan = pan;
    p.reverb = reverb;
    p.chorus = chorus;
    // Drum parts get a wider velocity spread (8) than the Part default of 5.
    if (channel == kDrumChannel) p.humanise = 8;
    parts.push_back(std::move(p));
    return parts.back();
}

// Only notes count, so controllers and bends placed later do not extend the piece; a piece without
// notes gives 0.
int Piece::EndTick() const {
    int end = 0;
    for (const Part& p : parts)
        for (const Note& n : p.notes) end = std::max(end, n.start + n.length);
    return end;
}

// A copy is sorted so the piece's own tempo list keeps its order. Before the first entry the tempo
// is 120 bpm, and entries at or after `tick` are ignored. With tempos {{0, 96}}, tick 1920 gives
// 1920 / 480 * 60 / 96 = 2.5 s.
double Piece::Seconds(int tick) const {
    std::vector<std::pair<int, double>> map = tempos;
    std::stable_sort(map.begin(), map.end(), [](auto& a, auto& b) { return a.first < b.first; });
    double seconds = 0, bpm = 120;
    int at = 0;
    for (const auto& [t, b] : map) {
        if (t >= tick) break;
        seconds += double(t - at) / kTicksPerQuarter * 60.0 / bpm;
        at = t;
        bpm = b;
    }
    return seconds + double(tick - at) / kTicksPerQuarter * 60.0 / bpm;
}

// MIDI key = (octave + 1) * 12 + pitch class, so "C4" is 60. Cb and B# borrow from the
// neighbouring octave: "Cb4" is 4 * 12 + 11 = 59 and "B#3" is 5 * 12 + 0 = 60.
int Pitch(std::string_view name) {
    std::string_view s = name;
    const int pc = ReadPitchClass(s);
    const char letter = name[0];
    // Cb and B# belong to the neighbouring octave.
    int octaveShift = 0;
    if (letter == 'C' && pc == 11) octaveShift = -1;
    if (letter == 'B' && pc == 0) octaveShift = 1;
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) Fail("pitch without octave: '" + std::string(name) + "'");
    const int octave = s[0] - '0';
    // Only one octave digit is allowed, so "C10" and "C4x" both fail here.
    if (s.size() != 1) Fail("bad pitch: '" + std::string(name) + "'");
    return (octave + 1 + octaveShift) * 12 + pc;
}

// Each '+' term is rounded on its own, then summed: "h+e" is 960 + 240 = 1200, "q." is 720 and
// "e3" is 240 * 2 / 3 = 160.
int Duration(std::string_view text) {
    if (text.empty()) Fail("missing duration");
    int total = 0;
    while (!text.empty()) {
        const size_t plus = text.find('+');
        std::string_view term = text.substr(0, plus);
        text = plus == std::string_view::npos ? std::string_view{} : text.substr(plus + 1);
        if (term.empty()) Fail("empty duration term");
        double ticks = 0;
        switch (term[0]) {
        case 'w': ticks = 4 * kTicksPerQuarter; break;
        case 'h': ticks = 2 * kTicksPerQuarter; break;
        case 'q': ticks = kTicksPerQuarter; break;
        case 'e': ticks = kTicksPerQuarter / 2.0; break;
        case 's': ticks = kTicksPerQuarter / 4.0; break;
        default: Fail("bad duration: '" + std::string(term) + "'");
        }
        // Modifiers apply in the order written, so "q.." is 480 * 1.5 * 1.5 = 1080.
        for (char c : term.substr(1)) {
            if (c == '.') ticks *= 1.5;
            else if (c == '3') ticks = ticks * 2 / 3;
            else Fail("bad duration: '" + std::string(term) + "'");
        }
        total += int(std::lround(ticks));
    }
    return total;
}

// Notes land at `now`, which advances by the full written length; the gate only shortens what
// sounds.
int Line(const Piece& piece, Part& part, int start, std::string_view text, const LineStyle& style) {
    int now = start;
    for (std::string_view tok : Tokens(text)) {
        const std::string where = part.name + " '" + std::string(tok) + "'";
        if (tok == "|") {
            CheckBar(piece, part.name, start, now);
            continue;
        }
        int velocity = style.velocity;
        // Each prefix adds or takes 18, so ">>" adds 36; the result is not limited here.
        while (!tok.empty() && (tok[0] == '>' || tok[0] == '_')) {
            velocity += tok[0] == '>' ? 18 : -18;
            tok.remove_prefix(1);
        }
        double gate = style.gate;
        bool scoop = false;
        // Suffixes are read from the back, so in "A5q'~" the '~' is applied first and the '\''
        // then overrides it, giving a gate of 0.5.
        while (!tok.empty() && (tok.back() == '\'' || tok.back() == '^' || tok.back() == '~')) {
            if (tok.back() == '\'') gate = 0.5;
            if (tok.back() == '~') gate = 1.0;
            if (tok.back() == '^') scoop = true;
            tok.remove_suffix(1);
        }
        std::vector<int> keys;
        std::string_view dur;
        try {
            // "[F6,A6,C7]h" gives keys 89, 93 and 96, all starting together for one half note.
            if (!tok.empty() && tok[0] == '[') {
                const size_t close = tok.find(']');
                if (close == std::string_view::npos) Fail("unclosed chord");
                std::string_view inner = tok.substr(1, close - 1);
                while (!inner.empty()) {
                    const size_t comma = inner.find(',');
                    keys.push_back(Pitch(inner.substr(0, comma)));
                    inner = comma == std::string_view::npos ? std::string_view{} : inner.substr(comma + 1);
                }
                dur = tok.substr(close + 1);
            } else if (!tok.empty() && tok[0] == 'r') {
                // A rest has no keys, so it only moves `now` forward.
                dur = tok.substr(1);
            } else {
                // A single note is its letter, accidentals and digits, and the rest is its
                // duration: "Bb5q." splits into "Bb5" and "q.".
                size_t i = 1;
                while (i < tok.size() && (tok[i] == '#' || tok[i] == 'b')) ++i;
                while (i < tok.size() && std::isdigit(static_cast<unsigned char>(tok[i]))) ++i;
                keys.push_back(Pitch(tok.substr(0, i)));
                dur = tok.substr(i);
            }
            const int length = Duration(dur);
            // A quarter note at gate 0.9 sounds for 432 of its 480 ticks; the floor of 1 keeps
            // very short gates from producing an empty note.
            const int sounding = std::max(1, int(length * gate));
            for (int k : keys) part.notes.push_back({now, sounding, k + style.transpose, velocity});
            // The scoop applies only to single notes. The bend starts at -4096 and rises by 1024
            // every 24 ticks, reaching 0 at now + 96.
            if (scoop && keys.size() == 1) {
                part.bends.push_back({now, -4096});
                for (int s = 1; s <= 4; ++s) part.bends.push_back({now + s * 24, -4096 + s * 1024});
            }
            now += length;
        } catch (const std::runtime_error& e) {
            Fail(piece.fileName + ", " + where + ": " + e.what());
        }
    }
    return now;
}

// In So-Dos the celesta intro "C6q F6q. G6e A6q | G6h. rq" reaches 1920 + 1440 + 480 = 3840, which
// is Bar(2), so it passes.
void Phrase(const Piece& piece, Part& part, int fromBar, int bars, std::string_view text, const LineStyle& style) {
    const int end = Line(piece, part, piece.Bar(fromBar), text, style);
    if (end != piece.Bar(fromBar + bars))
        Fail(piece.fileName + ", " + part.name + " phrase at bar " + std::to_string(fromBar) + " lasts " +
             std::to_string(double(end - piece.Bar(fromBar)) / piece.BarTicks()) + " bars, not " +
             std::to_string(bars));
}

namespace {

// Intervals are in semitones above the root, in stacking order, so add9 puts the 2 last to make it
// the top note. The empty key is the plain major triad.
const std::map<std::string, std::vector<int>>& Qualities() {
    static const std::map<std::string, std::vector<int>> q = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},           {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},      {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},     {"sus2", {0, 2, 7}},        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}}, {"add9", {0, 4, 7, 2}},     {"madd9", {0, 3, 7, 2}},
        {"dim", {0, 3, 6}},       {"m7b5", {0, 3, 6, 10}},    {"aug", {0, 4, 8}},
        {"9", {0, 4, 7, 10, 2}},  {"maj9", {0, 4, 7, 11, 2}}, {"m9", {0, 3, 7, 10, 2}},
    };
    return q;
}

}  // namespace

// "Gm7:h" lasts 960 ticks; after the root G (7) is read, `head` holds "m7", giving tones 7, 10, 2,
// 5. "C/E" keeps root 0 with bass 4.
std::vector<ChordSpan> Chords(const Piece& piece, int start, std::string_view text) {
    std::vector<ChordSpan> out;
    int now = start;
    for (std::string_view tok : Tokens(text)) {
        if (tok == "|") {
            CheckBar(piece, "chords", start, now);
            continue;
        }
        try {
            const size_t colon = tok.find(':');
            // A symbol without a colon fills one whole bar.
            const int length = colon == std::string_view::npos ? piece.BarTicks() : Duration(tok.substr(colon + 1));
            std::string_view sym = tok.substr(0, colon);
            const size_t slash = sym.find('/');
            std::string_view head = sym.substr(0, slash);
            ChordSpan c;
            c.start = now;
            c.length = length;
            c.root = ReadPitchClass(head);
            const auto q = Qualities().find(std::string(head));
            if (q == Qualities().end()) Fail("unknown chord quality");
            for (int iv : q->second) c.tones.push_back((c.root + iv) % 12);
            c.bass = c.root;
            if (slash != std::string_view::npos) {
                std::string_view b = sym.substr(slash + 1);
                c.bass = ReadPitchClass(b);
                // After the bass note nothing may follow, so "C/Ex" fails.
                if (!b.empty()) Fail("bad bass note");
            }
            out.push_back(std::move(c));
            now += length;
        } catch (const std::runtime_error& e) {
            Fail(piece.fileName + ", chord '" + std::string(tok) + "': " + e.what());
        }
    }
    return out;
}

// A linear scan over half-open spans. It returns the first match, or nullptr before, after or
// between the chords.
const ChordSpan* ChordAt(const std::vector<ChordSpan>& chords, int tick) {
    for (const ChordSpan& c : chords)
        if (tick >= c.start && tick < c.start + c.length) return &c;
    return nullptr;
}

// Concatenates in the given order, without sorting or checking for gaps.
std::vector<ChordSpan> Join(std::initializer_list<std::vector<ChordSpan>> sections) {
    std::vector<ChordSpan> out;
    for (const auto& s : sections) out.insert(out.end(), s.begin(), s.end());
    return out;
}

// Points fall every sixteenth (120 ticks) and include both ends, with integer interpolation.
// So-Dos ramps 3840 ticks in 32 steps, giving 33 events from 70 to 120.
void Ramp(Part& part, int number, int fromTick, int toTick, int fromValue, int toValue) {
    const int step = kTicksPerQuarter / 4;
    const int n = std::max(1, (toTick - fromTick) / step);
    for (int i = 0; i <= n; ++i) {
        const int t = fromTick + (toTick - fromTick) * i / n;
        part.controls.push_back({t, number, fromValue + (toValue - fromValue) * i / n});
    }
}

void TempoRamp(Piece& piece, int fromTick, int toTick, double fromBpm, double toBpm) {
    const int step = kTicksPerQuarter / 2;
    const int n = std::max(1, (toTick - fromTick) / step);
    for (int i = 0; i < n; ++i)
        piece.tempos.push_back({fromTick + i * step, fromBpm + (toBpm - fromBpm) * (i + 1) / n});
}

smf::File Render(const Piece& piece, uint32_t& endTick) {
    const int end = piece.EndTick();
    if (end <= 0) Fail(piece.fileName + ": no notes");
    // The end is the latest note release after gating, so the sounding notes, not just the written
    // lengths, must reach the bar line.
    if (piece.loops && end % piece.BarTicks() != 0)
        Fail(piece.fileName + ": a looping piece must end on a bar line, ends at beat " +
             std::to_string(double(end) / kTicksPerQuarter));
    endTick = uint32_t(end);

    smf::File file(kTicksPerQuarter);
    smf::Track& conductor = file.AddTrack();
    conductor.Name(piece.title);
    // The denominator is always 4; beatsPerBar sets only the number of beats.
    conductor.TimeSignature(0, piece.beatsPerBar, 4);
    conductor.KeySignature(0, piece.keySharps, piece.minorKey);
    auto tempos = piece.tempos;
    std::stable_sort(tempos.begin(), tempos.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // The sort is stable, so entries on the same tick stay in the order added. Entries at or after
    // the last release are dropped.
    if (tempos.empty() || tempos.front().first != 0) Fail(piece.fileName + ": no tempo at the start");
    for (const auto& [tick, bpm] : tempos)
        if (tick < end) conductor.Tempo(uint32_t(tick), bpm);

    for (const Part& part : piece.parts) {
        smf::Track& t = file.AddTrack();
        const int ch = part.channel;
        t.Name(part.name);
        t.Program(0, ch, part.program);
        // Channel volume is heard as 40 log10(v / 127) dB.
        t.Control(0, ch, 7, int(std::lround(part.volume * std::pow(10.0, piece.masterDb / 40))));
        t.Control(0, ch, 10, part.pan);
        t.Control(0, ch, 91, part.reverb);
        t.Control(0, ch, 93, part.chorus);
        // Expression starts full, so CC11 ramps written by the pieces are heard relative to this.
        t.Control(0, ch, 11, 127);
        // RPN 0 (pitch bend sensitivity) is set to 2 semitones, 0 cents, only on parts that bend.
        if (!part.bends.empty()) {  // pitch-bend range of two semitones
            t.Control(0, ch, 101, 0);
            t.Control(0, ch, 100, 0);
            t.Control(0, ch, 6, 2);
            t.Control(0, ch, 38, 0);
        }
        for (const Controller& c : part.controls) {
            // Events exactly at the end tick are still allowed.
            if (c.tick > end) Fail(piece.fileName + ", " + part.name + ": controller after the last note");
            t.Control(uint32_t(c.tick), ch, c.number, c.value);
        }
        for (const Bend& b : part.bends) {
            if (b.tick > end) Fail(piece.fileName + ", " + part.name + ": bend after the last note");
            t.PitchBend(uint32_t(b.tick), ch, b.value);
        }

        // A note struck again before its previous sounding has ended cuts that one short,
        // so every note-on has its own note-off.
        std::vector<Note> notes;
        // Empty notes and keys pushed out of 0..127 by transposition are dropped silently.
        for (const Note& n : part.notes)
            if (n.length > 0 && n.key >= 0 && n.key <= 127) notes.push_back(n);
        // Sorting by key, then start, puts notes of the same key next to each other, so overlaps
        // can be seen pair by pair.
        std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
            return a.key != b.key ? a.key < b.key : a.start < b.start;
        });
        for (size_t i = 0; i < notes.size(); ++i) {
            Note n = notes[i];
            // C5 at tick 0 for 960 ticks followed by C5 at 480 is cut to 480 ticks. Two notes on
            // the same tick leave the first with length 0, and it is skipped below.
            if (i + 1 < notes.size() && notes[i + 1].key == n.key && notes[i + 1].start < n.start + n.length)
                n.length = notes[i + 1].start - n.start;
            if (n.length <= 0) continue;
            // The jitter is keyed on channel, start and key, so repeated notes vary but every
            // render matches.
            const int velocity = n.velocity + HashSpread(ch, n.start, n.key, part.humanise);
            t.Note(uint32_t(n.start), uint32_t(n.length), ch, n.key, velocity);
        }
    }
    return file;
}
