// 清水寺: the great hall under its bark roof, and its wooden stage standing out
// over the treetops on a lattice of tall pillars, seen from the terrace across.
#include <cmath>

#include "landmarks.h"
#include "landmarks_buildings.h"

namespace landmarks {

namespace {

const QColor kWood(168, 118, 78);

// Far away below the stage: the city in the haze.
void DistantCity(QPainter& p, const Light& light) {
    const QColor haze = light.Late() ? QColor(200, 150, 150) : QColor(160, 186, 200);
    Hills(p, 128, 30, Mix(haze, QColor(120, 140, 160), 0.3), 101, 0.7, 0.7);
    Rng rng(102);
    for (qreal x = 150; x < 258; x += rng.Range(5, 9)) {
        const qreal h = rng.Range(3, 7);
        Shape(p, Rect(x, 140 - h, rng.Range(4, 8), h + 12), Mix(haze, QColor(240, 236, 226), 0.35), 0.5, 0.1);
    }
}

void Stage(QPainter& p, const Light& light) {
    // the lattice of pillars and tie beams
    for (qreal x = 124; x <= 234; x += 10.5) {
        Shape(p, Rect(x - 1.8, 98, 3.6, 104), Shade(kWood, 0.12), 0.6, 0.2);
    }
    for (qreal y = 112; y < 200; y += 15) {
        Shape(p, Rect(120, y, 118, 3), kWood, 0.6, 0.2);
        Shape(p, Rect(120, y + 3, 118, 1.2), Shade(kWood, 0.4), 0, 0);
    }
    ShadeSide(p, Rect(118, 98, 122, 104), 179, light, 0.2);
    // pillars under the hall, on the slope
    for (qreal x = 24; x < 124; x += 12) Shape(p, Rect(x - 1.8, 94, 3.6, 70), Shade(kWood, 0.25), 0.6, 0.2);
    for (qreal y = 108; y < 160; y += 15) Shape(p, Rect(18, y, 104, 2.5), Shade(kWood, 0.1), 0.5, 0.2);
    // the deck and its railing
    Shape(p, Rect(104, 94, 134, 6), Tint(kWood, 0.1), 1.0, 0.3);
    // visitors at the stage's railing
    const QColor dress[3] = {QColor(70, 96, 150), QColor(196, 90, 80), QColor(230, 200, 120)};
    const qreal at[4] = {176, 183, 200, 222};
    for (int i = 0; i < 4; ++i)
        Silhouette(p, QPointF(at[i], 95), 14, light.Late() ? QColor(84, 64, 76, 230) : dress[i % 3]);
    Railing(p, 106, 236, 86, 94, kWood, 5.5);
    // a little roof over the stage's end
    Roof(p, 226, 78, 18, 10, 3, 6, BarkRoof(), light);
    Pillars(p, 214, 238, 2, 80, 94, 2.5, kWood);
}

void Hall(QPainter& p, const Light& light) {
    Shape(p, Rect(16, 62, 150, 34), kWood, 1.0);
    // lattice doors between the pillars
    for (int i = 0; i < 6; ++i) {
        const qreal x = 22 + i * 24.5;
        Shape(p, Rect(x, 68, 18, 24), QColor(130, 88, 60), 0.6, 0.2);
        for (qreal y = 71; y < 92; y += 3.5) Stroke(p, QPointF(x + 1, y), QPointF(x + 17, y), 0.5, QColor(96, 64, 46), 0.05);
    }
    Pillars(p, 19, 163, 7, 62, 96, 4, Tint(kWood, 0.05));
    ShadeSide(p, Rect(16, 62, 150, 34), 91, light, 0.2);
    Brackets(p, 18, 164, 58, 3.5, Shade(kWood, 0.1));
    Roof(p, 92, 58, 96, 42, 8, 46, BarkRoof(), light);
}

}  // namespace

void PaintKiyomizuTemple(QPainter& p, const Light& light) {
    Sky(p, light, 150);
    Cloud(p, QPointF(200, 28), 62, light, 103);
    Cloud(p, QPointF(150, 60), 34, light, 104);
    DistantCity(p, light);
    // the wooded cliff the hall stands on
    const QPainterPath cliff = UnderCurve({{-4, 80}, {60, 84}, {170, 112}, {258, 136}}, 258);
    Shape(p, cliff, QColor(90, 128, 84), 0.9);
    Woods(p, cliff, light, 107, false);
    Stage(p, light);
    Hall(p, light);
    // treetops below the stage: greens, and a few cherries
    Rng rng(105);
    for (int row = 0; row < 3; ++row) {
        for (qreal x = -6 + row * 9; x < 262; x += rng.Range(18, 26)) {
            const qreal y = 168 + row * 14 + rng.Range(-4, 4);
            const qreal r = rng.Range(12, 17);
            if (rng.Next() < 0.22) {
                const QPainterPath crown = Blob(QPointF(x, y), r * 1.1, r * 0.8, 7, uint32_t(x * 3 + row));
                Shape(p, crown, QColor(244, 194, 206), 0.9);
                p.save();
                p.setClipPath(crown, Qt::IntersectClip);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(226, 150, 172));
                p.drawPath(Blob(QPointF(x - 3, y + r * 0.5), r, r * 0.5, 6, uint32_t(x + row)));
                p.restore();
            } else {
                const QColor g = row == 2 ? QColor(96, 142, 84) : QColor(110, 154, 92);
                const QPainterPath crown = Blob(QPointF(x, y), r * 1.1, r * 0.8, 7, uint32_t(x * 3 + row));
                Shape(p, crown, rng.Next() < 0.5 ? g : Shade(g, 0.12), 0.9);
                p.save();
                p.setClipPath(crown, Qt::IntersectClip);
                p.setPen(Qt::NoPen);
                p.setBrush(Tint(g, light.Late() ? 0.35 : 0.22));
                p.drawPath(Blob(QPointF(x + (light.Late() ? -4 : 4), y - r * 0.4), r * 0.6, r * 0.35, 5, uint32_t(x + 7)));
                p.restore();
            }
        }
    }
    // the terrace we look from: a railing and its wooden floor
    QPainterPath floor = Poly({QPointF(-4, 214), QPointF(258, 214), QPointF(258, 258), QPointF(-4, 258)});
    Shape(p, floor, QColor(196, 150, 104), 1.0);
    for (qreal x = -40; x < 300; x += 16) Stroke(p, QPointF(127 + (x - 127) * 0.7, 214), QPointF(x, 258), 0.7, QColor(150, 106, 72), 0.2);
    Stroke(p, QPointF(-4, 226), QPointF(258, 226), 0.6, QColor(150, 106, 72, 120), 0.3);
    Stroke(p, QPointF(-4, 241), QPointF(258, 241), 0.6, QColor(150, 106, 72, 120), 0.3);
    if (light.Late())
        for (qreal x = -4; x < 258; x += 24) Shadow(p, QPointF(x, 216), 3, 26, light, 0.8);
    LongShadows(p, floor, light, 106, 3);
    Railing(p, -4, 258, 198, 214, QColor(150, 104, 70), 24);
    Stroke(p, QPointF(-4, 206), QPointF(258, 206), 1.6, QColor(150, 104, 70), 0.2);
}

}  // namespace landmarks
