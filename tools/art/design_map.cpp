// The map panel's picture and its ten 16 × 16 markers. Marker 0 is Miho's
// face, which every marker wears during play; 1 to 9 are numbered pins.
#include <QRadialGradient>

#include "design_citymap.h"
#include "design_faces.h"
#include "design_paint.h"
#include "registry.h"

namespace design {
namespace {

QImage MapPicture() {
    QImage img = Canvas(kMapSize, kMapSize, Qt::white);
    QPainter p(&img);
    PaintCityMap(p, CityMapLook{});
    // a thin dark frame, so the panel reads as a sheet laid over the scene
    p.setPen(QPen(QColor(120, 90, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kMapSize - 1, kMapSize - 1));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage MihoMarker() {
    QImage img = Canvas(16, 16);
    QPainter p(&img);
    Smooth(p);
    PaintMihoFace(p, QRectF(0, 0, 16, 16));
    return img;
}

// A round push-pin head seen from above, lettered with its number.
QImage PinMarker(int number) {
    static const QColor colours[10] = {{}, {226, 60, 60}, {240, 130, 30}, {210, 170, 0}, {80, 170, 60},
                                       {30, 160, 170}, {50, 110, 220}, {120, 80, 210}, {210, 70, 170},
                                       {150, 100, 60}};
    const QColor c = colours[number];
    QImage img = Canvas(16, 16);
    QPainter p(&img);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(8.6, 8.9), 7.0, 7.0);
    QRadialGradient g(QPointF(6, 5), 9);
    g.setColorAt(0, Mix(c, Qt::white, 0.45));
    g.setColorAt(0.55, c);
    g.setColorAt(1, c.darker(150));
    p.setPen(QPen(c.darker(200), 0.9));
    p.setBrush(g);
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(TextPath(QString::number(number), Gothic(9.5), QPointF(8, 8.2)));
    return img;
}

const RegisterPicture mapPicture("design/map.png", "PNG", MapPicture);
const RegisterPicture marker0("design/marker0.png", "PNG", MihoMarker);
const RegisterPicture marker1("design/marker1.png", "PNG", [] { return PinMarker(1); });
const RegisterPicture marker2("design/marker2.png", "PNG", [] { return PinMarker(2); });
const RegisterPicture marker3("design/marker3.png", "PNG", [] { return PinMarker(3); });
const RegisterPicture marker4("design/marker4.png", "PNG", [] { return PinMarker(4); });
const RegisterPicture marker5("design/marker5.png", "PNG", [] { return PinMarker(5); });
const RegisterPicture marker6("design/marker6.png", "PNG", [] { return PinMarker(6); });
const RegisterPicture marker7("design/marker7.png", "PNG", [] { return PinMarker(7); });
const RegisterPicture marker8("design/marker8.png", "PNG", [] { return PinMarker(8); });
const RegisterPicture marker9("design/marker9.png", "PNG", [] { return PinMarker(9); });

}  // namespace
}  // namespace design
