/*
 * Drawing helpers for the wooden buildings that several scenes share. Roof builds the TempleRoof
 * outline, lays tiles, shades it with ShadeSide, adds a late highlight, a fascia band and a ridge.
 * ShadeSide and ShadeRound darken with a multiplied lilac on the side away from the sun, which
 * light.Late() puts on the right and otherwise on the left. TowerGate puts the other helpers
 * together back to front at a fixed centre x = 127. WallPanel and Silhouette change the pen and
 * brush of p without restoring them.
 */
#include "landmarks_buildings.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>

namespace landmarks {

// Each style is a function-local static, built on the first call and then shared by reference;
// TiledRoof keeps the struct's default ridge colour.
const RoofStyle& TiledRoof() {
    static const RoofStyle s{QColor(92, 92, 100), QColor(62, 62, 72), QColor(226, 220, 204), 3.2};
    return s;
}
const RoofStyle& BarkRoof() {
    static const RoofStyle s{QColor(132, 100, 82), QColor(104, 76, 62), QColor(214, 200, 170), 2.6, QColor(80, 62, 52)};
    return s;
}
const RoofStyle& CopperRoof() {
    static const RoofStyle s{QColor(104, 160, 140), QColor(80, 132, 116), QColor(214, 204, 178), 3.0, QColor(70, 110, 100)};
    return s;
}

void ShadeSide(QPainter& p, const QPainterPath& shape, qreal cx, const Light& light, qreal amount) {
    // Late the sun is low on the left; by day it stands high on the right.
    const bool shadeRight = light.Late();
    const QRectF r = shape.boundingRect().adjusted(-2, -2, 2, 2);
    // Example: bounds 0 to 100 with cx 40 pad to -2 to 102, so the shaded half is 40 to 102 late
    // and -2 to 40 otherwise.
    const QRectF half = shadeRight ? QRectF(cx, r.top(), r.right() - cx, r.height()) : QRectF(r.left(), r.top(), cx - r.left(), r.height());
    QPainterPath clip;
    clip.addRect(half);
    p.save();
    // The clip is the shape cut to that half and combined with any clip already set, so the
    // darkening never leaves the outline.
    p.setClipPath(shape.intersected(clip), Qt::IntersectClip);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    // Multiplying by a lilac colour darkens and cools the paint; amount 0.3 gives alpha 76.
    p.fillRect(half, QColor(156, 136, 180, int(255 * amount)));
    p.restore();
}

void ShadeRound(QPainter& p, const QPainterPath& shape, const Light& light, qreal amount) {
    const QRectF r = shape.boundingRect();
    QLinearGradient g(r.left(), 0, r.right(), 0);
    const QColor dark(156, 136, 180, int(255 * amount)), none(156, 136, 180, 0);
    // Late the band from 45% across to the right edge darkens towards the right; by day the band
    // from the left edge to 45% darkens towards the left, and the rest stays clear.
    g.setColorAt(light.Late() ? 0.0 : 1.0, none);
    g.setColorAt(0.45, none);
    g.setColorAt(light.Late() ? 1.0 : 0.0, dark);
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(r, g);
    p.restore();
}

QPainterPath Roof(QPainter& p, qreal cx, qreal eaveY, qreal hw, qreal h, qreal upturn, qreal ridgeHalf,
                  const RoofStyle& style, const Light& light) {
    // Fill, tiles and side shade are laid first, so the highlight, fascia and ridge drawn later
    // sit on top of them.
    const QPainterPath roof = TempleRoof(cx, eaveY, hw, h, upturn, ridgeHalf);
    Shape(p, roof, style.roof, 1.1);
    RoofTiles(p, roof, style.lines, style.lineSpacing);
    ShadeSide(p, roof, cx, light, 0.3);
    if (light.Late()) {
        // the low sun catches the upper left slope
        p.save();
        // The clip keeps the warm stroke from the left eave tip towards the ridge inside the roof
        // outline.
        p.setClipPath(roof, Qt::IntersectClip);
        Stroke(p, QPointF(cx - hw * 0.92, eaveY - upturn - 1), QPointF(cx - ridgeHalf, eaveY - h + 1.5), 1.6,
               QColor(255, 214, 150, 170), 0.3);
        p.restore();
    }
    // Fascia thickness is 14% of the roof height, held between 1.8 and 4.5; h 13 gives 1.82, h 32
    // gives 4.48.
    const qreal t = std::clamp(h * 0.14, 1.8, 4.5);
    QPainterPath fascia;
    // The upper edge is flat across the middle, 0.55 hw each side, and curves up by upturn at the
    // tips; the lower edge runs t below it and rises to 0.8 t below the tips.
    fascia.moveTo(cx - hw, eaveY - upturn);
    fascia.quadTo(cx - hw * 0.8, eaveY, cx - hw * 0.55, eaveY);
    fascia.lineTo(cx + hw * 0.55, eaveY);
    fascia.quadTo(cx + hw * 0.8, eaveY, cx + hw, eaveY - upturn);
    fascia.lineTo(cx + hw, eaveY - upturn + t * 0.8);
    fascia.quadTo(cx + hw * 0.8, eaveY + t, cx + hw * 0.55, eaveY + t);
    fascia.lineTo(cx - hw * 0.55, eaveY + t);
    fascia.quadTo(cx - hw * 0.8, eaveY + t, cx - hw, eaveY - upturn + t * 0.8);
    fascia.closeSubpath();
    Shape(p, fascia, style.fascia, 0.9, 0.3);
    // A ridgeHalf of zero or less leaves out the ridge bar and its end tiles.
    if (ridgeHalf > 0) {
        // Ridge thickness is 12% of the height, held between 2 and 4; h 32 gives 3.84.
        const qreal rt = std::clamp(h * 0.12, 2.0, 4.0);
        Shape(p, Rect(cx - ridgeHalf - 1, eaveY - h - rt * 0.7, 2 * ridgeHalf + 2, rt), style.ridge, 0.9, 0.3);
        // the ridge's end tiles curl up
        for (int s = -1; s <= 1; s += 2) {
            // s is -1 and then +1, so the curled end tile is mirrored onto each end of the ridge,
            // one unit outside ridgeHalf.
            const QPointF end(cx + s * (ridgeHalf + 1), eaveY - h - rt * 0.2);
            Shape(p, Poly({end + QPointF(-s * rt, 0), end + QPointF(s * rt * 0.4, -rt * 1.6), end + QPointF(s * rt * 0.9, -rt * 1.2),
                           end + QPointF(s * rt * 0.2, rt * 0.5)}),
                  style.ridge, 0.8, 0.2);
        }
    }
    // The outline returned is the bare TempleRoof path, without fascia or ridge.
    return roof;
}

void Pillars(QPainter& p, qreal x0, qreal x1, int count, qreal top, qreal bottom, qreal width, const QColor& colour) {
    for (int i = 0; i < count; ++i) {
        // With count 1 the single post stands at x0; otherwise the first post is at x0 and the
        // last at x1, so count 5 from 39 to 129 steps by 22.5. A count of zero or less draws
        // nothing.
        const qreal x = count == 1 ? x0 : x0 + (x1 - x0) * i / (count - 1);
        Shape(p, Rect(x - width / 2, top, width, bottom - top), colour, 0.9, 0.3);
        // A light stripe a quarter of the post's width runs just left of its centre.
        Stroke(p, QPointF(x - width * 0.15, top + 1), QPointF(x - width * 0.15, bottom - 1), width * 0.25, Tint(colour, 0.3), 0.2);
    }
}

void Railing(QPainter& p, qreal x0, qreal x1, qreal top, qreal bottom, const QColor& colour, qreal postSpacing) {
    // Posts step from x0 by postSpacing; the 0.1 allowance lets one land on x1 despite rounding
    // when x1 - x0 is a whole number of spacings.
    for (qreal x = x0; x <= x1 + 0.1; x += postSpacing) Stroke(p, QPointF(x, top), QPointF(x, bottom), 1.0, Shade(colour, 0.2), 0.1);
    // The rails are drawn after the posts, so they cover the post ends.
    Shape(p, Rect(x0 - 1, top - 1, x1 - x0 + 2, 2.2), colour, 0.8, 0.2);
    Shape(p, Rect(x0 - 1, bottom - 1.5, x1 - x0 + 2, 1.8), colour, 0.7, 0.2);
}

void Brackets(QPainter& p, qreal x0, qreal x1, qreal y, qreal size, const QColor& colour) {
    // Blocks step by 1.9 times size while a whole block still fits before x1; each gets a wider,
    // lighter cap over its top.
    for (qreal x = x0; x + size <= x1 + 0.1; x += size * 1.9) {
        Shape(p, Rect(x, y, size, size * 0.8), colour, 0.6, 0.1);
        Shape(p, Rect(x - size * 0.2, y - size * 0.45, size * 1.4, size * 0.5), Tint(colour, 0.2), 0.6, 0.1);
    }
}

void Steps(QPainter& p, qreal cx, qreal bottomHalf, qreal topHalf, qreal bottomY, qreal topY, int count,
           const QColor& stone, const Light& light) {
    for (int i = 0; i < count; ++i) {
        // Step i takes the fractions t0 and t1 of the way from bottom to top, and y and half width
        // are interpolated linearly between them.
        const qreal t0 = qreal(i) / count, t1 = qreal(i + 1) / count;
        const qreal y0 = bottomY + (topY - bottomY) * t0, y1 = bottomY + (topY - bottomY) * t1;
        const qreal h0 = bottomHalf + (topHalf - bottomHalf) * t0, h1 = bottomHalf + (topHalf - bottomHalf) * t1;
        // Tread depth is 35% of the rise, which is positive since topY lies above bottomY; from
        // 200 up to 180 in 4 steps the rise is 5 and the tread 1.75.
        const qreal tread = (y0 - y1) * 0.35;
        // riser, then the tread on top of it
        Shape(p, Poly({QPointF(cx - h0, y0), QPointF(cx + h0, y0), QPointF(cx + h1, y1 + tread), QPointF(cx - h1, y1 + tread)}),
              Shade(stone, 0.12), 0.7, 0.3);
        // Steps are drawn from the bottom up, so each riser covers the back of the tread below it;
        // the tread turns warm late.
        Shape(p, Poly({QPointF(cx - h1, y1 + tread), QPointF(cx + h1, y1 + tread), QPointF(cx + h1, y1), QPointF(cx - h1, y1)}),
              light.Late() ? Mix(stone, QColor(255, 216, 160), 0.25) : Tint(stone, 0.2), 0.6, 0.2);
    }
}

void WallPanel(QPainter& p, const QRectF& r, const QColor& plaster, const QColor& frame) {
    Shape(p, Rect(r.x(), r.y(), r.width(), r.height()), plaster, 0.7, 0.3);
    // The pen and brush set here stay on p after the call; the visible frame is only the two
    // strokes along the top and bottom.
    p.setPen(QPen(frame, 1.3));
    p.setBrush(Qt::NoBrush);
    Stroke(p, r.topLeft(), r.topRight(), 1.4, frame, 0.2);
    Stroke(p, r.bottomLeft(), r.bottomRight(), 1.4, frame, 0.2);
}

void StonePaving(QPainter& p, const QPainterPath& area, qreal horizonY, const QColor& stone, uint32_t seed) {
    Shape(p, area, stone, 0.9);
    const QRectF r = area.boundingRect();
    p.save();
    // Joints are drawn well past the area and clipped to it.
    p.setClipPath(area, Qt::IntersectClip);
    const QColor joint = Shade(stone, 0.3);
    // rows get taller as they come nearer
    qreal y = r.top();
    // The first row's height is 14% of the area top's distance below horizonY, at least 2.5; top
    // 160 with horizon 100 gives 8.4.
    qreal rowH = std::max<qreal>(2.5, (r.top() - horizonY) * 0.14);
    Rng rng(seed);
    int row = 0;
    while (y < r.bottom()) {
        const qreal next = y + rowH;
        Stroke(p, QPointF(r.left() - 4, next), QPointF(r.right() + 4, next), 0.6, joint, 0.3);
        // Along a row, joints are spaced 1.1 times the lower edge's distance from the horizon, and
        // odd rows shift by half a span so the stones stagger.
        const qreal span = (next - horizonY) * 1.1;
        for (qreal x = -span + (row % 2) * span / 2; x < 300; x += span) {
            // Each joint's upper end is pulled towards x = 127 in proportion to distance from the
            // horizon, so every joint line aims at (127, horizonY).
            const QPointF a(127 + (x - 127) * (y - horizonY) / (next - horizonY), y);
            Stroke(p, a, QPointF(x + rng.Range(-1, 1), next), 0.5, joint, 0.2);
        }
        y = next;
        // Each row is 22% taller than the last, so rows grow nearer the bottom.
        rowH *= 1.22;
        ++row;
    }
    p.restore();
}

namespace {
const QColor kVermilion(214, 74, 46);
const QColor kGatePlaster(246, 240, 226);
}  // namespace

void TowerGate(QPainter& p, const Light& light, const RoofStyle& roofStyle) {
    // The centre is fixed, so callers place the gate by transforming the painter; the upper roof's
    // half width of 104 sets the 208-pixel width.
    const qreal cx = 127;
    // lower storey
    Shape(p, Rect(cx - 72, 92, 144, 56), QColor(84, 52, 42), 1.0);
    // the passage: a glimpse of the sunny precinct beyond
    Shape(p, Rect(cx - 30, 98, 60, 50), QColor(70, 46, 40), 0.8);
    // The ground seen through the passage turns warm late.
    Shape(p, Poly({QPointF(cx - 30, 132), QPointF(cx + 30, 132), QPointF(cx + 30, 148), QPointF(cx - 30, 148)}),
          light.Late() ? QColor(226, 176, 120) : QColor(222, 206, 168), 0.6);
    Tree(p, QPointF(cx - 12, 134), 9, QColor(92, 138, 86), light, 71);
    Tree(p, QPointF(cx + 16, 134), 8, QColor(80, 126, 80), light, 72);
    // the guardian bays: vermilion lattice over darkness
    for (int s = -1; s <= 1; s += 2) {
        // The left bay covers cx-68 to cx-36 and the right one cx+36 to cx+68, on either side of
        // the passage.
        const qreal x0 = s < 0 ? cx - 68 : cx + 36;
        Shape(p, Rect(x0, 100, 32, 46), QColor(60, 38, 34), 0.8);
        for (qreal x = x0 + 3; x < x0 + 31; x += 4.2) Stroke(p, QPointF(x, 100), QPointF(x, 146), 1.4, kVermilion, 0.1);
        Stroke(p, QPointF(x0, 112), QPointF(x0 + 32, 112), 1.4, kVermilion, 0.1);
    }
    // Each pair has count 2, so posts stand only at the ends: the outer pair at ±68 and the inner
    // pair at ±34 about cx.
    Pillars(p, cx - 68, cx + 68, 2, 92, 148, 8, kVermilion);
    Pillars(p, cx - 34, cx + 34, 2, 92, 148, 8, kVermilion);
    Shape(p, Rect(cx - 76, 92, 152, 7), kVermilion, 0.9);
    Stroke(p, QPointF(cx - 75, 96), QPointF(cx + 75, 96), 1.2, kGatePlaster, 0.2);
    Brackets(p, cx - 74, cx + 74, 88, 4, QColor(72, 150, 120));
    // the skirt roof between the storeys
    Roof(p, cx, 88, 96, 15, 6, 80, roofStyle, light);
    // upper storey
    Shape(p, Rect(cx - 66, 48, 132, 26), kVermilion, 1.0);
    for (int i = 0; i < 5; ++i) {
        // Five panels 18 wide step by 25.6, from cx-60 to cx+60.4 within the 132-wide storey.
        const qreal x = cx - 60 + i * 25.6;
        WallPanel(p, QRectF(x, 52, 18, 18), kGatePlaster, kVermilion);
    }
    // The railing is drawn after the panels and reaches past the storey on each side.
    Railing(p, cx - 78, cx + 78, 66, 74, kVermilion, 5);
    Brackets(p, cx - 70, cx + 70, 44, 4, QColor(72, 150, 120));
    // The upper brackets come before this roof, so its eaves overlap them.
    Roof(p, cx, 44, 104, 32, 9, 46, roofStyle, light);
    // stone platform
    Shape(p, Rect(cx - 80, 147, 160, 6), QColor(196, 188, 176), 0.9);
}

void Silhouette(QPainter& p, QPointF feet, qreal h, const QColor& colour) {
    QPainterPath body;
    // Trunk tapers from 0.12 h at the feet to 0.14 h, rounds over to 0.8 h, then a head ellipse
    // centred 0.88 h up; h 9 puts the head centre 7.92 above the feet.
    body.moveTo(feet + QPointF(-h * 0.12, 0));
    body.lineTo(feet + QPointF(-h * 0.14, -h * 0.55));
    body.quadTo(feet + QPointF(-h * 0.14, -h * 0.78), feet + QPointF(0, -h * 0.8));
    body.quadTo(feet + QPointF(h * 0.14, -h * 0.78), feet + QPointF(h * 0.14, -h * 0.55));
    body.lineTo(feet + QPointF(h * 0.12, 0));
    body.closeSubpath();
    body.addEllipse(feet + QPointF(0, -h * 0.88), h * 0.1, h * 0.11);
    // The pen and brush set here stay on p after the call.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(body);
}

}  // namespace landmarks
