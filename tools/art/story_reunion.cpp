// Meeting Miho's group again: Miho bursting in (KM000), the flustered pair
// (KM001), and Miho sulking at a place they have already seen (KM002). The
// reunion can happen anywhere, so these are reaction shots against lively
// manga backgrounds with only a hint of the town behind.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "characters.h"
#include "registry.h"
#include "story_common.h"

namespace {

using kit::Outlined;
using kit::Shade;
using kit::WithAlpha;

// Old town roofs in a soft haze along the bottom of a background.
void TownHint(QPainter& p, const QColor& tint, std::uint32_t seed) {
    // The seven roofs are spaced 42 apart starting at x = -20, with up to 6 of jitter either way,
    // so the row runs from about -26 to 278 and covers the whole 254-wide picture. Each roof draws
    // three random numbers in the order x, y, w.
    kit::Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const qreal x = -20 + i * 42 + rng.Range(-6, 6);
        const qreal y = 150 + rng.Range(-14, 10);
        const qreal w = rng.Range(40, 60);
        QPainterPath roof;
        // The outline climbs from the left eave along a curve to a flat ridge 0.3w wide, then
        // comes down to the right eave. For example, w = 50 gives eaves 50 apart and a 15-wide
        // ridge.
        roof.moveTo(x - w / 2, y + 10);
        roof.quadTo(x - w * 0.2, y + 4, x - w * 0.15, y - 8);
        roof.lineTo(x + w * 0.15, y - 8);
        roof.quadTo(x + w * 0.2, y + 4, x + w / 2, y + 10);
        roof.closeSubpath();
        p.setBrush(WithAlpha(tint, 110));
        p.drawPath(roof);
        // The wall under each roof is darker and more transparent than the roof. It is 120 tall
        // and starts at y + 10 ≥ 146, so it always runs off the 254-high bottom edge.
        p.setBrush(WithAlpha(Shade(tint, -0.3), 90));
        p.drawRect(QRectF(x - w * 0.38, y + 10, w * 0.76, 120));
    }
    // Restoring puts the caller's pen and brush back, so the backgrounds drawn after TownHint are
    // not affected by its no-pen setting.
    p.restore();
}

QImage PaintMihoBurstsIn() {
    QImage img = story::Canvas();
    {
        // The painter is scoped to this block. It is destroyed, and painting on img ends, before
        // img is passed to Finish.
        QPainter p(&img);
        kit::BeginPainter(p);
        QRadialGradient g(QPointF(150, 110), 200);
        g.setColorAt(0, QColor(255, 244, 180));
        g.setColorAt(0.5, QColor(255, 200, 110));
        g.setColorAt(1, QColor(246, 140, 80));
        // The gradient radius is 200 around (150,110). The corner (0,254) is about 208 away, so
        // the far corners are filled with the end colour.
        p.fillRect(QRectF(0, 0, 254, 254), g);
        TownHint(p, QColor(250, 170, 110), 301);
        kit::SpeedLines(p, QRectF(0, 0, 254, 254), QPointF(150, 110), 302, 60, QColor(255, 255, 255, 170));
        // Mikio a step behind, waving
        DrawCharacter(p, Who::Mikio, QPointF(206, 250), 170 * NaturalHeight(Who::Mikio), Pose::Waving, Facing::Left);
        // Miho leaps in close, arms thrown up
        Look miho;
        // Mikio is drawn first, so Miho's bust is painted over him.
        miho.expression = Expression::Grin;
        // Translating first and then rotating tilts the bust by 12 degrees about its own anchor at
        // (104,190) rather than about the picture's origin. Restoring keeps the tilt off the shock
        // lines and sparkles drawn after it.
        p.save();
        p.translate(104, 190);
        p.rotate(-12);
        DrawBust(p, Who::Miho, QPointF(0, 0), 84, Pose::Surprised, Facing::Left, miho);
        p.restore();
        // The shock lines and sparkles come last, so they sit on top of both figures.
        kit::ShockLines(p, QPointF(96, 108), 70, 5);
        for (const QPointF& c : {QPointF(30, 40), QPointF(40, 200), QPointF(170, 30)}) kit::Sparkle(p, c, 9);
    }
    return story::Finish(img, 130, 0.2);
}

QImage PaintFlusteredPair() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        kit::LinearFill(p, QRectF(0, 0, 254, 254), QColor(255, 214, 226), QColor(250, 180, 200));
        TownHint(p, QColor(240, 160, 180), 311);
        // diagonal stripes of embarrassment
        p.save();
        p.setPen(QPen(QColor(255, 255, 255, 90), 6));
        // Each stripe falls 254 while moving 120 to the left. Only i from 0 to 15 reach the
        // picture (top x in 0..254, or bottom x = 24i − 120 in 0..254); the rest of the range from
        // -10 to 19 draws off canvas.
        for (int i = -10; i < 20; ++i) p.drawLine(QPointF(i * 24, 0), QPointF(i * 24 - 120, 254));
        p.restore();
        story::Motes(p, QRectF(0, 0, 254, 254), 312, 20, QColor(255, 255, 255));
        Look boy;
        boy.expression = Expression::Flustered;
        boy.sweat = true;
        // The Boy at x = 72 faces right and Hiroko at x = 184 faces left, so the two busts face
        // each other.
        DrawBust(p, Who::Boy, QPointF(72, 166), 70, Pose::Surprised, Facing::Right, boy);
        Look hiroko;
        hiroko.expression = Expression::Flustered;
        hiroko.sweat = true;
        DrawBust(p, Who::Hiroko, QPointF(184, 174), 66, Pose::Surprised, Facing::Left, hiroko);
        // lines of agitation around both heads
        kit::ShockLines(p, QPointF(72, 100), 46, 5);
        // Each burst is centred on the x of the bust it belongs to: 72 and 184.
        kit::ShockLines(p, QPointF(184, 112), 44, 5);
        // The heart's x is 128, exactly halfway between the two busts at 72 and 184.
        kit::Heart(p, QPointF(128, 54), 14);
    }
    return story::Finish(img, 131, 0.2);
}

// A small dark scribble cloud of bad mood.
void Grumble(QPainter& p, const QPointF& c, qreal r) {
    QPainterPath s;
    for (int i = 0; i <= 90; ++i) {
        // t runs from 0 to 1 over 91 points, and x moves steadily from c.x − r to c.x + r.
        const qreal t = i / 90.0;
        // Fourteen π is seven full turns. With r = 26 the coil is 52 wide, and each loop swings
        // about 8 either side horizontally and about 9 up and down.
        const qreal a = t * 14 * M_PI;  // a coil of loops drawn left to right
        const QPointF q = c + QPointF(-r + 2 * r * t + std::cos(a) * r * 0.32, std::sin(a) * r * 0.36 + std::sin(t * 5) * 2);
        if (i == 0) s.moveTo(q);
        else s.lineTo(q);
    }
    p.save();
    p.setPen(QPen(QColor(70, 60, 80), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
    p.restore();
}

QImage PaintGrumpyMiho() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        kit::LinearFill(p, QRectF(0, 0, 254, 254), QColor(176, 190, 220), QColor(206, 204, 226));
        TownHint(p, QColor(150, 160, 200), 321);
        // gloomy vertical lines
        p.save();
        p.setPen(QPen(QColor(120, 120, 170, 120), 1.5));
        kit::Rng rng(322);
        for (int i = 0; i < 18; ++i) {
            // Each gloom line hangs from the top edge at a random x and ends at a random depth
            // between 40 and 120.
            const qreal x = rng.Uniform() * 254;
            p.drawLine(QPointF(x, 0), QPointF(x, rng.Range(40, 120)));
        }
        p.restore();
        Look mikio;
        mikio.expression = Expression::Worried;
        mikio.sweat = true;
        // Mikio is anchored 16 below the bottom edge and drawn before Miho, so her bust overlaps
        // him.
        DrawCharacter(p, Who::Mikio, QPointF(206, 270), 210 * NaturalHeight(Who::Mikio), Pose::Laughing, Facing::Left,
                      mikio);
        Look miho;
        miho.expression = Expression::Grumpy;
        DrawBust(p, Who::Miho, QPointF(106, 168), 78, Pose::ArmsCrossed, Facing::Right, miho);
        // The scribble is centred at (76,40) with r = 26, so it spans x 50 to 102.
        Grumble(p, QPointF(76, 40), 26);
    }
    return story::Finish(img, 132, 0.22);
}

// Each of the three namespace-scope objects pairs an output name and format with its paint
// function, and is constructed during static initialisation.
RegisterPicture km000("KM000.dat", "JPEG", PaintMihoBurstsIn);
RegisterPicture km001("KM001.dat", "JPEG", PaintFlusteredPair);
RegisterPicture km002("KM002.dat", "JPEG", PaintGrumpyMiho);

}  // namespace
