// 鴨川: where two rivers meet below a wooded point, and a line of stepping
// stones shaped like turtles crosses the water.
#include <cmath>

#include "landmarks.h"
#include "landmarks_buildings.h"

namespace landmarks {

namespace {

void TurtleStone(QPainter& p, QPointF c, qreal size, const Light& light) {
    const QColor stone(178, 170, 154), dark = Shade(stone, 0.3);
    // the stone sits in a ring of broken water
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 244, 240, 140));
    p.drawEllipse(c + QPointF(0, size * 0.25), size * 0.72, size * 0.3);
    // s is -1 and then +1, mirroring the front and back legs on each side.
    for (int s = -1; s <= 1; s += 2) {
        Shape(p, Ellipse(c + QPointF(s * size * 0.42, -size * 0.16), size * 0.16, size * 0.09), stone, 0.7, 0.1);
        Shape(p, Ellipse(c + QPointF(s * size * 0.4, size * 0.16), size * 0.14, size * 0.08), stone, 0.7, 0.1);
    }
    // The head lies above the shell, at negative y.
    Shape(p, Ellipse(c + QPointF(0, -size * 0.33), size * 0.13, size * 0.1), stone, 0.7, 0.1);
    const QPainterPath shell = Ellipse(c, size * 0.45, size * 0.27);
    Shape(p, shell, stone, 0.9, 0.2);
    ShadeRound(p, shell, light, 0.4);
    // shell plates
    p.save();
    p.setClipPath(shell, Qt::IntersectClip);
    // Three hexagonal plates of radius a = 12% of size, spaced 1.7 a; size 24 gives a 2.88 and a
    // spacing of about 4.9.
    const qreal a = size * 0.12;
    for (int i = -1; i <= 1; ++i) {
        const QPointF h = c + QPointF(i * a * 1.7, 0);
        Stroke(p, QPolygonF({h + QPointF(-a, 0), h + QPointF(-a * 0.5, -a * 0.8), h + QPointF(a * 0.5, -a * 0.8),
                             h + QPointF(a, 0), h + QPointF(a * 0.5, a * 0.8), h + QPointF(-a * 0.5, a * 0.8), h + QPointF(-a, 0)}),
               0.6, dark, 0.1);
    }
    p.restore();
    // The glint goes on the lit side, left late and right by day, opposite the side ShadeRound
    // darkened.
    p.setBrush(QColor(255, 250, 236, light.Late() ? 200 : 150));
    p.drawEllipse(c + QPointF(light.Late() ? -size * 0.15 : size * 0.15, -size * 0.1), size * 0.14, size * 0.06);
}

void SquareStone(QPainter& p, QPointF c, qreal size, const Light& light) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 244, 240, 140));
    p.drawEllipse(c + QPointF(0, size * 0.2), size * 0.6, size * 0.26);
    const QPainterPath top = Poly({c + QPointF(-size * 0.4, -size * 0.18), c + QPointF(size * 0.38, -size * 0.2),
                                   c + QPointF(size * 0.42, size * 0.12), c + QPointF(-size * 0.38, size * 0.14)});
    Shape(p, top, QColor(188, 180, 164), 0.9, 0.3);
    // A thin front face under the top face gives the stone thickness.
    Shape(p, Poly({c + QPointF(-size * 0.38, size * 0.14), c + QPointF(size * 0.42, size * 0.12), c + QPointF(size * 0.42, size * 0.22),
                   c + QPointF(-size * 0.38, size * 0.24)}),
          QColor(140, 132, 120), 0.7, 0.2);
    // The top face is shaded on one side of its centre x.
    ShadeSide(p, top, c.x(), light, 0.2);
}

}  // namespace

void PaintKamogawa(QPainter& p, const Light& light) {
    Sky(p, light, 104);
    Cloud(p, QPointF(186, 26), 64, light, 51);
    Cloud(p, QPointF(70, 44), 38, light, 52);
    Hills(p, 90, 46, FarHillColour(light, 0.1), 53, 1.2);
    Hills(p, 100, 26, FarHillColour(light, 1.0), 54, 0.8);

    // the river runs towards the hills between two banks lined with trees
    QPainterPath river = Poly({QPointF(112, 100), QPointF(146, 100), QPointF(258, 168), QPointF(258, 194), QPointF(-4, 194),
                               QPointF(-4, 172)});
    // Left and right bank triangles share the far edge at y 100 with the river, which widens from
    // 34 there to the full width near the front.
    QPainterPath left = Poly({QPointF(-4, 100), QPointF(112, 100), QPointF(-4, 172)});
    QPainterPath right = Poly({QPointF(258, 100), QPointF(146, 100), QPointF(258, 168)});
    Water(p, river, light, 55);
    // The same trees are painted twice: once as a reflection and once on the banks.
    auto banks = [&] {
        for (int k = 0; k < 6; ++k) {
            // t runs 0 at the far end to 1 at the near end; the radius 5 + 15 t² grows from 5 to
            // 20, so k 2 gives t 0.4 and r 7.4.
            const qreal t = k / 5.0;  // 0 far, 1 near
            const qreal r = 5 + 15 * t * t;
            CherryTree(p, QPointF(100 - 100 * t, 103 + 56 * t), r, light, 70 + k);
            // On the right bank odd k gives a green tree at 0.9 r, even k a cherry; each tree has
            // its own seed.
            if (k % 2) Tree(p, QPointF(158 + 100 * t, 103 + 54 * t), r * 0.9, QColor(104, 150, 86), light, 80 + k);
            else CherryTree(p, QPointF(158 + 100 * t, 103 + 54 * t), r, light, 90 + k);
        }
    };
    // banks() runs inside the Reflect call at 0.6 opacity, and opacity is set back to 1 before
    // anything else is drawn.
    Reflect(p, river, 104, light, [&] { p.setOpacity(0.6); banks(); p.setOpacity(1); });
    Shape(p, left, QColor(150, 178, 100), 0.9);
    Shape(p, right, QColor(150, 178, 100), 0.9);
    // riverside paths along the foot of each bank
    Stroke(p, QPolygonF({QPointF(108, 102), QPointF(-4, 166)}), 3.0, QColor(226, 210, 170), 0.3);
    Stroke(p, QPolygonF({QPointF(150, 102), QPointF(258, 162)}), 3.0, QColor(226, 210, 170), 0.3);
    // The trees come after the bank fills and paths, so they stand on top of them.
    banks();
    if (light.Late()) {
        Silhouette(p, QPointF(88, 114), 9, QColor(84, 64, 76, 220));
        Silhouette(p, QPointF(176, 114), 8, QColor(84, 64, 76, 220));
        Silhouette(p, QPointF(183, 116), 9, QColor(84, 64, 76, 220));
    }

    // the line of stepping stones, turtles among plain ones
    int i = 0;
    // Stones every 27.5 from x 4 make ten, indices 0 to 9; i % 3 == 1 makes indices 1, 4 and 7
    // square and the other seven turtles.
    for (qreal x = 4; x < 258; x += 27.5, ++i) {
        // The row wavers by up to 3 around y 150.
        const QPointF c(x, 150 + 3 * std::sin(x * 0.02));
        if (i % 3 == 1) SquareStone(p, c, 21, light);
        else TurtleStone(p, c, 24, light);
    }

    // the near bank: a stone edge and a grassy slope with a path
    Shape(p, Poly({QPointF(-4, 190), QPointF(258, 186), QPointF(258, 198), QPointF(-4, 202)}), QColor(178, 170, 156), 0.9);
    // Joints slope with the edge, dropping 0.015 per unit of x as the edge does.
    for (qreal x = 8; x < 254; x += 18) Stroke(p, QPointF(x, 190 - x * 0.015), QPointF(x + 1, 201 - x * 0.015), 0.7, QColor(130, 122, 110), 0.2);
    QPainterPath grass = Poly({QPointF(-4, 200), QPointF(258, 196), QPointF(258, 258), QPointF(-4, 258)});
    Shape(p, grass, QColor(150, 178, 98), 0.9);
    GrassTufts(p, grass, 70, QColor(108, 146, 72), 62);
    const QPainterPath path = UnderCurve({{-4, 222}, {80, 214}, {170, 216}, {258, 220}}, 258);
    Shape(p, path, QColor(224, 206, 168), 0.9);
    Pebbles(p, path, 120, QColor(190, 168, 130), 63);
    // Petals are laid after the grass and path, over the lower part of the picture.
    Petals(p, QRectF(0, 120, 254, 130), 26, QColor(246, 206, 214), 64);
    // Long shadows come last, over the grass.
    LongShadows(p, grass, light, 65, 6);
}

}  // namespace landmarks
