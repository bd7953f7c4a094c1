// 嵐山: the wooded mountain, the long wooden bridge low over the river, and
// bamboo standing at both edges of the picture.
#include <cmath>

#include "landmarks.h"
#include "landmarks_buildings.h"

namespace landmarks {

namespace {

// Togetsu bridge: a low deck on rows of thin wooden legs, with a railing.
void Bridge(QPainter& p, qreal deckY, const Light& light) {
    const QColor wood(122, 96, 78), rail(104, 80, 64);
    auto deck = [&](qreal x) { return deckY - 3.0 * std::sin(M_PI * std::clamp(x, 0.0, 254.0) / 254.0); };
    // legs, in threes, with a cross brace
    for (qreal x = 6; x < 254; x += 19) {
        const qreal top = deck(x) + 5;
        for (int k = 0; k < 3; ++k)
            Shape(p, Rect(x + k * 3.2, top, 1.8, 136 - top), Shade(wood, 0.15), 0.5, 0.2);
        Stroke(p, QPointF(x - 1, top + 5), QPointF(x + 9, top + 12), 0.8, Shade(wood, 0.3), 0.2);
        Stroke(p, QPointF(x + 9, top + 5), QPointF(x - 1, top + 12), 0.8, Shade(wood, 0.3), 0.2);
    }
    QPolygonF band;
    for (qreal x = -4; x <= 258; x += 6) band << QPointF(x, deck(x));
    for (qreal x = 258; x >= -4; x -= 6) band << QPointF(x, deck(x) + 5.5);
    Shape(p, band, wood, 0.9, 0.3);
    QPolygonF lit;
    for (qreal x = -4; x <= 258; x += 6) lit << QPointF(x, deck(x) + 1.2);
    Stroke(p, lit, 1.0, light.Late() ? QColor(255, 212, 150) : Tint(wood, 0.5), 0.2);
    // railing: posts and a top rail
    for (qreal x = 0; x <= 254; x += 7) Stroke(p, QPointF(x, deck(x)), QPointF(x, deck(x) - 6), 1.0, rail, 0.1);
    QPolygonF top;
    for (qreal x = -4; x <= 258; x += 6) top << QPointF(x, deck(x) - 6);
    Stroke(p, top, 1.6, rail, 0.2);
    QPolygonF mid;
    for (qreal x = -4; x <= 258; x += 6) mid << QPointF(x, deck(x) - 3);
    Stroke(p, mid, 0.7, rail, 0.2);
}

}  // namespace

void PaintArashiyama(QPainter& p, const Light& light) {
    Sky(p, light, 110);
    Cloud(p, QPointF(84, 22), 58, light, 11);
    Cloud(p, QPointF(206, 40), 40, light, 12);
    Hills(p, 96, 34, FarHillColour(light), 5, 0.8);

    // the mountain, rising on the right
    const QPainterPath mountain = UnderCurve({{30, 104}, {60, 60}, {104, 30}, {150, 28}, {196, 26}, {232, 40}, {262, 58}}, 104);
    Shape(p, mountain, QColor(88, 134, 86), 1.0, 0.6);
    Woods(p, mountain, light, 41, true);
    Stroke(p, Wobbly(mountain, 0.6).toSubpathPolygons().value(0), 1.0, Ink(), 0);

    // far bank at the foot of the mountain
    TreeLine(p, -6, 262, 104, 10, QColor(70, 112, 78), 8);

    // the river, with the mountain mirrored in it
    const QPainterPath river = Rect(0, 102, 254, 76);
    Water(p, river, light, 21);
    Reflect(p, river, 103, light, [&] { p.setPen(Qt::NoPen); p.setBrush(QColor(80, 124, 84, 80)); p.drawPath(mountain); });
    Bridge(p, 112, light);
    if (light.Late()) {
        // a few people crossing the bridge on their way home
        for (qreal x : {58.0, 66.0, 150.0, 204.0}) Silhouette(p, QPointF(x, 110 - 3.0 * std::sin(M_PI * x / 254.0)), 9, QColor(84, 64, 76, 220));
    }

    // the near bank: a strip of grass and the sandy riverside path
    const QPainterPath bank = UnderCurve({{-4, 176}, {60, 168}, {170, 172}, {258, 180}}, 258);
    Shape(p, bank, QColor(150, 176, 96), 1.0);
    const QPainterPath path = UnderCurve({{-4, 196}, {80, 186}, {170, 190}, {258, 200}}, 258);
    Shape(p, path, QColor(226, 204, 164), 0.9);
    Hatch(p, path, QColor(190, 160, 120, 70), 7, 4, 0.6);
    Pebbles(p, path, 160, QColor(184, 160, 126), 34);
    GrassTufts(p, bank.subtracted(path), 40, QColor(104, 140, 70), 35);
    LongShadows(p, bank, light, 36, 6);
    // a few stones along the water's edge
    Rng rng(33);
    for (qreal x = 4; x < 254; x += rng.Range(14, 26))
        Shape(p, Ellipse(QPointF(x, 175 + 0.02 * x + rng.Range(-1, 1)), rng.Range(4, 7), 2.6), QColor(176, 168, 156), 0.7);

    // bamboo framing both sides
    const qreal xs[] = {-4, 8, 22, 34, 216, 228, 240, 249};
    const qreal ws[] = {8, 7, 6, 5, 5, 7, 6, 8};
    for (int i = 0; i < 8; ++i) {
        Shadow(p, QPointF(xs[i] + ws[i] / 2, 252), ws[i] * 2, 120, light, 0.6);
        Bamboo(p, xs[i], ws[i], -4, 254 - (i % 3) * 4, light, 100 + i);
    }
    BambooLeaves(p, QPointF(30, 18), 26, light, 1);
    BambooLeaves(p, QPointF(12, 56), 22, light, 2);
    BambooLeaves(p, QPointF(46, 40), 20, light, 3);
    BambooLeaves(p, QPointF(226, 16), 26, light, 4);
    BambooLeaves(p, QPointF(244, 60), 22, light, 5);
    BambooLeaves(p, QPointF(210, 46), 18, light, 6);
}

}  // namespace landmarks
