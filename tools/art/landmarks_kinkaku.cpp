// 金閣寺: the golden pavilion standing at the edge of its pond, mirrored in the
// water, pine islands around it and the wooded hill behind.
#include <tuple>

#include "landmarks.h"
#include "landmarks_buildings.h"

namespace landmarks {

namespace {

const QColor kGold(226, 180, 66);
const QColor kDarkRoof(96, 74, 62);

const RoofStyle& PavilionRoof() {
    static const RoofStyle s{QColor(104, 80, 66), QColor(80, 60, 50), QColor(222, 186, 90), 2.4, QColor(70, 54, 46)};
    return s;
}

void GoldWall(QPainter& p, const QRectF& r, const Light& light) {
    const QPainterPath wall = Rect(r.x(), r.y(), r.width(), r.height());
    Shape(p, wall, kGold, 1.0, 0.3);
    // the shine of gold leaf: a bright streak and darker seams
    p.save();
    p.setClipPath(wall, Qt::IntersectClip);
    Stroke(p, QPointF(r.left() + r.width() * 0.3, r.bottom()), QPointF(r.left() + r.width() * 0.45, r.top()), r.width() * 0.12,
           QColor(255, 236, 150, 200), 0.2);
    for (qreal x = r.left() + 6; x < r.right(); x += 9) Stroke(p, QPointF(x, r.top()), QPointF(x, r.bottom()), 0.8, QColor(170, 124, 40), 0.1);
    p.restore();
    ShadeSide(p, wall, r.center().x(), light, 0.22);
}

void Phoenix(QPainter& p, QPointF feet) {
    QPainterPath bird;
    bird.moveTo(feet);
    bird.lineTo(feet + QPointF(-1.5, -4));
    bird.quadTo(feet + QPointF(-6, -7), feet + QPointF(-4, -11));   // head and neck
    bird.quadTo(feet + QPointF(-1, -9), feet + QPointF(1, -6));
    bird.quadTo(feet + QPointF(5, -12), feet + QPointF(7, -10));     // raised wing
    bird.quadTo(feet + QPointF(6, -5), feet + QPointF(2.5, -3));
    bird.quadTo(feet + QPointF(7, -2), feet + QPointF(8, 0));        // tail
    bird.closeSubpath();
    Shape(p, bird, kGold, 0.8, 0.15);
}

// The pavilion, its water line at y = base.
void Pavilion(QPainter& p, qreal cx, qreal base, const Light& light) {
    // a little fishing annex standing out over the water on the right
    Shape(p, Rect(cx + 32, base - 16, 22, 16), QColor(150, 112, 80), 0.9);
    Pillars(p, cx + 34, cx + 52, 3, base - 16, base, 2.2, QColor(130, 96, 70));
    Roof(p, cx + 44, base - 16, 16, 7, 3, 6, PavilionRoof(), light);
    // ground floor: plain wood and white shutters
    Shape(p, Rect(cx - 36, base - 27, 72, 27), QColor(156, 116, 80), 1.0);
    for (int i = 0; i < 5; ++i) WallPanel(p, QRectF(cx - 33 + i * 13.6, base - 23, 11, 18), QColor(240, 232, 214), QColor(130, 96, 70));
    Pillars(p, cx - 35, cx + 35, 6, base - 27, base, 2.4, QColor(130, 96, 70));
    ShadeSide(p, Rect(cx - 36, base - 27, 72, 27), cx, light, 0.2);
    Roof(p, cx, base - 27, 50, 9, 5, 36, PavilionRoof(), light);
    // second floor, in gold, with its balcony
    GoldWall(p, QRectF(cx - 32, base - 50, 64, 16), light);
    Railing(p, cx - 38, cx + 38, base - 40, base - 35, kGold, 4);
    Roof(p, cx, base - 50, 46, 9, 5, 32, PavilionRoof(), light);
    // top floor, gold, with bell-shaped windows
    GoldWall(p, QRectF(cx - 21, base - 70, 42, 14), light);
    for (int s = -1; s <= 1; s += 2) {
        QPainterPath win;
        const QPointF c(cx + s * 10, base - 61);
        win.moveTo(c + QPointF(-4, 5));
        win.lineTo(c + QPointF(-4, -1));
        win.quadTo(c + QPointF(-4, -5), c + QPointF(0, -6));
        win.quadTo(c + QPointF(4, -5), c + QPointF(4, -1));
        win.lineTo(c + QPointF(4, 5));
        win.closeSubpath();
        Shape(p, win, QColor(92, 66, 44), 0.7, 0.1);
    }
    Roof(p, cx, base - 70, 34, 24, 6, 1.5, PavilionRoof(), light);
    Phoenix(p, QPointF(cx, base - 95));
}

}  // namespace

void PaintGoldenPavilion(QPainter& p, const Light& light) {
    Sky(p, light, 100);
    Cloud(p, QPointF(60, 20), 54, light, 121);
    Cloud(p, QPointF(214, 30), 40, light, 122);
    // the wooded hill behind
    const QPainterPath hill = UnderCurve({{-4, 64}, {50, 36}, {120, 30}, {180, 44}, {216, 52}, {240, 58}, {258, 56}}, 124);
    Shape(p, hill, QColor(80, 124, 82), 1.0);
    Woods(p, hill, light, 123, false);
    Pine(p, QPointF(22, 124), 40, light, 124);
    Pine(p, QPointF(232, 122), 36, light, 125);

    const qreal cx = 122, base = 124;
    const QPainterPath pond = Rect(-4, base - 2, 262, 80);
    Water(p, pond, light, 126);
    Reflect(p, pond, base, light, [&] { Pavilion(p, cx, base, light); });
    // the far shore at the pavilion's foot, and the stone edge in front of it
    Shape(p, Rect(-4, base - 3, 262, 4), QColor(124, 132, 96), 0.8);
    Pavilion(p, cx, base, light);
    Shape(p, Rect(cx - 40, base - 1, 98, 3), QColor(170, 160, 146), 0.8);
    // islands of rock and pine
    for (const auto& [x, y, s] : {std::tuple{34.0, 150.0, 1.0}, std::tuple{206.0, 140.0, 0.8}, std::tuple{244.0, 158.0, 0.7}}) {
        Shape(p, Ellipse(QPointF(x, y), 18 * s, 5 * s), QColor(120, 144, 96), 0.9);
        Shape(p, Ellipse(QPointF(x - 6 * s, y - 2 * s), 6 * s, 4 * s), QColor(160, 152, 140), 0.8);
        Pine(p, QPointF(x + 3 * s, y), 26 * s, light, uint32_t(x));
    }
    // the near shore: gravel walk behind a low bamboo fence
    QPainterPath shore = Poly({QPointF(-4, 198), QPointF(258, 194), QPointF(258, 258), QPointF(-4, 258)});
    Shape(p, shore, QColor(226, 216, 194), 1.0);
    Pebbles(p, shore, 200, QColor(196, 184, 160), 127);
    LongShadows(p, shore, light, 128, 5);
    for (qreal x = -2; x < 258; x += 8) {
        const qreal y = 198 - x * 0.016;
        Stroke(p, QPointF(x, y - 2), QPointF(x + 8, y - 9), 1.4, QColor(176, 150, 100), 0.1);
        Stroke(p, QPointF(x + 8, y - 2), QPointF(x, y - 9), 1.4, QColor(156, 130, 84), 0.1);
    }
    Stroke(p, QPointF(-4, 191), QPointF(258, 187), 1.8, QColor(150, 124, 80), 0.2);
}

}  // namespace landmarks
