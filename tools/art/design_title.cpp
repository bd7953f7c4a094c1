// The title picture: the street map of ツゲミ laid out in perspective under an
// evening-warm sky, the landmarks standing up from it like a pop-up book,
// Miho waving from far up the map, the boy and 宏子 in front, and the title
// lettering across the sky. The Start button sits over the calm bottom
// centre and the help button over the empty top-right corner.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "characters.h"
#include "design_bus.h"
#include "design_citymap.h"
#include "design_nature.h"
#include "design_paint.h"
#include "paint_scale.h"
#include "registry.h"

namespace design {
namespace {

constexpr int kTitle = 400;
constexpr double kHorizon = 150;

// Where the flat map lies on the title: its far (north) edge along the
// horizon, its near edge well below the bottom of the picture.
QTransform MapToGround() {
    QTransform t;
    QTransform::quadToQuad(QPolygonF({QPointF(0, 0), QPointF(kMapSize, 0), QPointF(kMapSize, kMapSize), QPointF(0, kMapSize)}),
                           QPolygonF({QPointF(40, kHorizon), QPointF(360, kHorizon), QPointF(600, 404), QPointF(-200, 404)}),
                           t);
    return t;
}

// How large something standing at this map point looks, relative to the map's scale.
double DepthScale(const QTransform& t, QPointF mapPoint) {
    const QPointF a = t.map(mapPoint), b = t.map(mapPoint + QPointF(1, 0));
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

void Sky(QPainter& p) {
    QLinearGradient g(0, 0, 0, kHorizon + 10);
    g.setColorAt(0, QColor(110, 170, 232));
    g.setColorAt(0.55, QColor(186, 214, 244));
    g.setColorAt(1, QColor(255, 228, 206));
    p.fillRect(QRectF(0, 0, kTitle, kHorizon + 12), g);
    // soft clouds
    Rng rng(3);
    p.setPen(Qt::NoPen);
    for (const QPointF& c : {QPointF(40, 128), QPointF(330, 122), QPointF(180, 138), QPointF(90, 40), QPointF(300, 20)}) {
        for (int i = 0; i < 6; ++i) {
            const QPointF o = c + QPointF(rng.range(-26, 26), rng.range(-5, 4));
            const double r = rng.range(8, 15);
            QRadialGradient cg(o + QPointF(-2, -4), r * 1.3);
            cg.setColorAt(0, QColor(255, 255, 255, 230));
            cg.setColorAt(1, QColor(255, 240, 236, 0));
            p.setBrush(cg);
            p.drawEllipse(o, r * 1.4, r);
        }
    }
    // distant hills along the horizon, in two veils
    for (int layer = 0; layer < 2; ++layer) {
        QPainterPath hills(QPointF(0, kHorizon + 6));
        for (int x = 0; x <= kTitle; x += 8) {
            const double n = Fractal(x / 70.0, layer * 3.0, 91 + layer, 3);
            hills.lineTo(x, kHorizon - 8 - layer * 4 - n * (26 - layer * 10) - 10 * std::sin(x / 60.0 + layer));
        }
        hills.lineTo(kTitle, kHorizon + 6);
        hills.closeSubpath();
        p.setBrush(layer == 0 ? QColor(150, 176, 200) : QColor(120, 160, 150));
        p.drawPath(hills);
    }
}

// Far-off silhouettes on the horizon: the five-storey pagoda on the eastern
// slopes and the city's slender white tower by the station.
void Skyline(QPainter& p) {
    const QColor far(150, 170, 196);
    p.setPen(Qt::NoPen);
    p.setBrush(far);
    const QPointF pagoda(312, kHorizon - 14);
    for (int i = 0; i < 5; ++i) {
        const double y = pagoda.y() - i * 6.0, w = 11 - i * 1.2;
        QPainterPath roof;
        roof.moveTo(pagoda.x() - w, y);
        roof.quadTo(pagoda.x() - w * 0.5, y - 2.5, pagoda.x() - w * 0.4, y - 3.5);
        roof.lineTo(pagoda.x() + w * 0.4, y - 3.5);
        roof.quadTo(pagoda.x() + w * 0.5, y - 2.5, pagoda.x() + w, y);
        roof.closeSubpath();
        p.drawPath(roof);
        p.drawRect(QRectF(pagoda.x() - w * 0.45, y - 0.5, w * 0.9, 3.5));
    }
    p.drawRect(QRectF(pagoda.x() - 0.6, pagoda.y() - 38, 1.2, 10));
    const QPointF tower(118, kHorizon + 2);
    p.setBrush(QColor(236, 238, 244));
    p.drawRect(QRectF(tower.x() - 4, tower.y() - 34, 8, 34));
    p.drawEllipse(QPointF(tower.x(), tower.y() - 38), 6.5, 4.2);
    p.drawRect(QRectF(tower.x() - 1, tower.y() - 50, 2, 10));
    p.setBrush(QColor(230, 90, 60));
    p.drawEllipse(QPointF(tower.x(), tower.y() - 38), 6.5, 1.2);
}

// Darkens the corners a little, drawing the eye to the middle.
void Vignette(QImage& img) {
    QPainter p(&img);
    QRadialGradient g(QPointF(kTitle / 2.0, kTitle / 2.0), kTitle * 0.75);
    g.setColorAt(0.6, QColor(60, 30, 20, 0));
    g.setColorAt(1, QColor(60, 30, 20, 70));
    p.fillRect(DesignRect(img), g);
}

void Ground(QPainter& p) {
    // the map painted large, then laid down in perspective
    QImage flat = Canvas(2 * kMapSize, 2 * kMapSize, Qt::white);
    {
        QPainter m(&flat);
        m.scale(2, 2);
        CityMapLook look;
        look.labels = false;
        look.compass = false;
        look.landmarks = false;
        PaintCityMap(m, look);
    }
    p.save();
    p.setTransform(QTransform::fromScale(0.5, 0.5) * MapToGround());
    p.drawImage(0, 0, flat);
    p.restore();
    // haze toward the horizon
    QLinearGradient haze(0, kHorizon, 0, kHorizon + 90);
    haze.setColorAt(0, QColor(255, 236, 220, 220));
    haze.setColorAt(1, QColor(255, 236, 220, 0));
    p.fillRect(QRectF(0, kHorizon - 1, kTitle, 91), haze);
}

// The ten landmarks stand up from their spots, nearer ones larger.
void Landmarks(QPainter& p) {
    const QTransform t = MapToGround();
    std::vector<int> order(10);
    for (int i = 0; i < 10; ++i) order[size_t(i)] = i;
    std::sort(order.begin(), order.end(), [](int a, int b) { return DestinationAt(a).Spot().y() < DestinationAt(b).Spot().y(); });
    for (int i : order) {
        const QPointF spot = DestinationAt(i).Spot();
        const QPointF at = t.map(spot);
        const double s = DepthScale(t, spot) * 0.95;
        p.save();
        p.translate(at);
        p.scale(s, s);
        p.translate(0, -7);  // stand the picture on its spot
        PaintLandmark(p, i);
        p.restore();
    }
}

void Lettering(QPainter& p) {
    const QString title = QStringLiteral("トワリコ");
    const QFont font = Gothic(82);
    const double centres[4] = {72, 152, 234, 312};
    const double lift[4] = {4, -4, 3, -3};
    const double tilt[4] = {-6, 3, -3, 6};
    const QColor tops[4] = {{255, 140, 90}, {255, 110, 140}, {250, 120, 60}, {240, 100, 150}};
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 0; i < 4; ++i) {
            QPainterPath glyph = TextPath(title.mid(i, 1), font, QPointF(0, 0));
            QTransform t;
            t.translate(centres[i], 70 + lift[i]);
            t.rotate(tilt[i]);
            glyph = t.map(glyph);
            p.setBrush(Qt::NoBrush);
            if (pass == 0) {  // drop shadow
                p.setPen(QPen(QColor(90, 30, 40, 90), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPath(glyph.translated(3, 5));
            } else if (pass == 1) {  // dark outer rim
                p.setPen(QPen(QColor(120, 36, 40), 15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPath(glyph);
            } else if (pass == 2) {  // white inner rim
                p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPath(glyph);
            } else {  // the glyph itself, warm gradient with a gloss on top
                const QRectF box = glyph.boundingRect();
                QLinearGradient g(box.topLeft(), box.bottomLeft());
                g.setColorAt(0, tops[i].lighter(125));
                g.setColorAt(0.5, tops[i]);
                g.setColorAt(1, tops[i].darker(135));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawPath(glyph);
                p.save();
                p.setClipPath(glyph);
                p.setBrush(QColor(255, 255, 255, 90));
                p.drawEllipse(QRectF(box.left() - 10, box.top() - box.height() * 0.6, box.width() + 20, box.height()));
                p.restore();
            }
        }
}

// A four-pointed twinkle.
void Twinkle(QPainter& p, QPointF c, double r) {
    QPainterPath star;
    star.moveTo(c + QPointF(0, -r));
    star.quadTo(c, c + QPointF(r, 0));
    star.quadTo(c, c + QPointF(0, r));
    star.quadTo(c, c + QPointF(-r, 0));
    star.quadTo(c, c + QPointF(0, -r));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 220, 235));
    p.drawPath(star);
}

// Blossom and maple leaves drifting round the lettering: the day runs from spring to autumn colours.
void Flourishes(QPainter& p) {
    PaintBlossom(p, QPointF(30, 28), 11, 10, QColor(246, 140, 176));
    PaintBlossom(p, QPointF(52, 14), 7, 40, QColor(250, 170, 196));
    PaintPetal(p, QPointF(20, 110), 5, 30, QColor(246, 150, 180));
    PaintPetal(p, QPointF(190, 16), 4.5, -40, QColor(246, 150, 180));
    PaintMaple(p, QPointF(358, 112), 12, 20, QColor(226, 60, 30));
    PaintMaple(p, QPointF(338, 130), 8, -30, QColor(240, 140, 40));
    PaintMaple(p, QPointF(262, 128), 6, 60, QColor(220, 50, 30));
    for (const auto& [c, r] : {std::pair{QPointF(116, 30), 6.0}, {QPointF(280, 36), 5.0}, {QPointF(352, 62), 7.0},
                               {QPointF(196, 118), 4.5}, {QPointF(24, 76), 4.0}})
        Twinkle(p, c, r);
}

QImage Title() {
    QImage img = Canvas(kTitle, kTitle, Qt::white);
    QPainter p(&img);
    Smooth(p);
    Sky(p);
    Skyline(p);
    Ground(p);
    Landmarks(p);
    // the bus on its way along a street in the middle distance
    p.drawImage(QRectF(146, 268, 62, 31.3), BusFrame(2));
    // Miho far up the map, waving to the pair
    DrawCharacter(p, Who::Miho, QPointF(232, 250), 112 * NaturalHeight(Who::Miho), Pose::Waving, Facing::Front);
    // the boy and 宏子 in front
    DrawCharacter(p, Who::Boy, QPointF(88, 470), 310, Pose::Pointing, Facing::Right);
    Look shy;
    shy.expression = Expression::Smile;
    shy.blush = true;
    DrawCharacter(p, Who::Hiroko, QPointF(336, 470), 310 * NaturalHeight(Who::Hiroko), Pose::Blushing, Facing::Left,
                  shy);
    Lettering(p);
    Flourishes(p);
    p.end();
    Vignette(img);
    return img.convertToFormat(QImage::Format_RGB32);
}

const RegisterPicture title("design/title.jpg", "JPEG", Title);

}  // namespace
}  // namespace design
