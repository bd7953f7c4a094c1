#pragma once
// The city of ツゲミ as an illustrated street map, in the 250 × 250 pixel
// frame of the map panel. The title picture paints the same city, larger.
#include <QPainter>
#include <QPointF>
#include <QString>

namespace design {

constexpr int kMapSize = 250;

struct Destination {
    const char* name;  // the caption of the destination button
    int markerLeft;    // top-left of the 16 × 16 marker on the map picture
    int markerTop;
    QPointF labelCentre;  // where the place name is lettered, clear of the marker
    QPointF Spot() const { return QPointF(markerLeft + 8.0, markerTop + 8.0); }
};

// The ten destinations, in button order.
const Destination& DestinationAt(int index);

// Where the main station stands, and its name.
QPointF StationSpot();
QString StationName();

struct CityMapLook {
    bool labels = true;         // place names and the map's own title
    bool compass = true;
    bool landmarks = true;      // the title stands them up on the map itself
};

// Paints the whole map into the rectangle (0, 0)–(250, 250) of the painter's
// current coordinate system.
void PaintCityMap(QPainter& p, const CityMapLook& look);

// One landmark pictogram, centred on the origin, about 18 px across.
void PaintLandmark(QPainter& p, int place);

}  // namespace design
