#pragma once
// Small painting helpers shared by the window-design pictures (title, map,
// markers, bus, message backgrounds, badges, staff-roll backdrops).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <cstdint>

namespace design {

// A tiny deterministic generator, so every picture comes out the same each run.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) { next(); }
    std::uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double uniform() { return (next() >> 8) * (1.0 / 16777216.0); }       // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return int(uniform() * n); }

private:
    std::uint32_t s_;
};

// Smooth value noise in [0, 1], and a few octaves of it.
double Noise(double x, double y, std::uint32_t seed);
double Fractal(double x, double y, std::uint32_t seed, int octaves = 4);

// A fresh ARGB picture of w × h design pixels at the paint scale (paint_scale.h),
// filled transparent, and a painter with antialiasing on.
QImage Canvas(int w, int h, QColor fill = Qt::transparent);
void Smooth(QPainter& p);

// The Japanese face every design picture uses for its lettering.
QFont Gothic(double pixelSize, bool bold = true);
QFont Mincho(double pixelSize, bool bold = false);

// Text as an outline path whose visual box is centred on `centre`.
QPainterPath TextPath(const QString& text, const QFont& font, QPointF centre);
// Lettering with a soft halo so it reads over any ground.
void HaloText(QPainter& p, const QString& text, const QFont& font, QPointF centre, QColor ink, QColor halo,
              double haloWidth);

// Blend two colours: t = 0 gives a, t = 1 gives b.
QColor Mix(QColor a, QColor b, double t);

// Adds fine grain to every opaque pixel (strength in 0..255 steps of brightness).
void Grain(QImage& img, double strength, std::uint32_t seed);

// Leaf and flower outlines centred on the origin, pointing up (-y), of unit size.
QPainterPath MapleLeaf();
QPainterPath CherryBlossom();
QPainterPath BladeLeaf(double length, double width);  // a bamboo or grass blade along -y

}  // namespace design
