// 下鴨神社: by day the path through the old forest with the vermilion tower
// gate at its end; late in the day the offering hall among the trees, its bell
// and rope under a straw rope hung with paper.
#include <QRadialGradient>
#include <cmath>

#include "landmarks.h"
#include "landmarks_buildings.h"

namespace landmarks {

namespace {

// Shared vermilion for the hall's end-wall trim, both sets of pillars and the beam under the
// eaves.
const QColor kVermilion(214, 74, 46);

void Trunk(QPainter& p, qreal x, qreal width, qreal top, qreal bottom, const Light& light, uint32_t seed) {
    Rng rng(seed);
    // The first random draw blends between two browns, so neighbouring trunks differ slightly in
    // bark colour.
    const QColor bark = Mix(QColor(110, 86, 70), QColor(86, 74, 66), rng.Next());
    const qreal lean = rng.Range(-3, 3);
    QPainterPath trunk = Poly({QPointF(x - width * 0.62, bottom), QPointF(x - width / 2 + lean, top), QPointF(x + width / 2 + lean, top),
                               QPointF(x + width * 0.62, bottom)});
    Shape(p, trunk, bark, 1.0, 0.4);
    ShadeSide(p, trunk, x + lean / 2, light, 0.3);
    p.save();
    // The bark streaks and the evening highlight are clipped to the trunk's outline, and restore()
    // removes the clip before returning.
    p.setClipPath(trunk, Qt::IntersectClip);
    for (int i = 0; i < 4; ++i) {
        const qreal bx = x + rng.Range(-width * 0.35, width * 0.35);
        // Each streak shifts by the same lean as the outline, so it runs parallel to the trunk's
        // axis.
        Stroke(p, QPointF(bx, bottom), QPointF(bx + lean, top), 0.6, Shade(bark, 0.35), 0.6);
    }
    if (light.Late()) Stroke(p, QPointF(x - width * 0.45, bottom), QPointF(x - width * 0.4 + lean, top), width * 0.12, QColor(255, 200, 130, 140), 0.3);
    p.restore();
}

// Leaves overhead, with a few gaps of sky.
void Canopy(QPainter& p, const Light& light, qreal lowest) {
    // The fixed seed makes the canopy identical on every call; the two scenes differ only in
    // `lowest`.
    Rng rng(201);
    const QColor leaf(70, 112, 70);
    for (int layer = 0; layer < 3; ++layer) {
        const QColor c = layer == 0 ? Shade(leaf, 0.15) : layer == 1 ? leaf : Tint(leaf, 0.12);
        // Each layer starts 10 px further right and steps a random 26–40 px, so the crowns of the
        // three layers interleave.
        for (qreal x = -20 + layer * 10; x < 280; x += rng.Range(26, 40)) {
            const qreal edge = std::abs(x - 127) / 127.0;  // lower towards the sides
            // Crowns hang lower toward the sides. With lowest 90, a crown at x=127 sits near y=10,
            // while one at x=0 (edge 1) sits near y=80, plus 8 px per layer and jitter.
            const qreal y = 10 + layer * 8 + (lowest - 20) * edge * edge + rng.Range(-6, 6);
            const QPainterPath crown = Blob(QPointF(x, y), rng.Range(24, 34), rng.Range(18, 24), 7, uint32_t(x * 5 + layer));
            Shape(p, crown, c, 0.9);
            p.save();
            p.setClipPath(crown, Qt::IntersectClip);
            p.setPen(Qt::NoPen);
            p.setBrush(Tint(c, light.Late() ? 0.35 : 0.2));
            // The highlight blob is offset 8 px toward the light (right by day, left late) and
            // clipped to its crown.
            p.drawPath(Blob(QPointF(x + (light.Late() ? -8 : 8), y - 8), 14, 8, 5, uint32_t(x + layer)));
            p.restore();
        }
    }
}

// Parts are drawn back to front. The dark back wall and walls come first, then pillars, beam and
// brackets, then the roof, whose eaves must cover them. The veranda and steps come last.
void Hall(QPainter& p, const Light& light) {
    const QColor plaster(246, 240, 226);
    Shape(p, Rect(10, 76, 234, 120), QColor(92, 62, 48), 1.0);
    // white walls at the ends, a bamboo blind in the middle bay
    WallPanel(p, QRectF(14, 100, 40, 90), plaster, kVermilion);
    WallPanel(p, QRectF(200, 100, 40, 90), plaster, kVermilion);
    Shape(p, Rect(66, 112, 122, 28), QColor(190, 160, 108), 0.8);
    // Horizontal slats every 2.6 px stay inside the blind's rectangle (y 112–140).
    for (qreal y = 115; y < 140; y += 2.6) Stroke(p, QPointF(67, y), QPointF(187, y), 0.5, QColor(140, 112, 76), 0.1);
    Stroke(p, QPointF(66, 113), QPointF(188, 113), 2.5, QColor(60, 110, 90), 0.1);
    // Vertical strips every 7 px fill the bay below the blind, from y 142 to 194.
    for (qreal x = 70; x < 186; x += 7) Stroke(p, QPointF(x, 142), QPointF(x, 194), 0.8, QColor(124, 88, 64), 0.1);
    Pillars(p, 12, 242, 2, 76, 198, 8, kVermilion);
    Pillars(p, 60, 194, 2, 76, 198, 8, kVermilion);
    Shape(p, Rect(6, 74, 242, 8), kVermilion, 0.9);
    Stroke(p, QPointF(6, 78), QPointF(248, 78), 1.2, plaster, 0.2);
    Brackets(p, 8, 248, 70, 4.5, QColor(72, 150, 120));
    // The roof is drawn after the beam and brackets so its eaves overlap their tops.
    Roof(p, 127, 70, 150, 56, 10, 86, BarkRoof(), light);
    // the veranda and two low steps
    Shape(p, Rect(4, 194, 246, 6), QColor(150, 108, 76), 0.9);
    Steps(p, 127, 70, 62, 212, 198, 2, QColor(196, 188, 172), light);
}

// The thick straw rope across the front, hung with zigzag paper streamers.
void StrawRope(QPainter& p, qreal x0, qreal x1, qreal y) {
    // The rope is a closed band between two quadratic curves that sag toward the middle. The top
    // edge runs from y-4 at the ends to y+2 at the centre; the bottom edge runs from y+2 to y+9.
    QPainterPath rope;
    rope.moveTo(x0, y - 4);
    rope.quadTo((x0 + x1) / 2, y + 8, x1, y - 4);
    rope.lineTo(x1, y + 2);
    rope.quadTo((x0 + x1) / 2, y + 16, x0, y + 2);
    rope.closeSubpath();
    Shape(p, rope, QColor(216, 190, 120), 1.0, 0.3);
    p.save();
    p.setClipPath(rope, Qt::IntersectClip);
    // Diagonal strokes every 5 px, clipped to the band, give the rope its twisted look.
    for (qreal x = x0; x < x1; x += 5) Stroke(p, QPointF(x, y - 8), QPointF(x + 6, y + 18), 0.8, QColor(170, 140, 80), 0.1);
    p.restore();
    for (qreal x : {x0 + 24, (x0 + x1) / 2 - 30, (x0 + x1) / 2 + 30, x1 - 24}) {
        const qreal t = (x - x0) / (x1 - x0);
        // Streamer tops follow a parabola that drops up to 12 px at mid-span. With x0=62, x1=192
        // and y=92, the streamer at x=86 (t≈0.185) starts at y≈101.2.
        const qreal top = y + 2 + 12 * 4 * t * (1 - t);
        // A 12-point outline steps down in three tiers, 5–6 px each and alternately offset, giving
        // a 17 px zigzag.
        Shape(p, Poly({QPointF(x - 2, top), QPointF(x + 3, top), QPointF(x + 3, top + 5), QPointF(x + 6, top + 5), QPointF(x + 6, top + 11),
                       QPointF(x + 1, top + 11), QPointF(x + 1, top + 17), QPointF(x - 3, top + 17), QPointF(x - 3, top + 11),
                       QPointF(x, top + 11), QPointF(x, top + 5), QPointF(x - 2, top + 5)}),
              QColor(252, 250, 244), 0.6, 0.1);
    }
}

void HangingLantern(QPainter& p, QPointF top, const Light& light) {
    Stroke(p, top, top + QPointF(0, 8), 1.0, QColor(60, 70, 60), 0);
    // The glow is painted first, fading from alpha 150 to 0 over 22 px, so the lantern body sits
    // over its brightest centre.
    QRadialGradient glow(top + QPointF(0, 18), 22);
    glow.setColorAt(0, QColor(255, 214, 120, 150));
    glow.setColorAt(1, QColor(255, 200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(top + QPointF(0, 18), 22, 22);
    const QColor bronze(92, 112, 92);
    Shape(p, Poly({top + QPointF(-8, 14), top + QPointF(0, 8), top + QPointF(8, 14)}), bronze, 0.8, 0.1);
    Shape(p, Rect(top.x() - 5, top.y() + 14, 10, 11), QColor(255, 226, 150), 0.8, 0.1);
    for (qreal x = -3; x <= 3; x += 3) Stroke(p, top + QPointF(x, 14), top + QPointF(x, 25), 0.8, bronze, 0);
    Shape(p, Rect(top.x() - 6, top.y() + 25, 12, 2.5), bronze, 0.6, 0.1);
    Q_UNUSED(light);
}

}  // namespace

// Late light paints the hall scene and returns early; otherwise the forest path is painted.
void PaintShimogamoShrine(QPainter& p, const Light& light) {
    if (light.Late()) {
        Sky(p, light, 90);
            for (int i = 0; i < 3; ++i) {
            // Three trunks stand on each side, 16 px apart (x 8, 24, 40 and 246, 230, 214), each
            // with its own seed.
            Trunk(p, 8 + i * 16, 12, 0, 200, light, 210 + i);
            Trunk(p, 246 - i * 16, 12, 0, 200, light, 220 + i);
        }
        Canopy(p, light, 90);
        Hall(p, light);
        StrawRope(p, 62, 192, 92);
        HangingLantern(p, QPointF(36, 82), light);
        HangingLantern(p, QPointF(218, 82), light);
        QPainterPath gravel = Poly({QPointF(-4, 200), QPointF(258, 200), QPointF(258, 258), QPointF(-4, 258)});
        Shape(p, gravel, QColor(230, 224, 208), 0.9);
        Pebbles(p, gravel, 240, QColor(196, 188, 170), 202);
        LongShadows(p, gravel, light, 209, 4);
        // Shadows fall at x 12, 60, 194 and 242, the same x values passed to the two Pillars calls
        // in Hall.
        for (qreal x : {12.0, 60.0, 194.0, 242.0}) Shadow(p, QPointF(x, 200), 10, 70, light, 0.6);
        // The bell goes last so it sits over the rope and gravel. With beamY 104 the bell centre
        // is at y 119 and the offering box top at y 192.
        PaintBellAndRope(p, 127, 104, 178, light);
        return;
    }
    Sky(p, light, 150);
    // the far end of the path, where the gate stands in a clearing
    TreeLine(p, -6, 262, 136, 60, QColor(84, 126, 80), 203);
    p.save();
    p.translate(127, 134);
    // Scaling 0.56 about the gate-space point (127,153) moves that point to (127,134). A gate
    // point at y=0 lands near y=48.3.
    p.scale(0.56, 0.56);
    p.translate(-127, -153);
    TowerGate(p, light, BarkRoof());
    p.restore();
    // trunks of the old forest, nearer and bigger towards the edges
    const qreal xs[] = {64, 190, 44, 212, 20, 238, -4, 258};
    const qreal ws[] = {6, 6, 10, 10, 16, 16, 24, 24};
    const qreal bs[] = {146, 146, 164, 164, 192, 192, 236, 236};
    QPainterPath ground = Poly({QPointF(-4, 136), QPointF(258, 136), QPointF(258, 258), QPointF(-4, 258)});
    Shape(p, ground, QColor(110, 140, 82), 0.9);
    GrassTufts(p, ground, 90, QColor(82, 116, 64), 204);
    // the gravel path running to the gate
    QPainterPath path = Poly({QPointF(112, 138), QPointF(142, 138), QPointF(226, 258), QPointF(28, 258)});
    Shape(p, path, QColor(230, 220, 196), 1.0);
    Pebbles(p, path, 220, QColor(196, 182, 156), 205);
    // a little stream along the left of the path
    QPainterPath stream = Poly({QPointF(100, 140), QPointF(106, 140), QPointF(20, 258), QPointF(-4, 258), QPointF(-4, 230)});
    Water(p, stream, light, 206);
    // Trunks come after the path and stream so they overlap them, and their tops start above the
    // frame at -4.
    for (int i = 0; i < 8; ++i) Trunk(p, xs[i], ws[i], -4, bs[i], light, 230 + i);
    Canopy(p, light, 60);
    // sunlight falling through the leaves onto the path
    Rng rng(207);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 210, 110));
    for (int i = 0; i < 14; ++i) {
        const qreal y = rng.Range(150, 250);
        // half approximates the path's half-width at height y: 15 at y=138 and about 113 at y=258.
        // Spots stay within 80% of it and grow toward the viewer, for example 8.6×3.2 px at y=250.
        const qreal half = 15 + (y - 138) * 0.82;
        p.drawEllipse(QPointF(127 + rng.Range(-half * 0.8, half * 0.8), y), 3 + (y - 138) * 0.05, 1 + (y - 138) * 0.02);
    }
}

}  // namespace landmarks
