// Seasonal motifs drawn in a soft, decorative screen-painting manner.
#include "design_nature.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

#include "design_paint.h"

namespace design {

namespace {
// Draws seasonal motifs with a QPainter: a forking branch, maple leaves, cherry blossoms and
// petals, bamboo, pampas grass, snowflakes and dust. Single leaves and flowers are drawn around
// the origin and placed by translate and rotate (and scale for the unit shapes) between save and
// restore, so the caller's painter state comes back unchanged. Each randomised motif builds its
// own Rng from the seed it is given, so one seed always gives the same picture. This helper turns
// degrees into a unit vector with y downward: 0 points right, 90 points down.
QPointF Heading(double angleDeg) {
    const double a = qDegreesToRadians(angleDeg);
    return QPointF(std::cos(a), std::sin(a));
}
}  // namespace

// Grows the limb as equal straight segments, each turning a random -14 to 14 degrees from the
// last. Length 100 gives max(3, 7) = 7 segments of about 14.3, and the width tapers so the tip is
// 20% of `width`. Every draw comes from one seed in a fixed order, so adding or removing a draw
// reshapes the whole branch.
std::vector<Twig> PaintBranch(QPainter& p, QPointF base, double angle, double length, double width, QColor bark,
                              std::uint32_t seed, int depth) {
    Rng rng(seed);
    std::vector<Twig> growth;
    const int segments = std::max(3, int(length / 14));
    const double step = length / segments;
    QPointF at = base;
    double dir = angle;
    bool left = rng.uniform() < 0.5;
    for (int i = 0; i < segments; ++i) {
        const double w0 = width * (1.0 - double(i) / segments * 0.8);
        const double w1 = width * (1.0 - double(i + 1) / segments * 0.8);
        dir += rng.range(-14, 14);
        const QPointF next = at + Heading(dir) * step;
        // each segment is a quadrilateral, joined with round ends so the bark reads as one limb
        const QPointF n0 = Heading(dir + 90) * (w0 / 2), n1 = Heading(dir + 90) * (w1 / 2);
        // The corners are the segment's two ends pushed out by the half-width normals n0 and n1,
        // and the circle at `next` rounds the joint with the following segment.
        QPainterPath seg;
        seg.moveTo(at + n0);
        seg.lineTo(next + n1);
        seg.lineTo(next - n1);
        seg.lineTo(at - n0);
        seg.closeSubpath();
        seg.addEllipse(next, w1 / 2, w1 / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(bark);
        p.drawPath(seg);
        // a darker lower edge and a few flecks give the bark its roughness
        p.setPen(QPen(bark.darker(150), std::max(0.5, w0 * 0.18), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at - n0 * 0.7, next - n1 * 0.7);
        // The width test comes first, so a thin segment gets no fleck and also draws no random
        // number.
        if (w0 > 3 && rng.uniform() < 0.6) {
            p.setPen(QPen(bark.lighter(140), std::max(0.5, w0 * 0.12), Qt::SolidLine, Qt::RoundCap));
            const QPointF f = at + (next - at) * rng.range(0.2, 0.7);
            p.drawLine(f + n0 * 0.2, f + (next - at) * 0.15 + n0 * 0.3);
        }
        // Each joint is listed before the points of any twig that forks from it.
        growth.push_back({next, dir});
        // Twigs fork only at inner joints and only while depth remains. Each starts 30 to 55
        // degrees off the heading, on alternating sides, with 35 to 55% of this length and 70% of
        // the end width, seeded from this seed and the joint index.
        if (depth > 0 && i >= 1 && i < segments - 1 && rng.uniform() < 0.55) {
            const double side = left ? -1 : 1;
            left = !left;
            const auto sub = PaintBranch(p, next, dir + side * rng.range(30, 55), length * rng.range(0.35, 0.55),
                                         w1 * 0.7, bark, seed * 31 + i, depth - 1);
            growth.insert(growth.end(), sub.begin(), sub.end());
        }
        at = next;
    }
    return growth;
}

void PaintMaple(QPainter& p, QPointF c, double size, double rotation, QColor colour) {
    p.save();
    p.translate(c);
    p.rotate(rotation);
    p.scale(size, size);
    // stalk first, then the blade over it
    p.setPen(QPen(colour.darker(150), 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0.1), QPointF(0.08, 0.7));
    QRadialGradient g(QPointF(0, 0), 1.0);
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(0.7, colour);
    g.setColorAt(1, colour.darker(125));
    p.setPen(QPen(colour.darker(160), 0.04));
    p.setBrush(g);
    p.drawPath(MapleLeaf());
    // veins from the stalk to each lobe tip
    p.setPen(QPen(colour.darker(140), 0.035, Qt::SolidLine, Qt::RoundCap));
    // With MapleLeaf's start of -225° and 45° steps, each of the seven veins reaches 80% of the
    // way to its lobe's tip; i = 3 points at -90°, straight up.
    const double lobes[7] = {0.45, 0.75, 0.95, 1.0, 0.95, 0.75, 0.45};
    for (int i = 0; i < 7; ++i) {
        const double a = qDegreesToRadians(-225.0 + 45.0 * i);
        p.drawLine(QPointF(0, 0.1), QPointF(std::cos(a), std::sin(a)) * lobes[i] * 0.8);
    }
    p.restore();
}

void PaintBlossom(QPainter& p, QPointF c, double size, double rotation, QColor petal) {
    p.save();
    p.translate(c);
    p.rotate(rotation);
    p.scale(size, size);
    QRadialGradient g(QPointF(0, 0), 1.0);
    g.setColorAt(0, petal.darker(125));
    g.setColorAt(0.35, petal);
    g.setColorAt(1, Mix(petal, Qt::white, 0.6));
    p.setPen(QPen(petal.darker(140), 0.04));
    p.setBrush(g);
    p.drawPath(CherryBlossom());
    // stamens
    p.setPen(QPen(QColor(200, 80, 110), 0.045, Qt::SolidLine, Qt::RoundCap));
    // Stamens reach radius 0.38 at 45° steps starting from 20°. Anthers are dotted at 0.4 on the
    // same headings, and the centre disc is painted last over their roots.
    for (int i = 0; i < 8; ++i) {
        const QPointF d = Heading(i * 45.0 + 20) * 0.38;
        p.drawLine(QPointF(0, 0), d);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 90));
    for (int i = 0; i < 8; ++i) p.drawEllipse(Heading(i * 45.0 + 20) * 0.4, 0.06, 0.06);
    p.setBrush(QColor(220, 90, 120));
    p.drawEllipse(QPointF(0, 0), 0.12, 0.12);
    p.restore();
}

void PaintPetal(QPainter& p, QPointF c, double size, double rotation, QColor petal) {
    p.save();
    p.translate(c);
    p.rotate(rotation);
    p.scale(size, size);
    QPainterPath path;
    // The petal rises from its rounded base at (0, 0.5) to two tips at y -0.55, with a notch at
    // -0.4. The gradient runs along the same local axis, so it turns with the petal.
    path.moveTo(0, 0.5);
    path.cubicTo(-0.6, 0.2, -0.5, -0.5, -0.15, -0.55);
    path.lineTo(0, -0.4);
    path.lineTo(0.15, -0.55);
    path.cubicTo(0.5, -0.5, 0.6, 0.2, 0, 0.5);
    QLinearGradient g(0, 0.5, 0, -0.55);
    g.setColorAt(0, petal.darker(115));
    g.setColorAt(1, Mix(petal, Qt::white, 0.5));
    p.setPen(QPen(petal.darker(135), 0.05));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void PaintBambooLeaf(QPainter& p, QPointF base, double length, double angle, QColor leaf) {
    p.save();
    p.translate(base);
    p.rotate(angle + 90);  // BladeLeaf points up; turn it to `angle`
    const QPainterPath blade = BladeLeaf(length, length * 0.2);
    QLinearGradient g(QPointF(-length * 0.1, 0), QPointF(length * 0.1, 0));
    g.setColorAt(0, leaf.lighter(120));
    g.setColorAt(1, leaf.darker(120));
    p.setPen(QPen(leaf.darker(150), 0.6));
    p.setBrush(g);
    p.drawPath(blade);
    p.setPen(QPen(leaf.lighter(140), 0.6));
    p.drawLine(QPointF(0, -length * 0.05), QPointF(0, -length * 0.85));
    p.restore();
}

void PaintBambooCane(QPainter& p, double x, double top, double bottom, double width, QColor cane,
                     std::uint32_t seed) {
    Rng rng(seed);
    QLinearGradient g(x - width / 2, 0, x + width / 2, 0);
    g.setColorAt(0, cane.darker(125));
    g.setColorAt(0.3, cane.lighter(125));
    g.setColorAt(0.55, cane);
    g.setColorAt(1, cane.darker(150));
    double y = top;
    while (y < bottom) {
        // Internodes are 34 to 52 long, and the last is cut off at `bottom`. With top 0 and a draw
        // of 40, the rect spans 0 to 40, the ring lies at 39, the ridge at 40.6, and the next
        // internode starts at 41.5.
        const double len = rng.range(34, 52);
        const double end = std::min(bottom, y + len);
        p.setPen(QPen(cane.darker(170), 0.8));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(x - width / 2, y, width, end - y), width * 0.12, width * 0.12);
        // the node ring with its little ridge
        p.setPen(QPen(cane.darker(175), 1.2));
        p.drawLine(QPointF(x - width / 2, end - 1), QPointF(x + width / 2, end - 1));
        p.setPen(QPen(cane.lighter(150), 0.8));
        p.drawLine(QPointF(x - width / 2 + 1, end + 0.6), QPointF(x + width / 2 - 1, end + 0.6));
        y = end + 1.5;
    }
}

void PaintPampas(QPainter& p, QPointF base, double height, double lean, QColor plume, std::uint32_t seed) {
    Rng rng(seed);
    const QPointF top = base + QPointF(lean, -height);
    QPainterPath stem(base);
    stem.quadTo(base + QPointF(lean * 0.1, -height * 0.6), top);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 140, 90), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    // the plume: fine strands spraying from the last third of the stem and curling over
    for (int i = 0; i < 46; ++i) {
        const double t = rng.range(0.62, 1.0);
        const QPointF from = stem.pointAtPercent(t);
        const double side = rng.uniform() < 0.5 ? -1 : 1;
        // Strands from lower on the stem are longer: 1.15 - 0.5t is 0.84 at t = 0.62 and 0.65 at
        // the tip.
        const double len = height * rng.range(0.12, 0.26) * (1.15 - t * 0.5);
        const QPointF droop(side * len * 0.55 + lean * 0.25, len * rng.range(-0.3, 0.5));
        QPainterPath strand(from);
        strand.quadTo(from + QPointF(side * len * 0.35, -len * 0.45), from + droop);
        QColor c = plume;
        c.setAlpha(rng.below(90) + 140);
        p.setPen(QPen(c, rng.range(0.5, 1.1), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(strand);
    }
    // long leaves arching away from the foot, tapering to a point
    for (int i = 0; i < 3; ++i) {
        // Three dark leaves alternate sides, left first, each a sliver 2.4 wide at the foot.
        const double side = (i % 2) ? 1.0 : -1.0;
        const double reach = height * rng.range(0.3, 0.5), rise = height * rng.range(0.35, 0.6);
        const QPointF tip = base + QPointF(side * reach, -rise * 0.45);
        QPainterPath leaf(base + QPointF(-1.2, 0));
        leaf.quadTo(base + QPointF(side * reach * 0.2 - 1.2, -rise), tip);
        leaf.quadTo(base + QPointF(side * reach * 0.3 + 1.2, -rise * 0.8), base + QPointF(1.2, 0));
        leaf.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 92, 70));
        p.drawPath(leaf);
    }
}

void PaintSnowflake(QPainter& p, QPointF c, double size, QColor colour) {
    p.save();
    p.translate(c);
    p.setPen(QPen(colour, std::max(0.6, size * 0.12), Qt::SolidLine, Qt::RoundCap));
    // Each arm is drawn pointing up in a frame rotated by 60i, with two barbs branching from 55%
    // of its length.
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.rotate(60.0 * i);
        p.drawLine(QPointF(0, 0), QPointF(0, -size));
        p.drawLine(QPointF(0, -size * 0.55), QPointF(-size * 0.28, -size * 0.8));
        p.drawLine(QPointF(0, -size * 0.55), QPointF(size * 0.28, -size * 0.8));
        p.restore();
    }
    p.restore();
}

void PaintDust(QPainter& p, const QRectF& area, int count, QColor colour, std::uint32_t seed) {
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        QColor c = colour;
        c.setAlpha(rng.below(120) + 100);
        p.setBrush(c);
        // Specks hang from their top-left corner, so one can spill up to 1.6 units right of `area`
        // and about 1.9 below it.
        const QPointF at(area.left() + rng.uniform() * area.width(), area.top() + rng.uniform() * area.height());
        const double s = rng.range(0.4, 1.6);
        p.drawRect(QRectF(at, QSizeF(s, s * rng.range(0.6, 1.2))));
    }
    p.restore();
}

}  // namespace design
