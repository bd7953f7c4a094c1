#pragma once
// Small hand-made sound files for the sound tests: a Standard MIDI File
// writer, a sine-tone wave writer, and a stopwatch that keeps Qt's events
// flowing while it waits.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace soundfixture {

inline QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int value : values) out.append(char(value));
    return out;
}

inline QByteArray VarLength(uint32_t value) {
    QByteArray out(1, char(value & 0x7F));
    while (value >>= 7) out.prepend(char((value & 0x7F) | 0x80));
    return out;
}

inline QByteArray BigEndian(uint32_t value, int bytes) {
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i) out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

// One track: events appended with the ticks since the previous one.
struct Track {
    QByteArray data;
    Track& event(uint32_t delta, const QByteArray& bytes) {
        data += VarLength(delta) + bytes;
        return *this;
    }
    Track& tempo(uint32_t delta, uint32_t microsPerQuarter) {
        return event(delta, QByteArray("\xFF\x51\x03", 3) + BigEndian(microsPerQuarter, 3));
    }
    Track& program(uint32_t delta, int channel, int program) {
        return event(delta, Bytes({0xC0 | channel, program}));
    }
    Track& noteOn(uint32_t delta, int channel, int key, int velocity = 100) {
        return event(delta, Bytes({0x90 | channel, key, velocity}));
    }
    Track& noteOff(uint32_t delta, int channel, int key) {
        return event(delta, Bytes({0x80 | channel, key, 0}));
    }
    Track& endOfTrack(uint32_t delta = 0) { return event(delta, QByteArray("\xFF\x2F\x00", 3)); }
    QByteArray chunk() const { return "MTrk" + BigEndian(uint32_t(data.size()), 4) + data; }
};

inline QByteArray Header(int format, int tracks, int division) {
    return "MThd" + BigEndian(6, 4) + BigEndian(format, 2) + BigEndian(tracks, 2) +
           BigEndian(division, 2);
}

inline QByteArray Smf(const std::vector<Track>& tracks, int division = 480) {
    QByteArray out = Header(tracks.size() == 1 ? 0 : 1, int(tracks.size()), division);
    for (const Track& track : tracks) out += track.chunk();
    return out;
}

// A piano playing quarter-note triads at 120 beats a minute (half a second a
// beat) for the given number of beats.
inline QByteArray Chords(int beats, int division = 480) {
    Track track;
    track.tempo(0, 500000).program(0, 0, 0);
    for (int beat = 0; beat < beats; ++beat) {
        const int root = 60 + (beat % 4) * 2;
        track.noteOn(0, 0, root).noteOn(0, 0, root + 4).noteOn(0, 0, root + 7);
        track.noteOff(division, 0, root).noteOff(0, 0, root + 4).noteOff(0, 0, root + 7);
    }
    track.endOfTrack();
    return Smf({track}, division);
}

// 16-bit mono PCM: a sine of constant loudness.
inline QByteArray SineWave(double seconds, int amplitude, int rate = 22050, double hz = 880) {
    const int frames = int(seconds * rate);
    QByteArray pcm;
    for (int i = 0; i < frames; ++i) {
        const int16_t sample = int16_t(std::lround(amplitude * std::sin(2 * M_PI * hz * i / rate)));
        pcm.append(char(sample & 0xFF)).append(char((sample >> 8) & 0xFF));
    }
    auto le = [](uint32_t v, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i) out.append(char((v >> (8 * i)) & 0xFF));
        return out;
    };
    const QByteArray fmt = le(1, 2) + le(1, 2) + le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2);
    const QByteArray body = "WAVEfmt " + le(16, 4) + fmt + "data" + le(pcm.size(), 4) + pcm;
    return "RIFF" + le(body.size(), 4) + body;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Seconds since start(); waits keep Qt's timers running.
class Stopwatch {
public:
    Stopwatch() { clock_.start(); }
    void restart() { clock_.restart(); }
    double seconds() const { return clock_.nsecsElapsed() / 1e9; }
    // Waits until done() holds or timeout seconds have passed since start;
    // returns the time at which it held, or -1.
    template <class Done> double waitUntil(Done done, double timeout) {
        while (seconds() < timeout) {
            if (done()) return seconds();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(5);
        }
        return done() ? seconds() : -1;
    }
    void waitFor(double until) {
        waitUntil([] { return false; }, until);
    }

private:
    QElapsedTimer clock_;
};

}  // namespace soundfixture
