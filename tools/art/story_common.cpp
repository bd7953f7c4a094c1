// Canvas, finishing pass and props shared by the story pictures.
#include "story_common.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace story {

using kit::Outlined;
using kit::OutlinedRect;
using kit::Shade;

QImage Canvas(int w, int h) { return kit::NewCanvas(w, h); }

// The vignette is skipped when its strength is zero or less; the grain goes on after it, so it
// covers the darkened edges too, and the result has no alpha channel.
QImage Finish(QImage img, std::uint32_t seed, qreal vignette) {
    if (vignette > 0) kit::Vignette(img, vignette);
    kit::PaperGrain(img, seed, 0.8);
    return img.convertToFormat(QImage::Format_RGB32);
}

// Five storeys stacked upward, each a body then a roof. With height 100 the stone base is 3.5 tall
// and each storey 12.5 (7.5 body, 5 roof), so the fifth roof ends 66 above base.y and the spire
// tops out at 86: the pagoda fills 0.86 of height, not all of it.
void Pagoda(QPainter& p, const QPointF& base, qreal height, const QColor& wood) {
    const qreal lw = kit::LineWidth(height / 90);
    const qreal W = height * 0.44;
    const qreal bodyH = height * 0.075, roofH = height * 0.05;
    const QColor roofColor(66, 60, 66), eave(236, 226, 206);
    OutlinedRect(p, QRectF(base.x() - W * 0.42, base.y() - height * 0.035, W * 0.84, height * 0.035),
                 QColor(206, 198, 182), lw);
    // y is the top of what has been drawn so far; each storey starts there and leaves it at its
    // own ridge.
    qreal y = base.y() - height * 0.035;
    for (int i = 0; i < 5; ++i) {
        // Bodies narrow by 0.035 W and roofs by 0.085 W per storey: the first body is 0.4 W wide
        // under a roof W wide, the fifth 0.26 W under 0.66 W.
        const qreal bw = W * (0.4 - i * 0.035);
        const qreal rw = W * (1.0 - i * 0.085);
        // the body of the storey with its white-plastered windows
        OutlinedRect(p, QRectF(base.x() - bw / 2, y - bodyH, bw, bodyH), wood, lw);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 240, 214));
        p.drawRect(QRectF(base.x() - bw * 0.36, y - bodyH * 0.75, bw * 0.2, bodyH * 0.5));
        p.drawRect(QRectF(base.x() + bw * 0.16, y - bodyH * 0.75, bw * 0.2, bodyH * 0.5));
        p.setBrush(Shade(wood, 0.3));
        p.drawRect(QRectF(base.x() - bw * 0.08, y - bodyH * 0.85, bw * 0.16, bodyH * 0.85));
        p.restore();
        y -= bodyH;
        // the cream band of rafters under the roof, then the roof with up-turned eaves
        OutlinedRect(p, QRectF(base.x() - rw * 0.42, y - roofH * 0.3, rw * 0.84, roofH * 0.3), eave, lw * 0.7);
        QPainterPath roof;
        // The ridge is a whole roofH above y: the rafter band takes 0.3 of it and the roof slope
        // the other 0.7.
        const qreal top = y - roofH * 0.3 - roofH * 0.7;
        // The eave tips sit 0.55 roofH above y while the lower edge sags to 0.1 roofH above it in
        // the middle, so the ends turn up; the flat ridge is 0.9 of this storey's body width.
        roof.moveTo(base.x() - rw / 2, y - roofH * 0.55);
        roof.quadTo(base.x() - rw * 0.35, y - roofH * 0.25, base.x() - rw * 0.2, top + roofH * 0.1);
        roof.lineTo(base.x() - bw * 0.45, top);
        roof.lineTo(base.x() + bw * 0.45, top);
        roof.lineTo(base.x() + rw * 0.2, top + roofH * 0.1);
        roof.quadTo(base.x() + rw * 0.35, y - roofH * 0.25, base.x() + rw / 2, y - roofH * 0.55);
        roof.quadTo(base.x(), y - roofH * 0.1, base.x() - rw / 2, y - roofH * 0.55);
        roof.closeSubpath();
        Outlined(p, roof, roofColor, lw);
        y = top;
    }
    // the spire with its rings
    QPainterPath spire;
    // The spire stands on the last ridge; its six rings are 0.022 height apart from 0.04 up, so
    // the top ring is at 0.15, inside the 0.2 high spire.
    spire.addRect(QRectF(base.x() - height * 0.009, y - height * 0.2, height * 0.018, height * 0.2));
    Outlined(p, spire, QColor(190, 150, 70), lw * 0.7);
    p.save();
    p.setPen(QPen(QColor(190, 150, 70), lw * 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(base.x() - height * 0.022, y - height * (0.04 + i * 0.022)),
                   QPointF(base.x() + height * 0.022, y - height * (0.04 + i * 0.022)));
    p.restore();
}

// Pillars with their dark feet, the tie beam, the curved lintel and the red band under it, drawn
// in that order so each later part overlaps the earlier ones.
void Torii(QPainter& p, const QPointF& base, qreal width, qreal height) {
    const qreal lw = kit::LineWidth(width / 60);
    const QColor red(214, 68, 46);
    const qreal post = width * 0.09;
    for (int s : {-1, 1}) {
        QPainterPath pillar;
        const qreal x = base.x() + s * width * 0.33;
        // The foot is moved 0.02 width toward the centre (s is -1 for the left pillar, 1 for the
        // right) while the top is not, so both pillars lean outward as they rise to 0.85 of the
        // height.
        pillar.moveTo(x - post / 2 - s * width * 0.02, base.y());
        pillar.lineTo(x - post / 2, base.y() - height * 0.85);
        pillar.lineTo(x + post / 2, base.y() - height * 0.85);
        pillar.lineTo(x + post / 2 - s * width * 0.02, base.y());
        pillar.closeSubpath();
        Outlined(p, pillar, red, lw);
        OutlinedRect(p, QRectF(x - post * 0.7, base.y() - height * 0.08, post * 1.4, height * 0.08), QColor(50, 44, 44), lw);
    }
    // The tie beam reaches 0.42 width either side, past the pillars' outer edges at 0.33 + 0.045 =
    // 0.375, so its ends stick out.
    OutlinedRect(p, QRectF(base.x() - width * 0.42, base.y() - height * 0.72, width * 0.84, height * 0.06), red, lw);
    // The lower edge runs from 0.93 height at the ends to about 0.895 in the middle, the upper
    // from full height to about 0.975, so the lintel dips in the centre and its ends rise.
    QPainterPath top;
    top.moveTo(base.x() - width / 2, base.y() - height * 0.93);
    top.quadTo(base.x(), base.y() - height * 0.86, base.x() + width / 2, base.y() - height * 0.93);
    top.lineTo(base.x() + width / 2 - width * 0.02, base.y() - height);
    top.quadTo(base.x(), base.y() - height * 0.95, base.x() - width / 2 + width * 0.02, base.y() - height);
    top.closeSubpath();
    Outlined(p, top, QColor(50, 44, 44), lw);
    // Drawn last and spanning 0.81 to 0.88 of the height, so it hides the pillar tops at 0.85.
    OutlinedRect(p, QRectF(base.x() - width * 0.44, base.y() - height * 0.88, width * 0.88, height * 0.07), red, lw);
}

// Every height comes from h = 1.15 width; y0 is the top of the two-step plinth, 0.2 h above base,
// and the house, doors, rope, roof and chigi are placed upward from it.
void SmallShrine(QPainter& p, const QPointF& base, qreal width) {
    const qreal lw = kit::LineWidth(width / 50);
    const qreal h = width * 1.15;
    // stone plinth of two steps
    OutlinedRect(p, QRectF(base.x() - width * 0.6, base.y() - h * 0.1, width * 1.2, h * 0.1), QColor(176, 170, 160), lw);
    OutlinedRect(p, QRectF(base.x() - width * 0.48, base.y() - h * 0.2, width * 0.96, h * 0.1), QColor(196, 190, 178), lw);
    const qreal y0 = base.y() - h * 0.2;
    // the wooden house
    const QColor wood(176, 126, 82);
    OutlinedRect(p, QRectF(base.x() - width * 0.34, y0 - h * 0.42, width * 0.68, h * 0.42), wood, lw);
    // lattice doors
    const QRectF doors(base.x() - width * 0.25, y0 - h * 0.36, width * 0.5, h * 0.34);
    OutlinedRect(p, doors, QColor(120, 80, 54), lw * 0.8);
    p.save();
    p.setPen(QPen(QColor(214, 180, 120), lw * 0.6));
    for (int i = 1; i < 4; ++i) p.drawLine(QPointF(doors.left() + doors.width() * i / 4, doors.top()),
                                           QPointF(doors.left() + doors.width() * i / 4, doors.bottom()));
    for (int i = 1; i < 4; ++i) p.drawLine(QPointF(doors.left(), doors.top() + doors.height() * i / 4),
                                           QPointF(doors.right(), doors.top() + doors.height() * i / 4));
    p.restore();
    // the shimenawa rope with paper zigzags
    p.save();
    p.setPen(QPen(QColor(226, 206, 150), lw * 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath rope;
    rope.moveTo(base.x() - width * 0.36, y0 - h * 0.4);
    rope.quadTo(base.x(), y0 - h * 0.32, base.x() + width * 0.36, y0 - h * 0.4);
    p.drawPath(rope);
    p.restore();
    // The rope dips from 0.4 h above y0 at its ends to 0.36 h at the centre, so the middle strip
    // starts 0.02 h lower than the side ones at ±0.2 width, keeping each just under the rope.
    for (int i = -1; i <= 1; ++i) {
        const QPointF t(base.x() + i * width * 0.2, y0 - h * 0.36 + (i == 0 ? h * 0.02 : 0));
        QPainterPath z;
        z.moveTo(t);
        z.lineTo(t + QPointF(width * 0.04, h * 0.04));
        z.lineTo(t + QPointF(-width * 0.01, h * 0.06));
        z.lineTo(t + QPointF(width * 0.04, h * 0.1));
        p.save();
        p.setPen(QPen(Qt::white, lw * 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(z);
        p.restore();
    }
    // the roof
    QPainterPath roof;
    // The eaves reach 0.55 width, past the house's 0.34, and the roof rises from 0.38 h to a ridge
    // 0.72 h above y0.
    roof.moveTo(base.x() - width * 0.55, y0 - h * 0.38);
    roof.quadTo(base.x() - width * 0.3, y0 - h * 0.44, base.x() - width * 0.12, y0 - h * 0.72);
    roof.lineTo(base.x() + width * 0.12, y0 - h * 0.72);
    roof.quadTo(base.x() + width * 0.3, y0 - h * 0.44, base.x() + width * 0.55, y0 - h * 0.38);
    roof.closeSubpath();
    Outlined(p, roof, QColor(96, 118, 110), lw);  // weathered copper
    kit::CelShade(p, roof, QColor(96, 118, 110), QPointF(base.x(), y0 - h), QPointF(base.x(), y0), 0.15);
    // crossed chigi on the ridge
    p.save();
    p.setPen(QPen(QColor(80, 60, 46), lw * 1.8, Qt::SolidLine, Qt::RoundCap));
    // Each chigi starts 0.16 width out, just past a ridge end, and rises toward the middle,
    // stopping 0.04 width short of the centre line.
    p.drawLine(QPointF(base.x() - width * 0.16, y0 - h * 0.7), QPointF(base.x() - width * 0.04, y0 - h * 0.84));
    p.drawLine(QPointF(base.x() + width * 0.16, y0 - h * 0.7), QPointF(base.x() + width * 0.04, y0 - h * 0.84));
    p.restore();
    // a tiny offering of sake cups and a sprig of sakaki
    OutlinedRect(p, QRectF(base.x() - width * 0.2, y0 - h * 0.02, width * 0.4, h * 0.02), QColor(230, 220, 200), lw * 0.6);
}

// Can colours come from an Rng seeded with seed, one draw per can in row order, so the same seed
// repeats the same display and reordering the loops reshuffles it.
void VendingMachine(QPainter& p, const QRectF& r, std::uint32_t seed) {
    kit::Rng rng(seed);
    const qreal lw = kit::LineWidth(r.height() / 70);
    OutlinedRect(p, r, QColor(232, 70, 60), lw, r.width() * 0.04);
    // the display of cans behind glass
    const QRectF glass(r.left() + r.width() * 0.08, r.top() + r.height() * 0.07, r.width() * 0.84, r.height() * 0.5);
    OutlinedRect(p, glass, QColor(236, 244, 248), lw * 0.7);
    static const QColor cans[] = {QColor(240, 120, 40), QColor(60, 140, 220), QColor(250, 210, 60), QColor(90, 180, 90),
                                  QColor(160, 90, 60), QColor(240, 240, 240), QColor(220, 60, 90)};
    // Rows start at 0.08, 0.40 and 0.72 of the glass height; each can is 0.2 tall with a green
    // strip from 0.22 to 0.255 below its top, so the last row ends at 0.975, inside the glass.
    for (int row = 0; row < 3; ++row) {
        const qreal y = glass.top() + glass.height() * (0.08 + row * 0.32);
        for (int i = 0; i < 5; ++i) {
            // Cans step by 0.185 of the glass width and are 0.13 wide, leaving 0.055 between them;
            // the fifth ends at 0.93.
            const qreal x = glass.left() + glass.width() * (0.06 + i * 0.185);
            OutlinedRect(p, QRectF(x, y, glass.width() * 0.13, glass.height() * 0.2), cans[rng.Int(0, 6)], lw * 0.5,
                         1);
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 120));
            p.drawRect(QRectF(x + 1, y + glass.height() * 0.03, glass.width() * 0.03, glass.height() * 0.14));
            p.restore();
            OutlinedRect(p, QRectF(x, y + glass.height() * 0.22, glass.width() * 0.13, glass.height() * 0.035),
                         QColor(60, 220, 120), lw * 0.3);
        }
    }
    // coin slot, buttons and the tray
    OutlinedRect(p, QRectF(r.left() + r.width() * 0.66, r.top() + r.height() * 0.62, r.width() * 0.2, r.height() * 0.1),
                 QColor(60, 60, 70), lw * 0.6);
    OutlinedRect(p, QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.8, r.width() * 0.7, r.height() * 0.1),
                 QColor(40, 40, 48), lw * 0.8);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(glass.left() + glass.width() * 0.7, glass.top(), glass.width() * 0.08, glass.height()));
    p.restore();
}

// Every size is a multiple of scale (slats 4.5, legs 3 wide), so one call draws the bench at any
// size between x0 and x1.
void Bench(QPainter& p, qreal x0, qreal x1, qreal seatY, qreal scale) {
    const qreal lw = kit::LineWidth(scale);
    const QColor wood(186, 130, 84), iron(70, 66, 72);
    // back rest
    for (int i = 0; i < 2; ++i)
        OutlinedRect(p, QRectF(x0, seatY - scale * (22 - i * 7), x1 - x0, scale * 4.5), wood, lw, scale);
    // legs
    for (qreal x : {x0 + scale * 6, x1 - scale * 6}) {
        // Each leg is two parts, 24 scale above the seat to hold the back rest and 18 below; the
        // seat, drawn last and 2 scale wider each side, covers where they meet.
        OutlinedRect(p, QRectF(x - scale * 1.5, seatY - scale * 24, scale * 3, scale * 24), iron, lw);
        OutlinedRect(p, QRectF(x - scale * 1.5, seatY, scale * 3, scale * 18), iron, lw);
    }
    // the seat seen a little from above
    OutlinedRect(p, QRectF(x0 - scale * 2, seatY - scale * 2, x1 - x0 + scale * 4, scale * 6), Shade(wood, -0.1), lw,
                 scale);
}

// The nose points left: the top edge runs from the right edge to 0.45 width, then curves down to
// the bottom at 0.03 width.
void BulletTrainNose(QPainter& p, const QRectF& r) {
    const qreal lw = kit::LineWidth(r.height() / 60);
    QPainterPath body;
    body.moveTo(r.right(), r.top() + r.height() * 0.05);
    body.lineTo(r.left() + r.width() * 0.45, r.top() + r.height() * 0.05);
    body.cubicTo(r.left() + r.width() * 0.15, r.top() + r.height() * 0.1, r.left(), r.top() + r.height() * 0.6,
                 r.left() + r.width() * 0.03, r.bottom());
    body.lineTo(r.right(), r.bottom());
    body.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(252, 252, 250));
    g.setColorAt(0.7, QColor(226, 230, 236));
    g.setColorAt(1, QColor(196, 200, 210));
    Outlined(p, body, QColor(240, 242, 244), lw);
    // Everything until the restore is clipped to the body, so the gradient, stripes and windows
    // never spill past it.
    p.save();
    p.setClipPath(body, Qt::IntersectClip);
    p.fillRect(r, g);
    // the blue stripes along the side
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 70, 160));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.64, r.width(), r.height() * 0.08));
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.76, r.width(), r.height() * 0.03));
    // cockpit window
    QPainterPath win;
    win.moveTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.38);
    win.quadTo(r.left() + r.width() * 0.28, r.top() + r.height() * 0.2, r.left() + r.width() * 0.45,
               r.top() + r.height() * 0.18);
    win.lineTo(r.left() + r.width() * 0.5, r.top() + r.height() * 0.34);
    win.closeSubpath();
    p.setBrush(QColor(40, 50, 70));
    p.drawPath(win);
    // side windows
    p.setBrush(QColor(60, 76, 100));
    // Side windows start at 0.6 width and repeat every 0.1 width up to the right edge; the clip
    // trims any that overrun.
    for (qreal x = r.left() + r.width() * 0.6; x < r.right(); x += r.width() * 0.1)
        p.drawRoundedRect(QRectF(x, r.top() + r.height() * 0.38, r.width() * 0.06, r.height() * 0.14), 1.5, 1.5);
    p.restore();
    // The clipped fill covers the inner half of the first outline's stroke, so the outline is
    // stroked again with a transparent fill.
    Outlined(p, body, Qt::transparent, lw);
}

// Drawn about its centre c in a translated and rotated frame, so angle (in degrees, as
// QPainter::rotate takes it) tilts the whole can; restore drops both the frame and the clip.
void DrinkCan(QPainter& p, const QPointF& c, qreal h, qreal angle, const QColor& body) {
    const qreal w = h * 0.58;
    const qreal lw = kit::LineWidth(h / 25);
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath can;
    can.addRoundedRect(QRectF(-w / 2, -h / 2, w, h), w * 0.14, w * 0.14);
    Outlined(p, can, body, lw);
    p.setClipPath(can, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 244, 210));
    p.drawRect(QRectF(-w / 2, -h * 0.12, w, h * 0.28));
    p.setBrush(QColor(214, 214, 220));
    p.drawRect(QRectF(-w / 2, -h / 2, w, h * 0.1));
    p.drawRect(QRectF(-w / 2, h * 0.42, w, h * 0.08));
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRect(QRectF(-w * 0.3, -h / 2, w * 0.12, h));
    p.setBrush(Shade(body, 0.25));
    p.drawRect(QRectF(w * 0.25, -h / 2, w * 0.25, h));
    p.restore();
}

void FoldedFortune(QPainter& p, const QPointF& c, qreal h, qreal angle) {
    const qreal w = h * 0.36;
    const qreal lw = kit::LineWidth(h / 30);
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath strip;
    strip.moveTo(-w / 2, -h / 2);
    strip.lineTo(w / 2, -h / 2 + w * 0.25);
    strip.lineTo(w / 2, h / 2);
    strip.lineTo(-w / 2, h / 2 - w * 0.2);
    strip.closeSubpath();
    Outlined(p, strip, QColor(253, 250, 240), lw);
    p.setClipPath(strip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 80, 80, 110));  // the print seen through the paper
    p.drawRect(QRectF(-w * 0.3, -h * 0.3, w * 0.6, h * 0.12));
    p.setBrush(QColor(60, 40, 40, 60));
    p.drawRect(QRectF(-w * 0.12, -h * 0.12, w * 0.24, h * 0.36));
    p.setPen(QPen(QColor(200, 188, 166), lw * 0.8));
    p.drawLine(QPointF(-w / 2, h * 0.05), QPointF(w / 2, h * 0.1));  // the fold
    p.drawLine(QPointF(0, -h / 2), QPointF(0, h / 2));
    p.restore();
}

// Each mote takes four draws in order (x, y, radius, alpha) from an Rng seeded with seed, so the
// same seed and count give the same motes; the drawn alpha replaces the colour's own.
void Motes(QPainter& p, const QRectF& area, std::uint32_t seed, int count, const QColor& color) {
    kit::Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rng.Uniform() * area.width(), area.top() + rng.Uniform() * area.height());
        const qreal r = rng.Range(1.5, 5.5);
        QColor col = color;
        col.setAlpha(rng.Int(40, 110));
        kit::Glow(p, c, r, col);
    }
}

}  // namespace story
