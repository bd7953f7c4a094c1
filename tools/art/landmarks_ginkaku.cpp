// 銀閣寺: the dark two-storey pavilion under its wooded hill, the flat sea of
// raked sand before it and the sand cone beside it.
#include <cmath>

#include "landmarks.h"
#include "landmarks_buildings.h"

namespace landmarks {

namespace {

const QColor kDarkWood(86, 64, 52);
const QColor kShoji(238, 230, 210);
const QColor kSand(236, 232, 218);

// A darker bark style with tighter texture rows, at 2.4 apart.
const RoofStyle& DarkBarkRoof() {
    static const RoofStyle s{QColor(100, 84, 74), QColor(76, 62, 56), QColor(196, 182, 156), 2.4, QColor(66, 56, 52)};
    return s;
}

void BellWindow(QPainter& p, QPointF c, qreal s) {
    QPainterPath win;
    // Straight sides run from s below c to 0.2 s above it, and two curves meet at a point 1.2 s
    // above c; one mullion runs down the middle.
    win.moveTo(c + QPointF(-s, s));
    win.lineTo(c + QPointF(-s, -s * 0.2));
    win.quadTo(c + QPointF(-s, -s), c + QPointF(0, -s * 1.2));
    win.quadTo(c + QPointF(s, -s), c + QPointF(s, -s * 0.2));
    win.lineTo(c + QPointF(s, s));
    win.closeSubpath();
    Shape(p, win, kShoji, 0.8, 0.1);
    Stroke(p, c + QPointF(0, -s * 1.1), c + QPointF(0, s), 0.5, kDarkWood, 0);
}

void Pavilion(QPainter& p, qreal cx, const Light& light) {
    // ground floor: dark timber and paper screens, on a low veranda
    Shape(p, Rect(cx - 46, 88, 92, 36), kDarkWood, 1.0);
    // Four screens 17 wide step by 21 from cx-41, so they end at cx+39 inside the 92-wide wall.
    for (int i = 0; i < 4; ++i) {
        const QRectF r(cx - 41 + i * 21, 92, 17, 28);
        Shape(p, Rect(r.x(), r.y(), r.width(), r.height()), kShoji, 0.7, 0.2);
        // Horizontal bars come every 4.5, starting 4 below the screen's top.
        for (qreal y = r.top() + 4; y < r.bottom(); y += 4.5) Stroke(p, QPointF(r.left(), y), QPointF(r.right(), y), 0.4, QColor(160, 140, 116), 0);
        Stroke(p, QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()), 0.4, QColor(160, 140, 116), 0);
    }
    // Five posts 22.5 apart, drawn over the joins between screens.
    Pillars(p, cx - 45, cx + 45, 5, 88, 124, 3, kDarkWood);
    // The shade comes after the pillars, so they are darkened too.
    ShadeSide(p, Rect(cx - 46, 88, 92, 36), cx, light, 0.2);
    Shape(p, Rect(cx - 50, 122, 100, 4), QColor(110, 86, 70), 0.8);
    // Roof after wall, so the eaves overlap the top of the ground floor.
    Roof(p, cx, 88, 58, 13, 5, 42, DarkBarkRoof(), light);
    // upper floor with the bell-shaped windows
    Shape(p, Rect(cx - 28, 62, 56, 20), kDarkWood, 1.0);
    BellWindow(p, QPointF(cx - 13, 72), 5);
    BellWindow(p, QPointF(cx + 13, 72), 5);
    Shape(p, Rect(cx - 4, 66, 8, 14), kShoji, 0.6, 0.1);
    Railing(p, cx - 34, cx + 34, 76, 81, kDarkWood, 4);
    ShadeSide(p, Rect(cx - 28, 62, 56, 20), cx, light, 0.2);
    // Eaves at 62 with height 22 put the ridge at 40, where the phoenix stands; ridgeHalf 1.5
    // gives only a small cap.
    Roof(p, cx, 62, 42, 22, 6, 1.5, DarkBarkRoof(), light);
    // the bronze phoenix on top
    const QPointF f(cx, 40);
    Shape(p, Poly({f, f + QPointF(-2, -4), f + QPointF(-6, -8), f + QPointF(-3, -9), f + QPointF(1, -5), f + QPointF(5, -10),
                   f + QPointF(6, -5), f + QPointF(3, -3), f + QPointF(7, 0)}),
          QColor(96, 110, 86), 0.8, 0.1);
}

void SandCone(QPainter& p, qreal cx, qreal bottom, const Light& light) {
    // Base half width 34, top half width 22, and 36 high.
    const qreal bw = 34, tw = 22, top = bottom - 36;
    QPainterPath cone;
    cone.moveTo(cx - bw, bottom);
    // The base curve sags 8 at its control point, so the bottom looks rounded.
    cone.quadTo(cx, bottom + 8, cx + bw, bottom);
    cone.lineTo(cx + tw, top);
    cone.quadTo(cx, top + 5, cx - tw, top);
    cone.closeSubpath();
    Shape(p, cone, kSand, 1.0, 0.3);
    p.save();
    p.setClipPath(cone, Qt::IntersectClip);
    // Rings every 3.6 from 5 below the top to 6 below the base; t runs 0 at the top to 1 at the
    // base, so t 0.5 gives half width 28.
    for (qreal y = top + 5; y < bottom + 6; y += 3.6) {
        const qreal t = (y - top) / (bottom - top);
        const qreal hw = tw + (bw - tw) * t;
        QPainterPath ring;
        ring.moveTo(cx - hw, y);
        // Rings sag 5 + 3t, more towards the base.
        ring.quadTo(cx, y + 5 + 3 * t, cx + hw, y);
        Stroke(p, ring.toSubpathPolygons().value(0), 0.6, QColor(184, 176, 160), 0.1);
    }
    p.restore();
    // The rings are drawn before the shading, so the shading darkens them too.
    ShadeRound(p, cone, light, 0.4);
    // the flat top
    Shape(p, Ellipse(QPointF(cx, top), tw, 4), Tint(kSand, 0.4), 0.9, 0.2);
    Shadow(p, QPointF(cx, bottom + 4), bw * 1.6, 36, light, 0.8);
}

}  // namespace

void PaintSilverPavilion(QPainter& p, const Light& light) {
    Sky(p, light, 90);
    Cloud(p, QPointF(200, 18), 50, light, 141);
    const QPainterPath hill = UnderCurve({{-4, 56}, {60, 20}, {150, 26}, {200, 40}, {230, 48}, {250, 46}, {258, 44}}, 140);
    Shape(p, hill, QColor(70, 110, 78), 1.0);
    Woods(p, hill, light, 142, false);
    // clipped shrubs and a camellia hedge at the foot of the hill
    TreeLine(p, -6, 262, 132, 22, QColor(76, 120, 74), 143);
    // The pavilion is centred at x 84, leaving room for the pine and the cone on the right.
    Pavilion(p, 84, light);
    Pine(p, QPointF(236, 128), 62, light, 144);
    // the sea of raked sand
    QPainterPath sand = Poly({QPointF(-4, 126), QPointF(258, 126), QPointF(258, 184), QPointF(-4, 188)});
    Shape(p, sand, kSand, 1.0);
    p.save();
    p.setClipPath(sand, Qt::IntersectClip);
    // Rows come every 3.4; the sine's phase shifts by 0.7 per pixel of y, so each row ripples
    // differently.
    for (qreal y = 129; y < 190; y += 3.4) {
        QPolygonF wave;
        for (qreal x = -4; x <= 258; x += 3) wave << QPointF(x, y + 1.1 * std::sin(x * 0.12 + y * 0.7));
        Stroke(p, wave, 0.6, QColor(186, 178, 162), 0);
    }
    p.restore();
    // The edge strip is drawn after the sand, so it covers the sand's top edge.
    Shape(p, Rect(-4, 125, 262, 3), QColor(150, 140, 126), 0.7);
    // The cone comes after the raked sand, so it stands on it, its base at 156.
    SandCone(p, 208, 156, light);
    // the garden path in front, edged with moss
    QPainterPath moss = Poly({QPointF(-4, 186), QPointF(258, 182), QPointF(258, 200), QPointF(-4, 204)});
    Shape(p, moss, QColor(120, 150, 84), 0.9);
    GrassTufts(p, moss, 40, QColor(90, 124, 64), 145);
    QPainterPath path = Poly({QPointF(-4, 200), QPointF(258, 196), QPointF(258, 258), QPointF(-4, 258)});
    Shape(p, path, QColor(214, 196, 160), 0.9);
    Pebbles(p, path, 140, QColor(184, 164, 128), 146);
    // Shadows fall over the moss and path together.
    LongShadows(p, path.united(moss), light, 147, 5);
    // Stones at x 20, 66, 112, 158, 204 and 250; sin of x in radians scatters their y within ±10
    // of 222.
    for (qreal x = 20; x < 254; x += 46) {
        Shape(p, Ellipse(QPointF(x, 222 + 10 * std::sin(x)), 12, 5), QColor(182, 176, 164), 0.8);
    }
}

}  // namespace landmarks
