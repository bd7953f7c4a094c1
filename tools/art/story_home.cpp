// The evening before the trip: the room (KA001) and the city's commercial on
// the television (KA002).
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "registry.h"
#include "story_common.h"

namespace {

using kit::Outlined;
using kit::OutlinedRect;
using kit::OutlinedEllipse;
using kit::Shade;
using kit::WithAlpha;

// The view out of the window: the town after sunset, a few lit windows.
void WindowView(QPainter& p, const QRectF& r) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    kit::Sky(p, r, kit::TimeOfDay::Evening);
    kit::Stars(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.4), 7, 14);
    kit::Moon(p, QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.2), 5);
    kit::Mountains(p, QRectF(r.left(), r.top() + r.height() * 0.55, r.width(), r.height() * 0.2), QColor(90, 70, 110), 3,
                   3);
    kit::Skyline(p, QRectF(r.left(), r.top() + r.height() * 0.6, r.width(), r.height() * 0.4), QColor(70, 62, 96), 11,
                 true);
    p.restore();
}

// Room paints the whole scene in absolute canvas coordinates, back to front: wall, floor, window,
// wall decorations, desk, television shelf and rug. Later steps overlap earlier ones, so moving a
// block changes what covers what.
void Room(QPainter& p) {
    // wall and floor
    kit::LinearFill(p, QRectF(0, 0, 254, 180), QColor(232, 208, 178), QColor(246, 226, 196));
    p.save();
    p.setPen(QPen(QColor(220, 194, 164), 1));
    // The stripes fall at x = 6, 20, 34 and so on up to 244, and stop at y 176, where the floor
    // fill begins.
    for (int x = 6; x < 254; x += 14) p.drawLine(QPointF(x, 0), QPointF(x, 176));  // striped wallpaper
    p.restore();
    QPainterPath floor;
    floor.addRect(QRectF(0, 176, 254, 78));
    kit::LinearFill(p, QRectF(0, 176, 254, 78), QColor(178, 124, 82), QColor(150, 98, 62));
    p.save();
    p.setPen(QPen(QColor(120, 78, 50, 140), 0.8));
    // The floorboard lines fan out from the middle: their top ends are 10 apart around x 127,
    // their bottom ends 40 apart. For i = 8 a line runs from (207, 176) to (447, 254), so the
    // outer lines run off the canvas and give the floor its perspective.
    for (int i = -8; i <= 8; ++i) p.drawLine(QPointF(127 + i * 10, 176), QPointF(127 + i * 40, 254));
    p.restore();
    // The skirting board straddles the wall and floor seam at 176 and reaches 2 past each side of
    // the canvas.
    OutlinedRect(p, QRectF(-2, 172, 258, 6), QColor(246, 240, 228), 1.0);  // skirting board

    // the window with curtains
    const QRectF win(18, 26, 92, 96);
    // The frame is drawn 5 larger than the window and WindowView then paints over its inside,
    // leaving a 5-wide border.
    OutlinedRect(p, win.adjusted(-5, -5, 5, 5), QColor(250, 248, 240), 1.2);
    WindowView(p, win);
    p.save();
    p.setPen(QPen(QColor(250, 248, 240), 3));
    // The glazing bars are drawn after the view so they lie on top of it, and cross at the window
    // centre (64, 74).
    p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
    p.drawLine(QPointF(win.left(), win.center().y()), QPointF(win.right(), win.center().y()));
    p.restore();
    // s = 0 builds the left curtain and s = 1 the right one. d flips the sign of every x offset,
    // so one path recipe makes both: the left curtain hangs from x 6 and the right one from x 122.
    for (int s : {0, 1}) {
        QPainterPath curtain;
        const qreal x = s == 0 ? win.left() - 12 : win.right() + 12;
        const qreal d = s == 0 ? 1 : -1;
        curtain.moveTo(x, win.top() - 10);
        curtain.lineTo(x + d * 26, win.top() - 10);
        // The cubic pulls the inner edge in toward the window and back out again, ending at the
        // hem at win.bottom() + 16 = 138.
        curtain.cubicTo(x + d * 18, win.top() + 40, x + d * 8, win.top() + 70, x + d * 16, win.bottom() + 16);
        curtain.lineTo(x, win.bottom() + 16);
        curtain.closeSubpath();
        Outlined(p, curtain, QColor(120, 160, 200), 1.1);
        p.save();
        p.setPen(QPen(QColor(96, 134, 176), 0.8));
        // There are three fold lines per curtain, for i = 1 to 3. They sit 5·i from the outer edge
        // at the top and 3·i at the bottom, so the folds gather toward the hem.
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(x + d * i * 5, win.top() - 8), QPointF(x + d * i * 3, win.bottom() + 14));
        p.restore();
    }
    // The rod is drawn after the curtains so it covers their tops at win.top() - 10. It spans x 2
    // to 126 and y 12 to 17.
    OutlinedRect(p, QRectF(win.left() - 16, win.top() - 14, win.width() + 32, 5), QColor(200, 170, 130), 1.0);

    // a poster and a calendar
    OutlinedRect(p, QRectF(134, 22, 40, 54), QColor(250, 246, 236), 1.0);
    {
        p.save();
        // The poster picture sits 3 inside the poster frame, leaving the lower strip free for the
        // caption.
        QRectF art(137, 25, 34, 34);
        kit::Sky(p, art, kit::TimeOfDay::Afternoon);
        kit::Mountains(p, QRectF(art.left(), art.top() + 16, art.width(), 18), QColor(110, 150, 110), 5, 2);
        p.restore();
        // This font and pen are set outside any save/restore, so they stay on the painter after
        // this block.
        p.setFont(kit::Gothic(7, true));
        p.setPen(QColor(200, 60, 60));
        p.drawText(QRectF(134, 60, 40, 14), Qt::AlignCenter, QStringLiteral("LIVE!"));
    }
    OutlinedRect(p, QRectF(186, 30, 34, 40), Qt::white, 1.0);
    p.save();
    p.setPen(QPen(QColor(200, 60, 60), 1));
    p.setFont(kit::Gothic(10, true));
    p.drawText(QRectF(186, 30, 34, 14), Qt::AlignCenter, QStringLiteral("10"));
    p.setPen(QPen(QColor(150, 150, 150), 0.6));
    // The days form a 4 × 6 grid of dots, 5 apart, covering x 190 to 215 and y 48 to 63 under the
    // date.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) p.drawPoint(QPointF(190 + c * 5, 48 + r * 5));
    p.restore();
    // the wall clock at nine in the evening
    OutlinedEllipse(p, QRectF(224, 22, 24, 24), QColor(255, 250, 240), 1.2);
    p.save();
    p.setPen(QPen(kit::Ink(), 1.3, Qt::SolidLine, Qt::RoundCap));
    // Both hands start at the dial centre (236, 34). The hour hand points left to 9, 7 long. The
    // minute hand points straight up and ends at 25.5, inside the rim at 22.
    p.drawLine(QPointF(236, 34), QPointF(229, 34));
    p.drawLine(QPointF(236, 34), QPointF(236, 25.5));
    p.restore();

    // desk with a computer, the lamp and the phone
    kit::Glow(p, QPointF(158, 118), 70, QColor(255, 224, 150, 110));
    // The desktop spans y 146 to 154 and the legs hang from 154 down to 180, the bottom of the
    // wall area.
    OutlinedRect(p, QRectF(128, 146, 130, 8), QColor(196, 150, 104), 1.2);
    OutlinedRect(p, QRectF(134, 154, 8, 26), QColor(170, 124, 84), 1.0);
    OutlinedRect(p, QRectF(240, 154, 8, 26), QColor(170, 124, 84), 1.0);
    OutlinedRect(p, QRectF(196, 154, 44, 20), QColor(184, 138, 94), 1.0);   // drawers
    OutlinedRect(p, QRectF(214, 162, 8, 2.5), QColor(120, 90, 60), 0.6);
    // the monitor
    OutlinedRect(p, QRectF(190, 96, 54, 44), QColor(226, 222, 212), 1.2, 3);
    OutlinedRect(p, QRectF(195, 101, 44, 32), QColor(80, 130, 200), 1.0);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(198, 106, 38, 24));
    p.setBrush(QColor(120, 160, 220));
    p.drawRect(QRectF(198, 104, 38, 3));
    p.setBrush(QColor(200, 200, 210));
    // (i * 7) % 12 gives 0, 7, 2, 9, 4, so the five text bars are 20, 27, 22, 29 and 24 wide,
    // stacked 4 apart.
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(201, 110 + i * 4, 20 + (i * 7) % 12, 2));
    p.restore();
    OutlinedRect(p, QRectF(208, 140, 18, 6), QColor(210, 206, 196), 1.0);
    // The keyboard at y 142 overlaps the foot of the stand drawn at 140, so it appears in front of
    // it.
    OutlinedRect(p, QRectF(182, 142, 44, 5), QColor(236, 232, 224), 0.9);  // keyboard
    // the lamp
    QPainterPath arm;
    arm.moveTo(148, 146);
    arm.lineTo(152, 116);
    arm.lineTo(166, 106);
    p.save();
    // The arm is stroked twice with the same path, thick and dark, then thinner and yellow,
    // leaving a dark edge of (3.2 - 1.8) / 2 = 0.7 on each side.
    p.setPen(QPen(kit::Ink(), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    p.setPen(QPen(QColor(240, 200, 80), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    p.restore();
    // The shade is drawn after the arm so it hides the arm's upper end at (166, 106).
    QPainterPath shade;
    shade.moveTo(158, 100);
    shade.lineTo(176, 106);
    shade.lineTo(172, 118);
    shade.lineTo(152, 112);
    shade.closeSubpath();
    Outlined(p, shade, QColor(240, 200, 80), 1.1);
    OutlinedRect(p, QRectF(140, 142, 16, 5), QColor(240, 200, 80), 1.0);
    // the folded phone waiting on the desk
    p.save();
    // Translating first makes the −12° rotation turn the phone about (166, 141), around which its
    // rectangle is laid out.
    p.translate(166, 141);
    p.rotate(-12);
    OutlinedRect(p, QRectF(-5, -2.5, 11, 5), QColor(190, 200, 214), 0.9, 1.5);
    p.restore();
    // The glow comes after restore, so it is unrotated but placed at the same centre as the phone.
    kit::Glow(p, QPointF(166, 141), 6, QColor(120, 220, 255, 120));

    // low shelf with the television, switched off, under the window
    OutlinedRect(p, QRectF(14, 150, 96, 30), QColor(160, 112, 76), 1.2);
    OutlinedRect(p, QRectF(20, 158, 40, 16), QColor(140, 96, 64), 0.8);
    for (int i = 0; i < 5; ++i)
        OutlinedRect(p, QRectF(66 + i * 7, 156, 6, 20), QColor(90 + i * 30, 100 + (i % 2) * 60, 160 - i * 20), 0.7);
    // The television body (y 112 to 152) is drawn after the shelf, so its lower edge overlaps the
    // shelf top at 150.
    OutlinedRect(p, QRectF(26, 112, 60, 40), QColor(60, 60, 66), 1.2, 4);
    OutlinedRect(p, QRectF(31, 116, 42, 32), QColor(40, 48, 56), 0.8, 3);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    // A faint white ellipse reflects on the dark screen, which shows that the set is off.
    p.drawEllipse(QRectF(34, 118, 18, 10));
    p.restore();
    OutlinedEllipse(p, QRectF(76, 120, 6, 6), QColor(130, 130, 140), 0.7);
    OutlinedEllipse(p, QRectF(76, 130, 6, 6), QColor(130, 130, 140), 0.7);

    // a round rug and a cushion
    p.save();
    p.setPen(QPen(kit::Ink(), 1.2));
    p.setBrush(QColor(236, 150, 130));
    p.drawEllipse(QRectF(30, 204, 170, 40));
    p.setPen(QPen(QColor(250, 220, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    // The inner ring sits 12 in from the rug's sides and 4 from its top and bottom, so it follows
    // the outer ellipse.
    p.drawEllipse(QRectF(42, 208, 146, 32));
    p.restore();
    QPainterPath cushion;
    cushion.addRoundedRect(QRectF(84, 206, 52, 20), 8, 8);
    Outlined(p, cushion, QColor(250, 200, 90), 1.2);
    // a magazine on the rug
    p.save();
    // The magazine turns 14° about (160, 226). The pen and brush set for its red band stay inside
    // this save, so they do not reach later drawing.
    p.translate(160, 226);
    p.rotate(14);
    OutlinedRect(p, QRectF(-14, -9, 28, 18), QColor(250, 250, 250), 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 90, 80));
    p.drawRect(QRectF(-12, -7, 24, 6));
    p.restore();
}

QImage PaintRoom() {
    QImage img = story::Canvas();
    {
        // The painter lives only inside this block, so it has finished with img before Wash and
        // Finish work on the image directly.
        QPainter p(&img);
        kit::BeginPainter(p);
        Room(p);
    }
    // A warm orange wash at strength 0.18 is laid over the finished room.
    kit::Wash(img, QColor(255, 170, 90), 0.18);
    return story::Finish(img, 101, 0.3);
}

// What the television shows: a tourism advert, autumn colours around a pagoda, with a caption.
void Commercial(QPainter& p, const QRectF& screen) {
    // The clip to the rounded screen, and every pen and brush change below, is undone by the
    // restore at the end.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(screen, 10, 10);
    p.setClipPath(clip, Qt::IntersectClip);
    kit::Sky(p, screen, kit::TimeOfDay::Afternoon);
    kit::Clouds(p, QRectF(screen.left(), screen.top(), screen.width(), screen.height() * 0.3), kit::TimeOfDay::Noon, 5, 2);
    kit::Mountains(p, QRectF(screen.left(), screen.top() + screen.height() * 0.32, screen.width(), screen.height() * 0.3),
                   QColor(120, 150, 130), 21, 3);
    // The pagoda's base sits 60% across and 90% down the screen. For the screen (32, 38, 190, 142)
    // in PaintCommercial that is (146, 165.8).
    const QPointF base(screen.left() + screen.width() * 0.6, screen.top() + screen.height() * 0.9);
    kit::Grass(p, QRectF(screen.left(), base.y() - 4, screen.width(), screen.bottom() - base.y() + 4),
               QColor(120, 150, 90), 13);
    // The pagoda height is 92% of the screen height, about 130.6 here, so it rises almost to the
    // top edge.
    story::Pagoda(p, base, screen.height() * 0.92);
    // maple foliage framing the pagoda
    kit::Foliage(p, QRectF(screen.left() - 10, screen.top() + screen.height() * 0.55, screen.width() * 0.5,
                           screen.height() * 0.45), QColor(226, 90, 50), 8, 6);
    kit::Foliage(p, QRectF(screen.right() - screen.width() * 0.28, screen.top() + screen.height() * 0.62,
                           screen.width() * 0.35, screen.height() * 0.4), QColor(236, 150, 50), 9, 4);
    kit::Foliage(p, QRectF(screen.left() - 6, screen.top() - 14, screen.width() * 0.35, screen.height() * 0.3),
                 QColor(214, 70, 50), 10, 4);
    kit::Leaves(p, screen, 12, 18, QColor(230, 90, 50), 2.6);
    // the caption
    kit::OutlinedText(p, QRectF(screen.left(), screen.top() + screen.height() * 0.08, screen.width() * 0.45, 40),
                      Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("四季の\nツゲミへ"), kit::Mincho(17, true),
                      Qt::white, QColor(120, 40, 30), 1.6);
    // scan lines and the curved glass
    p.setPen(QPen(QColor(0, 0, 0, 26), 1));
    // The scan lines come after all the content so they darken everything: a 1-wide line every 2
    // units, 71 lines for a height of 142.
    for (qreal y = screen.top(); y < screen.bottom(); y += 2) p.drawLine(QPointF(screen.left(), y), QPointF(screen.right(), y));
    // The gradient stays clear up to 60% of its radius. With radius 0.75 × 190 = 142.5, darkening
    // starts 85.5 from the centre, and a screen corner about 118.6 away falls at 0.83 of the way.
    QRadialGradient glass(screen.center(), screen.width() * 0.75);
    glass.setColorAt(0.6, QColor(0, 0, 0, 0));
    glass.setColorAt(1, QColor(0, 0, 20, 110));
    p.fillRect(screen, glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    QPainterPath glare;
    // The glare is a crescent made of two quadratic curves between the same end points. One bows
    // up to a control point at top - 4 and the other sags to top + 22.
    glare.moveTo(screen.left() + 8, screen.top() + 8);
    glare.quadTo(screen.center().x(), screen.top() - 4, screen.right() - 10, screen.top() + 10);
    glare.quadTo(screen.center().x(), screen.top() + 22, screen.left() + 8, screen.top() + 8);
    p.drawPath(glare);
    p.restore();
}

QImage PaintCommercial() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        // a dim room lit by the screen
        kit::LinearFill(p, QRectF(0, 0, 254, 200), QColor(70, 56, 74), QColor(96, 74, 86));
        kit::LinearFill(p, QRectF(0, 200, 254, 54), QColor(110, 76, 58), QColor(80, 54, 42));
        kit::Glow(p, QPointF(127, 110), 160, QColor(190, 220, 255, 90));
        // the cabinet
        OutlinedRect(p, QRectF(10, 206, 234, 56), QColor(150, 104, 70), 1.4);
        OutlinedRect(p, QRectF(20, 216, 100, 30), QColor(136, 94, 62), 1.0);
        OutlinedRect(p, QRectF(134, 216, 100, 30), QColor(136, 94, 62), 1.0);
        // the set: a silver box with speakers under the screen
        OutlinedRect(p, QRectF(18, 26, 218, 182), QColor(196, 198, 206), 1.8, 14);
        QLinearGradient shine(QPointF(0, 26), QPointF(0, 208));
        shine.setColorAt(0, QColor(226, 228, 234));
        shine.setColorAt(1, QColor(164, 166, 176));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawRoundedRect(QRectF(20, 28, 214, 178), 13, 13);
        p.restore();
        const QRectF screen(32, 38, 190, 142);
        // The dark bezel is 4 larger than the screen and is drawn before Commercial, which paints
        // only inside the screen's rounded clip.
        OutlinedRect(p, screen.adjusted(-4, -4, 4, 4), QColor(40, 40, 46), 1.2, 12);
        Commercial(p, screen);
        p.save();
        p.setPen(QPen(QColor(120, 120, 130), 1));
        // The two speaker grilles are 5 vertical lines each, 5 apart, at x 40 to 60 and 194 to
        // 214. They sit in the band below the screen, which ends at 180.
        for (int i = 0; i < 5; ++i) p.drawLine(QPointF(40 + i * 5, 190), QPointF(40 + i * 5, 200));
        for (int i = 0; i < 5; ++i) p.drawLine(QPointF(194 + i * 5, 190), QPointF(194 + i * 5, 200));
        p.restore();
        kit::OutlinedEllipse(p, QRectF(120, 189, 12, 12), QColor(150, 152, 160), 1.0);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 255, 140));
        // A small green dot sits between the right grille and the round knob.
        p.drawEllipse(QPointF(176, 195), 2, 2);
        p.restore();
        // the remote control on the cabinet
        p.save();
        // The remote turns −18° about (200, 236). Its buttons are laid out around that origin and
        // the brush changes stay inside the save.
        p.translate(200, 236);
        p.rotate(-18);
        OutlinedRect(p, QRectF(-20, -6, 40, 12), QColor(50, 50, 58), 1.0, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 80, 70));
        p.drawEllipse(QPointF(-14, 0), 2.2, 2.2);
        p.setBrush(QColor(180, 180, 190));
        for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(-6 + i * 6, -2), 1.4, 1.4);
        for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(-6 + i * 6, 2.4), 1.4, 1.4);
        p.restore();
    }
    return story::Finish(img, 102, 0.35);
}

// Each global RegisterPicture pairs a file name and the "JPEG" tag with the function that paints
// that picture.
RegisterPicture ka001("KA001.dat", "JPEG", PaintRoom);
RegisterPicture ka002("KA002.dat", "JPEG", PaintCommercial);

}  // namespace
