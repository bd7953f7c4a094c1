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

// The wooded slope falling away under the stage, seen from above: rows of
// tree crowns, far ones small and hazy high up under the hall, near ones big
// and dark, each crown lit on top and shaded underneath where the next row
// hides its foot. Cedars poke up through the broadleaves; a few cherries bloom.
void TreetopSlope(QPainter& p, const Light& light) {
    Rng rng(105);
    const qreal side = light.Late() ? -1 : 1;
    const QColor haze = light.Late() ? QColor(210, 160, 150) : QColor(176, 200, 196);
    const int rows = 6;
    for (int row = 0; row < rows; ++row) {
        const qreal near = row / qreal(rows - 1);  // 0 far, 1 near
        for (qreal x = -10 + rng.Range(0, 10); x < 268;) {
            const qreal r = 6 + near * 10 + rng.Range(-1.5, 2.5);
            // the slope climbs to the left, under the hall
            const qreal y = 150 + row * 10.5 + x * 0.07 + rng.Range(-3, 3);
            const qreal roll = rng.Next();
            if (roll < 0.14 && row < rows - 1) {
                // a cedar: a tall dark spire of layered boughs
                const QColor c = Mix(QColor(58, 96, 74), haze, 0.45 * (1 - near));
                const qreal ch = r * 2.6, cw = r * 0.75;
                const QPointF foot(x, y + r * 0.5);
                QPainterPath spire;
                spire.moveTo(foot + QPointF(0, -ch));
                for (int k = 1; k <= 4; ++k) {
                    const qreal t = k / 4.0;
                    spire.lineTo(foot + QPointF(cw * t, -ch + ch * t - 1));
                    spire.lineTo(foot + QPointF(cw * t * 0.55, -ch + ch * t - 1 - ch * 0.06));
                }
                for (int k = 4; k >= 1; --k) {
                    const qreal t = k / 4.0;
                    spire.lineTo(foot + QPointF(-cw * t * 0.55, -ch + ch * t - 1 - ch * 0.06));
                    spire.lineTo(foot + QPointF(-cw * t, -ch + ch * t - 1));
                }
                spire.closeSubpath();
                Shape(p, spire, c, 0.8, 0.2);
                p.save();
                p.setClipPath(spire, Qt::IntersectClip);
                p.fillRect(QRectF(foot.x() - (side > 0 ? cw : 0), foot.y() - ch, cw, ch), Shade(c, 0.18));
                p.restore();
                x += r * 0.9 + rng.Range(2, 6);
                continue;
            }
            QColor c = QColor(104, 150, 88);
            const qreal pick = rng.Next();
            if (pick < 0.3) c = QColor(88, 136, 82);
            else if (pick < 0.5) c = QColor(122, 160, 92);
            else if (pick < 0.62) c = QColor(80, 124, 90);
            if (roll > 0.9) c = QColor(242, 196, 206);  // a cherry in bloom
            c = Mix(Shade(c, near * 0.1), haze, 0.35 * (1 - near));
            const QPainterPath crown = Blob(QPointF(x, y), r * 1.15, r * 0.8, 9, uint32_t(x * 7 + row * 131));
            Shape(p, crown, c, 0.5 + near * 0.5, 0.3);
            p.save();
            p.setClipPath(crown, Qt::IntersectClip);
            p.setPen(Qt::NoPen);
            p.setBrush(Shade(c, 0.26));
            p.drawPath(Blob(QPointF(x - side * r * 0.3, y + r * 0.55), r * 1.1, r * 0.5, 6, uint32_t(x + row * 17)));
            p.setBrush(Tint(c, light.Late() ? 0.32 : 0.24));
            p.drawPath(Blob(QPointF(x + side * r * 0.3, y - r * 0.38), r * 0.6, r * 0.32, 5, uint32_t(x * 3 + row)));
            // clusters of leaves catching the light
            for (int k = 0; k < int(r / 3); ++k) {
                const QPointF at(x + rng.Range(-r * 0.8, r * 0.8), y + rng.Range(-r * 0.5, r * 0.2));
                p.setBrush(Tint(c, 0.14));
                p.drawEllipse(at, r * 0.2, r * 0.13);
                p.setBrush(Shade(c, 0.2));
                p.drawEllipse(at + QPointF(-side * r * 0.05, r * 0.13), r * 0.18, r * 0.06);
            }
            p.restore();
            x += r * rng.Range(1.3, 1.8);
        }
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

// The great roof of cypress bark: steep under the ridge, sweeping out flat to
// deep eaves that lift at the tips, its thick layered edge a pale band.
void SweepingBarkRoof(QPainter& p, qreal x0, qreal x1, qreal eaveY, qreal ridgeY, qreal ridgeInset, qreal lift,
                      const Light& light) {
    const qreal hw = (x1 - x0) / 2, cx = x0 + hw, h = eaveY - ridgeY;
    const qreal rl = x0 + ridgeInset, rr = x1 - ridgeInset;
    QPainterPath eave;  // the eave line, tip to tip
    eave.moveTo(x1, eaveY - lift);
    eave.quadTo(x1 - hw * 0.3, eaveY, x1 - hw * 0.5, eaveY);
    eave.lineTo(x0 + hw * 0.5, eaveY);
    eave.quadTo(x0 + hw * 0.3, eaveY, x0, eaveY - lift);
    QPainterPath roof;
    roof.moveTo(x0, eaveY - lift);
    roof.cubicTo(x0 + (rl - x0) * 0.6, eaveY - lift - h * 0.06, rl - (rl - x0) * 0.1, ridgeY + h * 0.5, rl, ridgeY);
    roof.lineTo(rr, ridgeY);
    roof.cubicTo(rr + (x1 - rr) * 0.1, ridgeY + h * 0.5, x1 - (x1 - rr) * 0.6, eaveY - lift - h * 0.06, x1, eaveY - lift);
    roof.connectPath(eave);
    roof.closeSubpath();
    QLinearGradient g(0, ridgeY, 0, eaveY);
    g.setColorAt(0, QColor(104, 74, 60));
    g.setColorAt(0.55, QColor(134, 98, 76));
    g.setColorAt(1, QColor(160, 120, 90));
    Shape(p, roof, QColor(134, 98, 76), 1.1);
    p.save();
    p.setClipPath(roof, Qt::IntersectClip);
    p.fillRect(roof.boundingRect(), g);
    // the bark runs down the slope in fine lines; the courses of shingles cross them
    for (qreal x = x0 + 2; x < x1; x += 2.6) {
        const qreal lean = (x - cx) / hw;
        Stroke(p, QPointF(cx + (x - cx) * 0.62, ridgeY), QPointF(x + lean * 4, eaveY + 2), 0.45, QColor(96, 68, 56, 150), 0.2);
    }
    for (qreal y = ridgeY + 5; y < eaveY; y += 4.5 + (y - ridgeY) * 0.12)
        Stroke(p, QPointF(x0, y), QPointF(x1, y), 0.4, QColor(88, 62, 52, 110), 0.3);
    p.restore();
    ShadeSide(p, roof, cx + hw * 0.45, light, 0.25);
    // the thick edge of layered bark, lifting with the eaves
    QPainterPath edge = eave;
    edge.lineTo(x0, eaveY - lift + 5);
    edge.quadTo(x0 + hw * 0.3, eaveY + 5.5, x0 + hw * 0.5, eaveY + 5.5);
    edge.lineTo(x1 - hw * 0.5, eaveY + 5.5);
    edge.quadTo(x1 - hw * 0.3, eaveY + 5.5, x1, eaveY - lift + 5);
    edge.closeSubpath();
    Shape(p, edge, QColor(196, 160, 118), 0.9, 0.3);
    p.save();
    p.setClipPath(edge, Qt::IntersectClip);
    for (qreal d : {1.8, 3.6}) {
        QPainterPath layer = eave.translated(0, d);
        p.setPen(QPen(QColor(150, 112, 82), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(layer);
    }
    p.restore();
    // the ridge with its end boards
    Shape(p, Rect(rl - 2, ridgeY - 3.5, rr - rl + 4, 4.5), QColor(84, 64, 54), 0.9, 0.3);
    Stroke(p, QPointF(rl - 1, ridgeY - 2.6), QPointF(rr + 1, ridgeY - 2.6), 0.7, QColor(150, 120, 96), 0.1);
    for (int sgn : {-1, 1}) {
        const qreal ex = sgn < 0 ? rl - 2 : rr + 2;
        Shape(p, Poly({QPointF(ex, ridgeY + 1), QPointF(ex + sgn * 2.5, ridgeY - 7), QPointF(ex + sgn * 5, ridgeY - 6.5),
                       QPointF(ex + sgn * 3, ridgeY + 1.5)}),
              QColor(84, 64, 54), 0.8, 0.2);
    }
}

// A gable-fronted wing roof standing out before the hall: the curved bargeboards,
// the white gable with its timbers and a little hanging ornament at the apex.
void GableWing(QPainter& p, qreal cx, qreal eaveY, qreal hw, qreal h, const Light& light) {
    const QPointF apex(cx, eaveY - h);
    QPainterPath face;
    face.moveTo(cx - hw * 0.8, eaveY);
    face.quadTo(cx - hw * 0.45, eaveY - h * 0.35, apex.x(), apex.y());
    face.quadTo(cx + hw * 0.45, eaveY - h * 0.35, cx + hw * 0.8, eaveY);
    face.closeSubpath();
    Shape(p, face, QColor(240, 232, 212), 0.9);
    Stroke(p, QPointF(cx - hw * 0.62, eaveY - h * 0.2), QPointF(cx + hw * 0.62, eaveY - h * 0.2), 1.2, kWood, 0.1);
    for (qreal dx : {-0.3, 0.0, 0.3})
        Stroke(p, QPointF(cx + hw * dx, eaveY - h * (0.78 - std::abs(dx) * 1.3)), QPointF(cx + hw * dx, eaveY), 1.0, kWood, 0.1);
    // the bark eaves of the wing, seen end on either side of the gable
    for (int sgn : {-1, 1}) {
        QPainterPath slope;
        slope.moveTo(apex + QPointF(0, -2));
        slope.quadTo(QPointF(cx + sgn * hw * 0.5, eaveY - h * 0.38), QPointF(cx + sgn * (hw + 2), eaveY - 4));
        slope.lineTo(QPointF(cx + sgn * (hw + 2), eaveY + 1.5));
        slope.quadTo(QPointF(cx + sgn * hw * 0.45, eaveY - h * 0.3 + 3), apex + QPointF(0, 3));
        slope.closeSubpath();
        Shape(p, slope, sgn < 0 ? QColor(200, 166, 124) : Shade(QColor(200, 166, 124), 0.12), 0.9, 0.2);
    }
    // the bargeboards and the ornament
    for (int sgn : {-1, 1}) {
        QPainterPath barge;
        barge.moveTo(apex);
        barge.quadTo(QPointF(cx + sgn * hw * 0.45, eaveY - h * 0.35), QPointF(cx + sgn * hw * 0.8, eaveY));
        p.save();
        p.setPen(QPen(Ink(), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(barge);
        p.setPen(QPen(QColor(236, 226, 204), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(barge);
        p.restore();
    }
    Shape(p, Poly({apex + QPointF(-2.2, 1), apex + QPointF(2.2, 1), apex + QPointF(1.2, 6), apex + QPointF(0, 7.5), apex + QPointF(-1.2, 6)}),
          QColor(214, 170, 90), 0.7, 0.1);
    ShadeSide(p, face, cx, light, 0.15);
}

void Hall(QPainter& p, const Light& light) {
    const QRectF body(14, 60, 154, 36);
    Shape(p, Rect(body.x(), body.y(), body.width(), body.height()), kWood, 1.0);
    // lattice doors between the pillars
    for (int i = 0; i < 6; ++i) {
        const qreal x = 21 + i * 24.8;
        Shape(p, Rect(x, 70, 18, 22), QColor(130, 88, 60), 0.6, 0.2);
        for (qreal y = 73; y < 92; y += 3.5) Stroke(p, QPointF(x + 1, y), QPointF(x + 17, y), 0.5, QColor(96, 64, 46), 0.05);
    }
    Pillars(p, 17, 165, 7, 60, 96, 4, Tint(kWood, 0.05));
    ShadeSide(p, Rect(body.x(), body.y(), body.width(), body.height()), 91, light, 0.2);
    // the deep eaves throw the top of the front into shade, over a row of brackets and rafter ends
    p.fillRect(QRectF(body.x() + 0.5, body.y(), body.width() - 1, 9), QColor(60, 40, 40, 110));
    Brackets(p, 18, 166, 64, 3.5, Shade(kWood, 0.1));
    for (qreal x = 12; x < 172; x += 3.2) Stroke(p, QPointF(x, 61), QPointF(x + 0.4, 63), 1.2, QColor(236, 222, 196), 0);
    SweepingBarkRoof(p, -10, 194, 56, 10, 52, 10, light);
    GableWing(p, 146, 82, 26, 28, light);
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
    TreetopSlope(p, light);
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
