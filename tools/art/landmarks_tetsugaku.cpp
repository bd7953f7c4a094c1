// 哲学の道: a narrow stone-edged canal and the path beside it, running away
// under arching cherry trees towards the eastern hills.
#include <cmath>

#include "landmarks.h"
#include "landmarks_buildings.h"

namespace landmarks {

namespace {

const QPointF kVanish(118, 118);
// The lines that run to the vanishing point: the canal's far edge, the canal's
// near edge (where the path begins) and the path's right edge.
const QPointF kCanalFar(-4, 178), kCanalNear(40, 258), kPathEdge(258, 236);

QPointF Along(QPointF end, qreal t) { return kVanish + (end - kVanish) * t; }

void CherryRow(QPainter& p, QPointF end, qreal lean, const Light& light, uint32_t seed) {
    // far trees first, so nearer ones cover them
    for (int k = 0; k < 6; ++k) {
        const qreal t = 0.16 + 1.0 * std::pow(k / 5.0, 1.5);
        const QPointF base = Along(end, t);
        const qreal h = 150 * t;
        // a trunk leaning in over the canal and the path
        const QPointF top = base + QPointF(lean * h * 0.28, -h * 0.62);
        QPainterPath trunk;
        trunk.moveTo(base + QPointF(-h * 0.045, 0));
        trunk.quadTo(base + QPointF(lean * h * 0.02, -h * 0.35), top);
        trunk.lineTo(top + QPointF(h * 0.04, h * 0.02));
        trunk.quadTo(base + QPointF(lean * h * 0.02 + h * 0.07, -h * 0.35), base + QPointF(h * 0.045, 0));
        trunk.closeSubpath();
        Shadow(p, base, h * 0.12, h, light, 0.5);
        Shape(p, trunk, QColor(96, 68, 60), 0.9);
        CherryTree(p, top + QPointF(0, h * 0.3), h * 0.3, light, seed + k);
    }
}

// The nearest blossom, a pink ceiling across the top of the picture.
void BlossomCeiling(QPainter& p, const Light& light) {
    Rng rng(257);
    for (qreal x = -20; x < 280; x += rng.Range(28, 40)) {
        const qreal edge = std::abs(x - 118) / 136.0;
        const qreal y = -6 + 40 * edge * edge + rng.Range(-4, 4);
        const QPainterPath crown = Blob(QPointF(x, y), rng.Range(26, 36), rng.Range(16, 22), 8, uint32_t(x * 7 + 3));
        Shape(p, crown, QColor(246, 196, 208), 0.9);
        p.save();
        p.setClipPath(crown, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(226, 150, 172));
        p.drawPath(Blob(QPointF(x - 4, y + 12), 30, 10, 6, uint32_t(x + 1)));
        p.setBrush(QColor(253, 230, 234));
        p.drawPath(Blob(QPointF(x + (light.Late() ? -8 : 8), y - 4), 14, 6, 5, uint32_t(x + 2)));
        p.restore();
    }
}

}  // namespace

void PaintPhilosophersPath(QPainter& p, const Light& light) {
    Sky(p, light, 116);
    Hills(p, 114, 40, FarHillColour(light, 0.8), 251, 1.0);
    // left bank beyond the canal
    Shape(p, Poly({QPointF(-4, 112), kVanish, kCanalFar}), QColor(134, 166, 96), 0.9);
    // the right side: a verge of grass and the low roofs of houses
    Shape(p, Poly({kVanish, QPointF(258, 112), QPointF(258, 226), kPathEdge}), QColor(140, 170, 98), 0.9);
    for (int k = 0; k < 4; ++k) {
        const qreal t = 0.25 + k * 0.18;
        const QPointF at = Along(QPointF(258, 150), t);
        Roof(p, at.x() + 30 * t, at.y() - 20 * t, 30 * t, 14 * t, 2 * t, 20 * t, TiledRoof(), light);
        Shape(p, Rect(at.x() + 6 * t, at.y() - 19 * t, 48 * t, 22 * t), QColor(236, 226, 204), 0.7);
    }
    // the path
    const QPainterPath path = Poly({kVanish, kPathEdge, QPointF(258, 258), kCanalNear});
    Shape(p, path, QColor(226, 208, 170), 1.0);
    Pebbles(p, path, 200, QColor(194, 172, 134), 252);
    LongShadows(p, path, light, 258, 6);
    if (light.Late()) {
        Silhouette(p, Along(QPointF(200, 258), 0.16), 7, QColor(84, 64, 76, 220));
        Silhouette(p, Along(QPointF(220, 258), 0.2), 8, QColor(84, 64, 76, 220));
    }
    // the canal, sunk between stone walls
    const QPainterPath canal = Poly({kVanish, kCanalNear, QPointF(-4, 258), kCanalFar});
    Shape(p, canal, QColor(170, 160, 146), 1.0);
    const QPainterPath water = Poly({kVanish, Along(kCanalNear, 1.0) + QPointF(-22, 0), QPointF(-4, 258), Along(kCanalFar, 1.0) + QPointF(0, 14)});
    Water(p, water, light, 253);
    p.save();
    p.setClipPath(canal.subtracted(water), Qt::IntersectClip);
    for (qreal t = 0.1; t < 1.2; t += 0.06) Stroke(p, Along(kCanalNear, t), Along(kCanalNear, t) + QPointF(-24 * t, 0), 0.6, QColor(130, 122, 110), 0.2);
    p.restore();
    Petals(p, water.boundingRect(), 60, QColor(250, 214, 222), 254);
    // a slab bridge across the canal, with a low kerb each side
    const qreal by = 150;
    const QPointF b0 = Along(kCanalFar, (by - kVanish.y()) / (kCanalFar.y() - kVanish.y()));
    const QPointF b1 = Along(kCanalNear, (by - kVanish.y()) / (kCanalNear.y() - kVanish.y()));
    Shape(p, Poly({b0 + QPointF(-4, -3), b1 + QPointF(4, -3), b1 + QPointF(4, 3), b0 + QPointF(-4, 3)}), QColor(204, 198, 184), 0.9);
    Shape(p, Poly({b0 + QPointF(-4, 3), b1 + QPointF(4, 3), b1 + QPointF(4, 7), b0 + QPointF(-4, 7)}), QColor(150, 144, 132), 0.8);
    Stroke(p, b0 + QPointF(-4, -3), b1 + QPointF(4, -3), 1.8, QColor(170, 164, 150), 0.2);
    // cherries on both sides, their crowns meeting overhead
    CherryRow(p, QPointF(-30, 172), 0.7, light, 260);
    CherryRow(p, QPointF(290, 240), -0.7, light, 270);
    BlossomCeiling(p, light);
    Petals(p, QRectF(0, 20, 254, 230), 70, QColor(252, 222, 228), 255);
    Petals(p, QRectF(60, 150, 200, 100), 40, QColor(244, 196, 208), 256);
}

}  // namespace landmarks
