#pragma once
// Miho's face as a tiny round icon: the map marker that shows where her
// group has been.
#include <QPainter>
#include <QRectF>

namespace design {

// Fills `box` (a square, 16 px or more) with the face, transparent around it.
void PaintMihoFace(QPainter& p, const QRectF& box);

}  // namespace design
