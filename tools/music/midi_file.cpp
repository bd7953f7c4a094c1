/*
 * Builds Standard MIDI Files in memory and writes them to disk. Each Track collects events in any
 * order, each tagged with a tick, a rank and the count of events added before it. Chunk sorts the
 * events and writes them as a delta-timed MTrk chunk that closes with an end-of-track meta event.
 * File puts a format 1 MThd header in front of its tracks' chunks, and Write saves the result.
 * Channels outside 0–15 throw; most data bytes are clamped to 0–127 instead.
 */
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace smf {
namespace {

uint8_t Data7(int v) { return uint8_t(std::clamp(v, 0, 127)); }
uint8_t Status(int kind, int channel) {
    if (channel < 0 || channel > 15) throw std::invalid_argument("MIDI channel out of range");
    return uint8_t(kind | channel);
}

// Seven bits go in each byte, most significant first, with the top bit set on every byte but the
// last. For example, 200 becomes 0x81 0x48.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = uint8_t(v & 0x7f);
    while ((v >>= 7) != 0) buf[n++] = uint8_t(0x80 | (v & 0x7f));
    while (n > 0) out.push_back(buf[--n]);
}

// The low `bytes` bytes of v are written, most significant first.
void PutBE(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

void Track::Add(uint32_t tick, Rank rank, std::vector<uint8_t> bytes) {
    // order is the number of events already added, which gives a stable tiebreak after tick and
    // rank.
    events_.push_back({tick, rank, uint32_t(events_.size()), std::move(bytes)});
}

void Track::Name(const std::string& name) {
    std::vector<uint8_t> b{0xff, 0x03};
    PutVarLen(b, uint32_t(name.size()));
    b.insert(b.end(), name.begin(), name.end());
    Add(0, kMeta, std::move(b));
}

void Track::Tempo(uint32_t tick, double beatsPerMinute) {
    // The tempo is stored as microseconds per beat, so 120 bpm becomes 500000 in three bytes.
    const auto usPerBeat = uint32_t(std::lround(60'000'000.0 / beatsPerMinute));
    std::vector<uint8_t> b{0xff, 0x51, 0x03};
    PutBE(b, usPerBeat, 3);
    Add(tick, kMeta, std::move(b));
}

void Track::TimeSignature(uint32_t tick, int numerator, int denominator) {
    int log2 = 0;
    while ((1 << log2) < denominator) ++log2;
    Add(tick, kMeta, {0xff, 0x58, 0x04, uint8_t(numerator), uint8_t(log2), 24, 8});
}

void Track::KeySignature(uint32_t tick, int sharps, bool minor) {
    // The int8_t cast stores a negative count, meaning flats, as its two's-complement byte.
    Add(tick, kMeta, {0xff, 0x59, 0x02, uint8_t(int8_t(sharps)), uint8_t(minor ? 1 : 0)});
}

void Track::Program(uint32_t tick, int channel, int program) {
    Add(tick, kSetup, {Status(0xc0, channel), Data7(program)});
}

void Track::Control(uint32_t tick, int channel, int controller, int value) {
    Add(tick, kSetup, {Status(0xb0, channel), Data7(controller), Data7(value)});
}

void Track::PitchBend(uint32_t tick, int channel, int value) {
    // The value is moved into the 0–16383 range, so 0 becomes 8192. It is then sent as a low 7
    // bits and a high 7 bits: 0x00 0x40.
    const int v = std::clamp(value, -8192, 8191) + 8192;
    Add(tick, kSetup, {Status(0xe0, channel), uint8_t(v & 0x7f), uint8_t(v >> 7)});
}

void Track::Note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
    // A zero-length note is dropped instead of placing a note-on and a note-off at the same tick.
    // Velocity is kept at 1 or more, since a note-on with velocity 0 is read as a note-off.
    if (length == 0) return;
    Add(tick, kStrike, {Status(0x90, channel), Data7(key), uint8_t(std::clamp(velocity, 1, 127))});
    Add(tick + length, kRelease, {Status(0x80, channel), Data7(key), 64});
}

uint32_t Track::LastTick() const {
    uint32_t last = 0;
    for (const Event& e : events_) last = std::max(last, e.tick);
    return last;
}

std::vector<uint8_t> Track::Chunk(uint32_t endTick) const {
    std::vector<const Event*> sorted;
    sorted.reserve(events_.size());
    for (const Event& e : events_) sorted.push_back(&e);
    // Events are sorted by tick, then rank, then the order they were added, so events at the same
    // tick come out in a fixed order.
    std::sort(sorted.begin(), sorted.end(), [](const Event* a, const Event* b) {
        if (a->tick != b->tick) return a->tick < b->tick;
        if (a->rank != b->rank) return a->rank < b->rank;
        return a->order < b->order;
    });
    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const Event* e : sorted) {
        PutVarLen(body, e->tick - now);
        now = e->tick;
        body.insert(body.end(), e->bytes.begin(), e->bytes.end());
    }
    // The end-of-track event is placed at endTick, or at the last event if that comes later, so
    // its delta is never negative.
    PutVarLen(body, std::max(endTick, now) - now);
    body.insert(body.end(), {0xff, 0x2f, 0x00});

    std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
    PutBE(chunk, uint32_t(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

Track& File::AddTrack() {
    tracks_.emplace_back();
    return tracks_.back();
}

std::vector<uint8_t> File::Bytes(uint32_t endTick) const {
    // The header holds the id, a length of 6 and format 1, followed by the track count and ticks
    // per quarter note.
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    PutBE(out, uint32_t(tracks_.size()), 2);
    PutBE(out, uint32_t(ticksPerQuarter_), 2);
    for (const Track& t : tracks_) {
        const std::vector<uint8_t> chunk = t.Chunk(endTick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

bool File::Write(const std::string& path, uint32_t endTick) const {
    const std::vector<uint8_t> bytes = Bytes(endTick);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The result is false if the file could not be opened or the write failed.
    return bool(f);
}

}  // namespace smf
