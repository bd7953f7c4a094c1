// 哲学の道: a narrow stone-edged canal and the path beside it, running away
// under arching cherry trees towards the eastern hills.
#include <cmath>

#include "landmarks.h"
#include "landmarks_buildings.h"

namespace landmarks {

namespace {

const QPointF kVanish(118, 118);
// The lines that run to the vanishing point, from left to right: the far bank's
// coping (its outer and inner edge), the foot of the far wall at the water, the
// near coping's inner and outer edge (where the path begins) and the path's
// right edge. Everything along the canal converges on the one point.
const QPointF kCanalFar(-4, 164), kFarWallTop(-4, 174), kFarWallFoot(-4, 212), kNearWallTop(24, 258),
    kCanalNear(46, 258), kPathEdge(258, 236);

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

// Where along a line to the vanishing point the stones of equal length meet:
// closer together the farther they are.
qreal JointT(int k) { return 1.3 / (1.0 + k * 0.32); }

// The point on a line to the vanishing point at height y.
QPointF AtY(QPointF end, qreal y) { return Along(end, (y - kVanish.y()) / (end.y() - kVanish.y())); }

// The canal sunk between its stone walls: the far wall's face in courses of
// stone above a dark band of damp, the deep water channel mirroring the sky
// and the blossom, and the pale copings on both sides.
void Canal(QPainter& p, const Light& light) {
    const bool late = light.Late();
    // the far wall, its face turned to us
    const QPainterPath wall = Poly({kVanish, kFarWallTop, kFarWallFoot});
    Shape(p, wall, QColor(160, 150, 134), 0.9);
    p.save();
    p.setClipPath(wall, Qt::IntersectClip);
    const QPointF damp = kFarWallTop + (kFarWallFoot - kFarWallTop) * 0.72;
    Shape(p, Poly({kVanish, damp, kFarWallFoot}), QColor(112, 118, 100), 0, 0);
    for (qreal f : {0.3, 0.55}) {
        const QPointF end = kFarWallTop + (kFarWallFoot - kFarWallTop) * f;
        Stroke(p, kVanish, end, 0.6, QColor(118, 108, 96), 0.2);
    }
    for (int k = 0; k < 26; ++k) {
        const qreal t = JointT(k), shift = (k % 2) * 0.5;
        for (int course = 0; course < 3; ++course) {
            const qreal f0 = course == 0 ? 0.0 : (course == 1 ? 0.3 : 0.55), f1 = course == 0 ? 0.3 : (course == 1 ? 0.55 : 0.72);
            const qreal tt = course == 1 ? JointT(k) * (1 - 0.5 * (JointT(k) - JointT(k + 1)) / JointT(k)) : t;
            const QPointF top = Along(kFarWallTop + (kFarWallFoot - kFarWallTop) * f0, tt);
            const QPointF bot = Along(kFarWallTop + (kFarWallFoot - kFarWallTop) * f1, tt);
            Stroke(p, top, bot, 0.5, QColor(118, 108, 96, 200), 0.1);
        }
        (void)shift;
    }
    p.restore();
    // the water, deep in its channel: darker near us, paler far off where it mirrors the sky
    const QPainterPath water = Poly({kVanish, kFarWallFoot, QPointF(-4, 258), kNearWallTop});
    QLinearGradient g(kVanish, QPointF(-4, 258));
    g.setColorAt(0, late ? QColor(220, 170, 150) : QColor(150, 190, 200));
    g.setColorAt(0.35, late ? QColor(150, 110, 130) : QColor(70, 124, 140));
    g.setColorAt(1, late ? QColor(92, 70, 96) : QColor(40, 84, 100));
    Shape(p, water, QColor(60, 100, 116), 0.9, 0.2);
    p.save();
    p.setClipPath(water, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(water);
    // the far wall and the blossom upside down in the water
    Rng rng(253);
    for (int k = 0; k < 16; ++k) {
        const qreal t = JointT(k) * 1.1;
        const QPointF at = Along(kFarWallFoot, t) + QPointF(8 * t, 3 * t);
        p.setBrush(QColor(96, 92, 80, 70));
        p.drawEllipse(at + QPointF(2 * t, 2 * t), 14 * t, 2.2 * t);
        for (int j = 0; j < 3; ++j) {
            p.setBrush(QColor(240, 180, 198, 55));
            p.drawEllipse(at + QPointF((6 + j * 7) * t, (7 + j * 4) * t), (14 - j * 3) * t, 1.6 * t);
        }
    }
    // light on the ripples, shorter and closer together far off
    for (int i = 0; i < 70; ++i) {
        const qreal t = 0.1 + std::pow(rng.Next(), 0.7) * 1.15;
        const qreal across = rng.Range(0.1, 0.9);
        const QPointF a = Along(kFarWallFoot, t), b = Along(kNearWallTop, t);
        const QPointF at = a + (b - a) * across;
        const qreal len = rng.Range(4, 9) * t;
        Stroke(p, at, at + QPointF(len, 0), 0.5 + 0.7 * t, late ? QColor(255, 220, 190, 150) : QColor(226, 242, 246, 160), 0);
    }
    // the near wall's shadow along our side of the water
    Shape(p, Poly({kVanish, kNearWallTop + QPointF(-12, 0), kNearWallTop}), QColor(20, 40, 56, 90), 0, 0);
    p.restore();
    Petals(p, water.boundingRect(), 40, QColor(250, 214, 222), 254);
    // the copings: the far one's top above the wall, the near one's edge along the path
    const QPainterPath farCoping = Poly({kVanish, kCanalFar, kFarWallTop});
    const QPainterPath nearCoping = Poly({kVanish, kNearWallTop, kCanalNear});
    for (const QPainterPath* cope : {&farCoping, &nearCoping}) {
        Shape(p, *cope, QColor(212, 204, 188), 0.9, 0.2);
        p.save();
        p.setClipPath(*cope, Qt::IntersectClip);
        const QPointF a = cope == &farCoping ? kCanalFar : kNearWallTop, b = cope == &farCoping ? kFarWallTop : kCanalNear;
        for (int k = 0; k < 26; ++k) {
            const qreal t = JointT(k) * (cope == &farCoping ? 1.0 : 0.92);
            Stroke(p, Along(a, t), Along(b, t), 0.6, QColor(150, 142, 128), 0.1);
        }
        p.restore();
    }
    // the inner edge of the near coping catches the light
    Stroke(p, Along(kNearWallTop, 0.05), kNearWallTop, 1.0, QColor(248, 244, 232), 0.2);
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
    GrassTufts(p, Poly({QPointF(-4, 112), kVanish, kCanalFar}), 30, QColor(104, 140, 76), 259);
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
    Canal(p, light);
    // a slab bridge across the canal from coping to coping, its shadow on the water
    const qreal by = 148;
    const QPointF b0 = AtY(kCanalFar, by), b1 = AtY(kCanalNear, by);
    const QPointF w0 = AtY(kFarWallFoot, by + 6), w1 = AtY(kNearWallTop, by + 6);
    Shape(p, Poly({QPointF(w0.x() + 2, by + 5), QPointF(w1.x() + 6, by + 5), QPointF(w1.x() + 2, by + 9), QPointF(w0.x() - 2, by + 9)}),
          QColor(30, 50, 60, 110), 0, 0);
    Shape(p, Poly({b0 + QPointF(-3, -2.5), b1 + QPointF(4, -2.5), b1 + QPointF(4, 2), b0 + QPointF(-3, 2)}), QColor(208, 202, 188), 0.9);
    Shape(p, Poly({b0 + QPointF(-3, 2), b1 + QPointF(4, 2), b1 + QPointF(4, 5.5), b0 + QPointF(-3, 5.5)}), QColor(146, 140, 128), 0.8);
    // cherries on both sides, their crowns meeting overhead
    CherryRow(p, QPointF(-30, 172), 0.7, light, 260);
    CherryRow(p, QPointF(290, 240), -0.7, light, 270);
    BlossomCeiling(p, light);
    Petals(p, QRectF(0, 20, 254, 230), 70, QColor(252, 222, 228), 255);
    Petals(p, QRectF(60, 150, 200, 100), 40, QColor(244, 196, 208), 256);
}

}  // namespace landmarks
