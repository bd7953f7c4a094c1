// 八坂神社: by day the vermilion tower gate on its stone steps; late in the day
// the lantern-hung offering hall with its bell.
#include <QFont>
#include <QRadialGradient>
#include <cmath>

#include "landmarks.h"
#include "landmarks_buildings.h"

namespace landmarks {

namespace {

// Shared colours for the day gate's surroundings and the evening hall's beam and its white stripe.
const QColor kVermilion(214, 74, 46);
const QColor kPlaster(246, 240, 226);

// A wooden rack with paper lanterns hanging in a row.
void LanternRack(QPainter& p, qreal x0, qreal x1, qreal y, int count, qreal size, const Light& light) {
    // The top bar spans the rack. Both posts run from y-3 down to a fixed y=176, the top edge of
    // the street, whatever the rack's height.
    Shape(p, Rect(x0 - 3, y - 3, x1 - x0 + 6, 3), QColor(110, 76, 56), 0.7, 0.2);
    Shape(p, Rect(x0 - 3, y - 3, 2.5, 176 - y), QColor(110, 76, 56), 0.6, 0.2);
    Shape(p, Rect(x1 + 0.5, y - 3, 2.5, 176 - y), QColor(110, 76, 56), 0.6, 0.2);
    for (int i = 0; i < count; ++i) {
        // A single lantern is centred, which also avoids dividing by zero. Otherwise the first and
        // last lanterns sit 0.4·size inside the ends. With x0=6, x1=44, size 15 and count 3, the
        // lanterns are at x=12, 25 and 38.
        const qreal x = count == 1 ? (x0 + x1) / 2 : x0 + size * 0.4 + (x1 - x0 - size * 0.8) * i / (count - 1);
        PaperLantern(p, QPointF(x, y), size, light, light.Late());
    }
}

}  // namespace

// Everything is placed relative to cx and beamY. The bell centre is 15 below the beam, the rope
// runs from beamY+22 to ropeBottom, the tassel hangs 10 below that and the box top is at
// ropeBottom+14. With beamY 110 and ropeBottom 178, the bell is at y 125 and the box spans y
// 185–214.
void PaintBellAndRope(QPainter& p, qreal cx, qreal beamY, qreal ropeBottom, const Light& light) {
    // a warm glow around the bell, as if it waits to be rung
    const QPointF bell(cx, beamY + 15);
    QRadialGradient glow(bell, 46);
    glow.setColorAt(0, QColor(255, 236, 160, light.Late() ? 170 : 110));
    glow.setColorAt(1, QColor(255, 220, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(bell, 46, 46);
    // rope, twisted from red, white and purple cloth
    const qreal top = beamY + 22, w = 7;
    const QColor bands[3] = {QColor(206, 48, 44), QColor(246, 240, 230), QColor(128, 70, 150)};
    // The rope is first filled white; red and purple stripes are then clipped over it, so white
    // shows between them.
    QPainterPath rope = Rect(cx - w / 2, top, w, ropeBottom - top);
    Shape(p, rope, bands[1], 1.0, 0.3);
    p.save();
    p.setClipPath(rope, Qt::IntersectClip);
    int k = 0;
    // Slanted stripes step every 4.5 px and rise 4 px across the rope. k%3==1 picks purple and the
    // rest red, so the sequence runs red, purple, red, red, purple and so on. Starting at top-4
    // covers the rope's top edge.
    for (qreal y = top - 4; y < ropeBottom; y += 4.5, ++k) {
        Shape(p, Poly({QPointF(cx - w, y + 3), QPointF(cx + w, y - 1), QPointF(cx + w, y + 1.6), QPointF(cx - w, y + 5.6)}),
              bands[k % 3 == 1 ? 2 : 0], 0, 0);
    }
    p.restore();
    // The rope path is drawn again with a transparent fill, adding only its edge after the clip
    // has been removed.
    Shape(p, rope, Qt::transparent, 1.0, 0.3);
    // tassel
    for (int i = -3; i <= 3; ++i)
        Stroke(p, QPointF(cx + i * 0.8, ropeBottom), QPointF(cx + i * 2.2, ropeBottom + 10), 1.2, bands[i % 2 == 0 ? 0 : 2], 0.2);
    Shape(p, Rect(cx - 4.5, ropeBottom - 2, 9, 3.5), QColor(230, 190, 90), 0.7, 0.2);
    // the bell
    Stroke(p, QPointF(cx, beamY), QPointF(cx, beamY + 4), 1.4, Ink(), 0);
    Shape(p, Ellipse(bell, 10, 10), QColor(226, 178, 64), 1.2, 0.3);
    Shape(p, Rect(cx - 4, beamY + 3, 8, 3), QColor(176, 130, 50), 0.8, 0.1);
    Stroke(p, bell + QPointF(-6, 3), bell + QPointF(6, 3), 1.4, QColor(96, 62, 30), 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 200));
    p.drawEllipse(bell + QPointF(-3.5, -4), 3, 2.2);
    // sparkles around it
    const QPointF sparks[3] = {bell + QPointF(-16, -8), bell + QPointF(15, -2), bell + QPointF(-12, 10)};
    for (const QPointF& s : sparks) {
        Stroke(p, s + QPointF(-3, 0), s + QPointF(3, 0), 1.0, QColor(255, 250, 210), 0);
        Stroke(p, s + QPointF(0, -3), s + QPointF(0, 3), 1.0, QColor(255, 250, 210), 0);
    }
    // offering box
    const qreal by = ropeBottom + 14;
    Shape(p, Poly({QPointF(cx - 46, by), QPointF(cx + 46, by), QPointF(cx + 42, by - 7), QPointF(cx - 42, by - 7)}),
          QColor(170, 120, 80), 1.0, 0.3);
    // x*1.02 - cx*0.02 equals x + 0.02(x - cx). Lid slats splay outward, and the end slat at cx+40
    // shifts 0.8 px at its foot.
    for (qreal x = cx - 40; x <= cx + 40; x += 5) Stroke(p, QPointF(x, by - 6), QPointF(x * 1.02 - cx * 0.02, by - 1), 1.0, QColor(100, 66, 44), 0.1);
    Shape(p, Rect(cx - 46, by, 92, 22), QColor(150, 100, 66), 1.1, 0.3);
    Shape(p, Rect(cx - 46, by, 92, 4), QColor(120, 80, 56), 0.8, 0.2);
    ShadeSide(p, Rect(cx - 46, by, 92, 22), cx, light, 0.25);
    // The font is requested by family name; Qt substitutes another if it is not installed.
    QFont f(QStringLiteral("IPAMincho"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(250, 228, 170));
    p.drawText(QRectF(cx - 40, by + 5, 80, 16), Qt::AlignCenter, QStringLiteral("奉　納"));
}

void PaintYasakaShrine(QPainter& p, const Light& light) {
    // Late light paints the offering hall and returns early; otherwise the gate scene is painted.
    if (light.Late()) {
        // the offering hall, hung with rows of lit lanterns
        Sky(p, light, 60);
            Shape(p, Rect(-4, 56, 262, 44), QColor(110, 74, 56), 0.9);
        Shape(p, Rect(-4, 96, 262, 104), QColor(92, 62, 48), 1.0);
        // lattice doors at the back of the hall, a bamboo blind and the white curtain
        for (qreal x = 30; x < 230; x += 7) Stroke(p, QPointF(x, 134), QPointF(x, 196), 0.8, QColor(128, 90, 66), 0.1);
        for (qreal y = 138; y < 196; y += 7) Stroke(p, QPointF(26, y), QPointF(228, y), 0.8, QColor(128, 90, 66), 0.1);
        Shape(p, Rect(24, 112, 206, 24), QColor(186, 156, 106), 0.8);
        for (qreal y = 115; y < 136; y += 2.6) Stroke(p, QPointF(25, y), QPointF(229, y), 0.5, QColor(136, 110, 76), 0.1);
        Stroke(p, QPointF(24, 113), QPointF(230, 113), 2.5, QColor(60, 110, 90), 0.1);
        QPainterPath curtain;
        curtain.moveTo(-4, 98);
        curtain.lineTo(258, 98);
        curtain.lineTo(258, 110);
        // Scallops step left 26 px at a time from x 258. The last one, begun at x=-2, ends at -28,
        // past the left edge. closeSubpath then returns to (-4,98).
        for (qreal x = 258; x > -4; x -= 26) curtain.quadTo(x - 13, 116, x - 26, 110);
        curtain.closeSubpath();
        Shape(p, curtain, QColor(244, 238, 228), 0.9);
        for (qreal x : {70.0, 184.0}) {
            Shape(p, Ellipse(QPointF(x, 106), 5, 5), QColor(120, 62, 140), 0.7, 0.1);
            Shape(p, Ellipse(QPointF(x, 106), 2, 2), QColor(244, 238, 228), 0, 0);
        }
        Pillars(p, 16, 238, 4, 56, 204, 9, kVermilion);
        Shape(p, Rect(-4, 50, 262, 10), kVermilion, 1.0);
        Stroke(p, QPointF(-4, 55), QPointF(258, 55), 1.3, kPlaster, 0.2);
        Brackets(p, -2, 256, 46, 4.5, QColor(72, 150, 120));
        Roof(p, 127, 46, 160, 62, 10, 100, TiledRoof(), light);
        for (int row = 0; row < 2; ++row) {
            const qreal y = 62 + row * 22;
            Stroke(p, QPointF(-4, y), QPointF(258, y), 1.6, QColor(110, 76, 56), 0.2);
            for (int i = 0; i < 11; ++i) {
                // The second row shifts half a step (11.9 px) to stagger the lanterns. In row 1,
                // the lanterns at x≈115.1 and 138.9 lie within 16 px of the centre and are
                // skipped.
                const qreal x = 8 + i * 23.8 + row * 11.9;
                if (std::abs(x - 127) < 16 && row == 1) continue;  // leave the bell clear
                PaperLantern(p, QPointF(x, y), 18, light, true);
            }
        }
        // veranda edge and the stone forecourt
        Shape(p, Rect(-4, 196, 262, 8), QColor(134, 96, 70), 0.9);
        StonePaving(p, Rect(-4, 204, 262, 54), 120, QColor(200, 190, 176), 91);
        LongShadows(p, Rect(-4, 204, 262, 54), light, 92, 4);
        for (qreal x : {16.0, 238.0}) Shadow(p, QPointF(x, 205), 12, 60, light, 0.7);
        // The bell beam at y 110 hangs below the second lantern row (y 84), in the gap left above.
        PaintBellAndRope(p, 127, 110, 178, light);
        return;
    }
    Sky(p, light, 170);
    Cloud(p, QPointF(40, 24), 50, light, 31);
    Cloud(p, QPointF(214, 14), 46, light, 32);
    // the woods of the precinct behind the gate
    TreeLine(p, -6, 262, 150, 46, QColor(84, 128, 82), 33);
    QPainterPath yard = Rect(-4, 146, 262, 34);
    Shape(p, yard, QColor(222, 210, 184), 0.8);
    Pebbles(p, yard, 90, QColor(190, 176, 150), 37);
    Tree(p, QPointF(14, 166), 32, QColor(92, 140, 88), light, 34);
    Tree(p, QPointF(242, 166), 34, QColor(80, 128, 82), light, 35);
    TowerGate(p, light, TiledRoof());
    // The steps come after the gate so they overlap its base.
    Steps(p, 127, 72, 60, 178, 152, 6, QColor(200, 194, 184), light);
    QPainterPath street = Poly({QPointF(-4, 176), QPointF(258, 176), QPointF(258, 258), QPointF(-4, 258)});
    StonePaving(p, street, 110, QColor(214, 204, 186), 36);
    // Racks stand at two heights on each side; their posts all reach y 176, where the street
    // paving begins.
    LanternRack(p, 6, 44, 104, 3, 15, light);
    LanternRack(p, 6, 44, 126, 3, 15, light);
    LanternRack(p, 210, 248, 104, 3, 15, light);
    LanternRack(p, 210, 248, 126, 3, 15, light);
    PaperLantern(p, QPointF(110, 99), 22, light, false);
    PaperLantern(p, QPointF(144, 99), 22, light, false);
}

}  // namespace landmarks
