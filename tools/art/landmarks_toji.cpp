// 東寺: the five-storey pagoda rising high over its pond and garden.
#include <cmath>

#include "landmarks.h"
#include "landmarks_buildings.h"

namespace landmarks {

namespace {

const QColor kTimber(92, 62, 50);

// The pagoda centred on cx, standing at `base`.
void Pagoda(QPainter& p, qreal cx, qreal base, const Light& light) {
    const qreal eaves[5] = {base - 20, base - 44, base - 66, base - 87, base - 107};
    const qreal roofW[5] = {50, 46, 42, 38, 34};
    const qreal bodyW[5] = {24, 22, 20, 18, 16};
    // the storeys' walls, from the bottom up
    for (int i = 0; i < 5; ++i) {
        const qreal bottom = i == 0 ? base : eaves[i - 1] - 4;
        const qreal top = eaves[i];
        const QPainterPath body = Rect(cx - bodyW[i], top, 2 * bodyW[i], bottom - top);
        Shape(p, body, kTimber, 1.0, 0.3);
        const qreal bay = 2 * bodyW[i] / 3;
        for (int k = 0; k < 3; ++k) {
            const qreal x = cx - bodyW[i] + k * bay;
            if (k == 1) Shape(p, Rect(x + 2, top + 3, bay - 4, bottom - top - 4), QColor(190, 84, 56), 0.6, 0.1);
            else WallPanel(p, QRectF(x + 2, top + 3, bay - 4, bottom - top - 5), QColor(240, 232, 214), kTimber);
        }
        ShadeSide(p, body, cx, light, 0.2);
        Brackets(p, cx - bodyW[i] - 2, cx + bodyW[i] + 2, top - 3, 3, QColor(210, 196, 160));
    }
    // the roofs over them, from the top down so each lower roof covers the wall above it
    for (int i = 4; i >= 0; --i) Roof(p, cx, eaves[i], roofW[i], 11, 6, bodyW[i] - 2, TiledRoof(), light);
    // the spire: rings on a bronze mast, and the flame-shaped finial
    const QColor bronze(104, 100, 84);
    const qreal spireBase = eaves[4] - 12;
    Shape(p, Rect(cx - 5, spireBase - 4, 10, 5), bronze, 0.8, 0.1);
    Shape(p, Rect(cx - 1.4, spireBase - 46, 2.8, 44), bronze, 0.8, 0.1);
    for (int k = 0; k < 9; ++k) {
        const qreal y = spireBase - 8 - k * 3.6;
        Shape(p, Ellipse(QPointF(cx, y), 5 - k * 0.15, 1.2), Tint(bronze, 0.15), 0.6, 0.05);
    }
    QPainterPath flame;
    flame.moveTo(cx, spireBase - 60);
    flame.quadTo(cx + 7, spireBase - 52, cx + 3, spireBase - 44);
    flame.lineTo(cx - 3, spireBase - 44);
    flame.quadTo(cx - 7, spireBase - 52, cx, spireBase - 60);
    Shape(p, flame, bronze, 0.8, 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 190, light.Late() ? 220 : 160));
    p.drawEllipse(QPointF(cx - 1.5, spireBase - 52), 1.2, 3);
}

}  // namespace

void PaintToji(QPainter& p, const Light& light) {
    Sky(p, light, 160);
    Cloud(p, QPointF(58, 30), 64, light, 281);
    Cloud(p, QPointF(226, 70), 40, light, 282);
    Hills(p, 150, 24, FarHillColour(light), 283, 0.8);
    // the great hall's roof, low on the left behind the trees
    Shape(p, Rect(-2, 138, 84, 20), QColor(120, 84, 62), 0.9);
    Pillars(p, 4, 76, 6, 140, 158, 3, QColor(190, 84, 56));
    Roof(p, 40, 140, 62, 26, 6, 30, TiledRoof(), light);
    TreeLine(p, -6, 262, 160, 22, QColor(84, 126, 80), 284);
    const qreal cx = 176, base = 154;
    Pagoda(p, cx, base, light);
    Shape(p, Rect(cx - 30, base - 1, 60, 5), QColor(196, 188, 172), 0.9);
    // lawn and the gourd-shaped pond before the pagoda
    QPainterPath lawn = Poly({QPointF(-4, 158), QPointF(258, 158), QPointF(258, 258), QPointF(-4, 258)});
    Shape(p, lawn, QColor(144, 174, 96), 0.9);
    const QPainterPath pond = Ellipse(QPointF(78, 178), 80, 15).united(Ellipse(QPointF(190, 182), 60, 12));
    Shape(p, pond, QColor(150, 140, 126), 1.0);
    Water(p, pond, light, 285);
    Reflect(p, pond, 166, light, [&] { p.setOpacity(0.6); Pagoda(p, cx, base, light); p.setOpacity(1); });
    Shape(p, pond, Qt::transparent, 1.0);
    Shape(p, Ellipse(QPointF(54, 182), 10, 3), QColor(172, 164, 150), 0.8);
    CherryTree(p, QPointF(22, 166), 26, light, 286);
    Pine(p, QPointF(236, 168), 46, light, 287);
    // gravel in front
    QPainterPath gravel = Poly({QPointF(-4, 204), QPointF(258, 200), QPointF(258, 258), QPointF(-4, 258)});
    Shape(p, gravel, QColor(228, 216, 190), 1.0);
    Pebbles(p, gravel, 180, QColor(196, 180, 150), 288);
    LongShadows(p, gravel, light, 290, 5);
    if (light.Late()) Silhouette(p, QPointF(120, 160), 10, QColor(84, 64, 76, 220));
    GrassTufts(p, lawn.subtracted(gravel).subtracted(pond), 50, QColor(104, 140, 70), 289);
}

}  // namespace landmarks
