#pragma once
// A small Standard MIDI File writer: format 1, one tempo track plus one track
// per instrument. Events can be added in any order; each track is sorted by
// time when it is written, note-offs before setup before note-ons at one tick,
// so a note repeated at the same pitch is released before it sounds again.
#include <cstdint>
#include <string>
#include <vector>

namespace smf {

class Track {
public:
    void Name(const std::string& name);
    void Tempo(uint32_t tick, double beatsPerMinute);
    void TimeSignature(uint32_t tick, int numerator, int denominator);
    void KeySignature(uint32_t tick, int sharps, bool minor);
    void Program(uint32_t tick, int channel, int program);
    void Control(uint32_t tick, int channel, int controller, int value);
    void PitchBend(uint32_t tick, int channel, int value);  // -8192 .. 8191, 0 is centre
    void Note(uint32_t tick, uint32_t length, int channel, int key, int velocity);

    uint32_t LastTick() const;
    // The MTrk chunk, closed by the end-of-track event at endTick (or at the
    // last event, whichever is later).
    std::vector<uint8_t> Chunk(uint32_t endTick) const;

private:
    enum Rank { kRelease = 0, kMeta = 1, kSetup = 2, kStrike = 3 };
    struct Event {
        uint32_t tick;
        Rank rank;
        uint32_t order;
        std::vector<uint8_t> bytes;
    };
    void Add(uint32_t tick, Rank rank, std::vector<uint8_t> bytes);
    std::vector<Event> events_;
};

class File {
public:
    explicit File(int ticksPerQuarter) : ticksPerQuarter_(ticksPerQuarter) {}
    Track& AddTrack();
    std::vector<uint8_t> Bytes(uint32_t endTick) const;
    bool Write(const std::string& path, uint32_t endTick) const;

private:
    int ticksPerQuarter_;
    std::vector<Track> tracks_;
};

}  // namespace smf
