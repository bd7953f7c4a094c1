// The city's big station: the glass atrium on arrival (kA004, saved as
// KA004), the group there in the evening (KB001) and Miho's knowing wink at
// the flustered pair (KB004).
#include <QLinearGradient>
#include <QPainterPath>

#include "characters.h"
#include "paint_scale.h"
#include "registry.h"
#include "story_common.h"

namespace {

using kit::Outlined;
using kit::OutlinedRect;
using kit::Shade;
using kit::TimeOfDay;
using kit::WithAlpha;
using kit::Mix;

// The path visits a, b, c and d in that order and closes back to a.
QPainterPath Quad(QPointF a, QPointF b, QPointF c, QPointF d) {
    QPainterPath q;
    q.moveTo(a);
    q.lineTo(b);
    q.lineTo(c);
    q.lineTo(d);
    q.closeSubpath();
    return q;
}

// The atrium: a glass hall under a steel lattice, the grand staircase rising
// to the right, the city tower seen through the glass.
void Atrium(QPainter& p, TimeOfDay t) {
    // Both Dusk and Evening count as evening. Other times get clouds; evening gets a low sun
    // instead.
    const bool evening = t == TimeOfDay::Dusk || t == TimeOfDay::Evening;
    kit::Sky(p, QRectF(0, 0, 254, 200), t);
    if (!evening) kit::Clouds(p, QRectF(0, 20, 254, 60), t, 41, 3);
    else kit::Sun(p, QPointF(60, 170), 9, t);
    // the town and the tower beyond the glass
    kit::Skyline(p, QRectF(0, 140, 150, 44), evening ? QColor(120, 90, 120) : QColor(176, 186, 200), 42, evening);
    kit::CityTower(p, QPointF(70, 184), 96, evening);
    // the steel grid of the glass wall
    const QColor steel = evening ? QColor(70, 62, 80) : QColor(120, 128, 140);
    p.save();
    p.setPen(QPen(WithAlpha(steel, 200), 1.3));
    // Thin mullions every 18 from x = -10 lean away from x = 127 at the bottom by a tenth of their
    // distance. For example, x = 26 ends at 15.9 and x = 242 ends at 253.5.
    for (int x = -10; x < 260; x += 18) p.drawLine(QPointF(x, 40), QPointF(x + (x - 127) * 0.1, 190));
    for (int y = 52; y < 190; y += 16) p.drawLine(QPointF(0, y), QPointF(254, y));
    p.setPen(QPen(steel, 3.0));
    // The heavy posts at 26, 98, 170 and 242 fall on the thin grid (−10 + 18k) and use the same
    // lean, so they thicken existing mullions.
    for (int x = 26; x < 254; x += 72) p.drawLine(QPointF(x, 40), QPointF(x + (x - 127) * 0.1, 190));
    p.restore();
    // the glass catches the light
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(evening ? QColor(255, 200, 150, 40) : QColor(255, 255, 255, 46));
    // Two glare bands run from the top of the glass to its bottom, each shifting 50 to the left as
    // it falls.
    p.drawPath(Quad(QPointF(10, 40), QPointF(50, 40), QPointF(0, 190), QPointF(-40, 190)));
    p.drawPath(Quad(QPointF(90, 40), QPointF(104, 40), QPointF(64, 190), QPointF(50, 190)));
    p.restore();
    // the lattice roof, a band of triangles across the top
    QPainterPath roof = Quad(QPointF(-10, -10), QPointF(264, -10), QPointF(264, 46), QPointF(-10, 38));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(evening ? QColor(60, 52, 72) : QColor(150, 156, 166));
    p.drawPath(roof);
    // Clipping to the roof keeps the cross-bracing inside the band, since those lines run from -10
    // to 46.
    p.setClipPath(roof, Qt::IntersectClip);
    p.setPen(QPen(evening ? QColor(110, 96, 120) : QColor(210, 214, 220), 1.2));
    // Starting at -40 and ending near 300 lets the crosses, each 24 wide, cover the band's ends as
    // well.
    for (int x = -40; x < 300; x += 16) {
        p.drawLine(QPointF(x, -10), QPointF(x + 24, 46));
        p.drawLine(QPointF(x + 24, -10), QPointF(x, 46));
    }
    p.setBrush(evening ? QColor(255, 220, 160) : QColor(255, 255, 240));
    p.setPen(Qt::NoPen);
    // Lamps sit every 32 from x = 8 to 232. Their y is 34 + 0.03x, so they drop with the roof's
    // slope; for example, x = 232 gives 40.96.
    for (int x = 8; x < 254; x += 32) p.drawEllipse(QPointF(x, 34 + x * 0.03), 2.2, 1.4);
    p.restore();
    p.save();
    p.setPen(QPen(kit::Ink(), 1.2));
    // The edge line is drawn after the restore so that the roof clip does not cut it.
    p.drawLine(QPointF(-10, 38), QPointF(264, 46));
    p.restore();

    // the concourse floor
    kit::Paving(p, QRectF(0, 188, 254, 66), evening ? QColor(180, 160, 160) : QColor(214, 210, 202), 14, 120);
    // the grand staircase on the right, climbing into the roof
    const QColor stone = evening ? QColor(190, 160, 150) : QColor(226, 222, 212);
    // The staircase narrows from x 150–264 at the bottom to x 214–264 at y = 40. Its left edge at
    // height y = 254 − 214u is at x = 150 + 64u.
    QPainterPath stairs = Quad(QPointF(150, 254), QPointF(264, 254), QPointF(264, 40), QPointF(214, 40));
    stairs.setFillRule(Qt::WindingFill);
    Outlined(p, stairs, stone, 1.2);
    p.save();
    p.setClipPath(stairs, Qt::IntersectClip);
    // The step increment grows with u. The first lines fall at u = 0, 0.02 and 0.0402, and the gap
    // in y widens from about 4.3 at the bottom to about 6.4 near the top. The lines start at x =
    // 140 and are cut to the stair shape by the clip.
    for (qreal u = 0; u < 1.0; u += 0.02 + u * 0.01) {
        const qreal y = 254 - u * 214;
        p.setPen(QPen(Shade(stone, 0.22), 0.9));
        p.drawLine(QPointF(140, y), QPointF(264, y));
    }
    // the glass balustrade along its left side
    p.restore();
    p.save();
    p.setPen(QPen(WithAlpha(steel, 220), 1.5));
    // The upper rail is 22 above the stair edge at the bottom and 12 above it at the top. The pane
    // fills the space between that rail and the edge.
    p.drawLine(QPointF(150, 232), QPointF(214, 28));
    p.drawLine(QPointF(150, 254), QPointF(214, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(QColor(200, 230, 240), 80));
    p.drawPath(Quad(QPointF(150, 232), QPointF(214, 28), QPointF(214, 40), QPointF(150, 254)));
    p.restore();
    // people on the steps, smaller as they climb
    kit::Rng rng(43);
    for (int i = 0; i < 16; ++i) {
        // u places each person on the stairs by height. x0 is 6 right of the stair's left edge at
        // that height, so feet never land on the balustrade.
        const qreal u = rng.Range(0.05, 0.9);
        const qreal y = 254 - u * 214;
        const qreal x0 = 150 + u * 64 + 6, x1 = 254;
        const QPointF feet(x0 + rng.Uniform() * (x1 - x0), y);
        // People shrink as they climb: u = 0.05 gives a height of about 42.1, and u = 0.9 gives
        // about 10.3.
        const qreal h = 44 * (1 - u * 0.85);
        static const QColor coats[] = {QColor(90, 100, 140), QColor(160, 90, 90), QColor(110, 130, 100),
                                       QColor(200, 160, 100), QColor(120, 110, 150)};
        // Coat colours cycle through the five entries by i. Both colours are blended further
        // toward the stone as u rises (the coat from 0.3 up to 0.66 at u = 0.9). Each person uses
        // Range, Uniform and Next, in that order.
        kit::Passerby(p, feet, h, Mix(coats[i % 5], stone, 0.3 + u * 0.4), Mix(QColor(60, 45, 40), stone, u * 0.4),
                      rng.Next());
    }
}


void Crowd(QPainter& p, TimeOfDay t) {
    // Dusk and Evening get a warmer tint. The crowd band spans x 0–150 and ends where the
    // staircase begins.
    const QColor tint = (t == TimeOfDay::Dusk || t == TimeOfDay::Evening) ? QColor(200, 150, 150) : QColor(210, 210, 215);
    kit::Crowd(p, QRectF(0, 186, 150, 30), 16, 44, tint, 26, 52);
}

QImage PaintArrival() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        Atrium(p, TimeOfDay::Noon);
        Crowd(p, TimeOfDay::Noon);
        // the pair seen from behind, looking up at the hall
        Look back;
        back.mirrorPose = true;
        // The Boy is drawn at a height of 118 as it stands, while Hiroko's 118 is scaled by
        // NaturalHeight.
        DrawCharacter(p, Who::Boy, QPointF(62, 252), 118, Pose::Standing, Facing::Back);
        Look bag;
        bag.held = Held::Bag;
        DrawCharacter(p, Who::Hiroko, QPointF(112, 254), 118 * NaturalHeight(Who::Hiroko), Pose::Standing,
                      Facing::Back, bag);
    }
    return story::Finish(img, 104, 0.2);
}

// Backdrop gives the atrium and crowd without Finish, and is shared by the two dusk pictures.
// Callers draw figures on it, wash it and finish it themselves.
QImage Backdrop(TimeOfDay t) {
    QImage img = story::Canvas();
    QPainter p(&img);
    kit::BeginPainter(p);
    Atrium(p, t);
    Crowd(p, t);
    return img;
}

QImage PaintEveningGroup() {
    QImage img = Backdrop(TimeOfDay::Dusk);
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        // H is the Boy's height as given. Every other figure's height is H scaled by its
        // NaturalHeight.
        const qreal H = 150;
        DrawCharacter(p, Who::Mikio, QPointF(204, 236), H * NaturalHeight(Who::Mikio), Pose::Laughing, Facing::Left);
        DrawCharacter(p, Who::Miho, QPointF(158, 246), H * NaturalHeight(Who::Miho), Pose::Waving, Facing::Left);
        Look hiroko;
        hiroko.blush = true;
        // The blush Look goes only to Hiroko; the Boy is drawn with default looks.
        DrawCharacter(p, Who::Boy, QPointF(46, 250), H, Pose::HoldingHands, Facing::Right);
        DrawCharacter(p, Who::Hiroko, QPointF(102, 252), H * NaturalHeight(Who::Hiroko), Pose::HoldingHands,
                      Facing::Left, hiroko);
    }
    // The wash is applied once the painter block has closed and before Finish, so it tints the
    // figures as well as the hall.
    kit::Wash(img, QColor(255, 150, 90), 0.25);
    return story::Finish(img, 105, 0.3);
}

// Miho close up with a wink and a V sign; behind her, the pair turn away from each other, blushing.
QImage PaintWink() {
    QImage back = Backdrop(TimeOfDay::Dusk);
    // Only the backdrop is blurred; the figures are drawn sharp on the converted copy afterwards.
    back = OutOfFocus(back, 64);
    QImage img = back.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        story::Motes(p, QRectF(0, 0, 254, 200), 51, 18, QColor(255, 220, 160));
        Look blushBoy, blushHiroko;
        blushBoy.expression = Expression::Flustered;
        blushBoy.sweat = true;
        blushHiroko.expression = Expression::Blush;
        // The Boy at x = 150 faces left and Hiroko at x = 218 faces right, so they turn away from
        // each other. Both are drawn before Miho's bust, which sits in front.
        DrawCharacter(p, Who::Boy, QPointF(150, 266), 150, Pose::Laughing, Facing::Left, blushBoy);
        DrawCharacter(p, Who::Hiroko, QPointF(218, 270), 150 * NaturalHeight(Who::Hiroko), Pose::Blushing,
                      Facing::Right, blushHiroko);
        Look miho;
        miho.expression = Expression::Wink;
        DrawBust(p, Who::Miho, QPointF(78, 184), 74, Pose::Wink, Facing::Front, miho);
        kit::Sparkle(p, QPointF(132, 86), 8);
        kit::Sparkle(p, QPointF(142, 104), 4);
        kit::Heart(p, QPointF(184, 96), 10);
    }
    kit::Wash(img, QColor(255, 160, 100), 0.18);
    return story::Finish(img, 106, 0.28);
}

// The picture painted at noon is saved under the name KA004.
RegisterPicture ka004("KA004.dat", "JPEG", PaintArrival);
RegisterPicture kb001("KB001.dat", "JPEG", PaintEveningGroup);
RegisterPicture kb004("KB004.dat", "JPEG", PaintWink);

}  // namespace
