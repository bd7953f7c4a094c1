#pragma once
// The painting kit every picture of the game is drawn with: a warm, flat,
// hand-drawn look with soft brown outlines, paper grain and gentle gradients.
// Everything is deterministic: texture comes from a seeded generator.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace kit {

// Small fixed-seed generator for texture and scatter (never seeded from the clock).
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) { Next(); }
    std::uint32_t Next();
    double Uniform();                           // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    int Int(int lo, int hi) { return lo + int(Uniform() * (hi - lo + 1)); }  // lo..hi
private:
    std::uint32_t state_;
};

// ---- colours -------------------------------------------------------------
QColor Ink();                                   // the warm dark brown of every outline
QColor Mix(const QColor& a, const QColor& b, qreal t);   // t = 0 gives a, 1 gives b
QColor Shade(const QColor& c, qreal amount);    // > 0 darkens (warm), < 0 lightens
QColor WithAlpha(QColor c, int alpha);

// ---- canvas --------------------------------------------------------------
// A canvas of w × h design pixels, at the scale the picture is being painted at (paint_scale.h).
QImage NewCanvas(int w = 254, int h = 254, const QColor& fill = QColor(250, 244, 230));
void BeginPainter(QPainter& p);                 // antialiasing and smooth pixmaps on
// Last pass over a finished picture: fine paper grain and a soft warm vignette.
void PaperGrain(QImage& img, std::uint32_t seed, qreal strength = 1.0);
void Vignette(QImage& img, qreal strength = 0.25, const QColor& tint = QColor(80, 40, 20));
// Tints the whole picture toward a colour (for evening light, memories...).
void Wash(QImage& img, const QColor& tint, qreal amount);

// ---- outlines and soft shapes ---------------------------------------------
qreal LineWidth(qreal scale);                    // outline width for a drawing of this scale
void Outlined(QPainter& p, const QPainterPath& path, const QColor& fill, qreal width = 1.2,
              const QColor& ink = Ink());
void OutlinedRect(QPainter& p, const QRectF& r, const QColor& fill, qreal width = 1.2, qreal radius = 0);
void OutlinedEllipse(QPainter& p, const QRectF& r, const QColor& fill, qreal width = 1.2);
// A filled path with a light side and a shadow side (cel shading): the shadow
// is the part of the path lying beyond the line through `a` to `b`, to its right.
void CelShade(QPainter& p, const QPainterPath& path, const QColor& base, const QPointF& a, const QPointF& b,
              qreal amount = 0.16);
void SoftShadow(QPainter& p, const QPointF& center, qreal w, qreal h, int alpha = 70);  // ground shadow
void Glow(QPainter& p, const QPointF& center, qreal radius, const QColor& color);       // radial light
void LinearFill(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);
void Sparkle(QPainter& p, const QPointF& c, qreal r, const QColor& color = QColor(255, 250, 220));
void Heart(QPainter& p, const QPointF& c, qreal size, const QColor& color = QColor(240, 90, 120));

// ---- sky, light and weather -------------------------------------------------
enum class TimeOfDay { Morning, Noon, Afternoon, Dusk, Evening, Night };
void Sky(QPainter& p, const QRectF& r, TimeOfDay t);
void Sun(QPainter& p, const QPointF& c, qreal r, TimeOfDay t);
void Moon(QPainter& p, const QPointF& c, qreal r);
void Clouds(QPainter& p, const QRectF& area, TimeOfDay t, std::uint32_t seed, int count = 4);
void Cloud(QPainter& p, const QPointF& c, qreal w, const QColor& body, const QColor& shadow);
void Stars(QPainter& p, const QRectF& area, std::uint32_t seed, int count = 40);
void Mountains(QPainter& p, const QRectF& band, const QColor& color, std::uint32_t seed, int humps = 4);
// Falling or blown leaves / petals scattered across an area.
void Leaves(QPainter& p, const QRectF& area, std::uint32_t seed, int count, const QColor& color, qreal size = 4);
void WindStreaks(QPainter& p, const QRectF& area, std::uint32_t seed, int count = 8);

// ---- ground and plants -----------------------------------------------------
void Ground(QPainter& p, const QRectF& r, const QColor& base, std::uint32_t seed);   // speckled soil/paving
void Grass(QPainter& p, const QRectF& r, const QColor& base, std::uint32_t seed);
void Paving(QPainter& p, const QRectF& r, const QColor& base, qreal tile, qreal horizonY = -1);
void Tree(QPainter& p, const QPointF& base, qreal height, const QColor& leaf, std::uint32_t seed);
void PineTree(QPainter& p, const QPointF& base, qreal height, const QColor& leaf, std::uint32_t seed);
void Foliage(QPainter& p, const QRectF& r, const QColor& leaf, std::uint32_t seed, int clumps = 6);
void Bush(QPainter& p, const QPointF& base, qreal w, qreal h, const QColor& leaf, std::uint32_t seed);

// ---- town -------------------------------------------------------------------
void Building(QPainter& p, const QRectF& r, const QColor& wall, const QColor& window, std::uint32_t seed,
              bool lit = false);
void Skyline(QPainter& p, const QRectF& band, const QColor& color, std::uint32_t seed, bool litWindows = false);
void CityTower(QPainter& p, const QPointF& base, qreal height, bool lit = false);  // the city's white tower

// ---- people in the distance ---------------------------------------------------
// A simple rounded silhouette of a person, feet at `feet`.
void Passerby(QPainter& p, const QPointF& feet, qreal height, const QColor& body, const QColor& head,
              std::uint32_t seed);
// A band of passers-by, smaller toward the top of the band (farther away).
void Crowd(QPainter& p, const QRectF& band, int count, std::uint32_t seed, const QColor& tint,
           qreal minHeight, qreal maxHeight);

// ---- lettering ----------------------------------------------------------------
QFont Gothic(qreal pixelSize, bool bold = false);   // IPA Gothic
QFont Mincho(qreal pixelSize, bool bold = false);   // IPA Mincho, for brush-like signs
void OutlinedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& font,
                  const QColor& fill, const QColor& outline, qreal outlineWidth = 2.0);
// Text set top to bottom in one column, centred on x, starting at top.
void VerticalText(QPainter& p, qreal x, qreal top, const QString& text, const QFont& font, const QColor& color,
                  qreal spacing = 1.0);

// ---- manga marks -----------------------------------------------------------------
void SweatDrop(QPainter& p, const QPointF& c, qreal size);
void ShockLines(QPainter& p, const QPointF& c, qreal r, int count = 5);   // little lines of surprise around a head
void Swirl(QPainter& p, const QPointF& c, qreal r, const QColor& color);  // dizziness/embarrassment
void SpeedLines(QPainter& p, const QRectF& r, const QPointF& focus, std::uint32_t seed, int count = 40,
                const QColor& color = QColor(255, 255, 255, 150));

}  // namespace kit
