// The four backdrops of the staff roll, painted like panels of a folding
// screen: red maple on gold leaf, bamboo on green, cherry blossom on pale
// pink, and the autumn moon over pampas grass on night blue. The role and
// name lines slide across the middle, so the motifs keep to the edges.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

#include "design_nature.h"
#include "design_paint.h"
#include "paint_scale.h"
#include "registry.h"

namespace design {
namespace {

// Every panel is a kSize by kSize square, and the painters below reuse it as the extent for their
// loops and gradients, so changing it resizes all four roll backdrops together.
constexpr int kSize = 250;

// Squares of beaten gold laid edge to edge, each of a slightly different tone.
void GoldLeaf(QImage& img, QColor base, std::uint32_t seed) {
    // A single generator seeded once gives each tile its tint. The order in which tiles are
    // visited therefore fixes the look, and adding a tile or reordering the loops reshuffles every
    // tile after it.
    Rng rng(seed);
    const int tile = 42;
    QPainter p(&img);
    // Rows and columns start at -1, and columns run to kSize + tile. This lets the shifted rows
    // still cover the left and right edges.
    for (int ty = -1; ty * tile < kSize; ++ty)
        for (int tx = -1; tx * tile < kSize + tile; ++tx) {
            // Rows alternate in their horizontal shift, like laid bricks. In C++, ty % 2 is -1 for
            // ty = -1, so the first row shifts right by 0.37 × 42 ≈ 15.5. Even rows do not shift,
            // and odd rows shift left by the same amount.
            const double offset = (ty % 2) * tile * 0.37;
            // Each tile is one unit larger than its spacing, so neighbours overlap by a pixel and
            // no unpainted seam shows between them. Every row is pushed 6 down, so row -1 spans y
            // from -36 to 7.
            const QRectF r(tx * tile - offset, ty * tile + 6, tile + 1, tile + 1);
            // A coin flip picks a pale or a deep gold to lean toward, and each tile is mixed up to
            // 28% toward it. Neighbouring tiles thus differ in tone.
            p.fillRect(r, Mix(base, rng.uniform() < 0.5 ? QColor(255, 236, 170) : QColor(190, 140, 50),
                              rng.range(0.0, 0.28)));
            p.setPen(QPen(base.darker(118), 0.6));
            p.drawRect(r);
        }
    p.end();
    // After the tiles, a fractal mottle centred on 0.5 is scaled by 30 and added to each channel.
    // Red takes the full amount, green 0.9 and blue 0.5, so the grain moves toward warmer or
    // cooler gold rather than grey. Each channel is clamped to 0..255.
    ForEachPixel(img, [seed](QRgb& c, double x, double y, int, int) {
        const double n = (Fractal(x / 24.0, y / 24.0, seed, 3) - 0.5) * 30;
        c = qRgb(std::clamp(int(qRed(c) + n), 0, 255), std::clamp(int(qGreen(c) + n * 0.9), 0, 255),
                 std::clamp(int(qBlue(c) + n * 0.5), 0, 255));
    });
}

// This paints a vertical blend from top at y = 0 to bottom at y = kSize - 1, then adds fractal
// noise scaled by mottle to all three channels equally. A mottle of 22 gives a stronger
// blotchiness than 10.
void Ground(QImage& img, QColor top, QColor bottom, std::uint32_t seed, double mottle) {
    ForEachPixel(img, [&](QRgb& c, double x, double y, int, int) {
        const QColor row = Mix(top, bottom, y / double(kSize - 1));
        const double n = (Fractal(x / 40.0, y / 40.0, seed, 4) - 0.5) * mottle;
        c = qRgb(std::clamp(int(row.red() + n), 0, 255), std::clamp(int(row.green() + n), 0, 255),
                 std::clamp(int(row.blue() + n), 0, 255));
    });
}

// A long rounded band of mist, as on a painted screen, fading at its rim.
void Mist(QPainter& p, const QRectF& band, QColor colour) {
    // Six nested rounded bands are drawn. Each is inset 1.5 sideways and 1.2 vertically more than
    // the last, and each is 14 alpha more opaque, from 30 up to 100. Because they stack, the
    // middle is densest and the rim faint.
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        // With a corner radius of half the band height, the ends are fully round, like a pill. For
        // a 16-high band the outermost radius is 8, and the innermost band, at 10 high, has a
        // radius of 5.
        const QRectF r = band.adjusted(i * 1.5, i * 1.2, -i * 1.5, -i * 1.2);
        colour.setAlpha(30 + i * 14);
        p.setBrush(colour);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
    p.restore();
}

// Layers are painted back to front: the gold ground, the dust, the top branch with its leaves, the
// lower spray, and then the loose leaves. Each later layer sits over the earlier ones.
QImage Maple() {
    QImage img = Canvas(kSize, kSize, Qt::white);
    GoldLeaf(img, QColor(222, 178, 80), 41);
    QPainter p(&img);
    Smooth(p);
    PaintDust(p, img.rect(), 260, QColor(255, 240, 180), 43);
    const QColor reds[] = {{204, 34, 24}, {226, 60, 28}, {186, 24, 30}, {236, 104, 32}, {214, 46, 20}};
    // the branch reaches in from the top-left corner and along the top
    auto twigs = PaintBranch(p, QPointF(-8, 22), 8, 250, 9, QColor(70, 44, 36), 101, 2);
    // One generator serves both sprays and the loose leaves. Adding or removing a leaf anywhere
    // shifts every random size, angle and colour drawn after it.
    Rng rng(5);
    for (size_t i = 0; i < twigs.size(); ++i) {
        const Twig& t = twigs[i];
        // Twigs left of x = 20 carry no leaves, so the branch enters bare from the left edge.
        if (t.at.x() < 20) continue;
        const int leaves = 2 + rng.below(3);
        for (int k = 0; k < leaves; ++k) {
            // The angle at which each leaf hangs spans from 70° before to 110° past its twig's
            // direction. The leaf is placed 8 units out along that angle, then turned by that
            // angle plus 90°.
            const double hang = t.angle + rng.range(-70, 110);
            const QPointF c = t.at + QPointF(std::cos(qDegreesToRadians(hang)), std::sin(qDegreesToRadians(hang))) * 8;
            PaintMaple(p, c, rng.range(8.5, 12.5), hang - 90 + 180, reds[rng.below(5)]);
        }
    }
    // a second spray reaching up from the lower right
    auto low = PaintBranch(p, QPointF(262, 236), 205, 110, 6, QColor(70, 44, 36), 77, 1);
    for (const Twig& t : low) {
        // Only twigs below y = 158 carry leaves. This keeps this spray in the bottom strip, clear
        // of the lettering that slides across the middle.
        if (t.at.y() < 158) continue;
        for (int k = 0; k < 3; ++k) {
            const double hang = rng.range(0, 360);
            const QPointF c = t.at + QPointF(std::cos(qDegreesToRadians(hang)), std::sin(qDegreesToRadians(hang))) * 8;
            PaintMaple(p, c, rng.range(8, 11.5), hang + 90, reds[rng.below(5)]);
        }
    }
    // leaves falling through the air and lying on the ground
    const QPointF falling[] = {{34, 168}, {70, 196}, {22, 226}, {112, 232}, {150, 176}, {236, 96}, {226, 160}};
    for (const QPointF& c : falling) PaintMaple(p, c, rng.range(6, 8.5), rng.range(0, 360), reds[rng.below(5)]);
    p.end();
    // The painted image is converted to RGB32, which drops the alpha channel before the picture is
    // registered.
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage Bamboo() {
    QImage img = Canvas(kSize, kSize, Qt::white);
    // The ground runs from a deep green at the top to a paler green at the bottom. Its mottle of
    // 22 makes it more blotchy than the cherry panel's 10.
    Ground(img, QColor(70, 124, 84), QColor(150, 192, 128), 51, 22);
    QPainter p(&img);
    Smooth(p);
    PaintDust(p, img.rect(), 320, QColor(240, 220, 140), 53);
    Mist(p, QRectF(-30, 196, 170, 16), QColor(236, 220, 150));
    Mist(p, QRectF(130, 14, 160, 14), QColor(236, 220, 150));
    // canes at the two sides; far ones paler and thinner
    PaintBambooCane(p, 62, -10, 260, 7, QColor(150, 190, 120), 3);
    PaintBambooCane(p, 186, -10, 260, 8, QColor(150, 190, 120), 4);
    PaintBambooCane(p, 18, -10, 260, 15, QColor(186, 210, 110), 5);
    PaintBambooCane(p, 44, -10, 260, 10, QColor(176, 204, 104), 6);
    PaintBambooCane(p, 226, -10, 260, 16, QColor(186, 210, 110), 7);
    Rng rng(9);
    // a thin twig out of a node, with leaves hanging from it in a loose fan
    auto spray = [&](QPointF node, int side, double reach, int count) {
        const QPointF end = node + QPointF(side * reach, -reach * 0.35);
        p.setPen(QPen(QColor(120, 150, 80), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(node, end);
        for (int i = 0; i < count; ++i) {
            const QPointF at = node + (end - node) * rng.range(0.45, 1.0);
            const double a = side > 0 ? rng.range(10, 100) : rng.range(80, 170);
            PaintBambooLeaf(p, at, rng.range(24, 36), a, rng.uniform() < 0.5 ? QColor(40, 100, 56) : QColor(58, 122, 66));
        }
    };
    spray(QPointF(25, 28), 1, 30, 6);
    spray(QPointF(49, 8), 1, 36, 5);
    spray(QPointF(12, 60), -1, 14, 3);
    spray(QPointF(219, 24), -1, 34, 6);
    spray(QPointF(190, 50), -1, 26, 4);
    spray(QPointF(232, 70), 1, 14, 3);
    spray(QPointF(25, 170), 1, 28, 5);
    spray(QPointF(66, 206), 1, 24, 4);
    spray(QPointF(219, 176), -1, 30, 6);
    spray(QPointF(182, 214), -1, 24, 4);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage Cherry() {
    QImage img = Canvas(kSize, kSize, Qt::white);
    // The ground goes from pink at the top to a paler tone at the bottom, with a light mottle of
    // 10.
    Ground(img, QColor(252, 226, 232), QColor(255, 244, 240), 61, 10);
    QPainter p(&img);
    Smooth(p);
    PaintDust(p, img.rect(), 240, QColor(230, 190, 120), 63);
    Mist(p, QRectF(-40, 176, 180, 18), QColor(255, 250, 246));
    Mist(p, QRectF(120, 212, 170, 16), QColor(255, 250, 246));
    const QColor pinks[] = {{248, 168, 190}, {250, 190, 206}, {240, 140, 172}};
    // The main branch comes in from past the top-right corner. Each of its twigs gets one to three
    // blossoms scattered just around it, and about half of the twigs also get a petal slightly
    // above.
    auto twigs = PaintBranch(p, QPointF(262, 10), 168, 240, 9, QColor(86, 56, 50), 211, 2);
    Rng rng(15);
    for (const Twig& t : twigs) {
        const int n = 1 + rng.below(3);
        for (int k = 0; k < n; ++k) {
            const QPointF c = t.at + QPointF(rng.range(-8, 8), rng.range(-4, 9));
            PaintBlossom(p, c, rng.range(5.5, 8), rng.range(0, 72), pinks[rng.below(3)]);
        }
        if (rng.uniform() < 0.5) PaintPetal(p, t.at + QPointF(rng.range(-4, 4), -3), 3, rng.range(0, 360), pinks[1]);
    }
    // a low spray from the left at the bottom
    auto low = PaintBranch(p, QPointF(-10, 244), -18, 120, 6, QColor(86, 56, 50), 219, 1);
    for (const Twig& t : low) {
        // Only twigs below y = 160 of the lower spray bloom, so the blossoms stay at the bottom.
        if (t.at.y() < 160) continue;
        for (int k = 0; k < 2; ++k)
            PaintBlossom(p, t.at + QPointF(rng.range(-8, 8), rng.range(-8, 6)), rng.range(5.5, 7.5), rng.range(0, 72),
                         pinks[rng.below(3)]);
    }
    // petals drifting down across the panel
    for (int i = 0; i < 26; ++i) {
        // Each of the 26 tries picks a spot with y from 60 down. Tries that land in the band 50 <
        // y < 150 left of x = 215 are dropped, so fewer than 26 petals are usually drawn.
        const QPointF c(rng.range(4, 246), rng.range(60, 246));
        if (c.y() > 50 && c.y() < 150 && c.x() < 215) continue;  // not behind the lettering
        PaintPetal(p, c, rng.range(2.6, 4), rng.range(0, 360), pinks[rng.below(3)]);
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage MoonAndPampas() {
    QImage img = Canvas(kSize, kSize, Qt::white);
    // The ground runs from deep night blue at the top to a lighter blue at the bottom.
    Ground(img, QColor(10, 18, 60), QColor(40, 52, 110), 71, 14);
    QPainter p(&img);
    Smooth(p);
    Rng rng(19);
    // stars
    p.setPen(Qt::NoPen);
    // Seventy stars of random faintness are scattered over the top 170 units only. The hill and
    // grass cover the rest.
    for (int i = 0; i < 70; ++i) {
        p.setBrush(QColor(255, 255, 230, rng.below(150) + 60));
        const double r = rng.range(0.3, 1.0);
        p.drawEllipse(QPointF(rng.range(0, kSize), rng.range(0, 170)), r, r);
    }
    // the full moon with its halo
    const QPointF moon(192, 40);
    // The halo fades from a warm half-transparent yellow at the moon's centre to nothing at radius
    // 64. The face is then drawn at radius 28 over it.
    QRadialGradient halo(moon, 64);
    halo.setColorAt(0, QColor(255, 240, 180, 120));
    halo.setColorAt(1, QColor(255, 240, 180, 0));
    p.setBrush(halo);
    p.drawEllipse(moon, 64, 64);
    // The face's gradient centre is shifted 8 up and 8 left, so the upper left of the disc is
    // brightest.
    QRadialGradient face(moon + QPointF(-8, -8), 36);
    face.setColorAt(0, QColor(255, 252, 226));
    face.setColorAt(1, QColor(248, 222, 140));
    p.setBrush(face);
    p.drawEllipse(moon, 28, 28);
    p.setBrush(QColor(220, 190, 110, 70));
    p.drawEllipse(moon + QPointF(-8, 4), 7, 5);
    p.drawEllipse(moon + QPointF(8, -8), 5, 4);
    p.drawEllipse(moon + QPointF(6, 11), 4, 3);
    // three wild geese crossing in front of it
    p.setPen(QPen(QColor(20, 24, 50), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& g : {QPointF(140, 26), QPointF(152, 36), QPointF(130, 40)}) {
        // Each goose is a shallow M made from two quadratic curves that meet at the point g. Each
        // wing spans 5 units out and 3 up.
        QPainterPath bird(g + QPointF(-5, -1.5));
        bird.quadTo(g + QPointF(-2.5, -3), g);
        bird.quadTo(g + QPointF(2.5, -3), g + QPointF(5, -1.5));
        p.drawPath(bird);
    }
    // a low hill line, then pampas grass rising in front of it
    QPainterPath hill;
    hill.moveTo(0, 218);
    hill.cubicTo(60, 196, 130, 206, 180, 200);
    hill.cubicTo(210, 196, 240, 204, 250, 200);
    hill.lineTo(250, 250);
    hill.lineTo(0, 250);
    // The hill outline is closed along the bottom corners, so the fill covers everything below the
    // ridge.
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 20, 50));
    p.drawPath(hill);
    const QColor plume(236, 226, 196);
    const struct {
        double x, h, lean;
    } stems[] = {{18, 108, 22}, {34, 84, 34}, {52, 96, 14}, {8, 70, 28}, {212, 104, -26}, {232, 88, -16},
                 {196, 78, -34}, {244, 112, -8}, {118, 56, 16}, {150, 60, -10}};
    // Each stem gets the next seed from 80 up, so reordering the table changes which plume shape
    // each stem receives.
    std::uint32_t seed = 80;
    // The stems root at y = 252, just below the bottom edge, so no base shows.
    for (const auto& s : stems) PaintPampas(p, QPointF(s.x, 252), s.h, s.lean, plume, seed++);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// Each registration pairs an output path and image format with one of the painting functions
// above.
const RegisterPicture roll0("design/roll0.png", "PNG", Maple);
const RegisterPicture roll1("design/roll1.png", "PNG", Bamboo);
const RegisterPicture roll2("design/roll2.png", "PNG", Cherry);
const RegisterPicture roll3("design/roll3.png", "PNG", MoonAndPampas);

}  // namespace
}  // namespace design
