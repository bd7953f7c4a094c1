/*
 * Shared painting toolkit for the landmark scenes: a seeded xorshift Rng, per-time-of-day Light
 * settings, colour blending, and helpers that build QPainterPaths, optionally wobble them and ink
 * their outlines in uneven brush-like pieces. Scene parts such as sky, clouds, hills, trees,
 * water, shadows and lanterns are built from these helpers, and each seeds its own Rng from a
 * caller's seed or from its geometry, so a picture comes out the same on every run. Most helpers
 * save the painter, clip to a path and restore, which leaves the caller's clip alone; Water,
 * WaterVeil, Petals and Pebbles set pen and brush without restoring them. Finish runs last, over
 * the whole image, and adds a time-of-day colour cast, paper grain, blotches and a vignette.
 */
#include "landmarks_paint.h"

#include "paint_scale.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace landmarks {

// Three xorshift steps, then the top 24 bits of the state are scaled by 1/2^24. The largest value
// is (2^24-1)/2^24, so the result lies in [0, 1) and never reaches 1.
qreal Rng::Next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ >> 8) * (1.0 / 16777216.0);
}

Light LightFor(TimeOfDay time) {
    // Late light puts the sun inside the picture at (34, 78), low on the left, and casts long
    // shadows to the right: a height of 26 gives a shadow tip 35.1 px right and 4.16 px down. Any
    // other time puts the sun above the top right at (200, -60), with short shadows falling left.
    if (time == TimeOfDay::Late) return {time, QPointF(34, 78), QPointF(1.35, 0.16)};
    return {time, QPointF(200, -60), QPointF(-0.18, 0.10)};
}

QColor Ink() { return QColor(72, 48, 36); }

QColor Mix(const QColor& a, const QColor& b, qreal t) {
    // Plain per-channel linear blend in floating point, alpha included: t = 0 gives a and t = 1
    // gives b. For example, (200, 0, 0) mixed with (100, 100, 0) at 0.25 gives (175, 25, 0).
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Shade pulls a colour toward a dark purple and Tint pulls it toward a warm cream. Both targets
// take c's own alpha, so only the hue and the brightness move.
QColor Shade(const QColor& c, qreal amount) { return Mix(c, QColor(70, 52, 90, c.alpha()), amount); }
QColor Tint(const QColor& c, qreal amount) { return Mix(c, QColor(255, 246, 220, c.alpha()), amount); }

QColor FarHillColour(const Light& light, qreal green) {
    // green = 0 returns the hazy far colour and green = 1 returns the nearer one. Late light swaps
    // both ends for warmer, mauve tones.
    const QColor far = light.Late() ? QColor(152, 132, 162) : QColor(134, 166, 176);
    const QColor near = light.Late() ? QColor(134, 132, 122) : QColor(110, 150, 120);
    return Mix(far, near, green);
}

namespace {

uint32_t SeedOf(QPointF pt) {
    // Rounds the point to a 1/7 px grid and mixes the two coordinates with large multipliers and
    // XOR. Equal points therefore give equal seeds, so the wobble and ink variation follow the
    // geometry and not the order of drawing.
    return uint32_t(qRound(pt.x() * 7.0)) * 73856093u ^ uint32_t(qRound(pt.y() * 7.0)) * 19349663u;
}

// The points of a polygon with extra points every `step` pixels along its edges,
// so a waver can bend long straight lines too. Corners stay where they are.
QPolygonF Subdivide(const QPolygonF& poly, qreal step) {
    // Each edge is cut into ceil(len / step) pieces, with at least one. For example, a 10 px edge
    // at step 2.5 gives points at 0, 2.5, 5 and 7.5, and the next edge supplies the point at 10.
    // Only the final point of the polygon is appended once at the end, so a one-point polygon
    // comes back as itself and an empty one comes back empty.
    QPolygonF out;
    for (int i = 0; i + 1 < poly.size(); ++i) {
        const QPointF a = poly[i], b = poly[i + 1];
        const qreal len = std::hypot(b.x() - a.x(), b.y() - a.y());
        const int n = std::max(1, int(std::ceil(len / step)));
        for (int k = 0; k < n; ++k) out << a + (b - a) * (qreal(k) / n);
    }
    if (!poly.isEmpty()) out << poly.last();
    return out;
}

QPolygonF WobblePolygon(const QPolygonF& poly, qreal amp) {
    const QPolygonF pts = Subdivide(poly, 2.5);
    if (pts.size() < 3) return pts;
    // A closed ring repeats its first point at the end. In that case prev and next wrap over the
    // duplicate, to n-2 and 1, so the normal at the seam matches on both sides.
    const bool closed = pts.first() == pts.last();
    // The seed comes from the first and the middle point, so two identical outlines wobble
    // identically.
    Rng rng(SeedOf(pts.first()) ^ SeedOf(pts[pts.size() / 2]));
    const qreal ph1 = rng.Range(0, 6.28), ph2 = rng.Range(0, 6.28), ph3 = rng.Range(0, 6.28);
    QPolygonF out;
    qreal s = 0;
    const int n = pts.size();
    for (int i = 0; i < n; ++i) {
        // s is the arc length walked so far. Summing three sines of s with weights 0.6, 0.3 and
        // 0.3 bends the line smoothly, and the offset never exceeds 1.2 × amp.
        if (i > 0) s += std::hypot(pts[i].x() - pts[i - 1].x(), pts[i].y() - pts[i - 1].y());
        QPointF prev = i > 0 ? pts[i - 1] : (closed ? pts[n - 2] : pts[i]);
        QPointF next = i + 1 < n ? pts[i + 1] : (closed ? pts[1] : pts[i]);
        QPointF d = next - prev;
        const qreal len = std::hypot(d.x(), d.y());
        // When the two neighbours coincide there is no direction to take a normal from, so the
        // point is kept unmoved.
        if (len < 1e-6) {
            out << pts[i];
            continue;
        }
        // The point moves along the unit perpendicular to the chord from prev to next.
        const QPointF normal(-d.y() / len, d.x() / len);
        const qreal w = amp * (0.6 * std::sin(s * 0.19 + ph1) + 0.3 * std::sin(s * 0.47 + ph2) + 0.3 * std::sin(s * 0.05 + ph3));
        out << pts[i] + normal * w;
    }
    // Offsetting moves the first and last copies of the seam point independently, so the ring is
    // re-closed here by copying the first point over the last.
    if (closed) out.last() = out.first();
    return out;
}

// Inks a polyline in short pieces of slightly different weight, as a brush would.
void InkPolyline(QPainter& p, const QPolygonF& poly, qreal width, const QColor& colour) {
    if (poly.size() < 2) return;
    // The seed is the start point's seed plus 17, so the width jitter does not repeat the wobble's
    // own random sequence.
    Rng rng(SeedOf(poly.first()) + 17u);
    const int chunk = 9;
    // Each piece covers up to 9 segments and ends on the point where the next piece starts, so the
    // line has no gaps. Each piece gets its own width, 0.75 to 1.25 times the given width.
    for (int i = 0; i + 1 < poly.size(); i += chunk) {
        QPolygonF piece;
        for (int k = i; k <= std::min<int>(i + chunk, poly.size() - 1); ++k) piece << poly[k];
        QPen pen(colour, width * rng.Range(0.75, 1.25), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(piece);
    }
}

void InkPath(QPainter& p, const QPainterPath& path, qreal width, const QColor& colour) {
    // toSubpathPolygons flattens curves into polygons, so ellipses and quads are inked as short
    // straight runs.
    for (const QPolygonF& poly : path.toSubpathPolygons()) InkPolyline(p, poly, width, colour);
}

}  // namespace

QPainterPath Wobbly(const QPainterPath& path, qreal amplitude) {
    // Each subpath is wobbled on its own and the original fill rule is kept. A subpath that was
    // closed is closed again, and one that ends up with fewer than two points is dropped.
    if (amplitude <= 0) return path;
    QPainterPath out;
    out.setFillRule(path.fillRule());
    for (const QPolygonF& poly : path.toSubpathPolygons()) {
        const QPolygonF w = WobblePolygon(poly, amplitude);
        if (w.size() < 2) continue;
        out.addPolygon(w);
        if (poly.size() > 2 && poly.first() == poly.last()) out.closeSubpath();
    }
    return out;
}

void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, qreal ink, qreal wobble) {
    // The fill and the ink both use the same wobbled outline, so the line sits exactly on the edge
    // of the colour. An ink of 0 or less draws no outline, and the ink colour is drawn at alpha
    // 225.
    const QPainterPath w = Wobbly(path, wobble);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(w);
    if (ink > 0) InkPath(p, w, ink, QColor(Ink().red(), Ink().green(), Ink().blue(), 225));
}

void Shape(QPainter& p, const QPolygonF& poly, const QColor& fill, qreal ink, qreal wobble) {
    QPainterPath path;
    path.addPolygon(poly);
    // The polygon is closed here, so callers may pass an open ring.
    path.closeSubpath();
    Shape(p, path, fill, ink, wobble);
}

void Stroke(QPainter& p, const QPolygonF& line, qreal width, const QColor& colour, qreal wobble) {
    // Only a positive wobble goes through WobblePolygon. That call subdivides into 2.5 px steps,
    // which is what lets even a two-point line bend.
    InkPolyline(p, wobble > 0 ? WobblePolygon(line, wobble) : line, width, colour);
}

void Stroke(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& colour, qreal wobble) {
    Stroke(p, QPolygonF({a, b}), width, colour, wobble);
}

void Hatch(QPainter& p, const QPainterPath& area, const QColor& colour, qreal spacing, qreal angleDeg, qreal width) {
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    const QRectF r = area.boundingRect();
    const QPointF c = r.center();
    // reach is half the diagonal of the bounding box plus 2. Lines at any angle, stepped from
    // -reach to +reach, then cover the whole box: a 40 × 30 box gives a reach of 27. Each line is
    // nudged by up to ±20% of the spacing, its width is varied, and the clip trims it to the area.
    const qreal reach = std::hypot(r.width(), r.height()) / 2 + 2;
    const qreal a = qDegreesToRadians(angleDeg);
    const QPointF dir(std::cos(a), std::sin(a)), across(-std::sin(a), std::cos(a));
    Rng rng(SeedOf(c));
    for (qreal t = -reach; t <= reach; t += spacing) {
        const QPointF mid = c + across * (t + rng.Range(-spacing * 0.2, spacing * 0.2));
        Stroke(p, mid - dir * reach, mid + dir * reach, width * rng.Range(0.7, 1.2), colour, 0.4);
    }
    p.restore();
}

QPainterPath Rect(qreal x, qreal y, qreal w, qreal h) {
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath Ellipse(QPointF c, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath Poly(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // The polygon is closed, so filling and inking both include the last edge.
    path.closeSubpath();
    return path;
}

// Expects a start point followed by groups of three points (control, control, end) for each cubic.
// With 7 points that makes two cubics. Points left over after the last full group are not curved
// through, but the x of the very last point still sets where the right side drops to bottom.
QPainterPath UnderCurve(std::initializer_list<QPointF> points, qreal bottom) {
    const QList<QPointF> pts(points);
    QPainterPath path;
    path.moveTo(pts.first());
    for (int i = 1; i + 2 < pts.size(); i += 3) path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
    path.lineTo(pts.last().x(), bottom);
    path.lineTo(pts.first().x(), bottom);
    path.closeSubpath();
    return path;
}

QPainterPath Blob(QPointF c, qreal rx, qreal ry, int lumps, uint32_t seed) {
    Rng rng(seed);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(c, rx * 0.78, ry * 0.78);
    for (int i = 0; i < lumps; ++i) {
        const qreal a = (i + rng.Range(-0.3, 0.3)) * 2 * M_PI / lumps;
        const qreal r = rng.Range(0.32, 0.46);
        const QPointF at = c + QPointF(std::cos(a) * rx * (1 - r) * 1.05, std::sin(a) * ry * (1 - r) * 1.05);
        path.addEllipse(at, rx * r, ry * r * rng.Range(0.9, 1.15));
    }
    return path.simplified();
}

void Sky(QPainter& p, const Light& light, qreal horizonY) {
    QLinearGradient g(0, 0, 0, horizonY);
    if (light.Late()) {
        g.setColorAt(0, QColor(104, 112, 170));
        g.setColorAt(0.45, QColor(206, 146, 140));
        g.setColorAt(0.8, QColor(242, 178, 120));
        g.setColorAt(1, QColor(250, 214, 140));
    } else {
        g.setColorAt(0, QColor(124, 184, 224));
        g.setColorAt(0.6, QColor(184, 218, 232));
        g.setColorAt(1, QColor(246, 238, 212));
    }
    // The fill runs to horizonY + 1, one pixel past the gradient's end, so no unpainted row is
    // left between the sky and what is drawn below it.
    p.fillRect(QRectF(0, 0, kPictureSize, horizonY + 1), g);
    // a few soft brush marks across the sky
    Rng rng(uint32_t(horizonY) * 31u + (light.Late() ? 7u : 3u));
    const QColor streak = light.Late() ? QColor(255, 226, 180, 40) : QColor(255, 255, 255, 46);
    for (int i = 0; i < 14; ++i) {
        const qreal y = rng.Range(4, horizonY * 0.9);
        const qreal x = rng.Range(-20, kPictureSize);
        Stroke(p, QPointF(x, y), QPointF(x + rng.Range(30, 90), y + rng.Range(-2, 2)), rng.Range(2, 5), streak, 1.0);
    }
    Sun(p, light);
}

void Cloud(QPainter& p, QPointF c, qreal w, const Light& light, uint32_t seed) {
    QPainterPath blob = Blob(c, w / 2, w / 5, 7, seed);
    // The blob is w/2 by w/5 and is then cut by a box whose bottom sits w/14 below the centre. For
    // w = 54 the blob's half-height is 10.8, and it is cut flat about 3.9 px below the centre.
    QPainterPath flatBottom = Rect(c.x() - w, c.y() - w, 2 * w, w + w / 14);
    blob = blob.intersected(flatBottom);
    const QColor body = light.Late() ? QColor(248, 196, 170) : QColor(252, 249, 240);
    const QColor belly = light.Late() ? QColor(204, 142, 150) : QColor(214, 224, 236);
    Shape(p, blob, body, 0.6, 0.6);
    p.save();
    p.setClipPath(blob, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(belly);
    p.drawPath(Blob(c + QPointF(w * 0.05, w * 0.16), w / 2, w / 7, 6, seed + 1));
    if (light.Late()) {
        p.setBrush(QColor(255, 232, 170, 170));
        p.drawPath(Blob(c + QPointF(-w * 0.12, -w * 0.1), w / 3, w / 9, 5, seed + 2));
    }
    p.restore();
}

void Sun(QPainter& p, const Light& light) {
    // Only the late light has a visible sun. Its halo fades to transparent at a radius of 70, and
    // the disc of radius 13 is drawn over it.
    if (!light.Late()) return;
    QRadialGradient halo(light.sun, 70);
    halo.setColorAt(0, QColor(255, 240, 190, 200));
    halo.setColorAt(0.3, QColor(255, 214, 150, 90));
    halo.setColorAt(1, QColor(255, 200, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(light.sun, 70, 70);
    Shape(p, Ellipse(light.sun, 13, 13), QColor(255, 238, 180), 0.8, 0.4);
}

void Hills(QPainter& p, qreal baseY, qreal height, const QColor& colour, uint32_t seed, qreal bumpiness, qreal ink) {
    Rng rng(seed);
    const qreal f1 = rng.Range(0.010, 0.018), f2 = rng.Range(0.03, 0.05), f3 = rng.Range(0.08, 0.11);
    const qreal ph1 = rng.Range(0, 6.28), ph2 = rng.Range(0, 6.28), ph3 = rng.Range(0, 6.28);
    QPolygonF poly;
    poly << QPointF(-4, baseY + 40);
    for (qreal x = -4; x <= kPictureSize + 4; x += 3) {
        // The height fraction is 0.62 plus three sines. With bumpiness 1 it ranges from 0.16 to
        // 1.08 of height above baseY. The polygon drops to baseY + 40 just beyond both picture
        // edges, so it closes below the hills.
        const qreal h = 0.62 + 0.3 * std::sin(x * f1 + ph1) + 0.12 * bumpiness * std::sin(x * f2 + ph2) +
                        0.04 * bumpiness * std::sin(x * f3 + ph3);
        poly << QPointF(x, baseY - height * h);
    }
    poly << QPointF(kPictureSize + 4, baseY + 40);
    poly << poly.first();
    QPainterPath path;
    path.addPolygon(poly);
    Shape(p, path, colour, ink, 0.5);
    // a lighter brush mark along the ridges
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(Tint(colour, 0.18));
    // The outline shifted up-left by (-5, 3) and kept inside the hill, minus the outline shifted
    // by (3, 8), leaves a thin band just under the ridge. That band is lightened with a tint.
    p.drawPath(path.translated(-5, 3).intersected(path).subtracted(path.translated(3, 8)));
    p.restore();
}

void Tree(QPainter& p, QPointF base, qreal r, const QColor& leaf, const Light& light, uint32_t seed) {
    const QColor bark(112, 80, 58);
    Shape(p, Poly({base + QPointF(-r * 0.12, 0), base + QPointF(-r * 0.06, -r * 1.2), base + QPointF(r * 0.06, -r * 1.2),
                   base + QPointF(r * 0.12, 0)}),
          bark, 0.9);
    // The trunk rises to 1.2r, and the crown is centred 1.55r above the base. side is -1 for the
    // late light, so the dark blob falls away from the sun and the tint faces it.
    const QPointF c = base + QPointF(0, -r * 1.55);
    const QPainterPath crown = Blob(c, r, r * 0.86, 8, seed);
    Shape(p, crown, leaf, 1.0);
    p.save();
    p.setClipPath(crown, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    const qreal side = light.Late() ? -1 : 1;  // which side the light falls on
    p.setBrush(Shade(leaf, 0.3));
    p.drawPath(Blob(c + QPointF(-side * r * 0.45, r * 0.5), r * 0.9, r * 0.6, 6, seed + 5));
    p.setBrush(Tint(leaf, light.Late() ? 0.38 : 0.25));
    p.drawPath(Blob(c + QPointF(side * r * 0.35, -r * 0.4), r * 0.5, r * 0.36, 5, seed + 9));
    // little leaf marks
    Rng rng(seed + 3);
    // The number of leaf marks grows with size: r = 11 gives 5.
    for (int i = 0; i < int(r / 2.2); ++i) {
        const QPointF at = c + QPointF(rng.Range(-r * 0.8, r * 0.8), rng.Range(-r * 0.7, r * 0.7));
        Stroke(p, QPolygonF({at, at + QPointF(2, 1.5), at + QPointF(4, 0)}), 0.7, Shade(leaf, 0.45), 0.2);
    }
    p.restore();
}

void CherryTree(QPainter& p, QPointF base, qreal r, const Light& light, uint32_t seed) {
    const QColor bark(96, 66, 58);
    Rng rng(seed);
    // The trunk forks into two limbs reaching about 1.5r up, which the crown, drawn next, mostly
    // covers.
    Shape(p, Poly({base + QPointF(-r * 0.1, 0), base + QPointF(-r * 0.05, -r * 0.9), base + QPointF(-r * 0.5, -r * 1.45),
                   base + QPointF(-r * 0.42, -r * 1.5), base + QPointF(0, -r * 1.05), base + QPointF(r * 0.45, -r * 1.5),
                   base + QPointF(r * 0.52, -r * 1.44), base + QPointF(r * 0.08, -r * 0.9), base + QPointF(r * 0.12, 0)}),
          bark, 0.9);
    const QColor pink(246, 196, 208), deep(226, 150, 172), pale(253, 230, 234);
    const QPointF c = base + QPointF(0, -r * 1.6);
    const QPainterPath crown = Blob(c, r * 1.15, r * 0.8, 9, seed);
    Shape(p, crown, pink, 0.9);
    p.save();
    p.setClipPath(crown, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    const qreal side = light.Late() ? -1 : 1;
    p.setBrush(deep);
    p.drawPath(Blob(c + QPointF(-side * r * 0.4, r * 0.5), r, r * 0.55, 6, seed + 2));
    p.setBrush(pale);
    p.drawPath(Blob(c + QPointF(side * r * 0.3, -r * 0.35), r * 0.6, r * 0.35, 6, seed + 4));
    // About 1.4r small dots are drawn, each picked at random as pale or deep, to speckle the
    // blossom.
    for (int i = 0; i < int(r * 1.4); ++i) {
        const QPointF at = c + QPointF(rng.Range(-r * 1.1, r * 1.1), rng.Range(-r * 0.8, r * 0.8));
        p.setBrush(rng.Next() < 0.5 ? pale : deep);
        p.drawEllipse(at, 1.3, 1.1);
    }
    p.restore();
}

void Pine(QPainter& p, QPointF base, qreal h, const Light& light, uint32_t seed) {
    Rng rng(seed);
    const QColor bark(104, 76, 60), needles(58, 102, 74);
    // The lean, up to ±0.25h, bends the trunk's top. The four pads follow that bend, sit at 0.38,
    // 0.58, 0.78 and 0.98 of h, and alternate left and right by 0.12h. Their widths shrink from
    // 0.42h to 0.22h, each jittered by ±15%.
    const qreal lean = rng.Range(-0.25, 0.25) * h;
    QPolygonF trunk;
    trunk << base + QPointF(-h * 0.05, 0) << base + QPointF(lean * 0.5 - h * 0.03, -h * 0.5)
          << base + QPointF(lean - h * 0.015, -h * 0.92) << base + QPointF(lean + h * 0.015, -h * 0.92)
          << base + QPointF(lean * 0.5 + h * 0.03, -h * 0.5) << base + QPointF(h * 0.05, 0);
    Shape(p, trunk, bark, 0.9);
    const int pads = 4;
    for (int i = 0; i < pads; ++i) {
        const qreal t = 0.38 + 0.6 * i / (pads - 1);
        const qreal w = h * (0.42 - 0.2 * i / (pads - 1)) * rng.Range(0.85, 1.15);
        const QPointF c = base + QPointF(lean * t + (i % 2 ? 1 : -1) * h * 0.12, -h * t);
        const QPainterPath pad = Blob(c, w, h * 0.09, 6, seed + i);
        Shape(p, pad, needles, 0.9);
        p.save();
        p.setClipPath(pad, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(Tint(needles, light.Late() ? 0.4 : 0.25));
        p.drawPath(Blob(c + QPointF(light.Late() ? -w * 0.2 : w * 0.2, -h * 0.04), w * 0.7, h * 0.05, 5, seed + 20 + i));
        p.restore();
    }
}

void TreeLine(QPainter& p, qreal x0, qreal x1, qreal baseY, qreal height, const QColor& leaf, uint32_t seed) {
    Rng rng(seed);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // A band half as tall as height is merged with circles every 0.35 × height along its top.
    // Winding fill and simplified() make these one crown outline, and darker circles are then laid
    // along the lower part inside it.
    path.addRect(QRectF(x0, baseY - height * 0.5, x1 - x0, height * 0.5 + 2));
    for (qreal x = x0; x <= x1; x += height * 0.35) {
        const qreal r = height * rng.Range(0.28, 0.45);
        path.addEllipse(QPointF(x, baseY - height * 0.5 - r * rng.Range(0.1, 0.8)), r, r);
    }
    path = path.simplified();
    Shape(p, path, leaf, 0.9);
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(leaf, 0.18));
    for (qreal x = x0 + height * 0.2; x <= x1; x += height * 0.45) {
        p.drawEllipse(QPointF(x, baseY - height * 0.1), height * 0.3, height * 0.3);
    }
    p.restore();
}

QColor ShadowColour(const Light& light) {
    return light.Late() ? QColor(128, 104, 160, 150) : QColor(150, 146, 180, 120);
}

void Shadow(QPainter& p, QPointF foot, qreal width, qreal height, const Light& light, qreal strength) {
    QColor c = ShadowColour(light);
    // The colour's alpha is scaled by strength, capped at 1. Late alpha is 150/255 ≈ 0.59, so a
    // strength of 0.8 gives about 0.47.
    c.setAlphaF(float(std::min<qreal>(1.0, c.alphaF() * strength)));
    QPainterPath path = Ellipse(foot, width * 0.55, std::max<qreal>(1.5, width * 0.12));
    // Every shadow has the small ellipse at the foot, at least 1.5 px tall. Only the late light
    // adds a band out to tip = foot + shadowPerHeight × height, with a rounded end. Multiply
    // blending darkens what is beneath without hiding it.
    const QPointF tip = foot + light.shadowPerHeight * height;
    if (light.Late()) {
        QPolygonF band;
        band << foot + QPointF(0, -width * 0.1) << foot + QPointF(0, width * 0.1) << tip + QPointF(0, width * 0.2)
             << tip + QPointF(0, -width * 0.14) << foot + QPointF(0, -width * 0.1);
        QPainterPath b;
        b.addPolygon(band);
        path = path.united(b).united(Ellipse(tip, width * 0.3, width * 0.17));
    }
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
    p.restore();
}

void LongShadows(QPainter& p, const QPainterPath& ground, const Light& light, uint32_t seed, int count) {
    if (!light.Late()) return;
    const QRectF r = ground.boundingRect();
    Rng rng(seed);
    // The direction is the unit shadow vector, about (0.993, 0.118) for the late light. Each band
    // starts just left of the ground's box and runs 120 to 300 px along it. Its width grows from
    // 0.6× at the top of the box to 1.6× at the bottom, so nearer bands look wider.
    const QPointF dir = light.shadowPerHeight / std::hypot(light.shadowPerHeight.x(), light.shadowPerHeight.y());
    QColor c = ShadowColour(light);
    c.setAlpha(110);
    p.save();
    p.setClipPath(ground, Qt::IntersectClip);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int i = 0; i < count; ++i) {
        const QPointF start(r.left() - 4, rng.Range(r.top(), r.bottom()));
        const qreal len = rng.Range(120, 300);
        const qreal w = rng.Range(3, 8) * (0.6 + (start.y() - r.top()) / std::max<qreal>(1, r.height()));
        const QPointF n(-dir.y(), dir.x());
        QPainterPath band;
        band.moveTo(start - n * w);
        band.lineTo(start + dir * len - n * w * 0.5);
        band.quadTo(start + dir * (len + w), start + dir * len + n * w * 0.5);
        band.lineTo(start + n * w);
        band.closeSubpath();
        p.drawPath(Wobbly(band, 0.8));
    }
    p.restore();
}

// The outline starts at the left eave tip, lifted by upturn, and curves down to a flat eave that
// spans ±0.55hw. It turns up to the right tip, climbs to a ridge ±ridgeHalf wide at height h, and
// comes back down.
QPainterPath TempleRoof(qreal cx, qreal eaveY, qreal hw, qreal h, qreal upturn, qreal ridgeHalf) {
    QPainterPath path;
    path.moveTo(cx - hw, eaveY - upturn);
    path.quadTo(cx - hw * 0.8, eaveY, cx - hw * 0.55, eaveY);
    path.lineTo(cx + hw * 0.55, eaveY);
    path.quadTo(cx + hw * 0.8, eaveY, cx + hw, eaveY - upturn);
    path.quadTo(cx + hw * 0.6, eaveY - h * 0.3, cx + ridgeHalf, eaveY - h);
    path.lineTo(cx - ridgeHalf, eaveY - h);
    path.quadTo(cx - hw * 0.6, eaveY - h * 0.3, cx - hw, eaveY - upturn);
    path.closeSubpath();
    return path;
}

void RoofTiles(QPainter& p, const QPainterPath& roof, const QColor& line, qreal spacing) {
    p.save();
    p.setClipPath(roof, Qt::IntersectClip);
    const QRectF r = roof.boundingRect();
    const qreal cx = r.center().x();
    for (qreal x = r.left() + spacing / 2; x < r.right(); x += spacing) {
        // tiles fan out a little towards the eaves
        const qreal lean = (x - cx) * 0.12;
        Stroke(p, QPointF(x - lean, r.top()), QPointF(x, r.bottom()), 0.6, line, 0.25);
    }
    p.restore();
}

void PaperLantern(QPainter& p, QPointF top, qreal h, const Light& light, bool lit) {
    // The body is 0.62h wide and 0.84h tall, centred 0.55h below the top. A lit lantern first gets
    // a glow that is stronger at the late hour. The red bands and ribs are clipped to the body,
    // and the dark caps are drawn last, over its ends.
    const qreal w = h * 0.62;
    const QPointF c = top + QPointF(0, h * 0.55);
    if (lit) {
        QRadialGradient glow(c, h * 1.4);
        glow.setColorAt(0, QColor(255, 214, 120, light.Late() ? 150 : 80));
        glow.setColorAt(1, QColor(255, 200, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, h * 1.4, h * 1.4);
    }
    const QColor body = lit ? QColor(255, 240, 196) : QColor(246, 238, 222);
    Shape(p, Ellipse(c, w / 2, h * 0.42), body, 0.8, 0.3);
    p.save();
    p.setClipPath(Ellipse(c, w / 2, h * 0.42), Qt::IntersectClip);
    Stroke(p, c + QPointF(-w, h * 0.12), c + QPointF(w, h * 0.12), h * 0.09, QColor(196, 46, 36), 0.2);
    Stroke(p, c + QPointF(-w, -h * 0.16), c + QPointF(w, -h * 0.16), h * 0.04, QColor(196, 46, 36), 0.2);
    for (int k = -2; k <= 2; ++k)
        Stroke(p, c + QPointF(-w, k * h * 0.15), c + QPointF(w, k * h * 0.15), 0.4, QColor(150, 120, 90, 120), 0.2);
    p.restore();
    Shape(p, Rect(c.x() - w * 0.32, top.y() + h * 0.08, w * 0.64, h * 0.1), QColor(40, 34, 32), 0.6, 0.2);
    Shape(p, Rect(c.x() - w * 0.32, top.y() + h * 0.92, w * 0.64, h * 0.1), QColor(40, 34, 32), 0.6, 0.2);
    Stroke(p, top, top + QPointF(0, h * 0.08), 0.7, Ink(), 0);
}

// Sets pen and brush on the painter and leaves them set. Each petal is drawn in its own translated
// and rotated frame, so it can lie at a random angle.
void Petals(QPainter& p, const QRectF& area, int count, const QColor& colour, uint32_t seed) {
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.Range(area.left(), area.right()), rng.Range(area.top(), area.bottom()));
        p.save();
        p.translate(at);
        p.rotate(rng.Range(0, 180));
        p.drawEllipse(QPointF(0, 0), rng.Range(1.2, 2.0), rng.Range(0.7, 1.1));
        p.restore();
    }
}

// The canvas starts as the warm paper colour, so any area no scene paints shows as paper.
QImage NewCanvas() { return ScaledCanvas(kPictureSize, kPictureSize, QImage::Format_RGB32, QColor(246, 238, 220)); }

void Begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

namespace {

// Smooth noise in [-1, 1] on a grid of `cell` pixels, for the blotches of the paper.
qreal ValueNoise(qreal x, qreal y, qreal cell, uint32_t seed) {
    auto corner = [&](int i, int j) {
        // Hashes a lattice corner to 16 bits and maps 0..65535 onto -1..1.
        uint32_t h = uint32_t(i) * 374761393u + uint32_t(j) * 668265263u + seed * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return ((h ^ (h >> 16)) & 0xffff) / 32767.5 - 1.0;
    };
    const qreal gx = x / cell, gy = y / cell;
    const int i = int(std::floor(gx)), j = int(std::floor(gy));
    qreal fx = gx - i, fy = gy - j;
    // A smoothstep weight, 3f² - 2f³, makes neighbouring cells meet without creases. For f = 0.25
    // the weight is 0.156.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const qreal a = corner(i, j) + (corner(i + 1, j) - corner(i, j)) * fx;
    const qreal b = corner(i, j + 1) + (corner(i + 1, j + 1) - corner(i, j + 1)) * fx;
    return a + (b - a) * fy;
}

}  // namespace

void Finish(QImage& img, const Light& light) {
    const int scale = ScaleOf(img);
    const int w = DesignWidth(img), h = DesignHeight(img);
    // the paper's grain, one value a design pixel
    const auto grainOf = [](int x, int y) {
        // The grain is hashed per design pixel, and 8 bits of the hash are mapped to about ±4.5
        // levels.
        uint32_t hsh = uint32_t(x) * 2654435761u ^ uint32_t(y) * 2246822519u;
        hsh = (hsh ^ (hsh >> 15)) * 2246822519u;
        return (((hsh >> 8) & 0xff) / 255.0 - 0.5) * 9;
    };
    ForEachPixel(img, [&](QRgb& pixel, qreal x, qreal y, int px, int py) {
        qreal r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
        if (light.Late()) {
            // golden hour: everything takes on the low sun's colour
            const qreal k = 0.55;
            r *= 1 - k + k * 1.0;
            g *= 1 - k + k * (0.80 + 0.04 * y / h);
            b *= 1 - k + k * (0.62 + 0.06 * y / h);
            const qreal d = std::hypot(x - light.sun.x(), y - light.sun.y());
            const qreal glow = std::max<qreal>(0, 1 - d / 230.0);
            r += 52 * glow * glow;
            g += 28 * glow * glow;
            b += 4 * glow * glow;
        } else {
            // By day, green is reduced by 1.5% and blue by 5%, a slight warming.
            g *= 0.985;
            b *= 0.95;
        }
        // paper: fine grain and soft watercolour blotches
        const qreal grain = BetweenCentres(grainOf, x, y, w, h) + 4.5 * FineGrain(px, py, 3, scale);
        const qreal blotch = ValueNoise(x, y, 22, 5) * 5 + ValueNoise(x, y, 7, 9) * 2;
        // a faint darkening towards the corners
        const qreal dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
        // The darkening is 1 at the centre and 0.93 at the middle of each edge. It falls to 0.86
        // at the corners, where dx² + dy² = 2.
        const qreal vignette = 1 - 0.07 * (dx * dx + dy * dy);
        // Grain and blotch are added before the vignette multiplies, and the result is clamped to
        // 0..255.
        auto channel = [&](qreal v) { return std::clamp(int((v + grain + blotch) * vignette), 0, 255); };
        pixel = qRgb(channel(r), channel(g), channel(b));
    });
}

}  // namespace landmarks

namespace landmarks {

namespace {
QColor WaterTop(const Light& light) { return light.Late() ? QColor(214, 160, 136) : QColor(88, 146, 168); }
QColor WaterBottom(const Light& light) { return light.Late() ? QColor(150, 120, 146) : QColor(122, 176, 182); }

void Ripples(QPainter& p, const QPainterPath& area, const Light& light, uint32_t seed) {
    const QRectF r = area.boundingRect();
    Rng rng(seed);
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    // One ripple per 160 square px of the box, so 262 × 80 gives 131. Ripples get longer and
    // thicker toward the bottom, and at the late hour about half of them are gold.
    const int n = int(r.width() * r.height() / 160);
    for (int i = 0; i < n; ++i) {
        const qreal y = rng.Range(r.top(), r.bottom());
        const qreal x = rng.Range(r.left() - 10, r.right());
        const qreal depth = (y - r.top()) / std::max<qreal>(1, r.height());
        const qreal len = 4 + 12 * depth * rng.Next();
        QColor c = light.Late() && rng.Next() < 0.5 ? QColor(255, 222, 150, 200) : QColor(236, 246, 244, 150);
        Stroke(p, QPointF(x, y), QPointF(x + len, y), 0.6 + 0.8 * depth, c, 0.2);
    }
    p.restore();
}
}  // namespace

void Water(QPainter& p, const QPainterPath& area, const Light& light, uint32_t seed) {
    const QRectF r = area.boundingRect();
    // The gradient spans the area's bounding box from top to bottom, so the colour depends only on
    // depth within the area.
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, WaterTop(light));
    g.setColorAt(1, WaterBottom(light));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(area);
    Ripples(p, area, light, seed);
}

// Translucent water, alpha 120 at the top to 170 at the bottom, for laying over whatever is
// already painted. The ripple seed comes from the area's position, so no seed is needed.
void WaterVeil(QPainter& p, const QPainterPath& water, const Light& light) {
    const QRectF r = water.boundingRect();
    QLinearGradient g(0, r.top(), 0, r.bottom());
    QColor a = WaterTop(light), b = WaterBottom(light);
    a.setAlpha(120);
    b.setAlpha(170);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(water);
    Ripples(p, water, light, uint32_t(r.top() * 13 + r.left()));
}

void Bamboo(QPainter& p, qreal x, qreal width, qreal top, qreal bottom, const Light& light, uint32_t seed) {
    Rng rng(seed);
    const QColor stem = light.Late() ? QColor(132, 158, 80) : QColor(120, 166, 86);
    const qreal lean = rng.Range(-3, 3);
    // Only the top is shifted by the lean. The stripes and nodes below use the same lean, scaled
    // by the height fraction t, to stay on the culm.
    QPainterPath culm = Poly({QPointF(x, bottom), QPointF(x + lean, top), QPointF(x + lean + width, top), QPointF(x + width, bottom)});
    Shape(p, culm, stem, 0.9, 0.3);
    // the light stripe down one side
    p.save();
    p.setClipPath(culm, Qt::IntersectClip);
    Stroke(p, QPointF(x + width * 0.3, bottom), QPointF(x + lean + width * 0.3, top), width * 0.22, Tint(stem, 0.4), 0.2);
    Stroke(p, QPointF(x + width * 0.85, bottom), QPointF(x + lean + width * 0.85, top), width * 0.2, Shade(stem, 0.25), 0.2);
    p.restore();
    // nodes
    for (qreal y = bottom - rng.Range(10, 24); y > top; y -= rng.Range(20, 28)) {
        const qreal t = (bottom - y) / (bottom - top);
        const qreal xl = x + lean * t;
        Stroke(p, QPointF(xl - 0.5, y), QPointF(xl + width + 0.5, y), 1.0, Shade(stem, 0.5), 0.1);
        Stroke(p, QPointF(xl, y + 1.3), QPointF(xl + width, y + 1.3), 0.7, Tint(stem, 0.45), 0.1);
    }
}

void BambooLeaves(QPainter& p, QPointF at, qreal size, const Light& light, uint32_t seed) {
    Rng rng(seed);
    const QColor leaf = light.Late() ? QColor(112, 146, 70) : QColor(98, 152, 78);
    for (int i = 0; i < 9; ++i) {
        const qreal a = rng.Range(-2.6, -0.5) + (i % 2 ? 0 : 3.14 * 0.0);
        const qreal len = size * rng.Range(0.6, 1.0);
        // The angle mixes a random base with one of three 0.9 rad offsets. Scaling the y part by
        // 0.6 and adding 0.5 tips the leaves downward, and each leaf bulges 0.12 of its length to
        // either side.
        const QPointF dir(std::cos(a + (i % 3) * 0.9), std::sin(a + (i % 3) * 0.9) * 0.6 + 0.5);
        const QPointF base = at + QPointF(rng.Range(-size * 0.4, size * 0.4), rng.Range(-size * 0.2, size * 0.2));
        const QPointF tip = base + dir * len;
        const QPointF n(-dir.y() * len * 0.12, dir.x() * len * 0.12);
        QPainterPath leafPath;
        leafPath.moveTo(base);
        leafPath.quadTo(base + (tip - base) * 0.4 + n, tip);
        leafPath.quadTo(base + (tip - base) * 0.4 - n, base);
        Shape(p, leafPath, rng.Next() < 0.4 ? Tint(leaf, 0.2) : leaf, 0.6, 0.2);
    }
}

}  // namespace landmarks

namespace landmarks {

void GrassTufts(QPainter& p, const QPainterPath& area, int count, const QColor& colour, uint32_t seed) {
    Rng rng(seed);
    const QRectF r = area.boundingRect();
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.Range(r.left(), r.right()), rng.Range(r.top(), r.bottom()));
        // Points that fall outside the area are skipped, not replaced, so fewer than count tufts
        // may appear. The size grows from 2.5 at the top of the box to 6 at the bottom.
        if (!area.contains(at)) continue;
        const qreal s = 2.5 + 3.5 * (at.y() - r.top()) / std::max<qreal>(1, r.height());
        const QColor c = rng.Next() < 0.5 ? colour : Shade(colour, 0.25);
        for (int k = -1; k <= 1; ++k)
            Stroke(p, at + QPointF(k * s * 0.3, 0), at + QPointF(k * s * 0.7 + rng.Range(-0.5, 0.5), -s), 0.8, c, 0.1);
    }
}

void Pebbles(QPainter& p, const QPainterPath& area, int count, const QColor& colour, uint32_t seed) {
    Rng rng(seed);
    const QRectF r = area.boundingRect();
    // Sets pen and brush and leaves them set. As with the tufts, samples outside the area are
    // skipped, and pebbles grow from 0.6 to 2.0 down the box.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.Range(r.left(), r.right()), rng.Range(r.top(), r.bottom()));
        if (!area.contains(at)) continue;
        const qreal s = 0.6 + 1.4 * (at.y() - r.top()) / std::max<qreal>(1, r.height());
        p.setBrush(rng.Next() < 0.5 ? colour : Shade(colour, 0.3));
        p.drawEllipse(at, s * rng.Range(0.8, 1.4), s * 0.7);
    }
}

}  // namespace landmarks

namespace landmarks {

void Woods(QPainter& p, const QPainterPath& mountain, const Light& light, uint32_t seed, bool blossom) {
    p.save();
    p.setClipPath(mountain, Qt::IntersectClip);
    Rng rng(seed);
    const QColor greens[4] = {QColor(86, 132, 84), QColor(104, 146, 88), QColor(74, 118, 80), QColor(118, 152, 90)};
    const QRectF r = mountain.boundingRect();
    const qreal side = light.Late() ? -1 : 1;
    int row = 0;
    // Crowns sit on a grid of rows 5.5 px apart and columns 7 px apart, with every other row
    // shifted 3.5 px, and each crown is jittered.
    for (qreal y = r.top(); y < r.bottom() + 6; y += 5.5, ++row) {
        for (qreal x = r.left() - 4 + (row % 2) * 3.5; x < r.right() + 6; x += 7) {
            const QPointF at(x + rng.Range(-2, 2), y + rng.Range(-1.5, 1.5));
            // A crown is kept only if the point 5 px below it lies inside the slope, so its lower
            // part does not hang over the edge.
            if (!mountain.contains(at + QPointF(0, 5))) continue;
            QColor c = greens[rng.Below(4)];
            // cherries bloom in a few drifts across the slope
            const qreal drift = std::sin(at.x() * 0.09 + at.y() * 0.05) + std::sin(at.x() * 0.031 - at.y() * 0.12);
            if (blossom && drift > 1.45 && rng.Next() < 0.8) c = QColor(240, 198, 206);
            const qreal rad = rng.Range(3.2, 4.6);
            p.setPen(Qt::NoPen);
            p.setBrush(Shade(c, 0.28));
            // Each crown is drawn in three layers: a shadow shifted away from the light, the body,
            // and a small highlight toward the light.
            p.drawEllipse(at + QPointF(-side * 1.0, 1.2), rad, rad * 0.85);
            p.setBrush(c);
            p.drawEllipse(at, rad, rad * 0.85);
            p.setBrush(Tint(c, 0.3));
            p.drawEllipse(at + QPointF(side * 1.2, -1.2), rad * 0.45, rad * 0.35);
        }
    }
    p.restore();
}

}  // namespace landmarks
