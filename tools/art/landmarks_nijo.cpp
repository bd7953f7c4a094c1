// 二条城: the castle's great east gate seen across the moat: white walls and
// dark tiles above sloping stone walls, and the iron-bound gate doors.
#include "landmarks.h"
#include "landmarks_buildings.h"

namespace landmarks {

namespace {

// The plaster and black-wood colours are shared by the coped walls and the gate storey, so all the
// white faces and black trims match.
const QColor kPlaster(244, 240, 230);
const QColor kBlackWood(54, 48, 48);

// A sloping wall of fitted stones between x0 and x1.
void StoneWall(QPainter& p, qreal x0, qreal x1, qreal top, qreal bottom, uint32_t seed, const Light& light) {
    const QPainterPath wall = Poly({QPointF(x0, top), QPointF(x1, top), QPointF(x1, bottom), QPointF(x0, bottom)});
    Shape(p, wall, QColor(170, 162, 146), 1.0);
    p.save();
    p.setClipPath(wall, Qt::IntersectClip);
    // The fixed seed lays the same stones on every call. That matters because PaintNijoCastle
    // paints each wall twice, for the reflection and for the wall itself.
    Rng rng(seed);
    int row = 0;
    for (qreal y = top; y < bottom; ++row) {
        const qreal h = rng.Range(5.5, 9.5);
        // Each row starts up to 9 px left of x0, so the joints do not line up between rows. The
        // clip trims the stones that spill past the wall.
        for (qreal x = x0 - rng.Range(0, 9); x < x1; ) {
            const qreal w = rng.Range(8, 22);
            const QColor c = Mix(QColor(186, 178, 160), QColor(150, 144, 132), rng.Next());
            // Each stone is inset from its cell by less than a pixel, leaving a thin seam of the
            // base grey between stones as mortar.
            Shape(p, Poly({QPointF(x + 0.8, y + 0.6 + rng.Range(-0.5, 0.5)), QPointF(x + w - 0.6, y + 0.8),
                           QPointF(x + w - 0.8, y + h - 0.6), QPointF(x + 0.6, y + h - 0.5)}),
                  c, 0.6, 0.4);
            x += w;
        }
        y += h;
    }
    p.restore();
    // The split point passed to ShadeSide moves from 20% to 80% across the wall at the late hour.
    // For x0 = -4 and x1 = 90 that is 14.8 by day and 71.2 late.
    ShadeSide(p, wall, light.Late() ? x0 + (x1 - x0) * 0.8 : x0 + (x1 - x0) * 0.2, light, 0.12);
}

// A white earthen wall with a tiled coping, along the top of the stone wall.
void CopedWall(QPainter& p, qreal x0, qreal x1, qreal top, qreal bottom, const Light& light) {
    Shape(p, Rect(x0, top, x1 - x0, bottom - top), kPlaster, 1.0);
    Shape(p, Rect(x0, bottom - 3, x1 - x0, 3), kBlackWood, 0.6);
    // The coping overhangs by 2 px each side at its foot and narrows to x0..x1 at 5 px above the
    // wall. A 2 px ridge strip caps it.
    const QPainterPath coping = Poly({QPointF(x0 - 2, top + 1), QPointF(x1 + 2, top + 1), QPointF(x1, top - 5), QPointF(x0, top - 5)});
    Shape(p, coping, QColor(90, 92, 100), 0.9);
    RoofTiles(p, coping, QColor(62, 62, 72), 3);
    Shape(p, Rect(x0 - 1, top - 6.5, x1 - x0 + 2, 2), QColor(70, 70, 78), 0.6);
    Q_UNUSED(light);
}

void Gate(QPainter& p, const Light& light) {
    const qreal cx = 127;
    // the gateway: heavy doors studded with iron
    Shape(p, Rect(cx - 38, 104, 76, 66), QColor(46, 40, 40), 1.0);
    for (int s = -1; s <= 1; s += 2) {
        // The doors span cx-34..cx-1 and cx+1..cx+34, leaving a 2 px gap at the centre where the
        // dark gateway shows through.
        const QRectF d(s < 0 ? cx - 34 : cx + 1, 110, 33, 60);
        Shape(p, Rect(d.x(), d.y(), d.width(), d.height()), QColor(96, 70, 52), 0.9);
        // The bands start 8 px below the door top and repeat every 13 px, at y = 118, 131, 144 and
        // 157. Each band carries studs every 6 px along its middle line.
        for (qreal y = d.top() + 8; y < d.bottom(); y += 13) {
            Shape(p, Rect(d.left(), y, d.width(), 3), kBlackWood, 0.5, 0.1);
            for (qreal x = d.left() + 4; x < d.right(); x += 6) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(30, 28, 28));
                p.drawEllipse(QPointF(x, y + 1.5), 0.9, 0.9);
            }
        }
        ShadeSide(p, Rect(d.x(), d.y(), d.width(), d.height()), cx, light, 0.18);
    }
    // The lintel is drawn after the doors so it covers their top edge.
    Shape(p, Rect(cx - 40, 103, 80, 7), kBlackWood, 0.9);
    // the long storey above the gate
    Shape(p, Rect(30, 66, 194, 40), kPlaster, 1.1);
    Shape(p, Rect(30, 96, 194, 10), kBlackWood, 0.9);
    for (qreal x = 30; x < 224; x += 6) Stroke(p, QPointF(x, 97), QPointF(x, 105), 0.6, QColor(90, 84, 80), 0);
    // The windows sit at x = 46, 82, 118, 154 and 190, each 22 px wide with pale bars every 3.6
    // px.
    for (int i = 0; i < 5; ++i) {
        const qreal x = 46 + i * 36;
        Shape(p, Rect(x, 74, 22, 14), kBlackWood, 0.8, 0.2);
        for (qreal bx = x + 3; bx < x + 21; bx += 3.6) Stroke(p, QPointF(bx, 75), QPointF(bx, 87), 1.0, QColor(230, 226, 214), 0);
    }
    ShadeSide(p, Rect(30, 66, 194, 40), light.Late() ? 200 : 54, light, 0.15);
    const RoofStyle& tiles = TiledRoof();
    Roof(p, cx, 66, 114, 36, 6, 74, tiles, light);
    // a gable at the ridge's middle, white with black trim
    Shape(p, Poly({QPointF(cx - 26, 52), QPointF(cx, 30), QPointF(cx + 26, 52)}), kPlaster, 1.0, 0.2);
    Stroke(p, QPolygonF({QPointF(cx - 30, 53), QPointF(cx, 28), QPointF(cx + 30, 53)}), 3.2, QColor(70, 70, 78), 0.2);
    Stroke(p, QPointF(cx - 22, 51), QPointF(cx + 22, 51), 1.2, QColor(70, 70, 78), 0.1);
    Shape(p, Poly({QPointF(cx, 33), QPointF(cx - 4, 38), QPointF(cx, 42), QPointF(cx + 4, 38)}), QColor(220, 180, 80), 0.6, 0.1);
}

}  // namespace

void PaintNijoCastle(QPainter& p, const Light& light) {
    Sky(p, light, 120);
    Cloud(p, QPointF(48, 26), 56, light, 161);
    Cloud(p, QPointF(222, 18), 44, light, 162);
    // pines of the castle grounds behind the walls
    Pine(p, QPointF(12, 104), 50, light, 163);
    Pine(p, QPointF(246, 104), 56, light, 164);
    TreeLine(p, -6, 262, 104, 18, QColor(72, 112, 76), 165);

    // the moat, with the walls mirrored in it
    const QPainterPath moat = Rect(-4, 166, 262, 36);
    Water(p, moat, light, 166);
    // The walls are kept in one lambda so the reflection and the real walls are drawn by the same
    // code, with the same seeds.
    auto walls = [&] {
        StoneWall(p, -4, 90, 110, 168, 167, light);
        StoneWall(p, 164, 258, 110, 168, 168, light);
        CopedWall(p, -4, 32, 94, 110, light);
        CopedWall(p, 222, 258, 94, 110, light);
        Gate(p, light);
    };
    // The mirrored walls are drawn at half opacity. Opacity is set back to 1 afterwards, or
    // everything drawn later would be faded too.
    Reflect(p, moat, 167, light, [&] { p.setOpacity(0.5); walls(); p.setOpacity(1); });
    walls();
    // the stone bridge across the moat to the gate
    Shape(p, Poly({QPointF(90, 168), QPointF(164, 168), QPointF(178, 204), QPointF(76, 204)}), QColor(196, 186, 166), 1.0);
    Pebbles(p, Poly({QPointF(90, 168), QPointF(164, 168), QPointF(178, 204), QPointF(76, 204)}), 60, QColor(170, 160, 140), 169);
    Stroke(p, QPointF(90, 168), QPointF(76, 204), 2.4, QColor(150, 142, 128), 0.3);
    Stroke(p, QPointF(164, 168), QPointF(178, 204), 2.4, QColor(150, 142, 128), 0.3);
    // the street side of the moat
    QPainterPath street = Poly({QPointF(-4, 202), QPointF(258, 202), QPointF(258, 258), QPointF(-4, 258)});
    Shape(p, street, QColor(220, 210, 188), 1.0);
    Pebbles(p, street, 160, QColor(190, 176, 150), 170);
    LongShadows(p, street, light, 171, 5);
    // The two figures on the bridge appear only in the late light.
    if (light.Late()) {
        Silhouette(p, QPointF(112, 176), 12, QColor(84, 64, 76, 220));
        Silhouette(p, QPointF(121, 174), 11, QColor(84, 64, 76, 220));
    }
    // Stone kerbs line the street's edge on either side of the bridge.
    Shape(p, Rect(-4, 200, 80, 5), QColor(170, 162, 146), 0.8);
    Shape(p, Rect(178, 200, 80, 5), QColor(170, 162, 146), 0.8);
}

}  // namespace landmarks
