#pragma once
// The ten destinations of the day, each painted as an empty scene at a time of
// day. People are added on top by the place pictures.
#include <QImage>
#include <QPainter>
#include <functional>

#include "landmarks_paint.h"

namespace landmarks {

// Late in the day, the two shrines are seen from in front of their offering
// hall, bell and rope in the middle of the picture.
void PaintArashiyama(QPainter& p, const Light& light);       // 0 嵐山
void PaintYasakaShrine(QPainter& p, const Light& light);     // 1 八坂神社
void PaintKamogawa(QPainter& p, const Light& light);         // 2 鴨川
void PaintKiyomizuTemple(QPainter& p, const Light& light);   // 3 清水寺
void PaintGoldenPavilion(QPainter& p, const Light& light);   // 4 金閣寺
void PaintSilverPavilion(QPainter& p, const Light& light);   // 5 銀閣寺
void PaintNijoCastle(QPainter& p, const Light& light);       // 6 二条城
void PaintShimogamoShrine(QPainter& p, const Light& light);  // 7 下鴨神社
void PaintPhilosophersPath(QPainter& p, const Light& light); // 8 哲学の道
void PaintToji(QPainter& p, const Light& light);             // 9 東寺

// The painter of a place index 0 to 9.
using ScenePainter = void (*)(QPainter&, const Light&);
ScenePainter SceneOf(int place);

// A whole picture: the place at the time of day, then `extra` (the people)
// painted over it, then the light and paper of the finished picture.
QImage PaintPlace(int place, TimeOfDay time, const std::function<void(QPainter&, const Light&)>& extra = {});

// The shrines' offering hall front: bell, rope and offering box, centred on cx.
void PaintBellAndRope(QPainter& p, qreal cx, qreal beamY, qreal ropeBottom, const Light& light);

}  // namespace landmarks
