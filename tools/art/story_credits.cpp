// Artwork for the staff roll, 250 x 250: an acrylic-style painting of the
// city (KE000), the location team's map (KE001) and a thank-you still life
// (KE002).
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "paint_scale.h"
#include "registry.h"
#include "story_common.h"

namespace {

using kit::Outlined;
using kit::OutlinedRect;
using kit::Shade;
using kit::TimeOfDay;
using kit::WithAlpha;

// Side of every staff-roll picture in design pixels. It is 4 smaller than story::kSize (254), so
// these pictures start from kit::NewCanvas(kCard, kCard) rather than story::Canvas().
constexpr int kCard = 250;

// ---- KE000: the city in thick acrylic strokes ----------------------------------------

// The underpainting: hills, roofs, the pagoda, the tower and the river.
QImage CityUnderpainting() {
    // Nothing here is finished or grained, because Acrylic only samples this image's colours and
    // luminance to place its strokes.
    QImage img = kit::NewCanvas(kCard, kCard);
    QPainter p(&img);
    kit::BeginPainter(p);
    // Painted back to front, so each call covers the ones before it: sky, sun, clouds, the far
    // range of hills, then the nearer and greener range.
    kit::Sky(p, QRectF(0, 0, kCard, 150), TimeOfDay::Afternoon);
    kit::Sun(p, QPointF(186, 46), 12, TimeOfDay::Afternoon);
    kit::Clouds(p, QRectF(0, 10, kCard, 50), TimeOfDay::Morning, 401, 3);
    kit::Mountains(p, QRectF(0, 70, kCard, 60), QColor(110, 140, 150), 402, 3);
    kit::Mountains(p, QRectF(0, 96, kCard, 50), QColor(90, 130, 90), 403, 4);
    // autumn woods on the hillside
    kit::Foliage(p, QRectF(0, 104, 120, 40), QColor(214, 96, 52), 404, 6);
    kit::Foliage(p, QRectF(140, 110, 110, 34), QColor(232, 160, 60), 405, 5);
    story::Pagoda(p, QPointF(58, 156), 124);
    kit::CityTower(p, QPointF(204, 160), 74);
    // roofs of the old town, with trees among them
    kit::Rng rng(406);
    static const QColor roofs[] = {QColor(70, 76, 96), QColor(96, 90, 100), QColor(130, 90, 70), QColor(60, 66, 84)};
    static const QColor walls[] = {QColor(244, 230, 200), QColor(226, 196, 150), QColor(240, 214, 180)};
    // Three rows of seven houses. Each row moves 16 right and 15 down, so the rows overlap like a
    // town that recedes. For example, row 1, house 0 is centred near x = -6 + 16 = 10 (±8) and y =
    // 171 (±3).
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 7; ++i) {
            const qreal x = -6 + i * 40 + rng.Range(-8, 8) + row * 16;
            const qreal y = 156 + row * 15 + rng.Range(-3, 3);
            const qreal w = rng.Range(30, 44);
            // About one slot in four gets a bush instead of a house; continue skips the wall, door
            // and roof for that slot.
            if (rng.Uniform() < 0.25) {
                kit::Bush(p, QPointF(x, y + 12), w * 0.8, 22, QColor(90, 140, 80), rng.Next());
                continue;
            }
            // The wall is 0.8·w wide. The roof spans the full w at the eaves (y+3) and narrows to
            // 0.6·w at the ridge (y-8), so it overhangs the wall by 0.1·w on each side.
            OutlinedRect(p, QRectF(x - w * 0.4, y, w * 0.8, 16), walls[rng.Int(0, 2)], 0.6);
            p.fillRect(QRectF(x - w * 0.25, y + 5, w * 0.16, 8), QColor(120, 90, 70));
            QPainterPath roof;
            roof.moveTo(x - w / 2, y + 3);
            roof.lineTo(x - w * 0.3, y - 8);
            roof.lineTo(x + w * 0.3, y - 8);
            roof.lineTo(x + w / 2, y + 3);
            roof.closeSubpath();
            Outlined(p, roof, roofs[rng.Int(0, 3)], 0.6);
        }
    }
    // This second band of autumn foliage is drawn after the houses, so it sits in front of the
    // right-hand roofs.
    kit::Foliage(p, QRectF(150, 150, 100, 30), QColor(226, 110, 60), 408, 3);
    // the river and its bridge
    kit::LinearFill(p, QRectF(0, 200, kCard, 50), QColor(110, 170, 210), QColor(70, 120, 170));
    p.save();
    p.setPen(QPen(QColor(230, 240, 250), 1.5));
    // Twelve horizontal glints, 3.5 apart from y 206 to 244.5. Both ends are random across the
    // width, so their lengths vary a lot.
    for (int i = 0; i < 12; ++i) p.drawLine(QPointF(rng.Uniform() * 250, 206 + i * 3.5), QPointF(rng.Uniform() * 250, 206 + i * 3.5));
    p.restore();
    // The bridge is a band 8 thick between two quadratic arches that share the control x of 125.
    // It runs from -10 to 260, so both ends are past the picture's edges.
    QPainterPath bridge;
    bridge.moveTo(-10, 214);
    bridge.quadTo(125, 196, 260, 214);
    bridge.lineTo(260, 222);
    bridge.quadTo(125, 204, -10, 222);
    bridge.closeSubpath();
    Outlined(p, bridge, QColor(196, 90, 60), 0.8);
    return img;
}

// Re-paints an image with short, thick, slightly varied brush strokes that
// follow the edges of the underpainting, then presses a canvas weave into it.
QImage Acrylic(const QImage& under, std::uint32_t seed) {
    // Strokes are placed in design coordinates, while the underpainting has `scale` image pixels
    // per design pixel; colour() converts between the two.
    const int w = DesignWidth(under), h = DesignHeight(under), scale = ScaleOf(under);
    // The cream ground shows through wherever the strokes leave gaps, like primed canvas.
    QImage out = kit::NewCanvas(w, h, QColor(240, 232, 214));
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    kit::Rng rng(seed);
    // the underpainting's colour at the middle of a design pixel
    auto colour = [&](int x, int y) {
        // Clamping lets the ±2 gradient probes near a border read the edge pixel. For example, x =
        // 0 makes lum(-2, y) read column 0.
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        // Samples the centre of the design pixel. For example, with scale 2, design pixel (10, 5)
        // reads image pixel (21, 11).
        return under.pixelColor(x * scale + scale / 2, y * scale + scale / 2);
    };
    auto lum = [&](int x, int y) { return qGray(colour(x, y).rgb()); };
    struct Pass {
        int count;
        qreal width, length;
        bool detailOnly;
    };
    // Three passes from coarse to fine: 2000 strokes 7 wide and 13 long, then 6000 at 3.6 and 7,
    // then up to 9000 thin ones only on edges. Later passes paint over earlier ones, so the detail
    // ends up on top.
    for (const Pass& pass : {Pass{2000, 7.0, 13.0, false}, Pass{6000, 3.6, 7.0, false}, Pass{9000, 2.0, 4.0, true}}) {
        for (int i = 0; i < pass.count; ++i) {
            const int x = int(rng.Uniform() * w);
            const int y = int(rng.Uniform() * h);
            // Central differences over 4 design pixels; (gx, gy) points toward brighter paint.
            const qreal gx = lum(x + 2, y) - lum(x - 2, y);
            const qreal gy = lum(x, y + 2) - lum(x, y - 2);
            const qreal mag = std::hypot(gx, gy);
            // The detail pass keeps only samples where luminance changes sharply (magnitude 18 or
            // more), so fine strokes gather on outlines. Skipped samples have still used up their
            // two Uniform() draws.
            if (pass.detailOnly && mag < 18) continue;
            // strokes run along edges; in flat areas they lie at a painterly slant
            qreal angle = mag > 8 ? std::atan2(gy, gx) + M_PI / 2 : -0.35 + rng.Range(-0.3, 0.3);
            angle += rng.Range(-0.2, 0.2);
            QColor c = colour(x, y);
            c = kit::Shade(c, rng.Range(-0.1, 0.08));
            // d is half the stroke vector, so each stroke is centred on its sample. For example,
            // length 13 at angle 0 runs from x-6.5 to x+6.5.
            const QPointF d(std::cos(angle) * pass.length / 2, std::sin(angle) * pass.length / 2);
            p.setPen(QPen(c, pass.width * rng.Range(0.8, 1.2), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x, y) - d, QPointF(x, y) + d);
            // a lighter ridge of paint along one side of the stroke
            p.setPen(QPen(WithAlpha(kit::Shade(c, -0.18), 120), pass.width * 0.25, Qt::SolidLine, Qt::RoundCap));
            // n is perpendicular to the stroke at 0.3 of its width. The ridge is also shortened to
            // 0.8 of the length, so it stays within the stroke's round caps.
            const QPointF n(-std::sin(angle) * pass.width * 0.3, std::cos(angle) * pass.width * 0.3);
            p.drawLine(QPointF(x, y) - d * 0.8 - n, QPointF(x, y) + d * 0.8 - n);
        }
    }
    // canvas weave
    p.setPen(QPen(QColor(255, 255, 255, 22), 1));
    // The weave goes over all strokes: faint white horizontal lines every 3 pixels, then faint
    // dark vertical ones.
    for (int y = 0; y < h; y += 3) p.drawLine(QPointF(0, y), QPointF(w, y));
    p.setPen(QPen(QColor(0, 0, 0, 16), 1));
    for (int x = 0; x < w; x += 3) p.drawLine(QPointF(x, 0), QPointF(x, h));
    return out;
}

QImage PaintCityInAcrylic() {
    // 407 seeds the brush strokes and 140 the finishing grain. The vignette is 0.2 here, against
    // 0.25 on the other two cards.
    QImage img = Acrylic(CityUnderpainting(), 407);
    return story::Finish(img, 140, 0.2);
}

// ---- KE001: the location team's map ---------------------------------------------------

void Photo(QPainter& p, const QPointF& c, qreal angle, int kind) {
    // Draws a print centred on c and turned by `angle` degrees. kind 0 shows the pagoda, 1 the
    // torii, and any other value a dusk landscape. The outer save/restore leaves the caller's
    // transform and clip untouched.
    p.save();
    p.translate(c);
    p.rotate(angle);
    // The shadow is shifted by (3, 3) inside the rotated frame, so it follows the tilt of the
    // print. The translation is undone before the print itself is drawn.
    p.translate(3, 3);
    p.fillRect(QRectF(-30, -24, 60, 48), QColor(60, 30, 20, 60));
    p.translate(-3, -3);
    OutlinedRect(p, QRectF(-30, -24, 60, 48), QColor(252, 252, 248), 0.8);
    // The picture area leaves a white border of 4 at the top and sides and 8 at the bottom of the
    // 60×48 print.
    const QRectF pic(-26, -20, 52, 36);
    p.save();
    // IntersectClip keeps any clip the caller already set. The inner restore drops this clip
    // before the outer restore at the end.
    p.setClipRect(pic, Qt::IntersectClip);
    if (kind == 0) {
        kit::Sky(p, pic, TimeOfDay::Noon);
        kit::Grass(p, QRectF(pic.left(), pic.bottom() - 6, pic.width(), 6), QColor(120, 160, 90), 410);
        story::Pagoda(p, QPointF(0, pic.bottom() - 2), 34);
    } else if (kind == 1) {
        kit::Sky(p, pic, TimeOfDay::Afternoon);
        kit::Ground(p, QRectF(pic.left(), pic.bottom() - 8, pic.width(), 8), QColor(220, 200, 160), 411);
        story::Torii(p, QPointF(0, pic.bottom() - 2), 36, 30);
    } else {
        kit::Sky(p, pic, TimeOfDay::Dusk);
        kit::LinearFill(p, QRectF(pic.left(), pic.bottom() - 12, pic.width(), 12), QColor(250, 180, 120),
                        QColor(200, 130, 130));
        kit::Sun(p, QPointF(6, pic.bottom() - 12), 5, TimeOfDay::Dusk);
        kit::Mountains(p, QRectF(pic.left(), pic.bottom() - 22, pic.width(), 10), QColor(150, 90, 120), 412, 3);
    }
    p.restore();
    p.restore();
}

QImage PaintLocationMap() {
    QImage img = kit::NewCanvas(kCard, kCard);
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        // the wooden table
        kit::LinearFill(p, QRectF(0, 0, kCard, kCard), QColor(170, 118, 76), QColor(140, 94, 60));
        p.save();
        p.setPen(QPen(QColor(120, 80, 50, 120), 1));
        // Forty grain lines, each a cubic across the table that wobbles a few pixels up or down.
        kit::Rng rng(420);
        for (int i = 0; i < 40; ++i) {
            const qreal y = rng.Uniform() * 250;
            QPainterPath grain;
            grain.moveTo(0, y);
            grain.cubicTo(80, y + rng.Range(-4, 4), 160, y + rng.Range(-4, 4), 250, y + rng.Range(-3, 3));
            p.drawPath(grain);
        }
        p.restore();
        // the map, slightly turned
        p.save();
        // From here until the restore, all map coordinates are relative to the map's centre at
        // (125, 118), turned -6°.
        p.translate(125, 118);
        p.rotate(-6);
        const QRectF map(-104, -92, 208, 184);
        // The shadow, offset (4, 5), is drawn first so the paper covers all but its edge.
        p.fillRect(map.translated(4, 5), QColor(60, 30, 20, 70));
        OutlinedRect(p, map, QColor(246, 240, 222), 1.0);
        // This clip lasts until the restore below, so parks, streets, river, route, pins and title
        // all stop at the paper's edge.
        p.setClipRect(map, Qt::IntersectClip);
        // parks, the river, streets in a grid
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 216, 160));
        p.drawEllipse(QPointF(-60, -50), 34, 24);
        p.drawEllipse(QPointF(70, 40), 30, 36);
        p.drawEllipse(QPointF(40, -66), 26, 16);
        p.setPen(QPen(QColor(130, 180, 220), 9, Qt::SolidLine, Qt::RoundCap));
        QPainterPath river;
        river.moveTo(10, -100);
        river.cubicTo(20, -40, -10, 20, 14, 100);
        p.drawPath(river);
        p.setPen(QPen(QColor(214, 206, 190), 2.5));
        // Nine near-vertical streets 24 apart, each leaning 6 over its length. Nine cross streets
        // 22 apart, each rising 4 from left to right.
        for (int i = -4; i <= 4; ++i) p.drawLine(QPointF(i * 24, -100), QPointF(i * 24 + 6, 100));
        for (int i = -4; i <= 4; ++i) p.drawLine(QPointF(-110, i * 22), QPointF(110, i * 22 - 4));
        p.setPen(QPen(QColor(240, 200, 120), 4));
        p.drawLine(QPointF(-110, 4), QPointF(110, -2));
        // the route of the day, dotted red with numbered pins
        const QPointF stops[] = {QPointF(-70, 60), QPointF(-40, -20), QPointF(-80, -34), QPointF(24, -66),
                                 QPointF(40, 0), QPointF(72, 40), QPointF(-12, 46)};
        QPainterPath route;
        route.moveTo(stops[0]);
        // Each leg's control point is the leg's midpoint nudged by (8, -8), so every leg bows the
        // same way. Seven stops make six legs.
        for (int i = 1; i < 7; ++i) route.quadTo((stops[i - 1] + stops[i]) / 2 + QPointF(8, -8), stops[i]);
        p.setPen(QPen(QColor(220, 50, 50), 2.2, Qt::DashLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(route);
        p.setFont(kit::Gothic(8, true));
        for (int i = 0; i < 7; ++i) {
            QPainterPath pin;
            // The pin is a circle centred 9 above the stop plus a tail down to the stop.
            // WindingFill and simplified() merge them into one outline without a seam.
            pin.addEllipse(stops[i] + QPointF(0, -9), 6, 6);
            pin.moveTo(stops[i] + QPointF(-3, -6));
            pin.lineTo(stops[i]);
            pin.lineTo(stops[i] + QPointF(3, -6));
            pin.setFillRule(Qt::WindingFill);
            Outlined(p, pin.simplified(), QColor(240, 80, 80), 0.8);
            p.setPen(Qt::white);
            // The 12×12 text box spans y-15 to y-3, so its centre at y-9 matches the centre of the
            // pin's head.
            p.drawText(QRectF(stops[i].x() - 6, stops[i].y() - 15, 12, 12), Qt::AlignCenter, QString::number(i + 1));
        }
        p.setFont(kit::Mincho(13, true));
        p.setPen(QColor(80, 50, 40));
        // The backing strip blanks out the streets under the title. The text box starts 4 further
        // in, so the words have a margin.
        p.fillRect(QRectF(map.left() + 6, map.top() + 6, 112, 20), QColor(246, 240, 222));
        p.drawText(QRectF(map.left() + 10, map.top() + 6, 120, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("ツゲミ ロケ地図"));
        p.restore();
        // photographs of the places and the camera that took them
        Photo(p, QPointF(196, 48), 14, 0);
        Photo(p, QPointF(206, 110), -8, 1);
        Photo(p, QPointF(44, 206), -12, 2);
        // the compact camera
        p.save();
        p.translate(150, 196);
        p.rotate(8);
        OutlinedRect(p, QRectF(-36, -22, 72, 44), QColor(200, 204, 212), 1.2, 6);
        kit::OutlinedEllipse(p, QRectF(-17, -17, 34, 34), QColor(70, 70, 80), 1.2);
        kit::OutlinedEllipse(p, QRectF(-10, -10, 20, 20), QColor(40, 60, 90), 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 160));
        p.drawEllipse(QPointF(-4, -4), 3, 2);
        OutlinedRect(p, QRectF(18, -18, 12, 7), QColor(240, 240, 240), 0.8);
        OutlinedRect(p, QRectF(-30, -28, 14, 6), QColor(60, 60, 66), 0.8);
        p.restore();
        // a pen
        p.save();
        p.translate(214, 226);
        p.rotate(-30);
        OutlinedRect(p, QRectF(-30, -3, 60, 6), QColor(50, 90, 170), 1.0, 3);
        OutlinedRect(p, QRectF(26, -2, 8, 4), QColor(220, 200, 140), 0.8, 2);
        p.restore();
    }
    return story::Finish(img, 141, 0.25);
}

// ---- KE002: the thank-you still life --------------------------------------------------

QImage PaintThankYou() {
    QImage img = kit::NewCanvas(kCard, kCard);
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        // wall and a window with a maple branch outside
        kit::LinearFill(p, QRectF(0, 0, kCard, 160), QColor(246, 232, 206), QColor(236, 214, 182));
        // The frame is drawn first, 5 larger on each side; the sky then fills only the pane inside
        // it.
        const QRectF win(120, 14, 116, 110);
        OutlinedRect(p, win.adjusted(-5, -5, 5, 5), QColor(190, 150, 110), 1.2);
        kit::Sky(p, win, TimeOfDay::Afternoon);
        p.save();
        p.setClipRect(win, Qt::IntersectClip);
        // The foliage starts 10 above the pane. The clip cuts it off at the window, so the branch
        // looks like it reaches in from outside.
        kit::Foliage(p, QRectF(win.left() + 30, win.top() - 10, 100, 60), QColor(220, 90, 50), 430, 5);
        p.restore();
        p.save();
        p.setPen(QPen(QColor(190, 150, 110), 3));
        // The mullion is drawn after the foliage, so the branch appears behind the glass bars.
        p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
        p.restore();
        kit::Glow(p, QPointF(170, 120), 120, QColor(255, 230, 170, 110));
        // the table
        kit::LinearFill(p, QRectF(0, 150, kCard, 100), QColor(176, 120, 78), QColor(146, 98, 62));
        OutlinedRect(p, QRectF(-2, 148, 254, 5), QColor(196, 140, 96), 1.0);
        // a vase of cosmos
        QPainterPath vase;
        // The vase is symmetric about x = 46: the body runs from y 196 up to the shoulders at 140,
        // and the neck is 12 wide from 140 up to 126.
        vase.moveTo(44, 196);
        vase.cubicTo(20, 186, 24, 150, 40, 140);
        vase.lineTo(40, 126);
        vase.lineTo(52, 126);
        vase.lineTo(52, 140);
        vase.cubicTo(68, 150, 72, 186, 48, 196);
        vase.closeSubpath();
        Outlined(p, vase, QColor(90, 130, 170), 1.2);
        kit::CelShade(p, vase, QColor(90, 130, 170), QPointF(50, 120), QPointF(58, 200), 0.18);
        kit::Rng rng(431);
        p.save();
        p.setPen(QPen(QColor(90, 140, 70), 1.2));
        std::vector<QPointF> heads;
        // All seven stems rise from the top of the neck at (46, 128) to random tips at x 12–82, y
        // 40–100. The control point keeps x at 46 halfway up, so each stem climbs straight and
        // then bends out.
        for (int i = 0; i < 7; ++i) {
            const QPointF tip(46 + rng.Range(-34, 36), 40 + rng.Range(0, 60));
            QPainterPath stem;
            stem.moveTo(46, 128);
            stem.quadTo(46, (128 + tip.y()) / 2, tip.x(), tip.y());
            p.drawPath(stem);
            heads.push_back(tip);
        }
        p.restore();
        static const QColor petals[] = {QColor(246, 150, 190), QColor(252, 240, 246), QColor(230, 90, 150)};
        // The heads are drawn after every stem, so they cover the stem tips. Eight petals sit 45°
        // apart, each head is turned a further i·10°, and the colour cycles through the three
        // petal shades with i % 3.
        for (size_t i = 0; i < heads.size(); ++i) {
            for (int k = 0; k < 8; ++k) {
                p.save();
                p.translate(heads[i]);
                p.rotate(k * 45 + i * 10);
                QPainterPath petal;
                petal.addEllipse(QPointF(0, -6), 3, 6);
                Outlined(p, petal, petals[i % 3], 0.6);
                p.restore();
            }
            kit::OutlinedEllipse(p, QRectF(heads[i].x() - 2.5, heads[i].y() - 2.5, 5, 5), QColor(250, 210, 60), 0.6);
        }
        // the teacup with its steam
        QPainterPath cup;
        cup.moveTo(96, 176);
        cup.lineTo(100, 204);
        cup.quadTo(118, 212, 136, 204);
        cup.lineTo(140, 176);
        cup.closeSubpath();
        // The shadow goes down first so the cup covers most of it.
        kit::SoftShadow(p, QPointF(120, 210), 60, 10);
        Outlined(p, cup, QColor(230, 220, 200), 1.2);
        // The ellipse across the rim is the tea's surface.
        kit::OutlinedEllipse(p, QRectF(96, 170, 44, 12), QColor(120, 150, 80), 1.0);
        p.save();
        p.setPen(QPen(QColor(120, 80, 60), 1.0));
        p.drawLine(QPointF(104, 192), QPointF(132, 192));
        p.setPen(QPen(QColor(255, 255, 255, 160), 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            QPainterPath steam;
            const qreal x = 108 + i * 10;
            steam.moveTo(x, 166);
            // Three S-shaped wisps at x 108, 118 and 128 rise from just above the rim (166) to
            // 124.
            steam.cubicTo(x - 6, 150, x + 6, 140, x, 124);
            p.drawPath(steam);
        }
        p.restore();
        // the card that says thank you
        p.save();
        p.translate(196, 190);
        p.rotate(-8);
        // The shadow is offset (3, 3) in the card's turned frame and drawn before the card.
        p.fillRect(QRectF(-42, -34, 84, 64).translated(3, 3), QColor(60, 30, 20, 60));
        OutlinedRect(p, QRectF(-42, -34, 84, 64), QColor(255, 252, 244), 1.0);
        p.setPen(QPen(QColor(236, 120, 140), 1));
        p.drawRect(QRectF(-38, -30, 76, 56));
        kit::Heart(p, QPointF(0, 14), 10);
        p.setFont(kit::Mincho(17, true));
        p.setPen(QColor(200, 60, 80));
        // The text takes the upper part of the card (y -30 to 4), above the heart at y 14.
        p.drawText(QRectF(-42, -30, 84, 34), Qt::AlignCenter, QStringLiteral("ありがとう"));
        p.restore();
        // a little red charm on a cord
        p.save();
        p.translate(70, 224);
        p.rotate(-20);
        OutlinedRect(p, QRectF(-10, -14, 20, 28), QColor(214, 60, 60), 1.0, 3);
        p.setPen(QPen(QColor(250, 220, 120), 1));
        p.drawRect(QRectF(-6, -8, 12, 18));
        p.setFont(kit::Mincho(8, true));
        p.drawText(QRectF(-6, -8, 12, 18), Qt::AlignCenter, QStringLiteral("縁"));
        p.setPen(QPen(QColor(250, 220, 120), 1.4));
        // Two short lines from the charm's top centre form the loop of its cord.
        p.drawLine(QPointF(0, -14), QPointF(-4, -24));
        p.drawLine(QPointF(0, -14), QPointF(4, -24));
        p.restore();
        // The leaves are drawn last, so they scatter over the table and the card's corner.
        kit::Leaves(p, QRectF(150, 200, 90, 40), 432, 3, QColor(230, 90, 50), 5);
    }
    return story::Finish(img, 142, 0.25);
}

// Each object pairs an output name and format with the function that paints it.
RegisterPicture ke000("KE000.dat", "JPEG", PaintCityInAcrylic);
RegisterPicture ke001("KE001.dat", "JPEG", PaintLocationMap);
RegisterPicture ke002("KE002.dat", "JPEG", PaintThankYou);

}  // namespace
