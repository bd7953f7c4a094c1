/*
 * Works out how long a Standard MIDI File plays, without playing it. SmfPlayingSeconds checks the
 * header through a bounds-checked ByteReader and hands each MTrk chunk, as a sub-reader, to
 * ReadTrack. ReadTrack collects tempo changes from every track into one shared list and reports
 * that track's last tick. The longest track's end and the merged tempos then go to TicksToSeconds.
 * Any read past the data, or any malformed event, makes the whole result empty.
 */
#include "sound/smf_length.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The tick counts from the start of its own track. microsPerQuarter is never zero, because
// ReadTrack drops zero tempos.
struct TempoChange {
    int64_t tick;
    uint32_t microsPerQuarter;
};

// A cursor over big-endian bytes that refuses to step past its end.
class ByteReader {
public:
    // Does not own the bytes, so they must outlive the reader and every sub-reader made from it.
    ByteReader(const uint8_t* data, int64_t size) : data_(data), size_(size) {}
    bool atEnd() const { return pos_ >= size_; }
    int64_t remaining() const { return size_ - pos_; }
    bool byte(uint8_t& out) {
        if (pos_ >= size_) return false;
        out = data_[pos_++];
        return true;
    }
    bool peek(uint8_t& out) const {
        if (pos_ >= size_) return false;
        out = data_[pos_];
        return true;
    }
    // A negative count, or one reaching past the end, is refused without moving the cursor.
    bool skip(int64_t n) {
        if (n < 0 || n > remaining()) return false;
        pos_ += n;
        return true;
    }
    // Used for at most four bytes, so the result fits; bytes 00 00 01 E0 read with bytes = 4 give
    // 480.
    bool bigEndian(int bytes, uint32_t& out) {
        out = 0;
        for (int i = 0; i < bytes; ++i) {
            uint8_t b;
            if (!byte(b)) return false;
            out = (out << 8) | b;
        }
        return true;
    }
    // A variable-length quantity: at most four bytes of seven bits each.
    bool varLength(uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b;
            if (!byte(b)) return false;
            // Bytes 0x81 0x00 give (1 << 7) | 0 = 128. If a fourth byte still has its continuation
            // bit set, the read fails.
            out = (out << 7) | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    // Advances four bytes even on a mismatch, so the caller can read the chunk length next and
    // skip a chunk of another kind.
    bool tag(const char (&name)[5]) {
        if (remaining() < 4) return false;
        const bool same = std::equal(name, name + 4, data_ + pos_);
        pos_ += 4;
        return same;
    }
    // A view starting at the current position; this reader does not move. Callers check n
    // separately: the header by the skip that follows, a track by comparing its length with
    // remaining().
    ByteReader sub(int64_t n) const { return ByteReader(data_ + pos_, n); }

private:
    const uint8_t* data_;
    int64_t size_;
    int64_t pos_ = 0;
};

// Walks one track's events; returns its last tick, or false when broken.
bool ReadTrack(ByteReader track, std::vector<TempoChange>& tempos, int64_t& endTick) {
    int64_t tick = 0;
    // Zero means no running status is in effect.
    uint8_t runningStatus = 0;
    while (!track.atEnd()) {
        uint32_t delta;
        if (!track.varLength(delta)) return false;
        tick += delta;
        uint8_t status;
        if (!track.peek(status)) return false;
        // A byte with the top bit set is a new status and is consumed. Otherwise the earlier
        // channel status is reused, and the byte is left in place to be skipped as data.
        if (status & 0x80) {
            track.byte(status);
        } else if (runningStatus) {
            status = runningStatus;
        } else {
            return false;  // a data byte with no status before it
        }
        if (status < 0xF0) {
            runningStatus = status;
            // Status bytes 0xC0 to 0xDF take one data byte and the other channel messages two; for
            // example, 0x90 takes 2 and 0xC3 takes 1.
            const int dataBytes = (status & 0xE0) == 0xC0 ? 1 : 2;  // program change, channel pressure
            if (!track.skip(dataBytes)) return false;
        } else if (status == 0xF0 || status == 0xF7) {
            // System exclusive and meta events cancel running status, so a data byte right after
            // one of them is rejected.
            runningStatus = 0;
            uint32_t length;
            if (!track.varLength(length) || !track.skip(length)) return false;
        } else if (status == 0xFF) {
            runningStatus = 0;
            uint8_t type;
            uint32_t length;
            if (!track.byte(type) || !track.varLength(length)) return false;
            // Only a Set Tempo meta event with exactly three bytes counts; 500000 microseconds per
            // quarter is 120 beats a minute. A zero tempo is skipped.
            if (type == 0x51 && length == 3) {
                uint32_t micros;
                if (!track.bigEndian(3, micros)) return false;
                if (micros > 0) tempos.push_back({tick, micros});
            } else if (!track.skip(length)) {
                return false;
            }
            // The track's end is the tick of this event, even if bytes follow it inside the chunk.
            if (type == 0x2F) break;  // End of Track: whatever follows is ignored
        } else {
            return false;  // system real-time or common bytes do not belong in a file
        }
    }
    endTick = tick;
    return true;
}

// Tempos are taken by value and stable-sorted, so changes from different tracks at the same tick
// keep their collected order, and the last of them governs.
double TicksToSeconds(int64_t endTick, std::vector<TempoChange> tempos, int division) {
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double seconds = 0;
    int64_t tick = 0;
    double microsPerQuarter = 500000;  // 120 beats a minute until told otherwise
    for (const TempoChange& change : tempos) {
        // Changes at or after the end tick do not affect the length. With division 480, endTick
        // 960 and one change at tick 480 to 1000000, the result is 480 ticks at 500000 (0.5 s)
        // plus 480 ticks at 1000000 (1 s), giving 1.5 s.
        if (change.tick >= endTick) break;
        seconds += double(change.tick - tick) * microsPerQuarter / division / 1e6;
        tick = change.tick;
        microsPerQuarter = change.microsPerQuarter;
    }
    seconds += double(endTick - tick) * microsPerQuarter / division / 1e6;
    return seconds;
}

}  // namespace

std::optional<double> SmfPlayingSeconds(const QByteArray& bytes) {
    ByteReader file(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size());
    uint32_t headerLength, format, trackCount, division;
    // The header must hold at least the three 2-byte fields read below; any extra bytes are passed
    // over by the skip.
    if (!file.tag("MThd") || !file.bigEndian(4, headerLength) || headerLength < 6) return {};
    ByteReader header = file.sub(headerLength);
    if (!file.skip(headerLength)) return {};
    // These reads cannot run short, because the header length is at least 6.
    header.bigEndian(2, format);
    header.bigEndian(2, trackCount);
    header.bigEndian(2, division);
    // The synthesizer refuses SMPTE time (top bit set) and a zero division.
    if (format > 2 || trackCount == 0 || division == 0 || (division & 0x8000)) return {};

    std::vector<TempoChange> tempos;
    int64_t endTick = 0;
    // found counts only MTrk chunks, so chunks of other kinds do not use up the track count. If
    // the data ends before enough tracks are found, the length read fails and the result is empty.
    for (uint32_t found = 0; found < trackCount;) {
        uint32_t length;
        const bool isTrack = file.tag("MTrk");
        if (!file.bigEndian(4, length) || length > file.remaining()) return {};
        if (isTrack) {
            int64_t trackEnd = 0;
            if (!ReadTrack(file.sub(length), tempos, trackEnd)) return {};
            endTick = std::max(endTick, trackEnd);
            ++found;
        }
        // This skip cannot fail, because the length was checked against remaining().
        file.skip(length);  // chunks of other kinds are passed over
    }
    // The division is between 1 and 0x7FFF here, so the conversion to int keeps its value.
    return TicksToSeconds(endTick, std::move(tempos), int(division));
}
