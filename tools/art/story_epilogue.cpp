// The ride home: the pair with the paper fortune on the evening train (KB002),
// the two closing pictures (KB003 walking into the sunset, KB005 the pair
// smiling close together) and the five fortune slips (KB101 to KB105).
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "characters.h"
#include "paint_scale.h"
#include "registry.h"
#include "story_common.h"

namespace {

using kit::Outlined;
using kit::OutlinedRect;
using kit::Shade;
using kit::TimeOfDay;
using kit::WithAlpha;

// The landscape rushing past the train window at sunset.
void SunsetView(QPainter& p, const QRectF& r) {
    // Everything is placed as a fraction of r, so the view fits whatever rectangle the window
    // passes. For example, the sun sits 70% across and 72% down.
    kit::Sky(p, r, TimeOfDay::Dusk);
    kit::Sun(p, QPointF(r.left() + r.width() * 0.7, r.top() + r.height() * 0.72), 11, TimeOfDay::Dusk);
    kit::Clouds(p, QRectF(r.left(), r.top() + 6, r.width(), r.height() * 0.35), TimeOfDay::Dusk, 61, 3);
    kit::Mountains(p, QRectF(r.left(), r.top() + r.height() * 0.62, r.width(), r.height() * 0.22), QColor(150, 90, 120),
                   62, 4);
    kit::LinearFill(p, QRectF(r.left(), r.top() + r.height() * 0.8, r.width(), r.height() * 0.2), QColor(190, 120, 90),
                    QColor(150, 90, 80));
    // streaks of the speed
    p.save();
    p.setPen(QPen(QColor(255, 230, 200, 90), 1.2));
    // Seeded on every call, so the streaks don't depend on anything drawn earlier.
    kit::Rng rng(63);
    for (int i = 0; i < 10; ++i) {
        // Streaks fall only in the bottom fifth of the view, the ground band that starts at 0.8 of
        // its height.
        const qreal y = r.top() + r.height() * rng.Range(0.8, 1.0);
        const qreal x = r.left() + rng.Uniform() * r.width();
        p.drawLine(QPointF(x, y), QPointF(x + rng.Range(20, 50), y));
    }
    p.restore();
}

void TrainInterior(QPainter& p) {
    // The wall covers the whole 254-square canvas.
    kit::LinearFill(p, QRectF(0, 0, 254, 254), QColor(238, 226, 206), QColor(214, 196, 176));
    const QRectF win(14, 18, 226, 122);
    // The frame is 6 larger on each side with corner radius 16, around the window's radius of 12.
    OutlinedRect(p, win.adjusted(-6, -6, 6, 6), QColor(226, 220, 210), 1.2, 16);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(win, 12, 12);
    // The rounded clip makes the view's corners follow the window's shape.
    p.setClipPath(clip, Qt::IntersectClip);
    SunsetView(p, win);
    p.restore();
    // A transparent fill with an outline redraws the window's edge over the clipped view.
    OutlinedRect(p, win, Qt::transparent, 1.0, 12);
    // the window blind rolled up at the top
    OutlinedRect(p, QRectF(win.left(), win.top() - 2, win.width(), 8), QColor(240, 236, 226), 1.0, 3);
    // warm light pouring in
    p.save();
    p.setPen(Qt::NoPen);
    // The gradient fades from 90 alpha to none, running from the window toward the lower left. The
    // trapezoid spreads from the sill at y 120 down to the bottom of the picture.
    QLinearGradient beam(QPointF(200, 100), QPointF(60, 254));
    beam.setColorAt(0, QColor(255, 200, 130, 90));
    beam.setColorAt(1, QColor(255, 200, 130, 0));
    p.setBrush(beam);
    QPainterPath ray;
    ray.moveTo(150, 120);
    ray.lineTo(240, 120);
    ray.lineTo(180, 254);
    ray.lineTo(20, 254);
    ray.closeSubpath();
    p.drawPath(ray);
    p.restore();
}

// The seat backs behind the pair.
void SeatBacks(QPainter& p) {
    // Two seats side by side, each 100 wide, running from y 126 past the bottom of the 254 canvas.
    for (qreal x : {26.0, 128.0}) {
        QPainterPath seat;
        seat.addRoundedRect(QRectF(x, 126, 100, 150), 22, 22);
        Outlined(p, seat, QColor(60, 90, 160), 1.4);
        kit::CelShade(p, seat, QColor(60, 90, 160), QPointF(x + 70, 100), QPointF(x + 90, 280), 0.15);
        OutlinedRect(p, QRectF(x + 16, 130, 68, 30), QColor(250, 250, 246), 1.0, 6);  // the white headrest cover
    }
}

QImage PaintTrainWithFortune() {
    // Painted back to front: interior, seats, the two busts, the fortune, and then the fingertips
    // over the slip.
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        TrainInterior(p);
        SeatBacks(p);
        Look boy;
        boy.expression = Expression::Smile;
        DrawBust(p, Who::Boy, QPointF(78, 190), 58, Pose::Standing, Facing::Right, boy);
        Look hiroko;
        hiroko.expression = Expression::Grin;
        DrawBust(p, Who::Hiroko, QPointF(172, 192), 56, Pose::HoldingOut, Facing::Left, hiroko);
        // the fortune they never read, held up between her hands
        story::FoldedFortune(p, QPointF(165, 214), 40, -12);
        for (const QPointF& f : {QPointF(158, 224), QPointF(172, 222)})
            kit::OutlinedEllipse(p, QRectF(f.x() - 4, f.y() - 3.5, 8, 7), QColor(253, 228, 206), 1.0);
        kit::Sparkle(p, QPointF(120, 196), 6);
        kit::Sparkle(p, QPointF(214, 160), 4);
    }
    // The warm wash is applied after the painter ends and before Finish, so it tints everything,
    // including the busts.
    kit::Wash(img, QColor(255, 160, 90), 0.22);
    return story::Finish(img, 107, 0.3);
}

QImage PaintCloseTogether() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        TrainInterior(p);
        SeatBacks(p);
        story::Motes(p, QRectF(0, 0, 254, 254), 71, 22, QColor(255, 220, 160));
        Look boy;
        boy.expression = Expression::Grin;
        boy.blush = true;
        Look hiroko;
        hiroko.expression = Expression::Laugh;
        hiroko.blush = true;
        p.save();
        // Each bust gets its own translated and turned frame, so the two lean toward each other:
        // +4° on the left and -9° on the right.
        p.translate(100, 230);
        p.rotate(4);
        DrawBust(p, Who::Boy, QPointF(0, -30), 74, Pose::Standing, Facing::Right, boy);
        p.restore();
        p.save();
        p.translate(168, 236);
        p.rotate(-9);
        DrawBust(p, Who::Hiroko, QPointF(0, -30), 70, Pose::Blushing, Facing::Left, hiroko);
        p.restore();
        kit::Heart(p, QPointF(134, 62), 16);
        kit::Heart(p, QPointF(152, 44), 9, QColor(250, 140, 160));
        kit::Sparkle(p, QPointF(40, 80), 7);
        kit::Sparkle(p, QPointF(222, 96), 6);
        kit::Sparkle(p, QPointF(206, 60), 3);
    }
    kit::Wash(img, QColor(255, 170, 110), 0.2);
    return story::Finish(img, 108, 0.32);
}

QImage PaintSunsetWalk() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        kit::Sky(p, QRectF(0, 0, 254, 150), TimeOfDay::Dusk);
        kit::Clouds(p, QRectF(0, 10, 254, 60), TimeOfDay::Dusk, 81, 4);
        kit::Sun(p, QPointF(127, 128), 18, TimeOfDay::Dusk);
        // the town on the horizon: roofs, a pagoda and the tower
        const QColor far(170, 100, 120);
        kit::Mountains(p, QRectF(0, 100, 254, 40), QColor(190, 120, 140), 82, 3);
        p.save();
        // The opacity applies only to the pagoda and tower; the restore brings it back to full
        // before the skyline is drawn.
        p.setOpacity(0.85);
        story::Pagoda(p, QPointF(40, 140), 58, far);
        kit::CityTower(p, QPointF(214, 140), 50, true);
        p.restore();
        kit::Skyline(p, QRectF(60, 124, 140, 16), far, 83, true);
        // the river mirrors the sky
        kit::LinearFill(p, QRectF(0, 138, 254, 40), QColor(250, 180, 120), QColor(200, 130, 130));
        p.save();
        p.setPen(QPen(QColor(255, 230, 170, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
        kit::Rng rng(84);
        // Sixteen glints widen as they go down, from a half-width of 6 at y 142 to 33 at y 175.
        // Together they form a column reflecting the sun at x 127.
        for (int i = 0; i < 16; ++i) {
            const qreal y = 142 + i * 2.2;
            const qreal w = 6 + i * 1.8;
            p.drawLine(QPointF(127 - w + rng.Range(-3, 3), y), QPointF(127 + w + rng.Range(-3, 3), y));
        }
        p.restore();
        // the bank and the path leading off into the light
        kit::Grass(p, QRectF(0, 170, 254, 84), QColor(150, 130, 80), 85);
        // The path narrows from 190 wide at the bottom (40 to 230) to 10 at y 172 (122 to 132),
        // giving the perspective.
        QPainterPath path;
        path.moveTo(40, 254);
        path.cubicTo(90, 220, 110, 190, 122, 172);
        path.lineTo(132, 172);
        path.cubicTo(140, 190, 170, 220, 230, 254);
        path.closeSubpath();
        Outlined(p, path, QColor(232, 196, 150), 0.0);
        p.save();
        p.setClipPath(path, Qt::IntersectClip);
        // The glow is clipped to the path, so only the path seems lit by the sun.
        kit::Glow(p, QPointF(127, 172), 80, QColor(255, 230, 180, 160));
        p.restore();
        // long shadows of the two stretch back toward us
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 50, 60, 80));
        // Each shadow starts 8 wide at the feet (y 236) and ends below the canvas at 262. It is
        // pushed away from the centre by 1.6 times the figure's offset. For example, x 112 ends
        // centred at 88 and x 142 at 166.
        for (qreal x : {112.0, 142.0}) {
            QPainterPath sh;
            sh.moveTo(x - 4, 236);
            sh.lineTo(x + 4, 236);
            sh.lineTo(x + (x - 127) * 1.6 + 10, 262);
            sh.lineTo(x + (x - 127) * 1.6 - 10, 262);
            sh.closeSubpath();
            p.drawPath(sh);
        }
        p.restore();
        // The figures' own shadow is turned off; the long hand-drawn shadows above take its place.
        Look shadowless;
        shadowless.shadow = false;
        DrawCharacter(p, Who::Boy, QPointF(110, 236), 96, Pose::HoldingHands, Facing::Back, shadowless);
        Look hiroko = shadowless;
        hiroko.mirrorPose = true;
        DrawCharacter(p, Who::Hiroko, QPointF(144, 236), 96 * NaturalHeight(Who::Hiroko), Pose::HoldingHands,
                      Facing::Back, hiroko);
        // Leaves are drawn last, so they drift over the sky and the figures.
        kit::Leaves(p, QRectF(0, 60, 254, 120), 86, 10, QColor(236, 110, 60), 3);
    }
    kit::Wash(img, QColor(255, 150, 80), 0.2);
    return story::Finish(img, 109, 0.35);
}

// ---- the fortune slips ------------------------------------------------------------

struct Fortune {
    // The table's texts are held as UTF-8 and read with QString::fromUtf8.
    const char* rank;
    const char* number;
    const char* lines[3];
};

// The entry order matters: PaintFortune reads kFortunes[rank - 1], so rank 5 uses the last entry.
// That rank alone gets red characters, the glow and the sparkles.
const Fortune kFortunes[5] = {
    {"末吉", "第二十七番", {"願望　時を待てば叶う", "待人　遅れて来る", "恋愛　焦らず進め"}},
    {"吉", "第十二番", {"願望　叶う", "待人　近くにいる", "恋愛　良き始まり"}},
    {"小吉", "第八番", {"願望　少しずつ叶う", "待人　来る", "恋愛　想いは通ず"}},
    {"中吉", "第三番", {"願望　思いのまま", "待人　すぐ来る", "恋愛　実を結ぶ"}},
    {"大吉", "第一番", {"願望　必ず叶う", "待人　すでに傍に", "恋愛　この人が一番"}},
};

QImage PaintFortune(int rank) {
    // rank must be 1 to 5; the registrations below pass only those values.
    const Fortune& f = kFortunes[rank - 1];
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        // the warm, out-of-focus train behind the slip
        QImage back = story::Canvas();
        {
            QPainter b(&back);
            kit::BeginPainter(b);
            TrainInterior(b);
            SeatBacks(b);
        }
        back = OutOfFocus(back, 50);
        p.drawImage(0, 0, back);
        // The motes' seed and count grow with rank. For example, rank 1 gives seed 91 and 14
        // motes, and rank 5 gives seed 95 and 30.
        story::Motes(p, QRectF(0, 0, 254, 254), 90 + rank, 10 + rank * 4,
                     rank == 5 ? QColor(255, 230, 120) : QColor(255, 220, 180));
        if (rank == 5) kit::Glow(p, QPointF(127, 127), 150, QColor(255, 240, 170, 170));

        p.save();
        p.translate(127, 130);
        // Odd ranks tilt +2° and even ranks -4°, because rank % 2 * 6 is 6 or 0.
        p.rotate(-4 + rank % 2 * 6);
        // the slip with its fold lines
        const QRectF slip(-62, -122, 124, 248);
        QPainterPath paper;
        paper.addRect(slip);
        p.save();
        p.translate(3, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 40, 30, 60));
        p.drawPath(paper);
        p.restore();
        Outlined(p, paper, QColor(253, 250, 240), 1.0);
        p.save();
        // The clip keeps the fibres and fold lines on the paper.
        p.setClipPath(paper, Qt::IntersectClip);
        kit::Rng rng(95 + rank);
        p.setPen(QPen(QColor(220, 210, 190, 90), 0.6));
        for (int i = 0; i < 60; ++i) {  // paper fibres
            const QPointF a(slip.left() + rng.Uniform() * slip.width(), slip.top() + rng.Uniform() * slip.height());
            p.drawLine(a, a + QPointF(rng.Range(-6, 6), rng.Range(-2, 2)));
        }
        p.setPen(QPen(QColor(200, 190, 170, 120), 1.0));
        // The fold lines are at the quarter heights: y -60, 2 and 64.
        for (int i = 1; i < 4; ++i) p.drawLine(QPointF(slip.left(), slip.top() + slip.height() * i / 4),
                                               QPointF(slip.right(), slip.top() + slip.height() * i / 4));
        p.restore();
        // double red border
        const QColor red(196, 40, 40);
        p.setPen(QPen(red, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(slip.adjusted(6, 6, -6, -6));
        p.setPen(QPen(red, 0.8));
        p.drawRect(slip.adjusted(9.5, 9.5, -9.5, -9.5));
        // header
        OutlinedRect(p, QRectF(-48, -108, 96, 20), red, 0.0);
        p.setFont(kit::Mincho(13, true));
        p.setPen(QColor(255, 246, 230));
        p.drawText(QRectF(-48, -108, 96, 20), Qt::AlignCenter, QStringLiteral("御　神　籤"));
        p.setFont(kit::Mincho(9));
        p.setPen(QColor(60, 40, 36));
        p.drawText(QRectF(-48, -86, 96, 12), Qt::AlignCenter, QString::fromUtf8(f.number));
        // the rank in big brush-like characters, top to bottom
        const QString r = QString::fromUtf8(f.rank);
        // A one-character rank is drawn at 76; two characters are drawn at 54 and start higher.
        // For example, the two cells start at -72 and -16.92, and the lower one ends near 39.8,
        // above the rule at 50.
        const qreal size = r.size() == 1 ? 76 : 54;
        const qreal top = r.size() == 1 ? -62 : -72;
        p.setPen(Qt::NoPen);
        // Each character gets its own cell, stacked downward with a step of 1.02·size, so the rank
        // reads top to bottom.
        for (int i = 0; i < r.size(); ++i) {
            QRectF cell(-size / 2 - 4, top + i * size * 1.02, size + 8, size * 1.05);
            kit::OutlinedText(p, cell, Qt::AlignHCenter | Qt::AlignTop, r.mid(i, 1), kit::Mincho(size, true),
                              rank == 5 ? QColor(200, 30, 30) : QColor(30, 24, 24), QColor(253, 250, 240), 1.0);
        }
        // the small print, three lines across the foot of the slip
        p.setPen(QPen(red, 0.8));
        // The rule at y 50 separates the rank from the three lines of small print below it, which
        // sit at 54, 68 and 82.
        p.drawLine(QPointF(-48, 50), QPointF(48, 50));
        p.setFont(kit::Mincho(9));
        p.setPen(QColor(50, 36, 32));
        for (int i = 0; i < 3; ++i)
            p.drawText(QRectF(-50, 54 + i * 14, 100, 13), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromUtf8(f.lines[i]));
        // the shrine's red seal
        p.save();
        p.translate(36, 104);
        p.rotate(8);
        p.setPen(QPen(QColor(210, 50, 50, 200), 1.2));
        p.setBrush(QColor(220, 60, 60, 60));
        p.drawRect(QRectF(-8, -8, 16, 16));
        p.setFont(kit::Mincho(10, true));
        p.setPen(QColor(200, 40, 40, 220));
        p.drawText(QRectF(-8, -8, 16, 16), Qt::AlignCenter, QStringLiteral("印"));
        p.restore();
        // This closes the slip's rotated frame. The fingers below are drawn in canvas coordinates,
        // so they stay level.
        p.restore();
        // 宏子's fingers at the edges of the slip
        for (int s : {-1, 1}) {
            QPainterPath finger;
            // The fingers sit at x 63 and 191, just outside the slip's half-width of 62. The lower
            // of each pair is shifted 2 outward, and simplified() merges the two into one outline.
            const qreal x = 127 + s * 64;
            finger.addRoundedRect(QRectF(x - 9, 150, 18, 11), 5, 5);
            finger.addRoundedRect(QRectF(x - 9 + s * 2, 162, 18, 11), 5, 5);
            finger.setFillRule(Qt::WindingFill);
            Outlined(p, finger.simplified(), QColor(253, 226, 204), 1.0);
        }
        if (rank == 5) {
            for (const QPointF& c : {QPointF(30, 40), QPointF(224, 70), QPointF(40, 210), QPointF(214, 200)})
                kit::Sparkle(p, c, 10, QColor(255, 236, 150));
        }
    }
    // Each rank has its own grain seed, 111 to 115.
    return story::Finish(img, 110 + rank, 0.3);
}

RegisterPicture kb002("KB002.dat", "JPEG", PaintTrainWithFortune);
RegisterPicture kb003("KB003.dat", "JPEG", PaintSunsetWalk);
RegisterPicture kb005("KB005.dat", "JPEG", PaintCloseTogether);
// Each lambda binds one rank, so one painting function serves all five slips.
RegisterPicture kb101("KB101.dat", "JPEG", [] { return PaintFortune(1); });
RegisterPicture kb102("KB102.dat", "JPEG", [] { return PaintFortune(2); });
RegisterPicture kb103("KB103.dat", "JPEG", [] { return PaintFortune(3); });
RegisterPicture kb104("KB104.dat", "JPEG", [] { return PaintFortune(4); });
RegisterPicture kb105("KB105.dat", "JPEG", [] { return PaintFortune(5); });

}  // namespace
