// Miho's marker face: round face, brown fringe, the high ponytail with its
// yellow band peeking out at the side, bright eyes and rosy cheeks.
#include "design_faces.h"

#include <QRadialGradient>

#include "design_paint.h"

namespace design {

void PaintMihoFace(QPainter& p, const QRectF& box) {
    p.save();
    Smooth(p);
    p.translate(box.topLeft());
    p.scale(box.width() / 16.0, box.height() / 16.0);
    const QColor ink(70, 40, 24);
    const QColor hair(100, 54, 42);  // her dark brown hair, as in every scene
    const QColor skin(250, 220, 196);

    // the ponytail swinging out to the upper right, tied with the yellow band
    QPainterPath tail;
    tail.moveTo(11.0, 2.6);
    tail.cubicTo(15.6, 1.0, 16.4, 6.0, 14.6, 9.4);
    tail.cubicTo(14.4, 6.6, 13.2, 5.0, 11.4, 5.2);
    tail.closeSubpath();
    p.setPen(QPen(ink, 0.7));
    p.setBrush(hair);
    p.drawPath(tail);
    p.setBrush(QColor(255, 214, 40));
    p.drawEllipse(QPointF(11.9, 3.1), 1.5, 1.5);

    // face
    p.setBrush(skin);
    p.drawEllipse(QRectF(2.0, 3.0, 11.2, 11.6));
    // hair cap with a side-swept fringe
    QPainterPath cap;
    cap.moveTo(1.7, 9.4);
    cap.cubicTo(0.8, 3.0, 6.0, 0.6, 9.6, 1.6);
    cap.cubicTo(12.4, 2.4, 14.2, 5.0, 13.4, 9.0);
    cap.cubicTo(12.6, 7.0, 11.6, 5.8, 10.4, 5.4);
    cap.cubicTo(8.8, 6.6, 6.0, 7.2, 3.8, 6.4);
    cap.cubicTo(3.0, 7.4, 2.6, 8.4, 1.7, 9.4);
    cap.closeSubpath();
    QRadialGradient shine(QPointF(6, 3), 8);
    shine.setColorAt(0, hair.lighter(135));
    shine.setColorAt(1, hair);
    p.setBrush(shine);
    p.drawPath(cap);

    // eyes with a catch-light, a smiling mouth, pink cheeks
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(4.7, 8.2, 1.7, 2.3));
    p.drawEllipse(QRectF(9.0, 8.2, 1.7, 2.3));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(5.3, 8.7), 0.45, 0.45);
    p.drawEllipse(QPointF(9.6, 8.7), 0.45, 0.45);
    p.setBrush(QColor(255, 140, 150, 150));
    p.drawEllipse(QPointF(4.0, 11.4), 1.3, 0.8);
    p.drawEllipse(QPointF(11.4, 11.4), 1.3, 0.8);
    QPainterPath mouth;
    mouth.moveTo(6.4, 11.6);
    mouth.quadTo(7.7, 13.4, 9.0, 11.6);
    mouth.closeSubpath();
    p.setBrush(QColor(200, 60, 60));
    p.setPen(QPen(ink, 0.5));
    p.drawPath(mouth);
    p.restore();
}

}  // namespace design
