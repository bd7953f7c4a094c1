// The generated music and the shrine bell, read back from the asset directory:
// every piece is a well-formed format-1 Standard MIDI File of the right length
// whose notes all end, with no silence after the last note, and the looping
// pieces end on a bar line; the bell is 16-bit PCM of the right length.
#include <QFile>
#include <QMap>
#include <QSet>
#include <QtTest>

namespace {

// An empty result stands for a file that could not be opened; pieces() reports it as missing or
// empty.
QByteArray ReadAsset(const QString& name) {
    QFile f(QStringLiteral(TSUGEMI_ASSETS "/") + name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Holds what ReadMidi learned. Once error is set the parse has stopped, so the remaining fields
// may be partial.
struct MidiFacts {
    QString error;  // empty when the file could be read
    int format = -1;
    int trackCount = 0;
    int division = 0;
    // Stays 4 unless a time-signature event appears at tick 0.
    int beatsPerBar = 4;
    qint64 endTick = 0;          // the latest end-of-track
    // −1 means no note-off was seen.
    qint64 lastNoteOffTick = -1;
    int noteOns = 0;
    QSet<int> channels;          // channels that play notes
    QString noteFault;           // a note-off without a note-on, or a note left on
    QMap<qint64, double> tempos;  // tick -> beats per minute

    // Walks the tempo changes before tick in order, adding each span's duration at the bpm then in
    // force, starting from 120. For example, with division 480 and a change to 60 bpm at tick 960,
    // tick 1440 gives 960 ticks at 120 (1 s) plus 480 ticks at 60 (1 s), so 2 s.
    double Seconds(qint64 tick) const {
        double seconds = 0, bpm = 120;
        qint64 at = 0;
        for (auto it = tempos.begin(); it != tempos.end() && it.key() < tick; ++it) {
            seconds += double(it.key() - at) / division * 60.0 / bpm;
            at = it.key();
            bpm = it.value();
        }
        return seconds + double(tick - at) / division * 60.0 / bpm;
    }
};

// Reads bytes most-significant first, at most 4. The caller must keep at + bytes inside b.
quint32 BigEndian(const QByteArray& b, qsizetype at, int bytes) {
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | quint8(b[at + i]);
    return v;
}

MidiFacts ReadMidi(const QByteArray& b) {
    MidiFacts m;
    if (b.size() < 14 || !b.startsWith("MThd") || BigEndian(b, 4, 4) != 6) {
        m.error = "no MThd header";
        return m;
    }
    m.format = int(BigEndian(b, 8, 2));
    const int declared = int(BigEndian(b, 10, 2));
    m.division = int(BigEndian(b, 12, 2));
    // A division with its top bit set is SMPTE timing. It is rejected because Seconds() assumes
    // ticks per quarter note.
    if (m.division <= 0 || m.division & 0x8000) {
        m.error = "bad division";
        return m;
    }
    // Counts rather than flags, so overlapping notes on one key need one note-off each.
    QMap<int, int> sounding;  // channel * 128 + key -> notes on
    qsizetype pos = 14;
    // Every chunk after the header must be MTrk with a length that stays inside the file; any
    // other chunk type fails.
    while (pos + 8 <= b.size()) {
        const quint32 length = BigEndian(b, pos + 4, 4);
        const qsizetype body = pos + 8, end = body + qsizetype(length);
        if (b.mid(pos, 4) != "MTrk" || end > b.size()) {
            m.error = "bad track chunk";
            return m;
        }
        ++m.trackCount;
        qsizetype p = body;
        qint64 tick = 0;
        int status = 0;
        bool ended = false;
        // Reads up to four 7-bit groups and stops at the first byte with a clear top bit. For
        // example, 0x81 0x00 gives 128. It never reads past end.
        auto varLen = [&]() {
            quint32 v = 0;
            for (int i = 0; i < 4 && p < end; ++i) {
                const quint8 c = quint8(b[p++]);
                v = v << 7 | (c & 0x7f);
                if (!(c & 0x80)) break;
            }
            return v;
        };
        while (p < end && !ended) {
            tick += varLen();
            if (p >= end) break;
            // Running status: a byte without its top bit reuses the previous status, and that byte
            // is read as data.
            if (quint8(b[p]) & 0x80) status = quint8(b[p++]);
            // After a meta or sysex event the status is reset to 0, so a data byte that follows
            // one falls into the error branch.
            if (status == 0xff) {
                const int type = quint8(b[p++]);
                const quint32 len = varLen();
                if (type == 0x2f) {
                    ended = true;
                    m.endTick = qMax(m.endTick, tick);
                } else if (type == 0x51 && len == 3) {
                    // The tempo is in microseconds per quarter note: 60,000,000 / 500,000 = 120
                    // bpm.
                    m.tempos[tick] = 60'000'000.0 / BigEndian(b, p, 3);
                } else if (type == 0x58 && len >= 1 && tick == 0) {
                    // The first data byte of the time signature is the beats per bar.
                    m.beatsPerBar = quint8(b[p]);
                }
                p += len;
                status = 0;
            } else if (status == 0xf0 || status == 0xf7) {
                p += varLen();
                status = 0;
            } else if (status >= 0x80) {
                const int kind = status & 0xf0, channel = status & 0x0f;
                // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other
                // channel messages carry two.
                const int dataBytes = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
                if (p + dataBytes > end) break;
                const int key = quint8(b[p]), velocity = dataBytes == 2 ? quint8(b[p + 1]) : 0;
                p += dataBytes;
                const int slot = channel * 128 + key;
                // A note-on with velocity 0 falls to the next branch and counts as a note-off.
                if (kind == 0x90 && velocity > 0) {
                    ++sounding[slot];
                    ++m.noteOns;
                    m.channels.insert(channel);
                } else if (kind == 0x80 || kind == 0x90) {
                    // Only the first fault is kept, so the message points at the earliest problem.
                    if (sounding.value(slot) <= 0 && m.noteFault.isEmpty())
                        m.noteFault = QStringLiteral("note-off without note-on at tick %1").arg(tick);
                    --sounding[slot];
                    m.lastNoteOffTick = qMax(m.lastNoteOffTick, tick);
                }
            } else {
                m.error = "data byte without status";
                return m;
            }
        }
        // A track must close with end-of-track exactly at its chunk's end; trailing bytes fail
        // too.
        if (!ended || p != end) {
            m.error = QStringLiteral("track %1 does not close with end-of-track").arg(m.trackCount);
            return m;
        }
        pos = end;
    }
    // A mismatch sets error without returning, so the left-on check below still runs.
    if (m.trackCount != declared) m.error = "track count does not match the header";
    for (auto it = sounding.begin(); it != sounding.end(); ++it)
        if (it.value() != 0 && m.noteFault.isEmpty())
            m.noteFault = QStringLiteral("channel %1 key %2 left on").arg(it.key() / 128 + 1).arg(it.key() % 128);
    return m;
}

}  // namespace

class TestMusicFiles : public QObject {
    Q_OBJECT

private slots:
    void pieces_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        QTest::addColumn<bool>("loops");
        // The names as the game asks for them, letter case included.
        QTest::newRow("title") << "letstsugemi.mid" << 60.0 << 90.0 << false;
        QTest::newRow("everyday") << "So-Dos.mid" << 40.0 << 150.0 << true;
        QTest::newRow("sightseeing") << "philosophicalMatrix.mid" << 60.0 << 240.0 << true;
        QTest::newRow("credits") << "matakitai.mid" << 45.0 << 70.0 << false;
        QTest::newRow("dusk") << "yugure.mid" << 40.0 << 150.0 << true;
        QTest::newRow("end card") << "sorerashi.mid" << 7.0 << 9.5 << false;
    }

    // Each row's duration bounds are in seconds, and loops asks for the bar-line check.
    void pieces() {
        QFETCH(QString, file);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        QFETCH(bool, loops);
        const QByteArray bytes = ReadAsset(file);
        QVERIFY2(!bytes.isEmpty(), qPrintable(file + " is missing or empty in " TSUGEMI_ASSETS));
        const MidiFacts m = ReadMidi(bytes);
        QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
        QCOMPARE(m.format, 1);
        QVERIFY(m.trackCount >= 2);
        QVERIFY2(m.noteFault.isEmpty(), qPrintable(m.noteFault));
        QVERIFY(m.noteOns > 0);
        QVERIFY2(m.channels.size() >= 3, "melody, harmony and bass need at least three channels");

        // The length runs to the latest end-of-track across all tracks, converted through the
        // tempo map.
        const double seconds = m.Seconds(m.endTick);
        QVERIFY2(seconds >= shortest && seconds <= longest,
                 qPrintable(QStringLiteral("%1 lasts %2 s").arg(file).arg(seconds, 0, 'f', 1)));
        // The game hears the end of the file as the end of the music.
        QVERIFY2(m.Seconds(m.endTick) - m.Seconds(m.lastNoteOffTick) < 0.1, "silence after the last note");
        if (loops) {
            // A bar is division × beatsPerBar ticks, for example 480 × 4 = 1920, and endTick must
            // be a whole multiple of it.
            const qint64 bar = qint64(m.division) * m.beatsPerBar;
            QVERIFY2(m.endTick % bar == 0, "a looping piece must end on a bar line");
        }
    }

    void shrineBell() {
        const QByteArray b = ReadAsset(QStringLiteral("TSUGEMI1.WAV"));
        QVERIFY2(b.size() > 44, "TSUGEMI1.WAV is missing or empty");
        QVERIFY(b.startsWith("RIFF") && b.mid(8, 4) == "WAVE");
        // Little-endian counterpart of BigEndian, reading the highest byte first into the top.
        auto le = [&](qsizetype at, int bytes) {
            quint32 v = 0;
            for (int i = bytes - 1; i >= 0; --i) v = v << 8 | quint8(b[at + i]);
            return v;
        };
        int channels = 0, rate = 0, bits = 0, format = 0;
        QByteArray samples;
        // Each RIFF chunk is an 8-byte header plus its size, padded to an even length, so a 3-byte
        // chunk advances 12.
        for (qsizetype at = 12; at + 8 <= b.size();) {
            const quint32 size = le(at + 4, 4);
            if (b.mid(at, 4) == "fmt ") {
                // Offsets inside the fmt chunk: audio format at 8 (1 means PCM), channels at 10,
                // sample rate at 12, bits per sample at 22.
                format = int(le(at + 8, 2));
                channels = int(le(at + 10, 2));
                rate = int(le(at + 12, 4));
                bits = int(le(at + 22, 2));
            } else if (b.mid(at, 4) == "data") {
                samples = b.mid(at + 8, qsizetype(size));
            }
            at += 8 + qsizetype(size) + (size & 1);
        }
        QCOMPARE(format, 1);
        QCOMPARE(bits, 16);
        QCOMPARE(rate, 44100);
        QVERIFY(channels == 1 || channels == 2);
        // Two bytes per sample per channel. For example, 88,200 bytes of mono at 44,100 Hz gives
        // 1.0 s.
        const double seconds = double(samples.size()) / (channels * 2) / rate;
        QVERIFY2(seconds >= 1.0 && seconds <= 1.5, qPrintable(QStringLiteral("bell lasts %1 s").arg(seconds)));
        int peak = 0;
        for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
            peak = qMax(peak, qAbs(int(qint16(quint8(samples[i]) | quint8(samples[i + 1]) << 8))));
        // A peak at 32767 means a sample reached full scale.
        QVERIFY2(peak < 32767, "the bell clips");
        QVERIFY2(peak > 3000, "the bell is nearly silent");
    }
};

QTEST_MAIN(TestMusicFiles)
#include "test_music_files.moc"
