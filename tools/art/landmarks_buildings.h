#pragma once
// Parts of the old wooden buildings that several places share: roofs with
// upturned eaves, pillars, railings, walls, steps, the shrine bell.
#include "landmarks_paint.h"

namespace landmarks {

struct RoofStyle {
    QColor roof;          // the roof's surface
    QColor lines;         // tile rows or bark texture
    QColor fascia;        // the board along the eaves
    qreal lineSpacing = 3.5;
    QColor ridge = QColor(60, 52, 50);
};
const RoofStyle& TiledRoof();   // dark grey tiles
const RoofStyle& BarkRoof();    // cypress bark, warm brown
const RoofStyle& CopperRoof();  // weathered green copper

// A roof seen from the front: eaves at eaveY curving up by `upturn` at the
// tips, ridge `height` above. Returns the roof's outline.
QPainterPath Roof(QPainter& p, qreal cx, qreal eaveY, qreal halfWidth, qreal height, qreal upturn, qreal ridgeHalf,
                  const RoofStyle& style, const Light& light);
// Darkens the part of a shape that turns away from the light, split at x = cx.
void ShadeSide(QPainter& p, const QPainterPath& shape, qreal cx, const Light& light, qreal amount = 0.35);
// Shades a rounded thing softly, darkening towards the side away from the light.
void ShadeRound(QPainter& p, const QPainterPath& shape, const Light& light, qreal amount = 0.35);
// Upright posts, evenly spaced from x0 to x1.
void Pillars(QPainter& p, qreal x0, qreal x1, int count, qreal top, qreal bottom, qreal width, const QColor& colour);
// A railing: a top rail, a lower rail and balusters.
void Railing(QPainter& p, qreal x0, qreal x1, qreal top, qreal bottom, const QColor& colour, qreal postSpacing = 6);
// A row of small bracket blocks under an eave.
void Brackets(QPainter& p, qreal x0, qreal x1, qreal y, qreal size, const QColor& colour);
// Stone steps climbing from bottomY up to topY, `count` treads.
void Steps(QPainter& p, qreal cx, qreal bottomHalf, qreal topHalf, qreal bottomY, qreal topY, int count,
           const QColor& stone, const Light& light);
// A white plaster wall panel framed in wood.
void WallPanel(QPainter& p, const QRectF& r, const QColor& plaster, const QColor& frame);
// Paving of square stones in perspective, between two y values.
void StonePaving(QPainter& p, const QPainterPath& area, qreal horizonY, const QColor& stone, uint32_t seed);
// A vermilion two-storey shrine gate, 208 pixels wide, centred on x = 127,
// its stone footing at y = 153. Scale and move the painter to place it.
void TowerGate(QPainter& p, const Light& light, const RoofStyle& roofStyle);
// A person far away, a mere silhouette.
void Silhouette(QPainter& p, QPointF feet, qreal height, const QColor& colour);

}  // namespace landmarks
