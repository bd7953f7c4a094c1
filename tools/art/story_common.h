#pragma once
// Pieces shared by the story pictures (prologue, reunion, god event, station,
// epilogue, staff roll): the canvas, the finishing pass and a few props.
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <cstdint>

#include "kit.h"

namespace story {

constexpr int kSize = 254;  // the scene-picture area of the main screen

QImage Canvas(int w = kSize, int h = kSize);
// Grain, vignette and an opaque format ready for JPEG.
QImage Finish(QImage img, std::uint32_t seed, qreal vignette = 0.22);

// A five-storey pagoda, `height` from its base to the tip of the spire.
void Pagoda(QPainter& p, const QPointF& base, qreal height, const QColor& wood = QColor(176, 64, 50));
// A small wayside shrine (a hokora) on a stone step, base centre at `base`.
void SmallShrine(QPainter& p, const QPointF& base, qreal width);
// A little red torii, `width` between the outer ends of the top beam.
void Torii(QPainter& p, const QPointF& base, qreal width, qreal height);
void VendingMachine(QPainter& p, const QRectF& r, std::uint32_t seed);
// A park bench seen from the front: the seat top at seatY, between x0 and x1.
void Bench(QPainter& p, qreal x0, qreal x1, qreal seatY, qreal scale);
// The round end of a bullet train coming in, nose toward the viewer's left.
void BulletTrainNose(QPainter& p, const QRectF& r);
// A drinks can lying or standing, centred at c, `h` tall, turned by `angle` degrees.
void DrinkCan(QPainter& p, const QPointF& c, qreal h, qreal angle, const QColor& body);
// The paper fortune still folded into a strip, `h` tall, the red print showing through.
void FoldedFortune(QPainter& p, const QPointF& c, qreal h, qreal angle);
// Dusk glow, flares and floating motes for the romantic pictures.
void Motes(QPainter& p, const QRectF& area, std::uint32_t seed, int count, const QColor& color);

}  // namespace story
