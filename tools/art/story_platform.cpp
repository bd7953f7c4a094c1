// The morning of the trip on the bullet-train platform: the boy's view with
// Miho waving (KA003) and the same platform seen from 宏子's side (KA013).
#include <QLinearGradient>
#include <QPainterPath>

#include "characters.h"
#include "registry.h"
#include "story_common.h"

namespace {

using kit::Outlined;
using kit::OutlinedRect;
using kit::Shade;

// kVanish is the vanishing point that all the depth lines of the platform converge to.
const QPointF kVanish(150, 122);

// Toward interpolates linearly from the given point to the vanishing point: t = 0 gives from and t
// = 1 gives kVanish. For example (34, 254) at t = 0.5 gives (92, 188).
QPointF Toward(const QPointF& from, qreal t) { return from + (kVanish - from) * t; }

// Quad joins the four corners in the order given and closes the path, so callers must list them
// around the shape.
QPainterPath Quad(QPointF a, QPointF b, QPointF c, QPointF d) {
    QPainterPath q;
    q.moveTo(a);
    q.lineTo(b);
    q.lineTo(c);
    q.lineTo(d);
    q.closeSubpath();
    return q;
}

// The platform in one-point perspective, train on the left. Drawn without
// lettering so that it can be mirrored.
QImage PlatformBackdrop() {
    QImage img = story::Canvas();
    QPainter p(&img);
    kit::BeginPainter(p);
    // The layers are painted back to front: sky, track, floor, guide strip, train, canopy, pillars
    // and sunlight.
    kit::Sky(p, QRectF(0, 0, 254, 130), kit::TimeOfDay::Morning);
    kit::Sun(p, QPointF(200, 86), 7, kit::TimeOfDay::Morning);
    kit::Clouds(p, QRectF(130, 60, 130, 40), kit::TimeOfDay::Morning, 31, 2);
    kit::Mountains(p, QRectF(60, 96, 200, 26), QColor(150, 170, 190), 32, 4);
    kit::Skyline(p, QRectF(90, 100, 170, 24), QColor(190, 196, 206), 33, false);

    // track bed and the platform floor
    p.fillRect(QRectF(0, 120, 254, 134), QColor(110, 104, 100));
    const QPointF edgeNear(34, 254);
    // The floor runs from the near edge (34, 254) to 97% of the way to the vanishing point, about
    // (146.5, 126). Its right side is at x 260, past the canvas.
    QPainterPath floor = Quad(edgeNear, Toward(edgeNear, 0.97), QPointF(260, 122), QPointF(260, 254));
    p.save();
    p.setClipPath(floor, Qt::IntersectClip);
    kit::LinearFill(p, QRectF(0, 120, 260, 134), QColor(196, 196, 192), QColor(226, 224, 218));
    p.setPen(QPen(QColor(170, 170, 166), 0.8));
    // Fourteen seams leave the bottom at x 34, 70, … 502 and all run to the vanishing point. Those
    // starting past 254 still cross the floor inside the clip.
    for (int i = 0; i < 14; ++i) {
        const QPointF b(34 + i * 36, 254);
        p.drawLine(b, Toward(b, 1.0));
    }
    // Each step is 16% of the remaining distance, so the cross lines bunch toward the horizon: t =
    // 0.05, 0.202, 0.330, 0.437, … below 0.95.
    for (qreal t = 0.05; t < 0.95; t += (1 - t) * 0.16) {
        const QPointF l = Toward(edgeNear, t);
        p.drawLine(l, QPointF(260, l.y()));
    }
    p.restore();
    // the yellow guide strip along the edge
    const QPointF stripNear(56, 254);
    // The strip is 6 to the right of the floor edge at the bottom, runs from x 40 to 56 there, and
    // narrows toward the vanishing point.
    QPainterPath strip = Quad(edgeNear + QPointF(6, 0), Toward(edgeNear + QPointF(6, 0), 0.97), Toward(stripNear, 0.97),
                              stripNear);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 206, 60));
    p.drawPath(strip);
    p.restore();
    // the standing train: a long white side with a blue stripe and a row of windows
    const QPointF topNear(-10, 26), botNear(-10, 238);
    // The train side ends 86% of the way to the vanishing point, and the nose is attached there.
    const qreal tEnd = 0.86;
    QPainterPath side = Quad(topNear, Toward(topNear, tEnd), Toward(botNear, tEnd), botNear);
    QLinearGradient g(QPointF(0, 30), QPointF(0, 230));
    g.setColorAt(0, QColor(250, 250, 250));
    g.setColorAt(0.55, QColor(236, 238, 242));
    g.setColorAt(1, QColor(200, 204, 212));
    p.save();
    p.setPen(QPen(kit::Ink(), 1.2));
    p.setBrush(g);
    p.drawPath(side);
    p.setClipPath(side, Qt::IntersectClip);
    // band fills a stripe from y0 to y1, starting at the near edge and reaching the vanishing
    // point. The clip to the train side trims it at the far end.
    auto band = [&](qreal y0, qreal y1, const QColor& c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(Quad(QPointF(-10, y0), Toward(QPointF(-10, y0), 1), Toward(QPointF(-10, y1), 1), QPointF(-10, y1)));
    };
    band(150, 166, QColor(30, 70, 160));
    band(172, 176, QColor(30, 70, 160));
    // windows at regular steps of depth
    p.setBrush(QColor(64, 84, 110));
    // Each window spans 0.035 in t, starts at steps of 0.06, and lies between heights 86 and 128
    // at the near end. Toward makes the windows shrink with depth.
    for (qreal t = 0.0; t < tEnd - 0.02; t += 0.06 + t * 0.0) {
        const qreal t1 = t + 0.035;
        const QPointF a = Toward(QPointF(-10, 86), t), b = Toward(QPointF(-10, 86), t1);
        const QPointF c = Toward(QPointF(-10, 128), t1), d = Toward(QPointF(-10, 128), t);
        p.drawPath(Quad(a, b, c, d));
    }
    // a door
    p.setBrush(QColor(220, 222, 228));
    p.setPen(QPen(QColor(150, 150, 160), 0.8));
    // The door spans t 0.3 to 0.4 and runs from y 70 down to the side's bottom edge at 238.
    p.drawPath(Quad(Toward(QPointF(-10, 70), 0.3), Toward(QPointF(-10, 70), 0.4), Toward(QPointF(-10, 238), 0.4),
                    Toward(QPointF(-10, 238), 0.3)));
    p.restore();
    // the rounded nose at the far end
    const QPointF farTop = Toward(topNear, tEnd), farBot = Toward(botNear, tEnd);
    QPainterPath nose;
    nose.moveTo(farTop);
    // The cubic bulges the nose out past the far top and bottom corners of the train side.
    nose.cubicTo(farTop + QPointF(14, 2), farBot + QPointF(22, -14), farBot + QPointF(20, 0));
    nose.lineTo(farBot);
    nose.closeSubpath();
    Outlined(p, nose, QColor(244, 246, 248), 1.0);

    // the canopy over the platform
    const QPointF roofL(-10, 18), roofR(264, 30);
    const qreal tRoof = 0.72;
    // The canopy polygon runs from above the canvas down to roofR, then toward the vanishing point
    // to t = 0.72, across to roofL, and back up.
    QPainterPath roof = Quad(QPointF(-10, -10), QPointF(264, -10), roofR, Toward(roofR, tRoof));
    roof.lineTo(Toward(roofL, tRoof));
    roof.lineTo(roofL);
    roof.closeSubpath();
    roof = roof.simplified();
    p.save();
    p.setPen(QPen(kit::Ink(), 1.0));
    p.setBrush(QColor(214, 212, 206));
    p.drawPath(roof);
    p.setClipPath(roof, Qt::IntersectClip);
    p.setPen(QPen(QColor(180, 178, 172), 1.4));
    // Two sets of rafters share the floor's shrinking 16% steps. One set is raised 40, and the
    // clip to the roof keeps only the parts inside it.
    for (qreal t = 0.05; t < tRoof; t += (1 - t) * 0.16)
        p.drawLine(Toward(roofL, t) + QPointF(0, -40), Toward(roofR, t) + QPointF(0, -40));
    for (qreal t = 0.05; t < tRoof; t += (1 - t) * 0.16) p.drawLine(Toward(roofL, t), Toward(roofR, t));
    p.restore();
    // pillars along the right of the platform
    for (qreal t : {0.0, 0.45, 0.68, 0.8}) {
        const QPointF footNear(236, 254), headNear(236, 20);
        const QPointF f = Toward(footNear, t), h = Toward(headNear, t);
        // The pillars narrow with depth: 12 wide at t = 0 and 12 × 0.2 = 2.4 wide at t = 0.8.
        const qreal w = 12 * (1 - t);
        OutlinedRect(p, QRectF(f.x() - w / 2, h.y(), w, f.y() - h.y()), QColor(236, 234, 226), 1.0);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 198, 190));
        p.drawRect(QRectF(f.x() + w * 0.15, h.y(), w * 0.35, f.y() - h.y()));
        p.restore();
    }
    // sunlight falling on the floor
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 214, 60));
    // The sunlight is a translucent trapezoid, narrow at y 130 and wide at the bottom edge, laid
    // over the floor and pillar bases.
    p.drawPath(Quad(QPointF(120, 254), QPointF(150, 130), QPointF(200, 130), QPointF(260, 254)));
    p.restore();
    return img;
}

// Hanging signs, added after the backdrop may have been mirrored.
void Signs(QPainter& p, bool mirrored) {
    // x reflects a coordinate across the 254-wide canvas when the backdrop is mirrored.
    auto x = [mirrored](qreal v) { return mirrored ? 254 - v : v; };
    // the big departure board
    const QRectF board(x(mirrored ? 206 : 120) - (mirrored ? 0 : 0), 36, 86, 26);
    p.save();
    p.setPen(QPen(kit::Ink(), 1.0));
    // The two hanging wires drop from y 20 and 24 to the board's top, 10 in from each side.
    p.drawLine(QPointF(board.left() + 10, 20), QPointF(board.left() + 10, board.top()));
    p.drawLine(QPointF(board.right() - 10, 24), QPointF(board.right() - 10, board.top()));
    p.restore();
    OutlinedRect(p, board, QColor(40, 44, 56), 1.2, 2);
    p.setFont(kit::Gothic(8, true));
    p.setPen(QColor(255, 200, 80));
    p.drawText(QRectF(board.left() + 3, board.top() + 2, 40, 11), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("9:12"));
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(board.left() + 30, board.top() + 2, 54, 11), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ツゲミ行"));
    p.setPen(QColor(120, 220, 255));
    p.drawText(QRectF(board.left() + 3, board.top() + 13, 80, 11), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("9:30 ひかり"));
    // the car number on a small plate
    const QRectF plate(x(mirrored ? 14 : 14) - (mirrored ? 26 : 0), 40, 26, 20);
    OutlinedRect(p, plate, QColor(250, 250, 246), 1.0, 2);
    p.setFont(kit::Gothic(9, true));
    p.setPen(QColor(30, 70, 160));
    p.drawText(plate, Qt::AlignCenter, QStringLiteral("7号車"));
}

QImage PaintPlatform(bool hirokoSide) {
    QImage img = PlatformBackdrop();
    // mirrored(true, false) flips the picture left to right. The signs are drawn after the flip so
    // their text reads forwards.
    if (hirokoSide) img = img.mirrored(true, false);
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        Signs(p, hirokoSide);
        // H is the base figure height, scaled by each character's NaturalHeight. Mikio gets a
        // further 0.9 because he stands a step behind.
        const qreal H = 170;
        if (!hirokoSide) {
            // Mikio a step behind, Miho waving the boy over, 宏子 smiling shyly
            DrawCharacter(p, Who::Mikio, QPointF(58, 226), H * 0.9 * NaturalHeight(Who::Mikio), Pose::Standing,
                          Facing::Right);
            Look hiroko;
            hiroko.held = Held::Bag;
            hiroko.blush = true;
            DrawCharacter(p, Who::Hiroko, QPointF(190, 250), H * NaturalHeight(Who::Hiroko), Pose::Blushing,
                          Facing::Left, hiroko);
            DrawCharacter(p, Who::Miho, QPointF(112, 252), H * NaturalHeight(Who::Miho), Pose::Waving, Facing::Front);
        } else {
            DrawCharacter(p, Who::Mikio, QPointF(200, 226), H * 0.9 * NaturalHeight(Who::Mikio), Pose::Standing,
                          Facing::Left);
            Look boy;
            boy.expression = Expression::Smile;
            DrawCharacter(p, Who::Boy, QPointF(70, 250), H * NaturalHeight(Who::Boy), Pose::Laughing, Facing::Right,
                          boy);
            Look miho;
            miho.mirrorPose = true;  // she waves with the arm on the boy's side
            DrawCharacter(p, Who::Miho, QPointF(150, 252), H * NaturalHeight(Who::Miho), Pose::Waving, Facing::Front,
                          miho);
        }
    }
    // The warm wash is applied to both sides. Finish then gets a different first number for each
    // side, 113 or 103, with a vignette of 0.18.
    kit::Wash(img, QColor(255, 236, 200), 0.12);
    return story::Finish(img, hirokoSide ? 113 : 103, 0.18);
}

// Both pictures come from one function, and the flag chooses the mirrored side.
RegisterPicture ka003("KA003.dat", "JPEG", [] { return PaintPlatform(false); });
RegisterPicture ka013("KA013.dat", "JPEG", [] { return PaintPlatform(true); });

}  // namespace
