#include "shrine_bell.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Our own small generator, so the sound is the same with every standard library.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 1) {}
    double Uniform(double lo, double hi) {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return lo + (hi - lo) * (s_ / 4294967296.0);
    }

private:
    uint32_t s_;
};

struct Mode {
    double frequency;
    double amplitude;
    double decay;  // seconds to fall by 1/e
};

struct Bell {
    std::vector<Mode> modes;
    double pan;  // 0 left .. 1 right
};

// Small spherical bells ring with inharmonic partials; each mode is split into
// two close frequencies, as in a real shell that is not perfectly round, which
// gives the slow shimmer of a ringing bell.
Bell MakeBell(Rng& rng, double fundamental, double ringTime) {
    static const double kRatios[] = {1.0, 1.47, 2.09, 2.56, 3.24, 4.12};
    static const double kAmps[] = {1.0, 0.55, 0.5, 0.3, 0.22, 0.12};
    Bell b;
    b.pan = rng.Uniform(0.2, 0.8);
    for (int k = 0; k < 6; ++k) {
        const double f = fundamental * kRatios[k] * (1.0 + rng.Uniform(-0.012, 0.012));
        if (f > 15000) break;
        const double split = rng.Uniform(0.8, 3.0);
        const double decay = ringTime / (1.0 + 0.8 * k);
        b.modes.push_back({f - split / 2, kAmps[k] / 2, decay});
        b.modes.push_back({f + split / 2, kAmps[k] / 2, decay});
    }
    return b;
}

// One strike of the pellet on the shell: every mode starts again from a soft
// 1 ms attack, with a tiny bright click of noise.
void Strike(std::vector<double>& left, std::vector<double>& right, const Bell& bell, double at, double strength,
            Rng& rng) {
    const int n = int(left.size());
    const int start = int(at * kBellSampleRate);
    const double gl = std::cos(bell.pan * kPi / 2), gr = std::sin(bell.pan * kPi / 2);
    for (const Mode& m : bell.modes) {
        const double phase = rng.Uniform(0, 2 * kPi);
        const double w = 2 * kPi * m.frequency / kBellSampleRate;
        const int last = std::min(n, start + int(m.decay * 7 * kBellSampleRate));
        for (int i = std::max(0, start); i < last; ++i) {
            const double t = double(i - start) / kBellSampleRate;
            const double attack = t < 0.001 ? 0.5 - 0.5 * std::cos(kPi * t / 0.001) : 1.0;
            const double v = strength * m.amplitude * attack * std::exp(-t / m.decay) * std::sin(phase + w * (i - start));
            left[size_t(i)] += v * gl;
            right[size_t(i)] += v * gr;
        }
    }
    double prev = 0;
    const int clickLength = kBellSampleRate / 500;
    for (int i = 0; i < clickLength && start + i < n; ++i) {
        const double noise = rng.Uniform(-1, 1);
        const double v = 0.12 * strength * (noise - prev) * (1.0 - double(i) / clickLength);
        prev = noise;
        left[size_t(start + i)] += v * gl;
        right[size_t(start + i)] += v * gr;
    }
}

}  // namespace

std::vector<float> ShrineBell(uint32_t seed, float peak) {
    Rng rng(seed);
    const int frames = int(kBellSeconds * kBellSampleRate);
    std::vector<double> left(size_t(frames), 0.0), right(size_t(frames), 0.0);

    // Three larger bells give body, nine small ones the sparkle.
    std::vector<Bell> bells;
    for (int i = 0; i < 3; ++i) bells.push_back(MakeBell(rng, rng.Uniform(1500, 2100), rng.Uniform(0.45, 0.65)));
    for (int i = 0; i < 9; ++i) bells.push_back(MakeBell(rng, rng.Uniform(2600, 5000), rng.Uniform(0.22, 0.42)));

    // One shake: the handle goes forward, back, and settles. The pellets hit
    // in three clusters that grow weaker, each bell a little early or late.
    struct Cluster {
        double at, spread, strength;
        int hits;
    };
    const Cluster shake[] = {{0.0, 0.05, 1.0, 2}, {0.17, 0.06, 0.7, 2}, {0.34, 0.05, 0.35, 1}};
    for (const Bell& bell : bells)
        for (const Cluster& c : shake)
            for (int h = 0; h < c.hits; ++h) {
                if (h > 0 && rng.Uniform(0, 1) < 0.4) continue;
                const double at = c.at + rng.Uniform(0, c.spread) + 0.004;
                Strike(left, right, bell, at, c.strength * rng.Uniform(0.5, 1.0), rng);
            }

    // The ring fades to silence over the last 0.25 s so the sound ends cleanly.
    const int fade = int(0.25 * kBellSampleRate);
    for (int i = frames - fade; i < frames; ++i) {
        const double g = 0.5 + 0.5 * std::cos(kPi * double(i - (frames - fade)) / fade);
        left[size_t(i)] *= g;
        right[size_t(i)] *= g;
    }

    double top = 1e-9;
    for (int i = 0; i < frames; ++i) top = std::max({top, std::abs(left[size_t(i)]), std::abs(right[size_t(i)])});
    const double scale = peak / top;
    std::vector<float> out;
    out.reserve(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        out.push_back(float(left[size_t(i)] * scale));
        out.push_back(float(right[size_t(i)] * scale));
    }
    return out;
}
