// The little pictures of the ten destinations on the city map, each centred
// on its spot and about 18 px across, drawn like a guide-book's map symbols.
#include <QLinearGradient>
#include <QRadialGradient>

#include "design_citymap.h"
#include "design_paint.h"

namespace design {

namespace {

// Draws the map's ten landmark pictograms in small local coordinates around the origin, roughly
// -12 to 10 on each axis, so the caller places them with its painter transform. PaintLandmark
// picks one by index 0 to 9, ignores any other index, and wraps the drawing in save and restore
// with antialiasing switched on. The helpers share a palette, an outline pen, a curved roof shape,
// a ground shadow and a round tree. Each picture relies on painting order: later shapes cover
// earlier ones, so walls and piers go down before roofs and decks.
const QColor kOutline(70, 48, 36);
const QColor kVermilion(226, 70, 40);
const QColor kRoof(74, 76, 92);
const QColor kWood(150, 96, 56);
const QColor kGold(240, 196, 60);

// The outline pen for outlined shapes, round-capped and round-joined, 0.7 wide unless another
// width is given.
QPen Line(double w = 0.7) { return QPen(kOutline, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A temple roof: a wide curved sweep with upturned eaves, ridge at `top`.
QPainterPath Roof(double cx, double top, double halfWidth, double height) {
    // The eave tips sit at (cx ± halfWidth, top + height), and the flat ridge spans cx ± 0.45
    // halfWidth at `top`; the underside curves up to top + 0.86 height at the centre. For example,
    // Roof(0, -9, 10, 5.8) has its eaves at y -3.2 and its ridge from -4.5 to 4.5.
    QPainterPath r;
    r.moveTo(cx - halfWidth, top + height);
    r.quadTo(cx - halfWidth * 0.55, top + height * 0.55, cx - halfWidth * 0.45, top);
    r.lineTo(cx + halfWidth * 0.45, top);
    r.quadTo(cx + halfWidth * 0.55, top + height * 0.55, cx + halfWidth, top + height);
    r.quadTo(cx, top + height * 0.72, cx - halfWidth, top + height);
    return r;
}

void Shadow(QPainter& p, double rx, double ry, double dy) {
    // Leaves the pen off and the brush set, so callers choose their own pen after it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 10, 60));
    p.drawEllipse(QPointF(0.6, dy), rx, ry);
}

void Tree(QPainter& p, QPointF c, double r, QColor leaf) {
    // The gradient's centre is set up and to the left of the crown, which lights it from that
    // side.
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.4), r * 1.2);
    g.setColorAt(0, Mix(leaf, Qt::white, 0.35));
    g.setColorAt(1, leaf.darker(125));
    p.setPen(QPen(leaf.darker(160), 0.5));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// 嵐山: the long bridge across the river below the wooded, autumn-red hill.
void Arashiyama(QPainter& p) {
    p.setPen(Line(0.6));
    QPainterPath hill;
    hill.moveTo(-10, 2);
    hill.cubicTo(-7, -9, 1, -11, 4, -6);
    hill.cubicTo(6, -9, 10, -6, 10, 2);
    hill.closeSubpath();
    QLinearGradient g(0, -10, 0, 2);
    g.setColorAt(0, QColor(120, 176, 96));
    g.setColorAt(1, QColor(80, 140, 80));
    p.setBrush(g);
    p.drawPath(hill);
    p.setPen(Qt::NoPen);
    // Six autumn dots sit on the hill, alternating between two colours by index parity.
    const QPointF reds[] = {{-5, -4}, {-1, -7}, {3, -3}, {7, -2}, {-7, 0}, {1, -1}};
    for (int i = 0; i < 6; ++i) {
        p.setBrush(i % 2 ? QColor(232, 96, 48) : QColor(246, 170, 60));
        p.drawEllipse(reds[i], 1.8, 1.5);
    }
    // the bridge, seen from the side: deck, rail and a row of piers
    p.setPen(Line(0.6));
    p.setBrush(QColor(176, 120, 70));
    p.drawRect(QRectF(-10, 3, 20, 2.2));
    p.setPen(QPen(kOutline, 0.7));
    // Six piers at 3.6 spacing run from x -9 to 9, hanging below the deck's bottom edge at 5.2.
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(-9 + i * 3.6, 5.2), QPointF(-9 + i * 3.6, 8));
    p.drawLine(QPointF(-10, 1.6), QPointF(10, 1.6));
}

// 八坂神社: the vermilion two-storey gate.
void Yasaka(QPainter& p) {
    Shadow(p, 9, 2, 8);
    p.setPen(Line());
    p.setBrush(QColor(250, 246, 236));
    p.drawRect(QRectF(-7, -2, 14, 9));
    // Pillars and a beam go over the pale body, followed by the door, the lower roof, an upper
    // band and the small top roof, in back-to-front order.
    p.setBrush(kVermilion);
    for (double x : {-7.0, -3.0, 2.0, 6.0}) p.drawRect(QRectF(x, -2, 1.2, 9));
    p.drawRect(QRectF(-7.5, -3.4, 15, 1.6));
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(QRectF(-1.8, 1, 3.6, 6));
    p.setBrush(kRoof);
    p.drawPath(Roof(0, -9, 10, 5.8));
    p.setBrush(kVermilion);
    p.drawRect(QRectF(-5, -5.2, 10, 1.6));
    p.setBrush(kRoof);
    p.drawPath(Roof(0, -10.2, 5, 1.6));
}

// 鴨川: the old wooden bridge over the river, a plover flying past.
void Kamogawa(QPainter& p) {
    Shadow(p, 9.5, 1.5, 6.5);
    // deck seen from the side, gently arched, with its piers standing in the water
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(QColor(120, 84, 56));
    // Piers are drawn before the deck, so the arched deck covers their tops.
    for (double x : {-6.0, -2.0, 2.0, 6.0}) p.drawRect(QRectF(x - 0.6, 1.5, 1.2, 5.0));
    QPainterPath deck;
    deck.moveTo(-10, 2.6);
    deck.quadTo(0, -0.8, 10, 2.6);
    deck.lineTo(10, 4.4);
    deck.quadTo(0, 1.0, -10, 4.4);
    deck.closeSubpath();
    p.setBrush(QColor(186, 134, 84));
    p.drawPath(deck);
    // the railing, with bronze caps on its posts
    QPainterPath rail;
    rail.moveTo(-10, -0.8);
    rail.quadTo(0, -4.2, 10, -0.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 100, 60), 1.0));
    p.drawPath(rail);
    p.setPen(QPen(QColor(150, 100, 60), 0.7));
    for (double x : {-9.0, -4.5, 0.0, 4.5, 9.0}) {
        // The rail's control point lies midway in x, so x is linear in t and y = -0.8 - 6.8t(1 -
        // t). For example, x = 0 gives t = 0.5 and a post top at -2.5.
        const double t = (x + 10) / 20;
        const double top = -0.8 - 6.8 * t * (1 - t);  // on the railing's curve
        p.drawLine(QPointF(x, top), QPointF(x, top + 3.4));
    }
    p.setPen(QPen(kOutline, 0.4));
    p.setBrush(QColor(120, 150, 110));
    for (double x : {-9.0, 9.0}) p.drawEllipse(QPointF(x, -1.6), 1.0, 1.1);
    // the plover
    p.setPen(QPen(kOutline, 0.5));
    p.setBrush(Qt::white);
    QPainterPath bird;
    bird.moveTo(-3, -9.5);
    bird.cubicTo(-1, -12.5, 3, -11.5, 4.5, -9.5);
    bird.cubicTo(2.5, -7.8, -1, -7.8, -3, -9.5);
    p.drawPath(bird);
    p.setBrush(kOutline);
    // An eye dot and a short beak line finish the bird at its pointed right end.
    p.drawEllipse(QPointF(3.0, -10.0), 0.45, 0.45);
    p.setPen(QPen(QColor(240, 150, 40), 0.8));
    p.drawLine(QPointF(4.5, -9.6), QPointF(6.0, -9.4));
}

// 清水寺: the hall on its tall wooden stage over the hillside.
void Kiyomizu(QPainter& p) {
    p.setPen(Qt::NoPen);
    QPainterPath slope;
    slope.moveTo(-10, 9);
    slope.cubicTo(-4, 6, 4, -2, 10, -6);
    slope.lineTo(10, 9);
    slope.closeSubpath();
    p.setBrush(QColor(110, 168, 92));
    p.drawPath(slope);
    // the lattice of pillars under the stage
    p.setPen(QPen(kWood.darker(130), 0.8));
    // Pillars stand at 2.6 spacing and get shorter toward the right, their feet going from y 8.5
    // up to 3.7 to follow the rising slope.
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(-8 + i * 2.6, 0.5), QPointF(-8 + i * 2.6, 8.5 - i * 1.2));
    p.drawLine(QPointF(-8.5, 4), QPointF(3, 3));
    p.drawLine(QPointF(-8.5, 6.5), QPointF(0, 5.5));
    p.setPen(Line(0.6));
    p.setBrush(QColor(184, 130, 80));
    p.drawRect(QRectF(-9.5, -0.8, 16, 1.8));
    p.setBrush(QColor(250, 244, 230));
    p.drawRect(QRectF(-4, -5, 10, 4.2));
    p.setBrush(kVermilion);
    for (double x : {-4.0, -0.5, 3.0, 5.4}) p.drawRect(QRectF(x, -5, 0.9, 4.2));
    p.setBrush(QColor(118, 96, 80));
    // The roof's eaves reach y -4.8, covering the hall's top edge at -5.
    p.drawPath(Roof(1, -10, 8.5, 5.2));
}

// 金閣寺: the golden pavilion over its pond.
void Kinkaku(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 230, 170));
    p.drawEllipse(QPointF(0, 7), 9.5, 3);
    p.setBrush(QColor(240, 200, 80, 110));
    p.drawRect(QRectF(-4, 5.5, 8, 3));
    p.setPen(Line(0.6));
    // One horizontal gradient spans both gold storeys, so their shading lines up.
    QLinearGradient gold(-6, 0, 6, 0);
    gold.setColorAt(0, QColor(200, 150, 30));
    gold.setColorAt(0.4, QColor(255, 230, 120));
    gold.setColorAt(1, QColor(210, 160, 40));
    p.setBrush(QColor(242, 236, 220));
    p.drawRect(QRectF(-6, 1.5, 12, 4));  // the plain ground floor
    p.setBrush(gold);
    p.drawRect(QRectF(-5.2, -3.2, 10.4, 3.6));
    p.drawRect(QRectF(-3.4, -7.8, 6.8, 3.2));
    p.setBrush(QColor(90, 70, 50));
    // The three roofs are drawn after the storeys, so each eave hides the join between the floors
    // below it.
    p.drawPath(Roof(0, -0.2, 8.5, 2.2));
    p.drawPath(Roof(0, -4.8, 7, 2.0));
    p.drawPath(Roof(0, -10.5, 5.2, 2.9));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(0, -11.2), 0.9, 0.9);
}

// 銀閣寺: the dark two-storey pavilion and its cone of white sand.
void Ginkaku(QPainter& p) {
    Shadow(p, 9, 2, 7.5);
    p.setPen(Line(0.6));
    QPainterPath cone;
    // The sand cone is a trapezoid with a flat top at y 2.5, beside the hall.
    cone.moveTo(-10, 7);
    cone.lineTo(-8.4, 2.5);
    cone.lineTo(-5.6, 2.5);
    cone.lineTo(-4, 7);
    cone.closeSubpath();
    p.setBrush(QColor(250, 250, 246));
    p.drawPath(cone);
    p.setBrush(QColor(230, 224, 206));
    p.drawRect(QRectF(-3, 1, 11, 6));
    p.setBrush(QColor(120, 96, 76));
    for (double x : {-3.0, 1.0, 5.0, 7.6}) p.drawRect(QRectF(x, 1, 0.8, 6));
    p.setBrush(QColor(200, 200, 206));
    p.drawRect(QRectF(-0.6, -4.6, 6.2, 3.8));
    p.setBrush(QColor(92, 92, 104));
    p.drawPath(Roof(2.5, -1.6, 7.8, 2.8));
    p.drawPath(Roof(2.5, -8.6, 5.4, 4.0));
    p.setBrush(QColor(230, 200, 90));
    p.drawEllipse(QPointF(2.5, -9.2), 0.8, 0.8);
}

// 二条城: the white-walled gatehouse on its stone base.
void Nijo(QPainter& p) {
    p.setPen(Line(0.6));
    QPainterPath base;
    base.moveTo(-8, 7);
    base.lineTo(-6.6, 2);
    base.lineTo(6.6, 2);
    base.lineTo(8, 7);
    base.closeSubpath();
    p.setBrush(QColor(170, 166, 156));
    p.drawPath(base);
    p.setPen(QPen(QColor(120, 116, 106), 0.4));
    p.drawLine(QPointF(-7.3, 4.5), QPointF(7.3, 4.5));
    p.setPen(Line(0.6));
    p.setBrush(QColor(252, 252, 248));
    p.drawRect(QRectF(-5.6, -3, 11.2, 5));
    p.drawRect(QRectF(-3.2, -7.6, 6.4, 3.4));
    p.setBrush(QColor(40, 40, 48));
    for (double x : {-4.0, -1.0, 2.0}) p.drawRect(QRectF(x, -1.4, 1.6, 1.4));
    p.setBrush(QColor(60, 76, 92));
    p.drawPath(Roof(0, -4.4, 8.2, 2.4));
    p.drawPath(Roof(0, -10.6, 5.4, 3.2));
    p.setBrush(kGold);
    // The upper roof's ridge runs from about -2.4 to 2.4 at y -10.6, so the two gold ornaments sit
    // on its ends.
    p.drawEllipse(QPointF(-2.4, -10.6), 0.7, 0.7);
    p.drawEllipse(QPointF(2.4, -10.6), 0.7, 0.7);
}

// 下鴨神社: a vermilion torii among the trees of the shrine forest.
void Shimogamo(QPainter& p) {
    // The trees go down first, so the torii stands in front of them.
    Tree(p, QPointF(-7, -3), 3.6, QColor(70, 150, 80));
    Tree(p, QPointF(7, -4), 3.8, QColor(60, 140, 74));
    Tree(p, QPointF(0, -8), 3.2, QColor(84, 160, 90));
    p.setPen(Line(0.6));
    p.setBrush(kVermilion);
    p.drawRect(QRectF(-5, -3, 1.6, 11));
    p.drawRect(QRectF(3.4, -3, 1.6, 11));
    p.drawRect(QRectF(-6.6, -1.8, 13.2, 1.3));
    // The top beam is a curved band, 1.6 thick at its ends and 1.4 in the middle.
    QPainterPath kasagi;
    kasagi.moveTo(-8.5, -5.2);
    kasagi.quadTo(0, -3.6, 8.5, -5.2);
    kasagi.lineTo(8.2, -3.6);
    kasagi.quadTo(0, -2.4, -8.2, -3.6);
    kasagi.closeSubpath();
    p.setBrush(QColor(50, 40, 40));
    p.drawPath(kasagi);
}

// 哲学の道: the stone path beside the canal, under cherry blossom.
void Tetsugaku(QPainter& p) {
    p.setPen(QPen(QColor(200, 180, 140), 0.5));
    p.setBrush(QColor(236, 222, 190));
    QPainterPath path;
    path.moveTo(-3, -10);
    path.cubicTo(-1, -3, -4, 3, -3, 10);
    path.lineTo(1, 10);
    path.cubicTo(0, 3, 3, -3, 1, -10);
    path.closeSubpath();
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    const QPointF trees[] = {{-7, -6}, {6, -5}, {-7.5, 3}, {6, 4}, {-5, 8.5}};
    for (const QPointF& t : trees) {
        p.setBrush(QColor(110, 80, 60));
        // Each trunk hangs 2.6 down from the crown's centre, and the crown is painted over its
        // top.
        p.drawRect(QRectF(t.x() - 0.4, t.y(), 0.8, 2.6));
        QRadialGradient g(t + QPointF(-0.8, -1), 4);
        g.setColorAt(0, QColor(255, 236, 242));
        g.setColorAt(1, QColor(244, 160, 188));
        p.setBrush(g);
        p.drawEllipse(t, 3.2, 2.7);
    }
}

// 東寺: the five-storey pagoda.
void Toji(QPainter& p) {
    Shadow(p, 6.5, 1.6, 9);
    p.setPen(Line(0.5));
    for (int i = 0; i < 5; ++i) {
        // Tiers rise 3.3 apart and narrow by 0.8: the bottom tier has y 6.5 and width 7.2, and the
        // top tier has y -6.7 and width 4.0. Each body is drawn after the roof below it, so it
        // covers that roof's ridge.
        const double y = 6.5 - i * 3.3;
        const double w = 7.2 - i * 0.8;
        p.setBrush(QColor(150, 86, 50));
        p.drawRect(QRectF(-w * 0.45, y - 1.6, w * 0.9, 2.4));
        p.setBrush(QColor(70, 60, 60));
        p.drawPath(Roof(0, y - 2.6, w, 1.5));
    }
    p.setPen(QPen(QColor(200, 160, 60), 0.9));
    // The spire rises through the top roof, whose ridge is at -9.3, up to -12, and is crossed by
    // four rings.
    p.drawLine(QPointF(0, -8.5), QPointF(0, -12));
    p.setPen(QPen(QColor(200, 160, 60), 0.5));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(-1, -9 - i * 0.8), QPointF(1, -9 - i * 0.8));
}

}  // namespace

void PaintLandmark(QPainter& p, int place) {
    p.save();
    Smooth(p);
    // An index outside 0 to 9 draws nothing but still saves, smooths and restores the painter.
    switch (place) {
        case 0: Arashiyama(p); break;
        case 1: Yasaka(p); break;
        case 2: Kamogawa(p); break;
        case 3: Kiyomizu(p); break;
        case 4: Kinkaku(p); break;
        case 5: Ginkaku(p); break;
        case 6: Nijo(p); break;
        case 7: Shimogamo(p); break;
        case 8: Tetsugaku(p); break;
        case 9: Toji(p); break;
        default: break;
    }
    p.restore();
}

}  // namespace design
