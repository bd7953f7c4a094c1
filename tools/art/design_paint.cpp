// Painting helpers for the window-design pictures.
#include "design_paint.h"

#include "paint_scale.h"

#include <QFontMetricsF>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace design {

namespace {
// Supplies shared painting tools: seeded value noise, scaled canvases, fonts, outlined and haloed
// text, colour blending, grain, and leaf and flower outlines. Noise blends hashed values at the
// four integer grid points around a point, and Fractal sums octaves of it. Grain follows the
// image's paint scale, so its random values sit on design pixels rather than device pixels. This
// helper maps one grid point and seed to a fixed value from 0 to 1.
double Lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}
double Fade(double t) { return t * t * (3 - 2 * t); }
}  // namespace

double Noise(double x, double y, std::uint32_t seed) {
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    // The fractional parts are smoothed by Fade, so the blend has no kinks at grid lines. For
    // example, x = 2.5 gives xi = 2 and fx = 0.5, and at whole coordinates the corner value comes
    // back exactly.
    const double fx = Fade(x - xi), fy = Fade(y - yi);
    const double a = Lattice(xi, yi, seed), b = Lattice(xi + 1, yi, seed);
    const double c = Lattice(xi, yi + 1, seed), d = Lattice(xi + 1, yi + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double Fractal(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0, amp = 1, total = 0, f = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave doubles the frequency, halves the weight and shifts the seed by 101.
        // Dividing by the sum of the weights (1.875 for four octaves) keeps the result in [0, 1].
        sum += amp * Noise(x * f, y * f, seed + i * 101u);
        total += amp;
        amp *= 0.5;
        f *= 2;
    }
    return sum / total;
}

QImage Canvas(int w, int h, QColor fill) { return ScaledCanvas(w, h, QImage::Format_ARGB32_Premultiplied, fill); }

void Smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QFont Gothic(double pixelSize, bool bold) {
    QFont f(QStringLiteral("IPAPGothic"));
    // Sizes are rounded to whole pixels, with a minimum of 1, so 0.4 gives 1 and 12.5 gives 13.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont Mincho(double pixelSize, bool bold) {
    QFont f(QStringLiteral("IPAPMincho"));
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPainterPath TextPath(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // Centring on the outline's bounding box puts the drawn glyphs, not the font's line box, on
    // `centre`.
    path.translate(centre - box.center());
    return path;
}

void HaloText(QPainter& p, const QString& text, const QFont& font, QPointF centre, QColor ink, QColor halo,
              double haloWidth) {
    const QPainterPath path = TextPath(text, font, centre);
    p.save();
    p.setBrush(Qt::NoBrush);
    // The halo is a stroke drawn first, and the fill is laid over it, so only half of `haloWidth`
    // shows outside the letters.
    p.setPen(QPen(halo, haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path);
    p.restore();
}

QColor Mix(QColor a, QColor b, double t) {
    // An out-of-range t is clamped, so it returns an endpoint colour; the channels and alpha blend
    // linearly.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void Grain(QImage& img, double strength, std::uint32_t seed) {
    // One value a design pixel, drawn in order over the pixels that show
    // anything, read smoothly between their centres, with finer grain on top
    // where the picture has pixels smaller than a design pixel.
    const int scale = ScaleOf(img), w = DesignWidth(img), h = DesignHeight(img);
    const auto shows = [&](int x, int y) {
        for (int j = 0; j < scale; ++j) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y * scale + j));
            for (int i = 0; i < scale; ++i)
                if (qAlpha(line[x * scale + i]) != 0) return true;
        }
        return false;
    };
    Rng rng(seed);
    DesignLattice grain(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (shows(x, y)) grain.at(x, y) = float(rng.uniform() - 0.5);
    ForEachPixel(img, [&](QRgb& c, float x, float y, int px, int py) {
        const int a = qAlpha(c);
        if (a == 0) return;
        const double n = grain.Sample(x, y) + 0.5 * FineGrain(px, py, seed, scale);
        // The change is scaled by the pixel's alpha, and each channel is clamped to alpha, which
        // keeps premultiplied values valid. For example, n = 0.3 at strength 20 gives d = 6 when
        // opaque and 3 at alpha 128.
        const int d = int(std::lround(n * strength * a / 255.0));
        c = qRgba(std::clamp(qRed(c) + d, 0, a), std::clamp(qGreen(c) + d, 0, a), std::clamp(qBlue(c) + d, 0, a), a);
    });
}

QPainterPath MapleLeaf() {
    // Seven lobes, the middle one longest, on a unit radius; the stalk hangs below.
    QPainterPath path;
    const double lobes[7] = {0.45, 0.75, 0.95, 1.0, 0.95, 0.75, 0.45};
    const double start = qDegreesToRadians(-90.0 - 135.0);
    // The seven lobe tips, at 45° steps from -225° to 45°, sit symmetric about -90° (straight up).
    // The path starts and closes at (0, 0.15) to fill the gap at the bottom where the stalk joins.
    const double step = qDegreesToRadians(270.0 / 6);
    auto polar = [](double r, double a) { return QPointF(r * std::cos(a), r * std::sin(a)); };
    path.moveTo(0, 0.15);
    for (int i = 0; i < 7; ++i) {
        const double a = start + step * i;
        const double r = lobes[i];
        // each lobe: up one serrated side to the tip, down the other to the notch
        path.lineTo(polar(r * 0.38, a - step * 0.5));
        path.lineTo(polar(r * 0.62, a - step * 0.30));
        path.lineTo(polar(r * 0.66, a - step * 0.20));
        path.lineTo(polar(r * 0.82, a - step * 0.14));
        path.lineTo(polar(r, a));
        path.lineTo(polar(r * 0.82, a + step * 0.14));
        path.lineTo(polar(r * 0.66, a + step * 0.20));
        path.lineTo(polar(r * 0.62, a + step * 0.30));
        path.lineTo(polar(r * 0.38, a + step * 0.5));
    }
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath CherryBlossom() {
    // Five rounded petals, each with the little notch at its tip.
    QPainterPath flower;
    for (int i = 0; i < 5; ++i) {
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(-0.55, -0.25, -0.55, -0.85, -0.16, -1.0);
        petal.lineTo(0, -0.86);
        petal.lineTo(0.16, -1.0);
        petal.cubicTo(0.55, -0.85, 0.55, -0.25, 0, 0);
        QTransform t;
        t.rotate(72.0 * i);
        // Uniting the rotated petals merges their overlap near the centre, so a stroked outline
        // shows no seams between petals.
        flower = flower.united(t.map(petal));
    }
    return flower;
}

QPainterPath BladeLeaf(double length, double width) {
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(width * 0.9, -length * 0.15, width * 0.6, -length * 0.7, 0, -length);
    path.cubicTo(-width * 0.6, -length * 0.7, -width * 0.9, -length * 0.15, 0, 0);
    return path;
}

}  // namespace design
