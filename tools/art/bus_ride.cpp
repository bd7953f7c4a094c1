// The bus ride between two places: inside a city bus, seen from the front,
// with the rear bench and the street running away behind the rear window.
// KI000 has the pair on the bench, KI001 all four. The little bus of the
// ride animation drives across the lower part of the picture, so the faces
// sit well above it.
#include <QFont>
#include <QLinearGradient>
#include <cmath>

#include "characters.h"
#include "landmarks_buildings.h"
#include "registry.h"

namespace {

using namespace landmarks;

const QColor kWall(234, 226, 206);
const QColor kPole(236, 168, 52);
const QColor kSeat(70, 118, 112);

QPainterPath Rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// The street behind the bus, running to a point below the middle of the window.
void StreetBehind(QPainter& p, const QRectF& win, const Light& light) {
    const QPointF vanish(win.center().x() + 6, win.top() + win.height() * 0.62);
    QLinearGradient sky(0, win.top(), 0, vanish.y());
    sky.setColorAt(0, QColor(132, 190, 228));
    sky.setColorAt(1, QColor(240, 236, 214));
    p.fillRect(win, sky);
    Cloud(p, QPointF(win.left() + 40, win.top() + 14), 40, light, 301);
    Hills(p, vanish.y() + 2, 20, QColor(136, 170, 170), 302, 0.7, 0.6);
    // a pagoda far off over the roofs
    const qreal px = win.left() + win.width() * 0.72, pb = vanish.y() + 2;
    for (int i = 0; i < 5; ++i) {
        const qreal y = pb - 5 - i * 5.5;
        Shape(p, Rect(px - 2.5 + i * 0.2, y, 5 - i * 0.4, 5), QColor(96, 70, 60), 0.5, 0.1);
        Shape(p, Poly({QPointF(px - 8 + i * 0.8, y + 1), QPointF(px + 8 - i * 0.8, y + 1), QPointF(px + 4, y - 2), QPointF(px - 4, y - 2)}),
              QColor(84, 84, 94), 0.5, 0.1);
    }
    Stroke(p, QPointF(px, pb - 32), QPointF(px, pb - 42), 0.8, QColor(96, 92, 80), 0);
    // the road and the buildings on either side
    const QPainterPath road = Poly({vanish, QPointF(win.right() + 30, win.bottom()), QPointF(win.left() - 30, win.bottom())});
    Shape(p, road, QColor(136, 132, 134), 0.8);
    for (qreal t = 0.15; t < 1.0; t += 0.22)
        Stroke(p, vanish + (QPointF(win.center().x(), win.bottom()) - vanish) * t,
               vanish + (QPointF(win.center().x(), win.bottom()) - vanish) * (t + 0.1), 1.0 + t * 2, QColor(250, 246, 232), 0.1);
    Rng rng(303);
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 4; ++k) {
            const qreal t0 = 0.25 + k * 0.25, t1 = t0 + 0.22;
            const qreal edge = side < 0 ? win.left() - 40 : win.right() + 40;
            const QPointF f0 = vanish + (QPointF(edge, win.bottom()) - vanish) * t0;
            const QPointF f1 = vanish + (QPointF(edge, win.bottom()) - vanish) * t1;
            const qreal h0 = 40 * t0 + rng.Range(0, 10), h1 = 40 * t1 + rng.Range(0, 10);
            const QColor wall = k % 2 ? QColor(226, 214, 190) : QColor(200, 176, 150);
            Shape(p, Poly({f0, f1, f1 - QPointF(0, h1), f0 - QPointF(0, h0)}), wall, 0.7, 0.2);
            Shape(p, Poly({f0 - QPointF(0, h0), f1 - QPointF(0, h1), f1 - QPointF(-side * 6 * t1, h1 + 6 * t1), f0 - QPointF(-side * 6 * t0, h0 + 6 * t0)}),
                  QColor(92, 92, 100), 0.6, 0.2);
        }
    }
    // a taxi following the bus
    const QPointF car = vanish + QPointF(-6, 14);
    Shape(p, Rounded(QRectF(car.x() - 9, car.y() - 6, 18, 9), 2), QColor(236, 190, 70), 0.7, 0.1);
    Shape(p, Rect(car.x() - 6, car.y() - 5, 12, 3), QColor(170, 210, 230), 0.5, 0.1);
    // the speed of the ride, in streaks running out of the vanishing point
    for (int i = 0; i < 14; ++i) {
        const qreal a = rng.Range(0, 2 * M_PI);
        const QPointF dir(std::cos(a), std::sin(a) * 0.7);
        const qreal r0 = rng.Range(18, 40);
        Stroke(p, vanish + dir * r0, vanish + dir * (r0 + rng.Range(14, 30)), 0.8, QColor(255, 255, 255, 120), 0);
    }
}

// A side window with the city flashing past.
void SideWindow(QPainter& p, const QRectF& win, uint32_t seed) {
    p.save();
    p.setClipPath(Rounded(win, 4), Qt::IntersectClip);
    p.fillRect(win, QColor(170, 206, 226));
    Rng rng(seed);
    for (qreal y = win.top() + 10; y < win.bottom(); y += rng.Range(5, 11)) {
        const QColor c = rng.Next() < 0.5 ? QColor(110, 156, 100, 170) : QColor(214, 196, 170, 170);
        Stroke(p, QPointF(win.left() - 4, y), QPointF(win.right() + 4, y + rng.Range(-1, 1)), rng.Range(3, 7), c, 0.2);
    }
    for (int i = 0; i < 6; ++i) {
        const qreal y = rng.Range(win.top(), win.bottom());
        Stroke(p, QPointF(win.left(), y), QPointF(win.right(), y), 0.8, QColor(255, 255, 255, 150), 0);
    }
    p.restore();
    Shape(p, Rounded(win, 4), Qt::transparent, 1.6, 0.2);
}

void Strap(QPainter& p, qreal x, qreal railY, qreal len) {
    Shape(p, Rect(x - 1.8, railY, 3.6, len), QColor(246, 240, 226), 0.7, 0.1);
    Shape(p, Poly({QPointF(x - 7, railY + len + 9), QPointF(x + 7, railY + len + 9), QPointF(x, railY + len - 1)}), kPole, 1.0, 0.1);
    Shape(p, Poly({QPointF(x - 3.5, railY + len + 6.5), QPointF(x + 3.5, railY + len + 6.5), QPointF(x, railY + len + 2)}), kWall, 0.6, 0.1);
}

void BusInterior(QPainter& p, const Light& light) {
    p.fillRect(QRectF(0, 0, 254, 254), kWall);
    // ceiling with its light strip and the little destination display
    Shape(p, Rect(-4, -4, 262, 26), QColor(244, 238, 222), 1.0);
    Shape(p, Rounded(QRectF(60, 3, 134, 11), 3), QColor(255, 252, 236), 0.8, 0.2);
    Shape(p, Rounded(QRectF(98, 14, 58, 14), 2), QColor(44, 40, 40), 0.9, 0.1);
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 170, 60));
    p.drawText(QRectF(98, 14, 58, 14), Qt::AlignCenter, QStringLiteral("市バス"));
    // the rear window and the side windows
    const QRectF rear(40, 34, 174, 90);
    p.save();
    p.setClipPath(Rounded(rear, 8), Qt::IntersectClip);
    StreetBehind(p, rear, light);
    p.restore();
    Shape(p, Rounded(rear, 8), Qt::transparent, 2.2, 0.2);
    Stroke(p, QPointF(rear.left() + 4, rear.top() + 4), QPointF(rear.left() + 30, rear.top() + 4), 2, QColor(255, 255, 255, 130), 0.2);
    SideWindow(p, QRectF(-10, 36, 36, 84), 304);
    SideWindow(p, QRectF(228, 36, 36, 84), 305);
    // the rear bench: a tall back in patterned cloth, the cushion and the base
    const QPainterPath back = Rounded(QRectF(14, 120, 226, 76), 8);
    Shape(p, back, kSeat, 1.1);
    p.save();
    p.setClipPath(back, Qt::IntersectClip);
    for (qreal y = 126; y < 196; y += 8)
        for (qreal x = 18 + (int(y) % 16 ? 4 : 0); x < 240; x += 8)
            Shape(p, Poly({QPointF(x, y - 2), QPointF(x + 2, y), QPointF(x, y + 2), QPointF(x - 2, y)}), QColor(96, 146, 132), 0, 0);
    Stroke(p, QPointF(14, 126), QPointF(240, 126), 3, Tint(kSeat, 0.25), 0.2);
    p.restore();
    // the cushion: its top seen from a little above, the rounded front lip, the base in its shade
    Shape(p, Rect(-4, 234, 262, 24), QColor(150, 146, 142), 1.0);
    Pebbles(p, Rect(-4, 236, 262, 20), 90, QColor(130, 126, 124), 306);
    Shape(p, Rect(14, 212, 226, 25), QColor(96, 98, 104), 1.0);
    p.fillRect(QRectF(15, 213, 224, 5), QColor(40, 40, 48, 90));
    Shape(p, Rounded(QRectF(10, 190, 234, 18), 6), Tint(kSeat, 0.16), 1.1, 0.3);
    Shape(p, Rounded(QRectF(10, 203, 234, 11), 5), Tint(kSeat, -0.02), 1.1, 0.3);
    Stroke(p, QPointF(18, 194), QPointF(236, 194), 1.4, Tint(kSeat, 0.35), 0.1);
    // poles, the rail with its straps, and a stop button
    Shape(p, Rect(-4, 26, 262, 4), QColor(206, 206, 210), 0.8, 0.1);
    for (qreal x = 22; x < 240; x += 42) Strap(p, x, 30, 12);
    for (qreal x : {24.0, 230.0}) {
        Shape(p, Rect(x - 3, 22, 6, 236), kPole, 1.0, 0.2);
        Stroke(p, QPointF(x - 1.2, 24), QPointF(x - 1.2, 250), 1.2, Tint(kPole, 0.4), 0.1);
    }
    Shape(p, Rounded(QRectF(238, 132, 12, 18), 2), QColor(250, 220, 90), 0.9, 0.1);
    Shape(p, Ellipse(QPointF(244, 141), 4, 4), QColor(150, 80, 160), 0.8, 0.1);
}

struct Rider {
    Who who;
    qreal x;
    Facing facing;
};

QImage PaintBusRide(const std::vector<Rider>& riders, qreal height) {
    const Light light = LightFor(TimeOfDay::Day);
    QImage img = NewCanvas();
    {
        QPainter p(&img);
        Begin(p);
        BusInterior(p, light);
        Look look;
        for (const Rider& r : riders)
            DrawCharacter(p, r.who, QPointF(r.x, 243), height * NaturalHeight(r.who), Pose::Sitting, r.facing, look);
    }
    Finish(img, light);
    return img;
}

const RegisterPicture pairRide("KI000.dat", "JPEG", [] {
    return PaintBusRide({{Who::Boy, 102, Facing::Right}, {Who::Hiroko, 154, Facing::Left}}, 142);
});

const RegisterPicture groupRide("KI001.dat", "JPEG", [] {
    return PaintBusRide({{Who::Mikio, 46, Facing::Right}, {Who::Miho, 96, Facing::Front}, {Who::Boy, 152, Facing::Front},
                         {Who::Hiroko, 204, Facing::Left}},
                        134);
});

}  // namespace
