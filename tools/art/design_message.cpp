// The three backgrounds of the message window: hand-made paper, irises by a
// stream, and a bamboo fence with shrubs. The dark-blue lines of the story
// are set over any part of them, so each is painted in full colour and then
// washed pale, like a faint print on the back of a letter.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>
#include <vector>

#include "design_paint.h"
#include "paint_scale.h"
#include "registry.h"

namespace design {
namespace {

// Lays a sheet of `veil` over the whole picture at the given strength.
void Veil(QImage& img, QColor veil, double amount) {
    // The painter lives only until the function returns, and its destruction ends painting on
    // `img`. Veil is therefore called only after the caller has ended its own painter on the same
    // image.
    QPainter p(&img);
    // With the painter's default source-over mode, each channel becomes amount × veil + (1 −
    // amount) × original. For example, at 0.62 a violet red channel of 92 under a veil channel of
    // 252 comes out at 0.62·252 + 0.38·92 ≈ 191.
    veil.setAlphaF(float(amount));
    p.fillRect(DesignRect(img), veil);
}

// ---- paper -------------------------------------------------------------------

QImage Paper() {
    const int w = 520, h = 208;
    QImage img = Canvas(w, h, QColor(251, 246, 232));
    // soft clouding of the pulp
    ForEachPixel(img, [](QRgb& pixel, double x, double y, int, int) {
        // The pixel is overwritten, not blended, so the canvas colour passed above is replaced
        // everywhere. The noise is shifted by 0.5 so the clouding swings both lighter and darker
        // around the base paper colour.
        const double n = Fractal(x / 38.0, y / 30.0, 11, 4) - 0.5;
        // A shift of n = 0.25 gives d = 4, so the pixel becomes (255, 250, 235). The blue channel
        // carries an extra −1 at every offset, and std::clamp keeps all three channels inside
        // 0–255.
        const int d = int(std::lround(n * 16));
        pixel = qRgb(std::clamp(251 + d, 0, 255), std::clamp(246 + d, 0, 255), std::clamp(232 + d - 1, 0, 255));
    });
    QPainter p(&img);
    Smooth(p);
    Rng rng(23);
    // long bark fibres, lighter and darker, lying every which way
    for (int i = 0; i < 520; ++i) {
        // Start points may lie up to 20 px outside the sheet, so some fibres enter from beyond the
        // edges instead of all beginning inside.
        const QPointF a(rng.range(-20, w + 20), rng.range(-20, h + 20));
        const double ang = rng.range(0, 2 * M_PI), len = rng.range(8, 46);
        const QPointF d(std::cos(ang) * len, std::sin(ang) * len);
        // The control point sits at the fibre's midpoint, pushed sideways by this offset, which
        // gives each fibre a slight bow.
        const QPointF bend(rng.range(-6, 6), rng.range(-6, 6));
        QPainterPath fibre(a);
        fibre.quadTo(a + d * 0.5 + bend, a + d);
        // All draws come from the one generator in a fixed order, so adding or reordering any draw
        // changes every fibre, speck and flake after it.
        const bool light = rng.uniform() < 0.55;
        p.setPen(QPen(light ? QColor(255, 255, 250, 150) : QColor(196, 178, 140, 46), rng.range(0.35, 0.9)));
        p.drawPath(fibre);
    }
    // a scatter of tiny bark specks
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        p.setBrush(QColor(150, 120, 80, rng.below(40) + 30));
        p.drawEllipse(QPointF(rng.range(0, w), rng.range(0, h)), rng.range(0.3, 0.8), rng.range(0.3, 0.6));
    }
    // flakes of gold leaf pressed into the sheet
    for (int i = 0; i < 46; ++i) {
        const QPointF c(rng.range(0, w), rng.range(0, h));
        const double s = rng.range(1.2, 3.6);
        QPolygonF flake;
        // Five corners at 72° steps, each angle jittered by up to ±0.4 rad and each radius cut to
        // 50–100 % of s, give an irregular pentagon. For example, corner 2 lies near 2.51 rad.
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 + rng.range(-0.4, 0.4);
            flake << c + QPointF(std::cos(a), std::sin(a)) * s * rng.range(0.5, 1.0);
        }
        p.setBrush(QColor(226, 190, 100, rng.below(50) + 70));
        p.drawPolygon(flake);
    }
    // Painting ends here because Grain works on the image's pixels directly.
    p.end();
    Grain(img, 5, 29);
    return img.convertToFormat(QImage::Format_RGB32);
}

// ---- irises ------------------------------------------------------------------

void IrisLeaf(QPainter& p, QPointF base, double length, double lean, double width) {
    QPainterPath leaf;
    // Positive `lean` tips the leaf to the right; the tip is `length` above the base because y
    // grows downward.
    const QPointF tip = base + QPointF(lean, -length);
    leaf.moveTo(base + QPointF(-width / 2, 0));
    // The left edge runs up to the tip and the second cubic brings the right edge back down, so
    // the leaf is `width` wide only at its base.
    leaf.cubicTo(base + QPointF(-width / 2 + lean * 0.2, -length * 0.5), tip + QPointF(-lean * 0.25, length * 0.25), tip);
    leaf.cubicTo(tip + QPointF(-lean * 0.2 + width * 0.3, length * 0.3), base + QPointF(width / 2 + lean * 0.25, -length * 0.45),
                 base + QPointF(width / 2, 0));
    leaf.closeSubpath();
    QLinearGradient g(base, tip);
    g.setColorAt(0, QColor(60, 120, 70));
    g.setColorAt(1, QColor(120, 180, 100));
    p.setPen(QPen(QColor(50, 100, 60), 0.6));
    p.setBrush(g);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(170, 210, 150, 160), 0.6));
    // The pale midrib stops at 85 % of the way to the tip so it never reaches the point.
    p.drawLine(base, base + (tip - base) * 0.85);
}

// One flower: three broad falls hanging out and down, three narrow standards up.
void IrisFlower(QPainter& p, QPointF c, double size, double tilt) {
    p.save();
    p.translate(c);
    p.rotate(tilt);
    // The petals are drawn on a 20-unit flower, so a size of 25 scales everything by 1.25.
    p.scale(size / 20.0, size / 20.0);
    const QColor violet(92, 60, 170), light(160, 130, 220);
    // Each petal is built pointing straight up from the origin and then turned by `angle`. The
    // gradient axis is turned with it, so the colour always runs from base to tip.
    auto petal = [&](double angle, double length, double width, bool fall) {
        QPainterPath path;
        path.moveTo(0, 0);
        path.cubicTo(-width, -length * 0.3, -width * 0.9, -length * 0.9, 0, -length);
        path.cubicTo(width * 0.9, -length * 0.9, width, -length * 0.3, 0, 0);
        QTransform t;
        t.rotate(angle);
        const QPainterPath turned = t.map(path);
        QLinearGradient g(QPointF(0, 0), t.map(QPointF(0, -length)));
        g.setColorAt(0, violet.darker(120));
        g.setColorAt(0.6, fall ? violet : light);
        g.setColorAt(1, light);
        // The pen is set on every call because the signal strokes of a fall change it.
        p.setPen(QPen(violet.darker(160), 0.7));
        p.setBrush(g);
        p.drawPath(turned);
        if (fall) {  // the white and yellow signal on each fall
            p.setPen(QPen(QColor(255, 255, 255, 230), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(t.map(QPointF(0, -length * 0.2)), t.map(QPointF(0, -length * 0.62)));
            p.setPen(QPen(QColor(250, 220, 90), 0.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(t.map(QPointF(0, -length * 0.22)), t.map(QPointF(0, -length * 0.42)));
        }
    };
    // The upright petals are painted first, so the falls at ±118° and 180° overlap their bases.
    petal(-12, 13, 3.2, false);
    petal(12, 13, 3.2, false);
    petal(-118, 14, 6, true);
    petal(118, 14, 6, true);
    petal(180, 12, 5.5, true);
    p.restore();
}

void IrisClump(QPainter& p, QPointF base, double scale, std::uint32_t seed, int flowers) {
    // The leaves are drawn before any stem, so stems and flowers always lie on top of the foliage.
    Rng rng(seed);
    for (int i = 0; i < 9; ++i)
        IrisLeaf(p, base + QPointF(rng.range(-16, 16) * scale, 0), rng.range(50, 105) * scale,
                 rng.range(-22, 22) * scale, rng.range(4, 6.5) * scale);
    for (int i = 0; i < flowers; ++i) {
        const QPointF stemBase = base + QPointF(rng.range(-10, 10) * scale, 0);
        const QPointF head = stemBase + QPointF(rng.range(-14, 14) * scale, -rng.range(62, 92) * scale);
        p.setPen(QPen(QColor(70, 130, 70), 1.6 * scale));
        // The stem ends 4 × scale below the flower centre, so the petals hide its tip.
        p.drawLine(stemBase, head + QPointF(0, 4 * scale));
        IrisFlower(p, head, rng.range(25, 31) * scale, rng.range(-12, 12));
    }
}

QImage Irises() {
    const int w = 508, h = 124;
    QImage img = Canvas(w, h);
    QPainter p(&img);
    Smooth(p);
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0, QColor(250, 248, 240));
    ground.setColorAt(1, QColor(236, 232, 246));
    // Canvas is given no colour here, so the whole image is first covered by the vertical
    // gradient.
    p.fillRect(img.rect(), ground);
    // the stream winding along the bottom, with the zigzag plank bridge
    QPainterPath stream;
    stream.moveTo(0, 104);
    stream.cubicTo(120, 92, 200, 122, 320, 106);
    stream.cubicTo(400, 96, 450, 112, 508, 100);
    // The two cubics trace the wavy bank; the path then drops to the bottom corners so the water
    // fills down to the edge.
    stream.lineTo(508, 124);
    stream.lineTo(0, 124);
    stream.closeSubpath();
    QLinearGradient water(0, 92, 0, 124);
    water.setColorAt(0, QColor(170, 210, 236));
    water.setColorAt(1, QColor(120, 180, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(water);
    p.drawPath(stream);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {
        // The dashes are spaced 36 px apart from x = 18; for example, i = 1 sits at y ≈ 110 +
        // 6·0.99 ≈ 116.
        const double x = 18 + i * 36.0, y = 110 + 6 * std::sin(i * 1.7);
        p.drawLine(QPointF(x, y), QPointF(x + 12, y - 1));
    }
    // the zigzag plank bridge: boards on short posts standing in the water
    const QPointF planks[][2] = {{{150, 121}, {200, 104}}, {{196, 104}, {262, 116}}, {{258, 116}, {318, 100}}};
    // The posts are painted before the boards, so each board covers the post tops at its two ends.
    // Adjacent boards overlap by 4 px at the joints.
    for (const auto& pl : planks)
        for (const QPointF& end : pl) {
            p.setPen(QPen(QColor(100, 74, 50), 3, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(end + QPointF(0, 2), end + QPointF(0, 9));
        }
    for (const auto& pl : planks) {
        // Three passes make each board: a 9 px dark stroke, a 7 px light stroke leaving a 1 px
        // dark edge on each side, and a thin grain line down the middle.
        p.setPen(QPen(QColor(110, 80, 50), 9, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(pl[0], pl[1]);
        p.setPen(QPen(QColor(206, 172, 120), 7, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(pl[0], pl[1]);
        p.setPen(QPen(QColor(170, 130, 86), 0.8));
        p.drawLine(pl[0], pl[1]);
    }
    // bands of golden mist drifting across the top, as on a painted screen
    for (const QRectF& band : {QRectF(-40, 6, 230, 16), QRectF(300, 14, 260, 14), QRectF(150, -6, 140, 12)}) {
        p.setPen(QPen(QColor(214, 180, 90), 1.0));
        p.setBrush(QColor(240, 214, 130));
        p.drawRoundedRect(band, band.height() / 2, band.height() / 2);
    }
    // clumps of irises: full at the two ends, a few stragglers in between
    IrisClump(p, QPointF(30, 126), 1.05, 3, 3);
    IrisClump(p, QPointF(96, 128), 0.8, 5, 2);
    IrisClump(p, QPointF(360, 130), 0.7, 9, 1);
    IrisClump(p, QPointF(420, 126), 0.95, 7, 2);
    IrisClump(p, QPointF(482, 126), 1.1, 13, 3);
    p.end();
    // The veil goes on only after all painting has ended, and it washes the full-colour scene to
    // 38 % strength.
    Veil(img, QColor(252, 250, 244), 0.62);
    Grain(img, 4, 31);
    return img.convertToFormat(QImage::Format_RGB32);
}

// ---- bamboo fence with shrubs ------------------------------------------------------

void BambooPole(QPainter& p, QPointF a, QPointF b, double thick, std::uint32_t seed) {
    Rng rng(seed);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    p.save();
    p.translate(a);
    // The frame is rotated so that the cane runs along +x from `a` for `len` pixels; atan2 gives
    // radians, which are converted to degrees for rotate.
    p.rotate(qRadiansToDegrees(std::atan2(d.y(), d.x())));
    QLinearGradient g(0, -thick / 2, 0, thick / 2);
    g.setColorAt(0, QColor(236, 218, 160));
    g.setColorAt(0.45, QColor(214, 190, 120));
    g.setColorAt(1, QColor(160, 136, 80));
    p.setPen(QPen(QColor(120, 96, 56), 0.7));
    p.setBrush(g);
    // A corner radius of half the thickness rounds both ends of the cane.
    p.drawRoundedRect(QRectF(0, -thick / 2, len, thick), thick / 2, thick / 2);
    // the nodes along the cane
    p.setPen(QPen(QColor(140, 112, 64), 1.0));
    // The first node falls 10–30 px from `a`, the rest follow 34–48 px apart, and no node falls
    // within 4 px of the far end. The pole's own seed keeps this spacing independent of the
    // fence's generator.
    for (double x = rng.range(10, 30); x < len - 4; x += rng.range(34, 48))
        p.drawLine(QPointF(x, -thick / 2 + 0.5), QPointF(x, thick / 2 - 0.5));
    p.restore();
}

// The black palm-fibre cord tied round a crossing, its two loose ends hanging.
void Knot(QPainter& p, QPointF c) {
    p.setPen(QPen(QColor(40, 30, 30), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-3.2, -4.2), c + QPointF(3.2, 4.2));
    p.drawLine(c + QPointF(-3.2, 4.2), c + QPointF(3.2, -4.2));
    p.setPen(QPen(QColor(40, 30, 30), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(2.6, 3.0), c + QPointF(4.0, 8.0));
    p.drawLine(c + QPointF(2.0, 3.4), c + QPointF(2.0, 8.6));
}

void Shrub(QPainter& p, QPointF base, double w, double h, std::uint32_t seed, bool flowering) {
    Rng rng(seed);
    for (int i = 0; i < 26; ++i) {
        const double t = rng.uniform();
        // The factor 1 − |t − 0.5| is 1 at the middle and 0.5 at the ends, so the blobs pile into
        // a dome. At t = 0.5 a blob may rise 0.75 h, but at t = 0 only half as high.
        const QPointF c = base + QPointF((t - 0.5) * w, -rng.range(0.15, 0.75) * h * (1 - std::abs(t - 0.5)));
        const double r = rng.range(0.16, 0.26) * h;
        QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.4), r * 1.3);
        g.setColorAt(0, QColor(150, 200, 110));
        g.setColorAt(1, QColor(60, 120, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r * 1.2, r);
    }
    // Blossoms take later draws from the same generator, so they depend on the leaf draws above.
    if (!flowering) return;
    for (int i = 0; i < 22; ++i) {
        const double t = rng.uniform();
        const QPointF c = base + QPointF((t - 0.5) * w * 0.9, -rng.range(0.2, 0.85) * h * (1 - std::abs(t - 0.5)));
        p.save();
        p.translate(c);
        p.rotate(rng.range(0, 72));
        p.scale(3.2, 3.2);
        p.setBrush(QColor(240, 120, 160));
        // Under the 3.2 scale, this 0.15 pen is about 0.48 px wide on the image.
        p.setPen(QPen(QColor(200, 80, 120), 0.15));
        p.drawPath(CherryBlossom());
        p.restore();
    }
}

// A morning glory twining up a cane: a wavy stem round it, heart-shaped leaves
// and a few open trumpets.
void MorningGlory(QPainter& p, double x, double top, double bottom, std::uint32_t seed) {
    Rng rng(seed);
    QPainterPath stem;
    stem.moveTo(x, bottom);
    // The stem is stepped 3 px at a time upward; sin(y·0.42) repeats about every 15 px, giving a
    // 4.2 px wobble.
    for (double y = bottom; y > top; y -= 3) stem.lineTo(x + 4.2 * std::sin(y * 0.42), y);
    p.setPen(QPen(QColor(96, 140, 70), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    for (double y = bottom - 8; y > top + 4; y -= rng.range(9, 14)) {
        // Each leaf goes on the side where the stem is bulging at that height, 7 px out from the
        // cane.
        const double side = std::sin(y * 0.42) > 0 ? 1 : -1;
        const QPointF at(x + side * 7, y);
        p.save();
        p.translate(at);
        p.rotate(side * rng.range(20, 50));
        QPainterPath leaf;
        leaf.moveTo(0, 4);
        leaf.cubicTo(-6, 0, -4, -5, 0, -2.5);
        leaf.cubicTo(4, -5, 6, 0, 0, 4);
        p.setPen(QPen(QColor(70, 116, 60), 0.6));
        p.setBrush(QColor(120, 176, 90));
        p.drawPath(leaf);
        p.restore();
    }
    const QColor petals[3] = {QColor(96, 110, 220), QColor(170, 96, 200), QColor(110, 150, 230)};
    for (int i = 0; i < 3; ++i) {
        // The three trumpets alternate sides at about top + 10, + 27 and + 44, each nudged by up
        // to 2 px.
        const QPointF c(x + (i % 2 ? -9 : 9), top + 10 + i * 17 + rng.range(-2, 2));
        QRadialGradient g(c, 6);
        g.setColorAt(0, QColor(255, 255, 250));
        g.setColorAt(0.3, Mix(petals[i], QColor(255, 255, 255), 0.5));
        g.setColorAt(1, petals[i]);
        p.setPen(QPen(Mix(petals[i], QColor(40, 40, 90), 0.3), 0.6));
        p.setBrush(g);
        p.drawEllipse(c, 6, 5.4);
        p.setPen(QPen(QColor(255, 255, 255, 200), 0.5));
        for (int k = 0; k < 5; ++k) {
            const double ang = k * 2 * M_PI / 5 + 0.3;
            p.drawLine(c, c + QPointF(std::cos(ang) * 5.4, std::sin(ang) * 4.8));
        }
    }
}

// A round little sparrow perched on a rail, looking over its shoulder.
void Sparrow(QPainter& p, QPointF feet, bool faceRight) {
    p.save();
    p.translate(feet);
    // The bird is drawn facing right with its feet at the origin, and this mirror about the feet
    // makes it face left.
    if (!faceRight) p.scale(-1, 1);
    const QColor brown(150, 106, 70), ink(70, 50, 40);
    p.setPen(QPen(ink, 0.8));
    p.setBrush(brown);
    p.drawPolygon(QPolygonF({QPointF(-7, -6), QPointF(-15, -2), QPointF(-14, 0), QPointF(-6, -3)}));  // tail
    p.setBrush(QColor(236, 222, 196));
    p.drawEllipse(QPointF(-1, -7), 7.5, 6.2);  // body
    p.setBrush(brown);
    QPainterPath wing;
    wing.moveTo(-7, -9);
    wing.quadTo(-2, -13, 3, -8);
    wing.quadTo(-1, -3, -8, -5);
    p.drawPath(wing);
    p.setBrush(QColor(236, 222, 196));
    p.drawEllipse(QPointF(4.5, -13), 4.6, 4.3);  // head
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 80, 54));
    // Angles are in sixteenths of a degree: the chord spans 20° to 180°, covering the top of the
    // head.
    p.drawChord(QRectF(0, -17.4, 9.2, 8.6), 20 * 16, 160 * 16);  // chestnut cap
    p.setBrush(ink);
    p.drawEllipse(QPointF(7.8, -11.2), 0.9, 0.9);                  // cheek spot
    p.drawEllipse(QPointF(5.8, -13.4), 0.8, 0.8);                  // eye
    p.drawPolygon(QPolygonF({QPointF(8.8, -13.6), QPointF(11.4, -12.8), QPointF(8.8, -12.2)}));  // beak
    p.setPen(QPen(ink, 0.7));
    p.drawLine(QPointF(-2, -1.2), QPointF(-2.5, 0.8));
    p.drawLine(QPointF(1, -1.2), QPointF(1.2, 0.8));
    p.restore();
}

QImage BambooFence() {
    const int w = 505, h = 118;
    QImage img = Canvas(w, h);
    QPainter p(&img);
    Smooth(p);
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0, QColor(248, 246, 234));
    ground.setColorAt(0.8, QColor(240, 236, 216));
    ground.setColorAt(1, QColor(224, 214, 186));
    p.fillRect(img.rect(), ground);
    // an open lattice fence tied by hand: canes a little uneven in spacing, lean and height,
    // each cut on the slant at the top; the rails sag and tilt a little; black cord at the crossings
    Rng rng(41);
    std::vector<QPointF> posts;  // foot x and top
    // Posts continue until x reaches w + 10. With steps of at most 50 px that makes at least 11
    // posts, which the indexing further down relies on.
    for (double x = 10; x < w + 10; x += rng.range(32, 50)) posts.push_back(QPointF(x, rng.range(2, 14)));
    std::vector<double> lean;
    for (size_t i = 0; i < posts.size(); ++i) {
        // Each lean is stored in the same loop as the drawing, so it is ready for postX below.
        lean.push_back(rng.range(-2.2, 2.2));
        const double x = posts[i].x(), top = posts[i].y(), thick = rng.range(5.0, 7.2);
        BambooPole(p, QPointF(x + lean[i], top), QPointF(x, h + 4), thick, 40 + std::uint32_t(i));
        // the slanted cut shows the hollow of the cane
        p.setPen(QPen(QColor(120, 96, 56), 0.6));
        p.setBrush(QColor(196, 170, 110));
        p.drawEllipse(QPointF(x + lean[i], top + 1), thick / 2, 1.6);
        p.setBrush(QColor(150, 122, 70));
        p.drawEllipse(QPointF(x + lean[i], top + 1.2), thick / 2 - 1.2, 0.8);
    }
    // The lean fades linearly from its full value at the cut top to zero at the foot (h + 4). For
    // example, with top = 8 and lean = 2 at y = 58, 50/114 of the way down, the offset is about
    // 1.12 px.
    auto postX = [&](size_t i, double y) { return posts[i].x() + lean[i] * (1 - (y - posts[i].y()) / (h + 4 - posts[i].y())); };
    double railY[3];
    for (int r = 0; r < 3; ++r) {
        // The two ends of each rail are jittered separately around 26, 58 and 90, so each rail
        // tilts a little.
        const double y0 = 26 + r * 32.0 + rng.range(-3, 3), y1 = 26 + r * 32.0 + rng.range(-3, 3);
        railY[r] = (y0 + y1) / 2;
        BambooPole(p, QPointF(-6, y0 - 2.2), QPointF(w + 6, y1 - 2.2), 4.2, 70 + r);
        // Each rail is a pair of canes on either side of the line, and the lower one's right end
        // sits 0.4 px higher.
        BambooPole(p, QPointF(-6, y0 + 2.4), QPointF(w + 6, y1 + 2.0), 4.0, 80 + r);
        for (size_t i = 0; i < posts.size(); ++i) {
            const double x = postX(i, railY[r]);
            // The knot sits where the post meets the rail: x comes from the post at the rail's
            // mean height, and y from the rail line across its span of −6 to w + 6.
            const double y = y0 + (y1 - y0) * (x + 6) / (w + 12);
            p.save();
            p.translate(x, y);
            p.rotate(rng.range(-12, 12));
            Knot(p, QPointF(0, 0));
            p.restore();
        }
    }
    // a morning glory climbing one cane, a sparrow on the top rail
    MorningGlory(p, postX(posts.size() / 2 - 1, 60), 30, h + 2, 91);
    const double sx = posts[posts.size() * 3 / 4].x() + 18;
    // The feet are set about 4.4 px above the nominal top-rail line, near the top of its upper
    // cane (offset 2.2 plus half of 4.2). The false argument mirrors the bird to face left.
    Sparrow(p, QPointF(sx, 26 + rng.range(-1, 1) - 4.4), false);
    // shrubs clipped round along the foot of the fence, azaleas in flower at the ends, grass between
    Shrub(p, QPointF(36, h + 6), 104, 66, 3, true);
    Shrub(p, QPointF(138, h + 10), 76, 38, 4, false);
    Shrub(p, QPointF(318, h + 12), 70, 32, 5, false);
    Shrub(p, QPointF(404, h + 8), 84, 48, 6, false);
    Shrub(p, QPointF(476, h + 6), 96, 70, 7, true);
    p.setPen(QPen(QColor(110, 160, 80), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 60; ++i) {
        const double x = rng.range(0, w), len = rng.range(4, 11);
        p.drawLine(QPointF(x, h + 1), QPointF(x + rng.range(-3, 3), h + 1 - len));
    }
    for (int i = 0; i < 6; ++i) {  // a few dandelions
        // Dandelion heads stay between x 170 and 380; their 12 px stems run down past the bottom
        // edge.
        const QPointF c(rng.range(170, 380), h - rng.range(4, 10));
        p.setPen(QPen(QColor(110, 160, 80), 0.8));
        p.drawLine(c, c + QPointF(0, 12));
        p.setPen(QPen(QColor(220, 170, 40), 0.5));
        p.setBrush(QColor(250, 210, 60));
        p.drawEllipse(c, 2.6, 2.2);
    }
    p.end();
    // The veil is applied after all painting ends, leaving 36 % of the scene's colour.
    Veil(img, QColor(252, 250, 242), 0.64);
    Grain(img, 4, 37);
    return img.convertToFormat(QImage::Format_RGB32);
}

// Each of the three backgrounds is handed to RegisterPicture under its own name, message0 to
// message2, with the function that paints it.
const RegisterPicture message0("design/message0.png", "PNG", Paper);
const RegisterPicture message1("design/message1.png", "PNG", Irises);
const RegisterPicture message2("design/message2.png", "PNG", BambooFence);

}  // namespace
}  // namespace design
