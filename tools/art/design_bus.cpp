// The two frames of the little city bus that drives right to left across the
// scene after each choice: cream and green, rounded, its nose to the left.
// Between the frames the wheels turn, the body bobs and the exhaust puffs.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

#include "design_bus.h"
#include "design_paint.h"
#include "registry.h"

namespace design {
namespace {

const QColor kOutline(46, 64, 56);
const QColor kCream(252, 249, 236);
const QColor kGreen(64, 164, 104);
const QColor kDeepGreen(30, 112, 74);
const QColor kGlass(150, 205, 240);

QPen Outline(double w = 1.1) { return QPen(kOutline, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

QPainterPath BodyShape() {
    // nose at the left with a sloping windscreen, a rounded roof, a square-ish tail
    QPainterPath b;
    b.moveTo(4, 46);
    b.lineTo(4, 24);
    b.cubicTo(4, 15, 6, 10, 13, 8);
    b.lineTo(98, 8);
    b.cubicTo(103, 8, 105, 11, 105, 16);
    b.lineTo(105, 48);
    b.cubicTo(105, 50.5, 104, 51, 101, 51);
    b.lineTo(8, 51);
    b.cubicTo(5, 51, 4, 49, 4, 46);
    b.closeSubpath();
    return b;
}

void Glass(QPainter& p, const QPainterPath& pane) {
    QLinearGradient g(pane.boundingRect().topLeft(), pane.boundingRect().bottomRight());
    g.setColorAt(0, kGlass.lighter(118));
    g.setColorAt(1, kGlass.darker(112));
    p.setPen(Outline(0.9));
    p.setBrush(g);
    p.drawPath(pane);
    // a diagonal gleam across the pane
    p.save();
    p.setClipPath(pane);
    const QRectF r = pane.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    QPainterPath gleam;
    gleam.moveTo(r.left() + r.width() * 0.25, r.top());
    gleam.lineTo(r.left() + r.width() * 0.45, r.top());
    gleam.lineTo(r.left() + r.width() * 0.2, r.bottom());
    gleam.lineTo(r.left(), r.bottom());
    gleam.closeSubpath();
    p.drawPath(gleam);
    p.restore();
}

QPainterPath RoundedPane(double x, double y, double w, double h, double r = 2.2) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

void Passenger(QPainter& p, QPointF head, QColor hair, QColor shirt) {
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(head.x() - 4, head.y() + 2.6, 8, 6), 3, 3);
    p.setBrush(QColor(255, 224, 198));
    p.drawEllipse(head, 2.9, 3.1);
    p.setBrush(hair);
    QPainterPath cap;
    cap.moveTo(head + QPointF(-3.1, 0.4));
    cap.cubicTo(head + QPointF(-3.3, -4.2), head + QPointF(3.3, -4.2), head + QPointF(3.1, 0.4));
    cap.cubicTo(head + QPointF(1.0, -1.2), head + QPointF(-1.0, -1.2), head + QPointF(-3.1, 0.4));
    p.drawPath(cap);
}

void Wheel(QPainter& p, QPointF c, double turn) {
    p.setPen(Outline(1.0));
    p.setBrush(QColor(52, 52, 58));
    p.drawEllipse(c, 8.2, 8.2);
    QRadialGradient hub(c + QPointF(-1.2, -1.4), 5.6);
    hub.setColorAt(0, QColor(248, 248, 250));
    hub.setColorAt(1, QColor(170, 176, 186));
    p.setPen(QPen(QColor(90, 94, 104), 0.8));
    p.setBrush(hub);
    p.drawEllipse(c, 4.6, 4.6);
    // five slots in the hub; the second frame turns them half a step, so the
    // two frames alternating read as a wheel rolling
    p.setPen(QPen(QColor(120, 124, 134), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(turn + 72.0 * i);
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * 1.9, c + d * 3.7);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 94, 104));
    p.drawEllipse(c, 1.1, 1.1);
}

void Puff(QPainter& p, QPointF c, double r, int alpha) {
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(200, 206, 214, alpha));
    p.setPen(QPen(QColor(150, 156, 166, alpha), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, r, r * 0.86);
}

QImage Bus(int frame) {
    QImage img = Canvas(121, 61);
    QPainter p(&img);
    Smooth(p);
    const bool second = frame == 2;

    // shadow on the road
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawEllipse(QPointF(56, 58.5), 52, 2.6);

    // exhaust: a small fresh puff, or a bigger one drifting off behind
    if (second) {
        Puff(p, QPointF(112.5, 46.5), 5.8, 225);
        Puff(p, QPointF(118.2, 37.5), 2.8, 150);
    } else {
        Puff(p, QPointF(110.0, 49.5), 3.6, 240);
        Puff(p, QPointF(115.8, 42.5), 4.6, 175);
        Puff(p, QPointF(119.0, 35.0), 1.9, 110);
    }

    p.save();
    p.translate(0, second ? -1.0 : 0.0);  // the body bobs on its springs

    const QPainterPath body = BodyShape();
    p.setPen(Outline(1.3));
    p.setBrush(kCream);
    p.drawPath(body);
    p.save();
    p.setClipPath(body);
    // green skirt and a deep green waist band; a soft shade along the roof
    QLinearGradient skirt(0, 36, 0, 52);
    skirt.setColorAt(0, kGreen.lighter(108));
    skirt.setColorAt(1, kGreen.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(skirt);
    p.drawRect(QRectF(0, 36, 121, 20));
    p.setBrush(kDeepGreen);
    p.drawRect(QRectF(0, 33.5, 121, 2.8));
    QLinearGradient roof(0, 8, 0, 14);
    roof.setColorAt(0, QColor(255, 255, 255));
    roof.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(roof);
    p.drawRect(QRectF(0, 8, 121, 6));
    p.restore();
    p.setPen(Outline(1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    // the cooler box on the roof
    p.setPen(Outline(0.9));
    p.setBrush(QColor(236, 238, 232));
    p.drawRoundedRect(QRectF(48, 4.2, 30, 4.6), 2, 2);

    // destination sign over the windscreen
    p.setBrush(QColor(40, 36, 40));
    p.drawRoundedRect(QRectF(9, 10.5, 22, 5.6), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 170, 40));
    p.drawPath(TextPath(QStringLiteral("ツゲミ駅"), Gothic(5.4), QPointF(20, 13.4)));

    // windscreen with the driver's cap just showing
    QPainterPath screen;
    screen.moveTo(7, 32);
    screen.lineTo(7, 24);
    screen.cubicTo(7, 20, 8, 18.5, 10.5, 18.5);
    screen.lineTo(20, 18.5);
    screen.lineTo(20, 32);
    screen.closeSubpath();
    Glass(p, screen);
    Passenger(p, QPointF(15.5, 25.5), QColor(40, 50, 90), QColor(60, 80, 140));

    // front door, then the saloon windows with a few riders, the middle door, more windows
    Glass(p, RoundedPane(22.5, 18.5, 8.5, 29, 1.6));
    p.setPen(QPen(kOutline, 0.7));
    p.drawLine(QPointF(26.75, 18.5), QPointF(26.75, 47.5));
    const double windows[] = {33.5, 49.5, 78.5};
    for (double x : windows) Glass(p, RoundedPane(x, 18.5, 14, 12.5));
    Passenger(p, QPointF(40.5, 26.5), QColor(120, 70, 40), QColor(250, 150, 60));
    Passenger(p, QPointF(57.0, 26.8), QColor(60, 40, 30), QColor(120, 170, 220));
    Passenger(p, QPointF(86.0, 26.4), QColor(150, 150, 150), QColor(180, 120, 160));
    for (double x : windows) {
        p.save();
        p.setClipPath(RoundedPane(x, 18.5, 14, 12.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawRect(QRectF(x, 18.5, 14, 3));
        p.restore();
        p.setPen(Outline(0.9));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(x, 18.5, 14, 12.5), 2.2, 2.2);
    }
    Glass(p, RoundedPane(65.5, 18.5, 10.5, 29, 1.6));
    p.setPen(QPen(kOutline, 0.7));
    p.drawLine(QPointF(70.75, 18.5), QPointF(70.75, 47.5));
    Glass(p, RoundedPane(95, 18.5, 7, 12.5, 1.8));

    // headlamp, bumper, tail lamp and exhaust pipe
    QRadialGradient lamp(QPointF(8.2, 39.2), 3.4);
    lamp.setColorAt(0, QColor(255, 255, 240));
    lamp.setColorAt(1, QColor(255, 214, 90));
    p.setPen(Outline(0.9));
    p.setBrush(lamp);
    p.drawEllipse(QPointF(8.6, 40.5), 2.8, 2.8);
    p.setBrush(QColor(200, 204, 210));
    p.drawRoundedRect(QRectF(2.4, 46.5, 15, 4.2), 2, 2);
    p.setBrush(QColor(240, 60, 50));
    p.drawRoundedRect(QRectF(103, 38.5, 2.8, 5.5), 1, 1);
    p.setBrush(QColor(120, 120, 126));
    p.drawRect(QRectF(103.5, 49, 4.5, 2.2));
    // the company's round badge on the side
    p.setBrush(QColor(255, 240, 150));
    p.drawEllipse(QPointF(50, 42), 3.2, 3.2);
    p.setPen(Qt::NoPen);
    p.setBrush(kDeepGreen);
    p.drawPath(TextPath(QStringLiteral("ツ"), Gothic(5), QPointF(50, 42)));

    // wheel arches
    p.setPen(Outline(1.1));
    p.setBrush(QColor(34, 56, 44));
    for (double x : {27.0, 86.0}) {
        QPainterPath arch;
        arch.moveTo(x - 11, 51);
        arch.arcTo(QRectF(x - 11, 41, 22, 22), 180, -180);
        arch.closeSubpath();
        p.drawPath(arch);
    }
    p.restore();

    const double turn = second ? 36.0 : 0.0;
    Wheel(p, QPointF(27, 51.5), turn);
    Wheel(p, QPointF(86, 51.5), turn + 12);
    return img;
}

const RegisterPicture bus1("design/bus1.png", "PNG", [] { return Bus(1); });
const RegisterPicture bus2("design/bus2.png", "PNG", [] { return Bus(2); });

}  // namespace

QImage BusFrame(int frame) { return Bus(frame); }

}  // namespace design
