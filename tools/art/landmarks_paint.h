#pragma once
// The brushes of the place pictures: a hand-drawn outline, flat fills, skies,
// hills, trees, roofs, shadows and the paper the whole picture is painted on.
// Everything is deterministic: the same call paints the same pixels.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <cstdint>

namespace landmarks {

constexpr int kPictureSize = 254;

enum class TimeOfDay { Day, Late };

// A small seeded generator, so every speck of grain lands in the same place.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) { Next(); }
    qreal Next();  // uniform in [0, 1)
    qreal Range(qreal lo, qreal hi) { return lo + (hi - lo) * Next(); }
    int Below(int n) { return int(Next() * n); }

private:
    uint32_t state_;
};

// Where the light comes from. Late in the day the sun hangs low on the left and
// shadows stretch far to the right.
struct Light {
    TimeOfDay time;
    QPointF sun;              // the sun's place on the picture (may lie outside it)
    QPointF shadowPerHeight;  // how far a shadow reaches on the ground per pixel of height
    bool Late() const { return time == TimeOfDay::Late; }
};
Light LightFor(TimeOfDay time);

// Colours.
QColor Ink();  // the brown of every outline
QColor Mix(const QColor& a, const QColor& b, qreal t);
QColor Shade(const QColor& c, qreal amount = 0.22);  // the side away from the light
QColor Tint(const QColor& c, qreal amount = 0.22);   // the side facing it
// The blue of far hills by day, their mauve in the evening; `green` leans it
// towards the colour of nearer wooded hills.
QColor FarHillColour(const Light& light, qreal green = 0);

// A path redrawn with the small waver of a hand-held brush.
QPainterPath Wobbly(const QPainterPath& path, qreal amplitude = 0.7);
// Fills a shape and inks its outline (ink 0: no outline).
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, qreal ink = 1.1, qreal wobble = 0.7);
void Shape(QPainter& p, const QPolygonF& poly, const QColor& fill, qreal ink = 1.1, qreal wobble = 0.7);
// A single inked stroke along a polyline.
void Stroke(QPainter& p, const QPolygonF& line, qreal width = 1.1, const QColor& colour = Ink(), qreal wobble = 0.5);
void Stroke(QPainter& p, QPointF a, QPointF b, qreal width = 1.1, const QColor& colour = Ink(), qreal wobble = 0.5);
// Parallel pencil strokes across an area, for shade and texture.
void Hatch(QPainter& p, const QPainterPath& area, const QColor& colour, qreal spacing, qreal angleDeg,
           qreal width = 0.7);

// Basic shapes as paths.
QPainterPath Rect(qreal x, qreal y, qreal w, qreal h);
QPainterPath Ellipse(QPointF c, qreal rx, qreal ry);
QPainterPath Poly(std::initializer_list<QPointF> points);
// The area under a curve: `points` starts the curve and then gives cubic
// Bezier segments three points at a time; the area is closed straight down to
// `bottom`.
QPainterPath UnderCurve(std::initializer_list<QPointF> points, qreal bottom);
// A lumpy blob made of overlapping circles, for foliage and clouds.
QPainterPath Blob(QPointF c, qreal rx, qreal ry, int lumps, uint32_t seed);

// Scenery. The sky brings the low sun with it late in the day.
void Sky(QPainter& p, const Light& light, qreal horizonY);
void Cloud(QPainter& p, QPointF c, qreal w, const Light& light, uint32_t seed);
void Sun(QPainter& p, const Light& light);
// A ridge of hills from x = 0 to the picture's width, its foot at baseY.
void Hills(QPainter& p, qreal baseY, qreal height, const QColor& colour, uint32_t seed, qreal bumpiness = 1.0,
           qreal ink = 0.9);
// A leafy tree: trunk foot at base, crown radius r.
void Tree(QPainter& p, QPointF base, qreal r, const QColor& leaf, const Light& light, uint32_t seed);
// A blossoming cherry.
void CherryTree(QPainter& p, QPointF base, qreal r, const Light& light, uint32_t seed);
// A Japanese pine with flat layered foliage.
void Pine(QPainter& p, QPointF base, qreal h, const Light& light, uint32_t seed);
// Fills a hillside with a quilt of small tree crowns, with drifts of cherry
// blossom among them when `blossom` is set.
void Woods(QPainter& p, const QPainterPath& hillside, const Light& light, uint32_t seed, bool blossom);
// A band of tree tops, for woods seen from afar.
void TreeLine(QPainter& p, qreal x0, qreal x1, qreal baseY, qreal height, const QColor& leaf, uint32_t seed);
// A shadow on the ground under something of the given width and height.
void Shadow(QPainter& p, QPointF foot, qreal width, qreal height, const Light& light, qreal strength = 1.0);
// Late in the day: the long shadows of trees and posts standing off to the
// left of the picture, stretched across the ground.
void LongShadows(QPainter& p, const QPainterPath& ground, const Light& light, uint32_t seed, int count = 5);
// Ground shadows are painted by multiplying with this colour.
QColor ShadowColour(const Light& light);

// Roofs seen from the front: a temple roof with upturned eaves (hip-and-gable),
// the eave line at eaveY, the ridge `height` above it.
QPainterPath TempleRoof(qreal cx, qreal eaveY, qreal halfWidth, qreal height, qreal upturn, qreal ridgeHalf);
// Roof tiles as vertical lines within a roof.
void RoofTiles(QPainter& p, const QPainterPath& roof, const QColor& line, qreal spacing);
// A round paper lantern hanging from `top`.
void PaperLantern(QPainter& p, QPointF top, qreal h, const Light& light, bool lit);
// Water filling an area, with ripples; and a mirrored copy of whatever `scene`
// paints above the water line, laid into the water.
void Water(QPainter& p, const QPainterPath& area, const Light& light, uint32_t seed);
// The tint and ripples laid over a reflection.
void WaterVeil(QPainter& p, const QPainterPath& water, const Light& light);
template <class Paint>
void Reflect(QPainter& p, const QPainterPath& water, qreal lineY, const Light& light, Paint scene) {
    p.save();
    p.setClipPath(water, Qt::IntersectClip);
    p.save();
    p.translate(0, 2 * lineY);
    p.scale(1, -1);
    scene();
    p.restore();
    p.restore();
    WaterVeil(p, water, light);
}
// One bamboo culm from top to bottom, and a spray of bamboo leaves.
void Bamboo(QPainter& p, qreal x, qreal width, qreal top, qreal bottom, const Light& light, uint32_t seed);
void BambooLeaves(QPainter& p, QPointF at, qreal size, const Light& light, uint32_t seed);
// Tufts of grass and small pebbles scattered over an area of ground.
void GrassTufts(QPainter& p, const QPainterPath& area, int count, const QColor& colour, uint32_t seed);
void Pebbles(QPainter& p, const QPainterPath& area, int count, const QColor& colour, uint32_t seed);
// Petals or leaves drifting across a region.
void Petals(QPainter& p, const QRectF& area, int count, const QColor& colour, uint32_t seed);

// A new empty picture of the scene size, at the paint scale (paint_scale.h).
QImage NewCanvas();
void Begin(QPainter& p);  // turns on smooth drawing
// Colours the finished scene for its time of day and lays the paper grain over it.
void Finish(QImage& img, const Light& light);

}  // namespace landmarks
