// The small round title badge in the main window's top-left corner, in four
// seasons: cherry blossom, morning glories by the water, maple leaves, and
// snow with a camellia. A ribbon across the middle carries the title.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

#include "design_nature.h"
#include "design_paint.h"
#include "registry.h"

namespace design {
namespace {

// All badge geometry lives in an 80 × 80 frame. The ring spans radius 34.5 to 38.5 about the
// middle, so even the drop shadow, offset by (0.8, 1.2), ends at 41.2 + 38.5 = 79.7 and stays
// inside the frame.
constexpr QPointF kCentre(40, 40);
constexpr double kOuter = 38.5, kInner = 34.5;

// The ground gradient runs from groundTop to groundBottom down the inner disc; ring and ribbon are
// base colours from which lighter() and darker() derive every shade.
struct Season {
    QColor groundTop, groundBottom, ring, ribbon;
};

// Indexed directly by the season number, in the same order as the cases of Motifs, so callers must
// pass 0 to 3.
const Season kSeasons[4] = {
    {{255, 210, 226}, {255, 246, 240}, {214, 92, 134}, {222, 84, 128}},
    {{214, 240, 250}, {250, 254, 255}, {36, 112, 186}, {40, 104, 186}},
    {{255, 214, 120}, {250, 160, 70}, {160, 56, 20}, {176, 50, 26}},
    {{226, 236, 252}, {255, 255, 255}, {58, 84, 156}, {56, 82, 164}},
};

// Shading is white at the centre, a Mix tint at 0.3 of the radius and the full colour at the rim;
// the yellow throat is drawn last so it sits over the rays' inner ends.
void MorningGlory(QPainter& p, QPointF c, double r, QColor colour) {
    QRadialGradient g(c, r);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.3, Mix(colour, Qt::white, 0.6));
    g.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(140), 0.6));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // the five pale rays of the open trumpet
    p.setPen(QPen(QColor(255, 255, 255, 190), 0.9));
    // Rays start straight up (Qt's y axis points down) and step 72°: -90, -18, 54, 126, 198. Each
    // runs from 0.3r to 0.95r, short of both the throat and the rim.
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(-90.0 + 72.0 * i);
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.3, c + QPointF(std::cos(a), std::sin(a)) * r * 0.95);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 210));
    p.drawEllipse(c, r * 0.16, r * 0.16);
}

// The leaf is built around the origin, with its tip at (0, s) and its notch at (0, -0.45s). The
// save/translate/rotate/restore sequence turns it by rot degrees about c without leaking the
// transform into later drawing.
void HeartLeaf(QPainter& p, QPointF c, double s, double rot) {
    p.save();
    p.translate(c);
    p.rotate(rot);
    QPainterPath leaf;
    leaf.moveTo(0, s);
    leaf.cubicTo(-s * 1.2, 0, -s * 0.6, -s, 0, -s * 0.45);
    leaf.cubicTo(s * 0.6, -s, s * 1.2, 0, 0, s);
    p.setPen(QPen(QColor(50, 110, 60), 0.6));
    p.setBrush(QColor(96, 170, 90));
    p.drawPath(leaf);
    p.restore();
}

// Petal centres sit 0.5r out at 72° steps, so neighbours are 0.59r apart and petals of radius
// 0.58r overlap heavily. The yellow centre is drawn after them so it lies on top.
void Camellia(QPainter& p, QPointF c, double r) {
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(-90.0 + 72.0 * i);
        const QPointF pc = c + QPointF(std::cos(a), std::sin(a)) * r * 0.5;
        QRadialGradient g(pc, r * 0.7);
        g.setColorAt(0, QColor(236, 60, 70));
        g.setColorAt(1, QColor(176, 20, 40));
        p.setPen(QPen(QColor(130, 10, 30), 0.5));
        p.setBrush(g);
        p.drawEllipse(pc, r * 0.58, r * 0.58);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 80));
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

// Called under Badge's inner clip, so shapes reaching past the disc, such as the branch starting
// at x = -4, are trimmed to it. A season outside 0 to 3 draws no motifs.
void Motifs(QPainter& p, int season) {
    switch (season) {
        case 0:
            PaintBranch(p, QPointF(-4, 20), -8, 70, 4.2, QColor(96, 56, 50), 5, 1);
            // Each blossom is rotated by seven times its x, giving every flower its own turn; for
            // example, x = 16 gives 112°.
            for (const auto& [c, s] : {std::pair{QPointF(16, 17), 7.0}, {QPointF(31, 11), 6.0}, {QPointF(47, 15), 7.5},
                                       {QPointF(62, 21), 6.5}, {QPointF(22, 65), 6.5}, {QPointF(57, 65), 7.0}})
                PaintBlossom(p, c, s * 1.1, c.x() * 7, QColor(232, 84, 136));
            PaintPetal(p, QPointF(38, 68), 3, 40, QColor(246, 160, 186));
            PaintPetal(p, QPointF(70, 32), 3, -30, QColor(246, 160, 186));
            break;
        case 1:
            p.setPen(QPen(QColor(120, 180, 230), 1.2, Qt::SolidLine, Qt::RoundCap));
            // The rows lie at y = 62, 67 and 72. Each is eight quadratic arches 10 wide from x = 0
            // to 80, and the control point 3 up raises each crest by 1.5.
            for (int row = 0; row < 3; ++row) {
                QPainterPath wave;
                const double y = 62 + row * 5;
                wave.moveTo(0, y);
                for (double x = 0; x < 80; x += 10) wave.quadTo(x + 5, y - 3, x + 10, y);
                p.drawPath(wave);
            }
            // The leaves go down before the flowers so the blossoms overlap them.
            HeartLeaf(p, QPointF(22, 20), 5, -30);
            HeartLeaf(p, QPointF(58, 22), 5, 40);
            MorningGlory(p, QPointF(30, 16), 8, QColor(70, 90, 210));
            MorningGlory(p, QPointF(52, 14), 7, QColor(170, 80, 190));
            break;
        case 2:
            PaintMaple(p, QPointF(19, 20), 11, -20, QColor(220, 50, 30));
            PaintMaple(p, QPointF(40, 13), 10, 10, QColor(176, 28, 36));
            PaintMaple(p, QPointF(61, 21), 11, 30, QColor(200, 40, 30));
            PaintMaple(p, QPointF(25, 66), 8.5, 160, QColor(196, 40, 24));
            PaintMaple(p, QPointF(55, 67), 9.5, -150, QColor(166, 26, 40));
            break;
        case 3:
            for (const auto& [c, s] : {std::pair{QPointF(20, 18), 5.0}, {QPointF(40, 11), 4.0}, {QPointF(60, 18), 5.5},
                                       {QPointF(30, 26), 2.5}, {QPointF(52, 27), 2.5}})
                PaintSnowflake(p, c, s, QColor(120, 150, 210));
            HeartLeaf(p, QPointF(48, 70), 5, 60);
            HeartLeaf(p, QPointF(32, 71), 5, -70);
            Camellia(p, QPointF(40, 66), 7);
            break;
    }
}

// The tails are drawn before the band so the band hides their inner ends (x1 = 10 or 70 lies
// inside the band's 6 to 74). side * -4 notches the outer end inward; on the left the notch point
// is 0.5 + 4 = 4.5.
void Ribbon(QPainter& p, const Season& s) {
    const QColor deep = s.ribbon.darker(150);
    // the folded tails behind, peeping out beyond the ring
    for (int side : {-1, 1}) {
        QPainterPath tail;
        const double x0 = side < 0 ? 0.5 : 79.5, x1 = side < 0 ? 10 : 70;
        tail.moveTo(x1, 43);
        tail.lineTo(x0, 43);
        tail.lineTo(x0 + side * -4, 49.5);
        tail.lineTo(x0, 56);
        tail.lineTo(x1, 56);
        tail.closeSubpath();
        p.setPen(QPen(deep, 0.8));
        p.setBrush(s.ribbon.darker(125));
        p.drawPath(tail);
    }
    // With the control points 4 units above the corners, both edges bow upward by 2 at the middle,
    // to y = 34 and y = 50. The gradient from 34 to 52 spans that whole shape.
    QPainterPath band;
    band.moveTo(6, 36);
    band.quadTo(40, 32, 74, 36);
    band.lineTo(74, 52);
    band.quadTo(40, 48, 6, 52);
    band.closeSubpath();
    QLinearGradient g(0, 34, 0, 52);
    g.setColorAt(0, s.ribbon.lighter(125));
    g.setColorAt(0.5, s.ribbon);
    g.setColorAt(1, s.ribbon.darker(115));
    p.setPen(QPen(deep, 0.9));
    p.setBrush(g);
    p.drawPath(band);
    // the title, white with a dark edge, following the gentle sag of the band
    const QPainterPath title = TextPath(QStringLiteral("トワリコ"), Gothic(15.5), QPointF(40, 42.6));
    // The title is stroked with a 2.4-wide pen first, then filled white over it. The fill covers
    // the stroke's inner half, leaving a 1.2-wide dark edge.
    p.setPen(QPen(deep.darker(120), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(title);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(title);
}

// The soft drop shadow, the ring and the ground inside it.
void RingAndGround(QPainter& p, const Season& s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 40, 60, 50));
    p.drawEllipse(kCentre + QPointF(0.8, 1.2), kOuter, kOuter);
    QRadialGradient ring(kCentre + QPointF(-10, -12), kOuter * 1.4);
    ring.setColorAt(0, s.ring.lighter(135));
    ring.setColorAt(1, s.ring.darker(110));
    p.setBrush(ring);
    p.setPen(QPen(s.ring.darker(160), 1.0));
    p.drawEllipse(kCentre, kOuter, kOuter);
    QLinearGradient ground(0, 6, 0, 74);
    ground.setColorAt(0, s.groundTop);
    ground.setColorAt(1, s.groundBottom);
    p.setPen(QPen(QColor(255, 246, 210), 1.4));
    p.setBrush(ground);
    p.drawEllipse(kCentre, kInner, kInner);
}

// A gleam on the upper left of the ring.
void Gleam(QPainter& p) {
    // drawArc takes sixteenths of a degree: the arc sweeps from 100° to 150°, on the upper left.
    // Insetting the rectangle by 2 puts the arc at radius 36.5, on the ring between 34.5 and 38.5.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(kCentre.x() - kOuter + 2, kCentre.y() - kOuter + 2, 2 * kOuter - 4, 2 * kOuter - 4), 100 * 16,
              50 * 16);
}

// Painted in an 80 × 80 frame and scaled to `size`, so every size is drawn
// afresh rather than resampled from one picture.
QImage Badge(int season, int size = 80) {
    const Season& s = kSeasons[season];
    QImage img = Canvas(size, size);
    QPainter p(&img);
    Smooth(p);
    // Every later coordinate is in the 80-unit frame; at 512 px the scale factor is 6.4.
    p.scale(size / 80.0, size / 80.0);
    RingAndGround(p, s);
    // The clip is saved and restored so the ribbon and gleam, drawn afterwards, can extend over
    // the ring.
    p.save();
    QPainterPath inner;
    // The clip sits 0.7 inside the inner disc, half of the ground's 1.4 edge pen, so the motifs
    // never cover that pale rim line.
    inner.addEllipse(kCentre, kInner - 0.7, kInner - 0.7);
    p.setClipPath(inner);
    PaintDust(p, QRectF(0, 0, 80, 80), 60, QColor(230, 190, 90), 17 + season);
    Motifs(p, season);
    p.restore();
    Ribbon(p, s);
    Gleam(p);
    return img;
}

// Below 48 px the lettering and the little flowers blur into mush: the small
// icons keep the spring badge's ring and ground around one big blossom.
QImage SmallIcon(int size) {
    QImage img = Canvas(size, size);
    QPainter p(&img);
    Smooth(p);
    p.scale(size / 80.0, size / 80.0);
    RingAndGround(p, kSeasons[0]);
    // A blossom of size 29 nearly fills the inner disc of radius 34.5.
    PaintBlossom(p, kCentre + QPointF(0, 1), 29, 0, QColor(206, 40, 104));
    Gleam(p);
    return img;
}

const RegisterPicture badge0("design/badge0.png", "PNG", [] { return Badge(0); });
const RegisterPicture badge1("design/badge1.png", "PNG", [] { return Badge(1); });
const RegisterPicture badge2("design/badge2.png", "PNG", [] { return Badge(2); });
const RegisterPicture badge3("design/badge3.png", "PNG", [] { return Badge(3); });

// The program's icon on the desktop: the spring badge, at every size a
// desktop asks the hicolor theme for.
const bool icons = [] {
    // Runs once during static initialisation. Each recipe captures its own size by value; sizes 16
    // to 32 take SmallIcon, and 48 upward take the full badge.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        Recipes().push_back({QStringLiteral("icons/hicolor/%1x%1/apps/tsugemi.png").arg(size), QStringLiteral("PNG"),
                             [size] { return size < 48 ? SmallIcon(size) : Badge(0, size); }, false});
    // The lambda returns true only so that it can initialise a const bool.
    return true;
}();

}  // namespace
}  // namespace design
