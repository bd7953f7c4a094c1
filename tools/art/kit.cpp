// The shared painting kit: outlines, grain, skies, ground, plants, town and crowds.
#include "kit.h"

#include "paint_scale.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>
#include <QFontMetricsF>
#include <QStringList>

namespace kit {

std::uint32_t Rng::Next() {
    // xorshift32: small, fast and the same on every machine
    std::uint32_t x = state_ ? state_ : 0x1234567u;
    // A zero state is replaced by a fixed nonzero value first, because xorshift maps zero to zero
    // and would return zeros forever.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

// This keeps the top 24 bits and divides by 2^24, so results lie in [0, 1) and never reach 1. For
// example, Next() = 0xFFFFFFFF gives 16777215 / 16777216 ≈ 0.99999994.
double Rng::Uniform() { return (Next() >> 8) / double(1u << 24); }

// ---- colours ------------------------------------------------------------------

QColor Ink() { return QColor(74, 46, 34); }

// This is a straight per-channel blend, alpha included, with t clamped to 0..1 so out-of-range
// factors give just a or b. Mixing black and white at t = 0.5 gives mid grey at half intensity on
// each channel.
QColor Mix(const QColor& a, const QColor& b, qreal t) {
    t = std::clamp<qreal>(t, 0, 1);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// A positive amount darkens toward a warm purple, and a negative amount lightens toward a warm
// near-white by -amount. Both targets take c's alpha, so the result keeps c's alpha. For example,
// Shade(c, -0.25) moves each channel a quarter of the way to the light target.
QColor Shade(const QColor& c, qreal amount) {
    if (amount >= 0) return Mix(c, QColor(70, 35, 60, c.alpha()), amount);  // shadows lean warm purple
    return Mix(c, QColor(255, 252, 240, c.alpha()), -amount);
}

// The colour is taken by value, so the caller's colour keeps its alpha.
QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// ---- canvas -------------------------------------------------------------------

QImage NewCanvas(int w, int h, const QColor& fill) {
    // The canvas uses premultiplied ARGB, where no colour channel can exceed alpha. PaperGrain
    // clamps to alpha for that reason.
    return ScaledCanvas(w, h, QImage::Format_ARGB32_Premultiplied, fill);
}

void BeginPainter(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// This builds two noise fields in design pixels: a coarse blotch grid with one value per 8×8 cell,
// and a fibre value per pixel. It then adds both, plus FineGrain at device resolution, to every
// pixel. The generator is drawn blotch first, then fibre row by row. The same seed and size
// therefore always give the same grain, and reordering these loops changes every picture.
void PaperGrain(QImage& img, std::uint32_t seed, qreal strength) {
    Rng rng(seed);
    const int scale = ScaleOf(img);
    const int w = DesignWidth(img), h = DesignHeight(img);
    // a low-frequency blotch field plus fine fibre noise, one value a design pixel
    std::vector<float> blotch((w / 8 + 2) * (h / 8 + 2));
    for (float& b : blotch) b = float(rng.Range(-1, 1));
    const int bw = w / 8 + 2;
    DesignLattice fibre(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float n = float(rng.Range(-1, 1));
            // horizontal fibres: every few rows a faint streak
            if ((rng.Next() & 255u) == 0) n -= 2.0f;
            fibre.at(x, y) = n;
        }
    }
    ForEachPixel(img, [&](QRgb& c, float x, float y, int px, int py) {
        // Sample coordinates below zero are clamped so the grid index never goes negative.
        x = std::max(0.0f, x);
        y = std::max(0.0f, y);
        const float fx = x / 8.0f, fy = y / 8.0f;
        const int ix = int(fx), iy = int(fy);
        const float tx = fx - ix, ty = fy - iy;
        // This is a bilinear blend of the four surrounding blotch cells, weighted by how far the
        // pixel lies across its cell, so the blotches have no visible 8-pixel steps.
        const float b = blotch[iy * bw + ix] * (1 - tx) * (1 - ty) + blotch[iy * bw + ix + 1] * tx * (1 - ty) +
                        blotch[(iy + 1) * bw + ix] * (1 - tx) * ty + blotch[(iy + 1) * bw + ix + 1] * tx * ty;
        const float n = fibre.Sample(x, y) + FineGrain(px, py, seed, scale);
        // For example, at strength 1, b = 0.5 and n = 0.2 give d = 3. Red gains 3, green 2.85 and
        // blue 2.4, so brightening also warms slightly.
        const float d = float(strength) * (b * 4.0f + n * 5.0f);
        const int a = qAlpha(c);
        // Channels are clamped to 0..alpha because the image is premultiplied. This keeps partly
        // transparent pixels valid.
        auto clamp = [a](float v) { return std::clamp(int(v), 0, a); };
        c = qRgba(clamp(qRed(c) + d), clamp(qGreen(c) + d * 0.95f), clamp(qBlue(c) + d * 0.8f), a);
    });
}

// The gradient reaches 0.6 of the picture's diagonal. It stays clear out to 55% of that radius,
// then rises to strength × 255 alpha at the radius. For a 400×400 picture the radius is about 339,
// clear out to about 187. The corners, at about 283, get roughly 63% of the full tint.
void Vignette(QImage& img, qreal strength, const QColor& tint) {
    QPainter p(&img);
    BeginPainter(p);
    const QRectF r = DesignRect(img);
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.6);
    g.setColorAt(0.55, WithAlpha(tint, 0));
    g.setColorAt(1.0, WithAlpha(tint, int(255 * strength)));
    p.fillRect(r, g);
}

// First a soft-light pass shifts tones toward the tint at amount × 255 alpha, then a thin plain
// layer at amount × 60 alpha. Amount 0.5 gives alpha 127 and 30. The composition mode is reset
// between the passes so the second is an ordinary overlay.
void Wash(QImage& img, const QColor& tint, qreal amount) {
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_SoftLight);
    p.fillRect(DesignRect(img), WithAlpha(tint, int(255 * amount)));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(DesignRect(img), WithAlpha(tint, int(60 * amount)));
}

// ---- outlines and soft shapes ------------------------------------------------------

qreal LineWidth(qreal scale) { return std::clamp(scale * 0.9, 0.6, 3.0); }

// A width of zero or less drops the outline and fills only. The painter state is saved and
// restored, so the caller's pen and brush survive.
void Outlined(QPainter& p, const QPainterPath& path, const QColor& fill, qreal width, const QColor& ink) {
    p.save();
    QPen pen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(width > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// A radius of zero or less gives a square-cornered rectangle. Either way the shape goes through
// Outlined with its default ink.
void OutlinedRect(QPainter& p, const QRectF& r, const QColor& fill, qreal width, qreal radius) {
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    Outlined(p, path, fill, width);
}

void OutlinedEllipse(QPainter& p, const QRectF& r, const QColor& fill, qreal width) {
    QPainterPath path;
    path.addEllipse(r);
    Outlined(p, path, fill, width);
}

// This fills the part of path on one side of the line through a and b with Shade(base, amount).
// The side is opposite n, which is u turned a quarter. For a = (0, 10) and b = (10, 10): u = (1,
// 0) and n = (0, 1), so in y-down coordinates the shaded part is y ≤ 10, above the line. The
// half-plane reaches 5000 units from a.
void CelShade(QPainter& p, const QPainterPath& path, const QColor& base, const QPointF& a, const QPointF& b,
              qreal amount) {
    // half-plane right of a->b, big enough to cover any picture
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    // When a equals b there is no direction to cut along, so nothing is drawn.
    if (len <= 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const qreal big = 5000;
    QPainterPath half;
    half.moveTo(a - u * big);
    half.lineTo(a + u * big);
    half.lineTo(a + u * big - n * big);
    half.lineTo(a - u * big - n * big);
    half.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(base, amount));
    p.drawPath(path.intersected(half));
    p.restore();
}

// A round radial fade of radius w / 2 is squashed vertically by h / w. The
// translate–scale–translate order squashes about center rather than the origin. For w = 40 and h =
// 10, the circle of radius 20 becomes an ellipse 40 wide and 10 tall.
void SoftShadow(QPainter& p, const QPointF& center, qreal w, qreal h, int alpha) {
    p.save();
    QRadialGradient g(center, w / 2);
    g.setColorAt(0, QColor(60, 30, 40, alpha));
    g.setColorAt(1, QColor(60, 30, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.translate(center);
    p.scale(1, h / w);
    p.translate(-center);
    p.drawEllipse(center, w / 2, w / 2);
    p.restore();
}

// The colour fades to fully transparent at radius, giving a soft disc with no edge.
void Glow(QPainter& p, const QPointF& center, qreal radius, const QColor& color) {
    p.save();
    QRadialGradient g(center, radius);
    g.setColorAt(0, color);
    g.setColorAt(1, WithAlpha(color, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(center, radius, radius);
    p.restore();
}

void LinearFill(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Four quadratic curves whose control point is the centre pull each side inward. The result is a
// concave four-pointed star whose tips lie r from c.
void Sparkle(QPainter& p, const QPointF& c, qreal r, const QColor& color) {
    p.save();
    QPainterPath s;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c, QPointF(c.x() + r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() + r));
    s.quadTo(c, QPointF(c.x() - r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() - r));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(s);
    p.restore();
}

// Two mirrored cubic curves run from the bottom point up to a notch 0.45 × size / 2 above the
// centre. The outline width grows with size but not below 0.6, so a size of 14 gets width 1.
void Heart(QPainter& p, const QPointF& c, qreal size, const QColor& color) {
    QPainterPath h;
    const qreal s = size / 2;
    h.moveTo(c.x(), c.y() + s);
    h.cubicTo(c.x() - s * 1.6, c.y() - s * 0.1, c.x() - s * 0.7, c.y() - s * 1.3, c.x(), c.y() - s * 0.45);
    h.cubicTo(c.x() + s * 0.7, c.y() - s * 1.3, c.x() + s * 1.6, c.y() - s * 0.1, c.x(), c.y() + s);
    Outlined(p, h, color, std::max<qreal>(0.6, size / 14), Shade(color, 0.45));
}

// ---- sky, light and weather -----------------------------------------------------------

void Sky(QPainter& p, const QRectF& r, TimeOfDay t) {
    // The gradient runs from the top to the bottom of r. Each time of day sets its own stops and
    // always ends with a stop at the bottom.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    switch (t) {
    case TimeOfDay::Morning:
        g.setColorAt(0, QColor(120, 180, 230));
        g.setColorAt(0.7, QColor(200, 226, 240));
        g.setColorAt(1, QColor(252, 236, 210));
        break;
    case TimeOfDay::Noon:
        g.setColorAt(0, QColor(78, 150, 222));
        g.setColorAt(0.75, QColor(160, 205, 240));
        g.setColorAt(1, QColor(220, 236, 244));
        break;
    case TimeOfDay::Afternoon:
        g.setColorAt(0, QColor(98, 156, 214));
        g.setColorAt(0.7, QColor(190, 214, 232));
        g.setColorAt(1, QColor(248, 228, 196));
        break;
    case TimeOfDay::Dusk:
        g.setColorAt(0, QColor(90, 86, 156));
        g.setColorAt(0.35, QColor(200, 120, 150));
        g.setColorAt(0.7, QColor(248, 160, 100));
        g.setColorAt(1, QColor(255, 214, 140));
        break;
    case TimeOfDay::Evening:
        g.setColorAt(0, QColor(40, 46, 100));
        g.setColorAt(0.5, QColor(120, 86, 140));
        g.setColorAt(0.85, QColor(230, 130, 100));
        g.setColorAt(1, QColor(250, 180, 120));
        break;
    case TimeOfDay::Night:
        g.setColorAt(0, QColor(16, 20, 52));
        g.setColorAt(0.7, QColor(36, 44, 92));
        g.setColorAt(1, QColor(70, 70, 120));
        break;
    }
    p.fillRect(r, g);
}

// Dusk and evening swap in an orange core and a redder halo, and morning changes only the halo.
// The glow, four times the disc radius, is drawn first so the disc sits over it.
void Sun(QPainter& p, const QPointF& c, qreal r, TimeOfDay t) {
    QColor core(255, 250, 220), halo(255, 240, 180, 120);
    if (t == TimeOfDay::Dusk || t == TimeOfDay::Evening) {
        core = QColor(255, 200, 120);
        halo = QColor(255, 150, 90, 140);
    } else if (t == TimeOfDay::Morning) {
        halo = QColor(255, 236, 200, 130);
    }
    Glow(p, c, r * 4, halo);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(core);
    p.drawEllipse(c, r, r);
    p.restore();
}

// A circle of 0.9 r, shifted right by 0.55 r and up by 0.3 r, is cut away from the full disc. This
// leaves a crescent lit on the left and lower side.
void Moon(QPainter& p, const QPointF& c, qreal r) {
    Glow(p, c, r * 3, QColor(255, 250, 210, 70));
    QPainterPath full, bite;
    full.addEllipse(c, r, r);
    bite.addEllipse(c + QPointF(r * 0.55, -r * 0.3), r * 0.9, r * 0.9);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 200));
    p.drawPath(full.subtracted(bite));
    p.restore();
}

// Three overlapping ellipses and a rounded base are merged with the winding rule and simplified
// into one outline. The shadow is the part of that outline below c.y + 0.12 h. For w = 100, h is
// 32 and the shadow starts 3.84 below the centre.
void Cloud(QPainter& p, const QPointF& c, qreal w, const QColor& body, const QColor& shadow) {
    QPainterPath path;
    const qreal h = w * 0.32;
    path.addEllipse(QPointF(c.x() - w * 0.25, c.y()), w * 0.22, h * 0.55);
    path.addEllipse(QPointF(c.x(), c.y() - h * 0.3), w * 0.25, h * 0.8);
    path.addEllipse(QPointF(c.x() + w * 0.26, c.y() - h * 0.05), w * 0.22, h * 0.6);
    path.addRoundedRect(QRectF(c.x() - w * 0.45, c.y() - h * 0.1, w * 0.9, h * 0.5), h * 0.25, h * 0.25);
    path.setFillRule(Qt::WindingFill);
    path = path.simplified();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(path);
    // flat underside shadow
    QPainterPath under;
    under.addRect(QRectF(c.x() - w, c.y() + h * 0.12, w * 2, h));
    p.setBrush(shadow);
    p.drawPath(path.intersected(under));
    p.restore();
}

// Noon and afternoon keep the default white and blue-grey. Each cloud takes its centre inside area
// and a width of 18–34% of area's width, so clouds can spill past its edges.
void Clouds(QPainter& p, const QRectF& area, TimeOfDay t, std::uint32_t seed, int count) {
    Rng rng(seed);
    QColor body(255, 255, 255, 220), shadow(220, 226, 240, 220);
    if (t == TimeOfDay::Dusk) {
        body = QColor(255, 210, 170, 210);
        shadow = QColor(210, 130, 140, 210);
    } else if (t == TimeOfDay::Evening) {
        body = QColor(220, 150, 150, 200);
        shadow = QColor(120, 90, 140, 200);
    } else if (t == TimeOfDay::Night) {
        body = QColor(70, 76, 120, 180);
        shadow = QColor(50, 54, 96, 180);
    } else if (t == TimeOfDay::Morning) {
        body = QColor(255, 250, 245, 230);
        shadow = QColor(240, 214, 210, 220);
    }
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rng.Uniform() * area.width(), area.top() + rng.Uniform() * area.height());
        Cloud(p, c, area.width() * rng.Range(0.18, 0.34), body, shadow);
    }
}

// Each star is a tiny dot of radius 0.4–1.2 with its own random faintness.
void Stars(QPainter& p, const QRectF& area, std::uint32_t seed, int count) {
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rng.Uniform() * area.width(), area.top() + rng.Uniform() * area.height());
        const qreal r = rng.Range(0.4, 1.2);
        p.setBrush(QColor(255, 250, 220, rng.Int(120, 240)));
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

// The band is split into humps segments of equal width. Each is a cubic whose two control points
// share one peak height in the top 35% of the band, ending at a valley 35–75% down. For a width of
// 300 and 5 humps, each segment is 60 wide. The fill lightens toward the bottom.
void Mountains(QPainter& p, const QRectF& band, const QColor& color, std::uint32_t seed, int humps) {
    Rng rng(seed);
    QPainterPath path;
    path.moveTo(band.bottomLeft());
    const qreal step = band.width() / humps;
    qreal x = band.left();
    path.lineTo(x, band.top() + band.height() * rng.Range(0.3, 0.7));
    for (int i = 0; i < humps; ++i) {
        const qreal peakY = band.top() + band.height() * rng.Range(0.0, 0.35);
        const qreal endY = band.top() + band.height() * rng.Range(0.35, 0.75);
        path.cubicTo(x + step * 0.3, peakY, x + step * 0.6, peakY, x + step, endY);
        x += step;
    }
    path.lineTo(band.bottomRight());
    path.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, color);
    g.setColorAt(1, Shade(color, -0.25));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

// Each leaf is rotated in its own save and restore, so the rotations do not pile up from one leaf
// to the next. The colour is pushed up to 35% toward yellow.
void Leaves(QPainter& p, const QRectF& area, std::uint32_t seed, int count, const QColor& color, qreal size) {
    Rng rng(seed);
    p.save();
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rng.Uniform() * area.width(), area.top() + rng.Uniform() * area.height());
        const qreal s = size * rng.Range(0.6, 1.3);
        p.save();
        p.translate(c);
        p.rotate(rng.Range(0, 360));
        QPainterPath leaf;
        leaf.moveTo(-s, 0);
        leaf.quadTo(0, -s * 0.6, s, 0);
        leaf.quadTo(0, s * 0.6, -s, 0);
        Outlined(p, leaf, Mix(color, QColor(255, 230, 120), rng.Range(0, 0.35)), 0.5, Shade(color, 0.4));
        p.restore();
    }
    p.restore();
}

// Start points fall in the left 70% of area, so most of each streak, at 20–45% of the width, stays
// inside. About 40% of the streaks end in a curl.
void WindStreaks(QPainter& p, const QRectF& area, std::uint32_t seed, int count) {
    Rng rng(seed);
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const qreal y = area.top() + rng.Uniform() * area.height();
        const qreal x = area.left() + rng.Uniform() * area.width() * 0.7;
        const qreal len = area.width() * rng.Range(0.2, 0.45);
        QPainterPath s;
        s.moveTo(x, y);
        s.cubicTo(x + len * 0.3, y - 6, x + len * 0.7, y + 6, x + len, y - 2);
        if (rng.Uniform() < 0.4) s.quadTo(x + len + 8, y - 8, x + len + 2, y - 10);
        p.setPen(QPen(QColor(255, 255, 255, rng.Int(110, 190)), rng.Range(1.0, 2.2), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
    }
    p.restore();
}

// ---- ground and plants ------------------------------------------------------------------

void Ground(QPainter& p, const QRectF& r, const QColor& base, std::uint32_t seed) {
    LinearFill(p, r, Shade(base, 0.06), Shade(base, -0.08));
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    // One speck is drawn per 40 square units, so a 200×100 strip gets 500. Depth runs from 0 at
    // the top to 1 at the bottom and scales speck size from 0.5× to 1.5×, so specks look nearer
    // lower down. Dividing by at least 1 keeps a zero-height rectangle from dividing by zero.
    const int n = int(r.width() * r.height() / 40);
    for (int i = 0; i < n; ++i) {
        const QPointF c(r.left() + rng.Uniform() * r.width(), r.top() + rng.Uniform() * r.height());
        const qreal depth = (c.y() - r.top()) / std::max<qreal>(1, r.height());
        const qreal s = rng.Range(0.4, 1.2) * (0.5 + depth);
        p.setBrush(rng.Uniform() < 0.5 ? WithAlpha(Shade(base, 0.25), 90) : WithAlpha(Shade(base, -0.3), 90));
        p.drawEllipse(c, s * 1.5, s);
    }
    p.restore();
}

void Grass(QPainter& p, const QRectF& r, const QColor& base, std::uint32_t seed) {
    LinearFill(p, r, Shade(base, 0.05), Shade(base, -0.1));
    Rng rng(seed);
    p.save();
    // One blade is drawn per 30 square units. Each blade's height is 1.5–3.5 times 0.4 plus depth,
    // so blades near the bottom stand taller.
    const int n = int(r.width() * r.height() / 30);
    for (int i = 0; i < n; ++i) {
        const QPointF c(r.left() + rng.Uniform() * r.width(), r.top() + rng.Uniform() * r.height());
        const qreal depth = (c.y() - r.top()) / std::max<qreal>(1, r.height());
        const qreal h = rng.Range(1.5, 3.5) * (0.4 + depth);
        p.setPen(QPen(rng.Uniform() < 0.5 ? Shade(base, 0.2) : Shade(base, -0.2), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(rng.Range(-1, 1), -h));
    }
    p.restore();
}

void Paving(QPainter& p, const QRectF& r, const QColor& base, qreal tile, qreal horizonY) {
    LinearFill(p, r, Shade(base, 0.08), Shade(base, -0.1));
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(QPen(WithAlpha(Shade(base, 0.25), 120), 0.8));
    // A negative horizonY gives a flat square grid. Otherwise the rows recede toward a vanishing
    // point at horizonY.
    if (horizonY < 0) {
        for (qreal y = r.top(); y < r.bottom(); y += tile) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        for (qreal x = r.left(); x < r.right(); x += tile) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    } else {
        // lines converging to a vanishing point on the horizon
        const QPointF vp(r.center().x(), horizonY);
        for (int i = -30; i <= 30; ++i) {
            const QPointF bottom(r.center().x() + i * tile * 2.2, r.bottom());
            // Each ray is aimed at the vanishing point but starts where it crosses r.top. With top
            // 200, bottom 300 and horizon 100, the factor is 0.5, so the ray starts halfway from
            // the vanishing point, at y = 200. The rays sit 2.2 tiles apart along the bottom.
            p.drawLine(vp + (bottom - vp) * ((r.top() - horizonY) / (r.bottom() - horizonY)), bottom);
        }
        // The cross lines sit at geometric steps of 1.35 from 0.02 up to just under 1, giving 14
        // lines that crowd toward the horizon. Those above r.top are skipped.
        for (qreal t = 0.02; t < 1.0; t *= 1.35) {
            const qreal y = horizonY + (r.bottom() - horizonY) * t * 1.0;
            if (y >= r.top()) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        }
    }
    p.restore();
}

namespace {
// Each lobe is an ellipse 0.45–0.65 r across, centred 0.2–0.55 r from c with its vertical offset
// squashed by 0.8. A central ellipse is added so the clump has no hole, and the winding rule with
// simplified() merges everything into one outline. The generator is the caller's own, so the draws
// here also shift everything the caller draws later.
QPainterPath Clump(Rng& rng, const QPointF& c, qreal r, int lobes) {
    QPainterPath path;
    for (int i = 0; i < lobes; ++i) {
        const qreal a = rng.Range(0, 2 * M_PI);
        const qreal d = r * rng.Range(0.2, 0.55);
        const qreal lr = r * rng.Range(0.45, 0.65);
        path.addEllipse(c + QPointF(std::cos(a) * d, std::sin(a) * d * 0.8), lr, lr * 0.9);
    }
    path.addEllipse(c, r * 0.6, r * 0.55);
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

// The sides curve in from a base 2w wide to a top w wide at height h.
void Trunk(QPainter& p, const QPointF& base, qreal w, qreal h, qreal lw) {
    QPainterPath t;
    t.moveTo(base.x() - w, base.y());
    t.quadTo(base.x() - w * 0.4, base.y() - h * 0.5, base.x() - w * 0.5, base.y() - h);
    t.lineTo(base.x() + w * 0.5, base.y() - h);
    t.quadTo(base.x() + w * 0.4, base.y() - h * 0.5, base.x() + w, base.y());
    t.closeSubpath();
    Outlined(p, t, QColor(120, 82, 60), lw);
}
}  // namespace

void Tree(QPainter& p, const QPointF& base, qreal height, const QColor& leaf, std::uint32_t seed) {
    Rng rng(seed);
    // LineWidth clamps to 0.6–3.0, so a tree 120 high gets 1.8 and very small trees keep a visible
    // line.
    const qreal lw = LineWidth(height / 60);
    Trunk(p, base, height * 0.06, height * 0.55, lw);
    // The crown centre, at 62% of the height, sits above the trunk top at 55%, so the leaves cover
    // the trunk's end.
    const QPointF crown(base.x(), base.y() - height * 0.62);
    QPainterPath all;
    std::vector<std::pair<QPainterPath, QColor>> parts;
    for (int i = 0; i < 5; ++i) {
        const QPointF c = crown + QPointF(rng.Range(-0.22, 0.22) * height, rng.Range(-0.2, 0.12) * height);
        all = all.united(Clump(rng, c, height * rng.Range(0.16, 0.24), 5));
    }
    Outlined(p, all, leaf, lw, Shade(leaf, 0.5));
    CelShade(p, all, leaf, crown + QPointF(height, -height * 0.2), crown - QPointF(height, -height * 0.5), 0.0);
    // shadow on the lower right, highlights on the upper left
    p.save();
    // The darker patch and the highlights are clipped to the crown, so they cannot spill outside
    // the foliage outline.
    p.setClipPath(all, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(leaf, 0.18));
    p.drawEllipse(crown + QPointF(height * 0.15, height * 0.18), height * 0.35, height * 0.22);
    for (int i = 0; i < 7; ++i) {
        p.setBrush(WithAlpha(Shade(leaf, -0.3), 150));
        const QPointF c = crown + QPointF(rng.Range(-0.25, 0.05) * height, rng.Range(-0.28, 0.0) * height);
        p.drawEllipse(c, height * 0.05, height * 0.035);
    }
    p.restore();
}

void PineTree(QPainter& p, const QPointF& base, qreal height, const QColor& leaf, std::uint32_t seed) {
    Rng rng(seed);
    const qreal lw = LineWidth(height / 60);
    Trunk(p, base, height * 0.05, height * 0.7, lw);
    // Four tiers sit from 45% to 93% of the height, each 0.07 × height narrower than the one
    // below. Higher tiers are drawn later and overlap the lower ones.
    for (int i = 0; i < 4; ++i) {
        const qreal y = base.y() - height * (0.45 + i * 0.16);
        const qreal w = height * (0.42 - i * 0.07) * rng.Range(0.85, 1.1);
        const qreal dx = rng.Range(-0.05, 0.05) * height;
        QPainterPath pad;
        pad.addEllipse(QPointF(base.x() + dx, y), w / 2, height * 0.08);
        pad.addEllipse(QPointF(base.x() + dx - w * 0.25, y + height * 0.02), w * 0.3, height * 0.06);
        pad.addEllipse(QPointF(base.x() + dx + w * 0.25, y + height * 0.02), w * 0.3, height * 0.06);
        pad.setFillRule(Qt::WindingFill);
    pad = pad.simplified();
        Outlined(p, pad, leaf, lw, Shade(leaf, 0.5));
        CelShade(p, pad, leaf, QPointF(base.x() - height, y), QPointF(base.x() + height, y), 0.2);
    }
}

void Foliage(QPainter& p, const QRectF& r, const QColor& leaf, std::uint32_t seed, int clumps) {
    Rng rng(seed);
    for (int i = 0; i < clumps; ++i) {
        const QPointF c(r.left() + rng.Uniform() * r.width(), r.top() + rng.Uniform() * r.height());
        // Clump size comes from the shorter side of r, so long thin areas still get clumps that
        // fit across.
        const qreal s = std::min(r.width(), r.height()) * rng.Range(0.3, 0.55);
        const QColor col = Mix(leaf, Shade(leaf, rng.Uniform() < 0.5 ? 0.15 : -0.15), rng.Uniform());
        QPainterPath cl = Clump(rng, c, s, 5);
        Outlined(p, cl, col, LineWidth(s / 40), Shade(col, 0.45));
        CelShade(p, cl, col, c + QPointF(-s, s * 0.2), c + QPointF(s, s * 0.2), 0.15);
        // small leaf marks give the clump texture
        p.save();
        p.setClipPath(cl, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 16; ++k) {
            const QPointF q = c + QPointF(rng.Range(-1, 1) * s, rng.Range(-0.9, 0.9) * s);
            const qreal ls = s * rng.Range(0.08, 0.14);
            // Marks above the clump centre are lightened and those below are darkened, so each
            // clump reads as lit from above.
            p.setBrush(WithAlpha(q.y() < c.y() ? Shade(col, -0.3) : Shade(col, 0.25), 150));
            p.save();
            p.translate(q);
            p.rotate(rng.Range(-40, 40));
            p.drawEllipse(QPointF(0, 0), ls * 1.5, ls * 0.8);
            p.restore();
        }
        p.restore();
    }
}

void Bush(QPainter& p, const QPointF& base, qreal w, qreal h, const QColor& leaf, std::uint32_t seed) {
    Rng rng(seed);
    QPainterPath b;
    // Five ellipses sit at steps of 0.2 w either side of the centre, their heights jittered, and
    // are merged into one outline.
    for (int i = 0; i < 5; ++i)
        b.addEllipse(QPointF(base.x() + (i - 2) * w * 0.2 + rng.Range(-2, 2), base.y() - h * rng.Range(0.45, 0.65)),
                     w * 0.22, h * 0.5);
    b.setFillRule(Qt::WindingFill);
    b = b.simplified();
    Outlined(p, b, leaf, LineWidth(h / 40), Shade(leaf, 0.45));
    CelShade(p, b, leaf, base + QPointF(-w, -h * 0.4), base + QPointF(w, -h * 0.4), 0.18);
}

// ---- town ---------------------------------------------------------------------------

void Building(QPainter& p, const QRectF& r, const QColor& wall, const QColor& window, std::uint32_t seed, bool lit) {
    Rng rng(seed);
    OutlinedRect(p, r, wall, 0.8);
    p.save();
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(r.right() - r.width() * 0.25, r.top(), r.width() * 0.25, r.height()), Shade(wall, 0.12));
    // Windows are a seventh of the wall wide and 0.9 of that tall, but at least 2 units. They
    // repeat every 1.7 widths across and every 2 heights down. A 35-wide wall gets 5 by 4.5
    // windows every 8.5 units.
    const qreal ww = std::max<qreal>(2, r.width() / 7), wh = std::max<qreal>(2, ww * 0.9);
    for (qreal y = r.top() + wh; y + wh < r.bottom() - 2; y += wh * 2) {
        for (qreal x = r.left() + ww * 0.8; x + ww < r.right() - 1; x += ww * 1.7) {
            QColor c = window;
            // The generator is consulted only when lit, each window being warm yellow 60% of the
            // time. Unlit buildings use one colour for every window.
            if (lit) c = rng.Uniform() < 0.6 ? QColor(255, 220, 140) : Shade(window, 0.3);
            p.setBrush(c);
            p.drawRect(QRectF(x, y, ww, wh));
        }
    }
    p.restore();
}

void Skyline(QPainter& p, const QRectF& band, const QColor& color, std::uint32_t seed, bool litWindows) {
    Rng rng(seed);
    // Buildings start 4 units left of the band so the first one covers the edge. They are added
    // until one starts past the right edge.
    qreal x = band.left() - 4;
    while (x < band.right()) {
        const qreal w = band.width() * rng.Range(0.06, 0.13);
        const qreal h = band.height() * rng.Range(0.35, 1.0);
        Building(p, QRectF(x, band.bottom() - h, w, h), Mix(color, QColor(255, 255, 255), rng.Range(0, 0.2)),
                 Shade(color, -0.35), rng.Next(), litWindows);
        // The gap of -1 to 2 units lets neighbours touch, overlap slightly or stand just apart.
        x += w + rng.Range(-1, 2);
    }
}

void CityTower(QPainter& p, const QPointF& base, qreal height, bool lit) {
    // a slim white tower on a low building, with a red-and-white observation deck
    const qreal lw = LineWidth(height / 80);
    const qreal bw = height * 0.34;
    OutlinedRect(p, QRectF(base.x() - bw / 2, base.y() - height * 0.22, bw, height * 0.22), QColor(236, 232, 222), lw);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(255, 214, 140) : QColor(150, 170, 190));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(base.x() - bw / 2 + 2, base.y() - height * (0.2 - i * 0.05), bw - 4, height * 0.02));
    p.restore();
    QPainterPath shaft;
    shaft.moveTo(base.x() - height * 0.05, base.y() - height * 0.22);
    shaft.lineTo(base.x() - height * 0.03, base.y() - height * 0.72);
    shaft.lineTo(base.x() + height * 0.03, base.y() - height * 0.72);
    shaft.lineTo(base.x() + height * 0.05, base.y() - height * 0.22);
    shaft.closeSubpath();
    Outlined(p, shaft, QColor(248, 246, 240), lw);
    QPainterPath deck;
    deck.addRoundedRect(QRectF(base.x() - height * 0.07, base.y() - height * 0.8, height * 0.14, height * 0.1), 2, 2);
    Outlined(p, deck, QColor(248, 246, 240), lw);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 70, 60));
    p.drawRect(QRectF(base.x() - height * 0.07, base.y() - height * 0.77, height * 0.14, height * 0.03));
    p.restore();
    QPainterPath spire;
    spire.moveTo(base.x() - height * 0.02, base.y() - height * 0.8);
    spire.lineTo(base.x(), base.y() - height);
    spire.lineTo(base.x() + height * 0.02, base.y() - height * 0.8);
    spire.closeSubpath();
    Outlined(p, spire, QColor(214, 70, 60), lw);
    if (lit) Glow(p, QPointF(base.x(), base.y() - height * 0.75), height * 0.2, QColor(255, 230, 160, 120));
}

// ---- people in the distance -----------------------------------------------------------

void Passerby(QPainter& p, const QPointF& feet, qreal height, const QColor& body, const QColor& head,
              std::uint32_t seed) {
    Rng rng(seed);
    const qreal h = height;
    const qreal w = h * rng.Range(0.24, 0.32);
    p.save();
    p.setPen(Qt::NoPen);
    // legs
    p.setBrush(Shade(body, 0.35));
    // The legs shift in opposite directions by up to 6% of the height, which suggests a stride.
    const qreal stride = rng.Range(-0.06, 0.06) * h;
    p.drawRoundedRect(QRectF(feet.x() - w * 0.32 + stride, feet.y() - h * 0.45, w * 0.26, h * 0.45), w * 0.1, w * 0.1);
    p.drawRoundedRect(QRectF(feet.x() + w * 0.06 - stride, feet.y() - h * 0.45, w * 0.26, h * 0.45), w * 0.1, w * 0.1);
    // body
    QPainterPath b;
    b.addRoundedRect(QRectF(feet.x() - w / 2, feet.y() - h * 0.8, w, h * 0.42), w * 0.3, w * 0.3);
    p.setBrush(body);
    p.drawPath(b);
    // head
    p.setBrush(head);
    p.drawEllipse(QPointF(feet.x(), feet.y() - h * 0.89), h * 0.1, h * 0.11);
    // About three in ten people carry a bag on their right side.
    if (rng.Uniform() < 0.3) {  // a bag
        p.setBrush(Shade(body, 0.2));
        p.drawRoundedRect(QRectF(feet.x() + w * 0.4, feet.y() - h * 0.55, w * 0.35, h * 0.16), 1, 1);
    }
    p.restore();
}

void Crowd(QPainter& p, const QRectF& band, int count, std::uint32_t seed, const QColor& tint, qreal minHeight,
           qreal maxHeight) {
    Rng rng(seed);
    struct One {
        QPointF feet;
        qreal h;
        QColor body, head;
        std::uint32_t s;
    };
    std::vector<One> people;
    static const QColor palette[] = {QColor(90, 100, 140), QColor(150, 90, 90), QColor(110, 130, 100),
                                     QColor(170, 150, 110), QColor(120, 110, 150), QColor(80, 80, 90),
                                     QColor(190, 120, 80), QColor(100, 140, 160)};
    for (int i = 0; i < count; ++i) {
        // One random depth sets everything about a person. Depth 0 puts them at the top of the
        // band, smallest and most tinted. For minHeight 10, maxHeight 30 and depth 0.5, the height
        // is 20 and the haze is 0.275.
        const qreal depth = rng.Uniform();  // 0 far (top of band), 1 near
        One o;
        o.feet = QPointF(band.left() + rng.Uniform() * band.width(), band.top() + depth * band.height());
        o.h = minHeight + (maxHeight - minHeight) * depth;
        const qreal haze = 0.55 * (1 - depth);
        // The colour is mixed 35% toward the tint, then further by the haze, so far figures fade
        // into the tint colour.
        o.body = Mix(Mix(palette[rng.Int(0, 7)], tint, 0.35), tint, haze);
        o.head = Mix(Mix(QColor(60, 45, 40), tint, 0.3), tint, haze);
        // Each person's seed is fixed before sorting, so drawing order does not change anyone's
        // look.
        o.s = rng.Next();
        people.push_back(o);
    }
    // Sorting by feet height draws far people first and near ones over them.
    std::sort(people.begin(), people.end(), [](const One& a, const One& b) { return a.feet.y() < b.feet.y(); });
    for (const One& o : people) Passerby(p, o.feet, o.h, o.body, o.head, o.s);
}

// ---- lettering ------------------------------------------------------------------------

QFont Gothic(qreal pixelSize, bool bold) {
    QFont f(QStringLiteral("IPAPGothic"));
    // The size is rounded to whole pixels but never below 1, so a size of 0.4 becomes 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont Mincho(qreal pixelSize, bool bold) {
    QFont f(QStringLiteral("IPAMincho"));
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void OutlinedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& font, const QColor& fill,
                  const QColor& outline, qreal outlineWidth) {
    // lay the lines out by hand, then stroke and fill them as one path
    const QFontMetricsF fm(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The block is one line height plus a line spacing for each extra line. Two lines of height 20
    // and spacing 24 make 44, and vertical centring in a rect centred at y = 100 starts the block
    // at 78.
    const qreal blockH = fm.height() + fm.lineSpacing() * (lines.size() - 1);
    qreal y = r.top();
    if (flags & Qt::AlignVCenter) y = r.center().y() - blockH / 2;
    else if (flags & Qt::AlignBottom) y = r.bottom() - blockH;
    // y moves from the block's top to the first baseline, since addText places text by its
    // baseline.
    y += fm.ascent();
    QPainterPath path;
    for (const QString& line : lines) {
        const qreal lw = fm.horizontalAdvance(line);
        qreal x = r.left();
        // Only AlignHCenter and AlignRight are recognised, and VCenter and Bottom for vertical
        // alignment. Any other flags leave the text at the left and top.
        if (flags & Qt::AlignHCenter) x = r.center().x() - lw / 2;
        else if (flags & Qt::AlignRight) x = r.right() - lw;
        path.addText(QPointF(x, y), font, line);
        y += fm.lineSpacing();
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is stroked at twice its width and the fill is drawn over it. The fill covers the
    // inner half of the stroke, leaving outlineWidth visible outside the glyphs.
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void VerticalText(QPainter& p, qreal x, qreal top, const QString& text, const QFont& font, const QColor& color,
                  qreal spacing) {
    p.save();
    p.setFont(font);
    p.setPen(color);
    const QFontMetricsF fm(font);
    // Each character takes a cell step tall, where step is the font's pixel size times spacing. It
    // is centred in a box 2 × step wide around x, so wide and narrow characters line up on one
    // axis.
    const qreal step = font.pixelSize() * spacing;
    qreal y = top;
    for (const QChar ch : text) {
        const QString s(ch);
        p.drawText(QRectF(x - step, y, step * 2, step), Qt::AlignCenter, s);
        y += step;
    }
    p.restore();
}

// ---- manga marks ------------------------------------------------------------------------

void SweatDrop(QPainter& p, const QPointF& c, qreal size) {
    QPainterPath d;
    // Two mirrored cubic curves run from the tip at size above c to a rounded bottom at 0.5 size
    // below. A small white oval is then added as a highlight.
    d.moveTo(c.x(), c.y() - size);
    d.cubicTo(c.x() + size * 0.2, c.y() - size * 0.4, c.x() + size * 0.6, c.y() + size * 0.1, c.x(),
              c.y() + size * 0.5);
    d.cubicTo(c.x() - size * 0.6, c.y() + size * 0.1, c.x() - size * 0.2, c.y() - size * 0.4, c.x(), c.y() - size);
    Outlined(p, d, QColor(190, 228, 250), std::max<qreal>(0.6, size / 8), QColor(70, 120, 170));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(c.x() - size * 0.12, c.y() + size * 0.05), size * 0.1, size * 0.16);
    p.restore();
}

void ShockLines(QPainter& p, const QPointF& c, qreal r, int count) {
    p.save();
    p.setPen(QPen(Ink(), std::max<qreal>(0.8, r / 14), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        // Lines fan across 120°, from -150° to -30°, which in y-down coordinates is the upper side
        // of c. Three lines fall at -150°, -90° and -30°. A count of 1 draws a single line at
        // -150°.
        const qreal a = qDegreesToRadians(-150.0 + i * 120.0 / std::max(1, count - 1));
        const QPointF d(std::cos(a), std::sin(a));
        // Each line runs from radius r to 1.35 r.
        p.drawLine(c + d * r, c + d * r * 1.35);
    }
    p.restore();
}

void Swirl(QPainter& p, const QPointF& c, qreal r, const QColor& color) {
    QPainterPath s;
    // Sixty-one points trace two full turns while the radius grows linearly from 0 at c to r.
    for (int i = 0; i <= 60; ++i) {
        const qreal t = i / 60.0;
        const qreal a = t * 4 * M_PI;
        const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * r * t;
        if (i == 0) s.moveTo(q);
        else s.lineTo(q);
    }
    p.save();
    p.setPen(QPen(color, std::max<qreal>(0.7, r / 6), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
    p.restore();
}

void SpeedLines(QPainter& p, const QRectF& r, const QPointF& focus, std::uint32_t seed, int count,
                const QColor& color) {
    Rng rng(seed);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // far is the diagonal of r. When focus lies inside r, every wedge therefore reaches past the
    // edge, and the clip trims it.
    const qreal far = std::hypot(r.width(), r.height());
    for (int i = 0; i < count; ++i) {
        const qreal a = rng.Range(0, 2 * M_PI);
        // w is a half-width in radians, so wedges are 0.02–0.06 radians across at their outer end.
        // They narrow to a point at the inner radius, 25–42% of the diagonal from focus.
        const qreal w = rng.Range(0.01, 0.03);
        const qreal inner = far * rng.Range(0.25, 0.42);
        QPainterPath wedge;
        wedge.moveTo(focus + QPointF(std::cos(a), std::sin(a)) * inner);
        wedge.lineTo(focus + QPointF(std::cos(a - w), std::sin(a - w)) * far);
        wedge.lineTo(focus + QPointF(std::cos(a + w), std::sin(a + w)) * far);
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
    p.restore();
}

}  // namespace kit
