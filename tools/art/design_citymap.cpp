// The illustrated street map of ツゲミ: hills round three sides, the two rivers
// meeting above the shrine forest, the street grid, the railway with the main
// station in the south, and a pictogram at each of the ten destinations.
#include "design_citymap.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <cmath>
#include <vector>

#include "design_paint.h"

namespace design {

namespace {

// Marker positions are the map's own coordinates: (twips / 15) less the panel's border.
const std::array<Destination, 10> kPlaces = {{
    {"嵐山", 15, 119, {23, 144}},
    {"八坂神社", 203, 143, {182, 151}},
    {"鴨川", 177, 98, {163, 106}},
    {"清水寺", 206, 172, {214, 196}},
    {"金閣寺", 86, 63, {94, 56}},
    {"銀閣寺", 229, 66, {232, 59}},
    {"二条城", 120, 113, {128, 138}},
    {"下鴨神社", 183, 39, {191, 33}},
    {"哲学の道", 223, 100, {230, 124}},
    {"東寺", 127, 212, {113, 220}},
}};

const QColor kLand(246, 236, 212);
const QColor kBlock(238, 224, 196);
const QColor kMinorStreet(249, 242, 226);
const QColor kMainStreet(255, 246, 196);
const QColor kStreetCasing(196, 160, 110);
const QColor kPark(190, 222, 160);
const QColor kHill(150, 196, 128);
const QColor kHillDark(104, 160, 96);
const QColor kWater(140, 200, 236);
const QColor kWaterEdge(84, 150, 204);
const QColor kInk(72, 40, 20);

// A smooth curve through the given points (Catmull-Rom turned into cubics).
QPainterPath Through(const std::vector<QPointF>& pts) {
    QPainterPath path(pts.front());
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const QPointF p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
        const QPointF p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

QPainterPath Area(const std::vector<QPointF>& pts) {
    QPainterPath path = Through(pts);
    path.closeSubpath();
    return path;
}

// The hills: the northern range, the western hills behind 嵐山 and 東山 in the east.
QPainterPath Hills() {
    QPainterPath north = Area({{-10, -10}, {260, -10}, {260, 38}, {246, 34}, {232, 28}, {214, 14}, {196, 13},
                               {170, 15}, {146, 16}, {122, 20}, {104, 30}, {82, 40}, {64, 48}, {44, 62},
                               {26, 84}, {10, 100}, {-10, 104}});
    QPainterPath west = Area({{-10, 100}, {6, 104}, {12, 114}, {8, 126}, {6, 150}, {2, 190}, {4, 230},
                              {-10, 260}});
    QPainterPath east = Area({{260, 30}, {244, 40}, {247, 62}, {248, 84}, {245, 100}, {244, 118}, {236, 134},
                              {231, 150}, {228, 168}, {228, 184}, {236, 200}, {242, 222}, {246, 260}, {260, 260}});
    return north.united(west).united(east);
}

struct River {
    std::vector<QPointF> course;
    double width;
};

std::vector<River> Rivers() {
    return {
        // 賀茂川 from the north, joined by 高野川 above the shrine forest; then 鴨川 south.
        {{{166, -4}, {170, 14}, {178, 32}, {181, 48}, {190, 62}}, 4.0},
        {{{224, -4}, {218, 18}, {208, 38}, {200, 52}, {190, 62}}, 3.4},
        {{{190, 62}, {189, 84}, {185, 106}, {184, 130}, {183, 160}, {182, 190}, {181, 220}, {182, 254}}, 5.5},
        // the river that comes out of the western hills at 嵐山
        {{{-4, 110}, {10, 118}, {23, 127}, {34, 140}, {44, 162}, {54, 196}, {64, 226}, {72, 254}}, 6.0},
    };
}

void StrokeCentred(QPainter& p, const QPainterPath& path, QColor colour, double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void PaintGround(QPainter& p) {
    p.fillRect(QRectF(0, 0, kMapSize, kMapSize), kLand);
    // the built-up town: a soft-edged block of warm grey-beige
    QPainterPath town = Area({{72, 44}, {150, 28}, {232, 38}, {238, 120}, {226, 196}, {214, 246}, {66, 246},
                              {58, 140}});
    p.setPen(Qt::NoPen);
    p.setBrush(kBlock);
    p.drawPath(town);
}

// The fine grid of lanes in the town, then the main streets over it.
void PaintStreets(QPainter& p) {
    p.save();
    QPainterPath town = Area({{72, 44}, {150, 28}, {232, 38}, {238, 120}, {226, 196}, {214, 246}, {66, 246},
                              {58, 140}});
    p.setClipPath(town);
    p.setPen(QPen(kMinorStreet, 0.8));
    for (double x = 64; x < 240; x += 6.5) p.drawLine(QPointF(x, 20), QPointF(x, 250));
    for (double y = 30; y < 250; y += 7.0) p.drawLine(QPointF(50, y), QPointF(250, y));
    p.restore();

    const std::vector<std::vector<QPointF>> mains = {
        {{98, 30}, {232, 30}},    // 北大路
        {{104, 78}, {240, 78}},   // 今出川
        {{44, 100}, {228, 100}},  // 丸太町
        {{24, 152}, {212, 152}},  // 四条
        {{60, 174}, {212, 174}},  // 五条
        {{60, 192}, {216, 192}},  // 七条
        {{62, 232}, {214, 232}},  // 九条
        {{88, 80}, {88, 250}},    // 西大路
        {{108, 36}, {108, 250}},  // 千本
        {{142, 24}, {142, 250}},  // 堀川
        {{160, 24}, {160, 206}},  // 烏丸
        {{176, 62}, {176, 250}},  // 河原町
        {{210, 62}, {210, 250}},  // 東大路
    };
    QPainterPath roads;
    for (const auto& m : mains) roads.addPath(Through(m));
    // the road out to 嵐山
    roads.addPath(Through({{30, 130}, {48, 128}, {70, 126}, {88, 124}}));
    StrokeCentred(p, roads, kStreetCasing, 4.6);
    StrokeCentred(p, roads, kMainStreet, 3.0);
}

void PaintParks(QPainter& p) {
    p.setPen(QPen(kPark.darker(118), 0.8));
    p.setBrush(kPark);
    p.drawRoundedRect(QRectF(162.5, 81, 11, 17), 1.5, 1.5);  // the old palace grounds
    p.drawRoundedRect(QRectF(214, 140, 18, 22), 5, 5);        // the park behind the shrine
    p.drawRoundedRect(QRectF(126, 209, 14, 18), 1, 1);        // temple precinct of 東寺
    // the shrine forest in the fork of the rivers
    p.drawPath(Area({{181, 40}, {201, 40}, {196, 52}, {190, 60}, {183, 50}}));
    // woods round the golden pavilion
    p.drawPath(Area({{76, 60}, {98, 54}, {104, 68}, {100, 82}, {84, 84}, {76, 74}}));
    // the castle: stone-walled grounds inside a moat
    p.setPen(QPen(kWaterEdge, 0.8));
    p.setBrush(kWater);
    p.drawRect(QRectF(113, 112, 26, 21));
    p.setPen(QPen(QColor(170, 160, 140), 0.8));
    p.setBrush(kPark);
    p.drawRect(QRectF(115.5, 114.5, 21, 16));
    // the pond of the golden pavilion
    p.setPen(QPen(kWaterEdge, 0.6));
    p.setBrush(kWater);
    p.drawEllipse(QRectF(84, 70, 16, 9));
}

void PaintRivers(QPainter& p) {
    for (const River& r : Rivers()) StrokeCentred(p, Through(r.course), kWaterEdge, r.width + 1.6);
    for (const River& r : Rivers()) StrokeCentred(p, Through(r.course), kWater, r.width);
    for (const River& r : Rivers())
        StrokeCentred(p, Through(r.course), QColor(200, 232, 250), std::max(0.8, r.width * 0.22));
    // the little canal beside the philosophers' path, under cherry trees
    QPainterPath canal = Through({{240, 76}, {236, 90}, {233, 106}, {231, 122}, {228, 136}});
    StrokeCentred(p, canal, kWaterEdge, 2.0);
    StrokeCentred(p, canal, kWater, 1.2);
}

void PaintHills(QPainter& p) {
    const QPainterPath hills = Hills();
    p.setPen(Qt::NoPen);
    p.setBrush(kHill);
    p.drawPath(hills);
    p.save();
    p.setClipPath(hills);
    // rounded hilltops drawn as overlapping humps, darker on their shaded side
    Rng rng(7);
    for (int i = 0; i < 420; ++i) {
        const QPointF c(rng.range(-6, 256), rng.range(-6, 256));
        if (!hills.contains(c)) continue;
        const double r = rng.range(4, 9);
        QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
        g.setColorAt(0, Mix(kHill, Qt::white, 0.22));
        g.setColorAt(0.6, kHill);
        g.setColorAt(1, kHillDark);
        p.setBrush(g);
        QPainterPath hump;
        hump.moveTo(c + QPointF(-r, r * 0.45));
        hump.cubicTo(c + QPointF(-r, -r * 0.9), c + QPointF(r, -r * 0.9), c + QPointF(r, r * 0.45));
        hump.closeSubpath();
        p.drawPath(hump);
    }
    p.restore();
    p.setPen(QPen(kHillDark, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hills);
}

void PaintRailway(QPainter& p) {
    // west from the station, bending north-west out to 嵐山; east into the hills
    QPainterPath line = Through({{262, 200}, {232, 204}, {200, 206}, {160, 206}, {120, 206}, {92, 200},
                                 {70, 184}, {48, 166}, {28, 157}, {8, 154}, {-6, 154}});
    p.setPen(QPen(QColor(80, 80, 90), 2.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(line);
    QPen dash(QColor(250, 250, 250), 1.3, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    dash.setDashPattern({2.5, 2.5});
    p.setPen(dash);
    p.drawPath(line);
}

void PaintStation(QPainter& p, bool labels) {
    const QPointF c = StationSpot();
    const QRectF body(c.x() - 17, c.y() - 5, 34, 10);
    p.setPen(QPen(QColor(90, 90, 110), 0.9));
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(206, 212, 226));
    p.setBrush(g);
    p.drawRoundedRect(body, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 190));
    p.drawRect(QRectF(body.left() + 1, body.top() + 1, body.width() - 2, 2.2));
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(body.left() + 10 + i * 4.6, body.top() + 5, 2.4, 2.6));
    // the station sign at the west end of the building
    const QPointF sign(body.left() + 4.6, c.y() + 0.6);
    p.setPen(QPen(Qt::white, 0.7));
    p.setBrush(QColor(216, 40, 40));
    p.drawEllipse(sign, 3.4, 3.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(sign.x() - 1.9, sign.y() - 0.7, 3.8, 1.4));
    if (labels) HaloText(p, StationName(), Gothic(10.5), c + QPointF(0, -12), QColor(150, 20, 20), Qt::white, 3.0);
}

void PaintCompass(QPainter& p, QPointF c) {
    p.save();
    p.translate(c);
    p.setPen(QPen(QColor(120, 90, 60), 0.8));
    p.setBrush(QColor(255, 252, 240, 220));
    p.drawEllipse(QPointF(0, 0), 11, 11);
    for (int i = 0; i < 4; ++i) {
        QPainterPath ray;
        ray.moveTo(0, -10);
        ray.lineTo(2.6, 0);
        ray.lineTo(-2.6, 0);
        ray.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? QColor(200, 40, 40) : QColor(120, 90, 60));
        p.drawPath(QTransform().rotate(90.0 * i).map(ray));
    }
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 1.3, 1.3);
    p.restore();
    HaloText(p, QStringLiteral("N"), Gothic(7), c + QPointF(0, -15), QColor(200, 40, 40), Qt::white, 2.0);
}

void PaintTitleRibbon(QPainter& p) {
    const QRectF r(4, 4, 62, 16);
    p.setPen(QPen(QColor(150, 60, 30), 1.0));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 246, 220));
    g.setColorAt(1, QColor(246, 222, 180));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 70, 40));
    p.drawPath(TextPath(QStringLiteral("ツゲミMAP"), Gothic(10.5), r.center()));
}

}  // namespace

const Destination& DestinationAt(int index) { return kPlaces.at(size_t(index)); }

QPointF StationSpot() { return QPointF(157, 206); }
QString StationName() { return QStringLiteral("ツゲミ駅"); }

void PaintCityMap(QPainter& p, const CityMapLook& look) {
    p.save();
    Smooth(p);
    p.setClipRect(QRectF(0, 0, kMapSize, kMapSize));
    PaintGround(p);
    PaintStreets(p);
    PaintParks(p);
    PaintRivers(p);
    PaintRailway(p);
    PaintHills(p);
    PaintStation(p, look.labels);
    for (int i = 0; look.landmarks && i < 10; ++i) {
        p.save();
        p.translate(kPlaces[size_t(i)].Spot());
        PaintLandmark(p, i);
        p.restore();
    }
    if (look.labels) {
        for (const Destination& d : kPlaces)
            HaloText(p, QString::fromUtf8(d.name), Gothic(10), d.labelCentre, kInk, QColor(255, 255, 255, 235), 3.0);
        PaintTitleRibbon(p);
    }
    if (look.compass) PaintCompass(p, QPointF(24, 226));
    p.restore();
}

}  // namespace design
