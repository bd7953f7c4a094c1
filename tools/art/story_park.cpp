// The park where the pair wait for the bus and the small shrine in its
// grounds: the god's event (KY000 to KY008).
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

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

// kLeaf colours the trees and, shaded, the background foliage. kCan and kSoda are the two can
// colours used in PaintGust and PaintSpray.
const QColor kLeaf(110, 160, 80);
const QColor kCan(236, 96, 60);
const QColor kSoda(70, 150, 220);

// Trees, lawn and gravel of the park in the afternoon.
void ParkBack(QPainter& p, std::uint32_t seed) {
    // Every random layer gets seed plus its own offset (1, 2, 3, 4, or 10 + i for the trees), so
    // the layers of one scene are not seeded alike.
    kit::Sky(p, QRectF(0, 0, 254, 140), TimeOfDay::Afternoon);
    kit::Clouds(p, QRectF(0, 10, 254, 50), TimeOfDay::Afternoon, seed, 2);
    kit::Foliage(p, QRectF(-20, 40, 300, 90), Shade(kLeaf, 0.15), seed + 1, 9);
    // Five trees stand at x −10, 56, 122, 188 and 254, and their heights alternate between 120 and
    // 140.
    for (int i = 0; i < 5; ++i) kit::Tree(p, QPointF(-10 + i * 66, 150), 120 + (i % 2) * 20, kLeaf, seed + 10 + i);
    kit::Grass(p, QRectF(0, 140, 254, 40), QColor(140, 180, 90), seed + 2);
    // The gravel starts at y 172 and overlaps the bottom of the grass band, which runs to 180.
    kit::Ground(p, QRectF(0, 172, 254, 82), QColor(222, 204, 170), seed + 3);
    // sun-dapples on the gravel
    kit::Rng rng(seed + 4);
    p.save();
    p.setPen(Qt::NoPen);
    // Fourteen translucent dapples are scattered over x 0 to 254 and y 180 to 250, each wider than
    // it is tall.
    for (int i = 0; i < 14; ++i) {
        p.setBrush(QColor(255, 250, 220, 60));
        p.drawEllipse(QPointF(rng.Uniform() * 254, 180 + rng.Uniform() * 70), rng.Range(6, 16), rng.Range(2, 5));
    }
    p.restore();
}

// The small shrine framed by trees, its offering step in the light.
void ShrineScene(QPainter& p, std::uint32_t seed) {
    // The glow is painted before the shrine so the light sits behind it.
    ParkBack(p, seed);
    kit::Glow(p, QPointF(127, 150), 110, QColor(255, 250, 220, 90));
    story::SmallShrine(p, QPointF(127, 212), 104);
    // a pair of stone lanterns and the little torii in front
    for (int s : {-1, 1}) {
        const qreal x = 127 + s * 74;
        OutlinedRect(p, QRectF(x - 4, 150, 8, 40), QColor(176, 172, 164), 1.0);
        OutlinedRect(p, QRectF(x - 10, 140, 20, 12), QColor(190, 186, 176), 1.0);
        // This pale yellow strip is the lantern's lit window, inside the 140 to 152 housing.
        OutlinedRect(p, QRectF(x - 7, 146, 14, 5), QColor(255, 230, 160), 0.6);
        QPainterPath cap;
        cap.moveTo(x - 14, 141);
        // The cap's peak reaches y 130 and its base at 141 overlaps the housing top at 140.
        cap.lineTo(x, 130);
        cap.lineTo(x + 14, 141);
        cap.closeSubpath();
        Outlined(p, cap, QColor(160, 156, 150), 1.0);
        OutlinedRect(p, QRectF(x - 12, 188, 24, 6), QColor(170, 166, 156), 1.0);
    }
    // the torii frames the whole view, as seen from the path
    story::Torii(p, QPointF(127, 262), 300, 272);
}

// Done passes this file's default vignette of 0.24 to story::Finish. PaintClosedNotice overrides
// it with 0.3.
QImage Done(QImage img, std::uint32_t seed, qreal vignette = 0.24) { return story::Finish(img, seed, vignette); }

QImage PaintShrine() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        // This scene and PaintGodAppears both pass seed 200, so they get the same shrine
        // background.
        ShrineScene(p, 200);
        kit::Leaves(p, QRectF(0, 60, 254, 180), 201, 6, QColor(140, 180, 80), 3);
    }
    return Done(img, 120);
}

QImage PaintGodAppears() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        ShrineScene(p, 200);
        // light bursting out of the shrine, and the god on a puff of cloud
        p.save();
        // The 0.6 opacity applies only to the speed lines. The restore lifts it before the glow
        // and the cloud.
        p.setOpacity(0.6);
        kit::SpeedLines(p, QRectF(0, 0, 254, 254), QPointF(127, 150), 202, 36, QColor(255, 250, 210, 200));
        p.restore();
        kit::Glow(p, QPointF(127, 160), 110, QColor(255, 240, 170, 210));
        kit::Cloud(p, QPointF(127, 216), 120, QColor(255, 255, 255, 235), QColor(230, 226, 240, 235));
        // The god's position at y 214 is 2 above the cloud centre at 216, so the god stands on the
        // cloud.
        DrawCharacter(p, Who::God, QPointF(122, 214), 120, Pose::Waving, Facing::Front);
        for (const QPointF& c : {QPointF(50, 90), QPointF(206, 110), QPointF(70, 170), QPointF(196, 60),
                                 QPointF(170, 180)})
            kit::Sparkle(p, c, 7);
        kit::Heart(p, QPointF(210, 150), 12);
        kit::Heart(p, QPointF(44, 130), 8, QColor(250, 150, 170));
    }
    return Done(img, 121);
}

// Vending machine, bench and the two of them with the juice.
void BenchScene(QPainter& p, std::uint32_t seed) {
    ParkBack(p, seed);
    // The shadow at y 194 lies just under the machine's bottom edge at 192.
    story::VendingMachine(p, QRectF(14, 92, 58, 100), 211);
    kit::SoftShadow(p, QPointF(43, 194), 70, 10);
    story::Bench(p, 110, 240, 196, 1.6);
}

QImage PaintBackWithJuice() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        BenchScene(p, 210);
        // Each Look starts from its defaults, and only the fields set here change for that
        // character.
        Look boy;
        boy.held = Held::Can;
        DrawCharacter(p, Who::Boy, QPointF(200, 245), 150, Pose::Sitting, Facing::Left, boy);
        Look hiroko;
        hiroko.held = Held::Can;
        hiroko.expression = Expression::Grin;
        // Hiroko's size is the scene's 150 times NaturalHeight, so her height stays in proportion
        // to the boy, who is drawn at plain 150.
        DrawCharacter(p, Who::Hiroko, QPointF(120, 250), 150 * NaturalHeight(Who::Hiroko), Pose::HoldingOut,
                      Facing::Right, hiroko);
    }
    return Done(img, 122);
}

QImage PaintGust() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        ParkBack(p, 220);
        // everything leans in the wind
        kit::WindStreaks(p, QRectF(0, 30, 254, 200), 221, 12);
        Look hiroko;
        hiroko.windBlown = true;
        hiroko.expression = Expression::Flustered;
        hiroko.blush = true;
        DrawCharacter(p, Who::Hiroko, QPointF(136, 250), 176 * NaturalHeight(Who::Hiroko), Pose::HandsOnSkirt,
                      Facing::Front, hiroko);
        // the two cans she dropped, rolling away
        story::DrinkCan(p, QPointF(54, 236), 18, 80, kCan);
        story::DrinkCan(p, QPointF(214, 240), 18, -70, kSoda);
        // The green leaves are scattered first and the orange ones over them, with separate seeds
        // 222 and 223.
        kit::Leaves(p, QRectF(0, 20, 254, 220), 222, 26, QColor(130, 180, 70), 4.5);
        kit::Leaves(p, QRectF(0, 20, 254, 220), 223, 10, QColor(236, 170, 60), 4);
        kit::WindStreaks(p, QRectF(0, 120, 254, 120), 224, 6);
    }
    return Done(img, 123);
}

QImage PaintHoldingOut() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        BenchScene(p, 230);
        // The motes are drawn before either character so they float behind both of them.
        story::Motes(p, QRectF(0, 0, 254, 254), 231, 16, QColor(255, 190, 200));
        Look boy;
        boy.held = Held::Can;
        boy.expression = Expression::Smile;
        DrawCharacter(p, Who::Boy, QPointF(168, 252), 170, Pose::HoldingOut, Facing::Left, boy);
        // she leans in toward his can, eyes closed: her bold move
        Look hiroko;
        hiroko.expression = Expression::EyesClosed;
        hiroko.blush = true;
        p.save();
        // The origin moves to her foot point and turns 9° clockwise, so she tilts about her feet
        // toward the boy on the right. Her position is therefore passed as (0, 0).
        p.translate(86, 252);
        p.rotate(9);
        DrawCharacter(p, Who::Hiroko, QPointF(0, 0), 170 * NaturalHeight(Who::Hiroko), Pose::Blushing, Facing::Right,
                      hiroko);
        p.restore();
        kit::Heart(p, QPointF(126, 80), 12);
        kit::Heart(p, QPointF(140, 64), 7, QColor(250, 150, 170));
    }
    return Done(img, 124);
}

QImage PaintAftermath() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        BenchScene(p, 240);
        Look boy;
        boy.held = Held::Can;
        boy.expression = Expression::Flustered;
        boy.sweat = true;
        // In this picture the two swap sides: the boy sits on the left facing right and Hiroko
        // sits on the right facing left.
        DrawCharacter(p, Who::Boy, QPointF(150, 247), 150, Pose::Sitting, Facing::Right, boy);
        Look hiroko;
        hiroko.held = Held::Can;
        hiroko.expression = Expression::Blush;
        DrawCharacter(p, Who::Hiroko, QPointF(214, 247), 150 * NaturalHeight(Who::Hiroko), Pose::Sitting, Facing::Left,
                      hiroko);
        kit::Heart(p, QPointF(176, 110), 9);
    }
    return Done(img, 125);
}

QImage PaintNoStraw() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        ParkBack(p, 250);
        // soft gloom lines of embarrassment behind her
        p.save();
        p.setPen(QPen(QColor(110, 110, 170, 110), 1.4));
        // Nine gloom lines run at x 14 to 110, 12 apart. Their lower ends cycle through 90, 102
        // and 114.
        for (int i = 0; i < 9; ++i) p.drawLine(QPointF(14 + i * 12, 20), QPointF(14 + i * 12, 90 + (i % 3) * 12));
        p.restore();
        Look hiroko;
        hiroko.expression = Expression::Flustered;
        hiroko.sweat = true;
        DrawBust(p, Who::Hiroko, QPointF(82, 170), 74, Pose::Blushing, Facing::Right, hiroko);
        Look boy;
        boy.held = Held::Can;
        boy.expression = Expression::Neutral;
        DrawBust(p, Who::Boy, QPointF(196, 176), 66, Pose::HoldingOut, Facing::Left, boy);
        kit::OutlinedText(p, QRectF(206, 64, 40, 40), Qt::AlignCenter, QStringLiteral("？"), kit::Gothic(30, true),
                          QColor(255, 255, 255), kit::Ink(), 1.6);
    }
    return Done(img, 126);
}

QImage PaintClosedNotice() {
    QImage img = story::Canvas();
    {
        // The first painter must end with its block before OutOfFocus reads img. The second
        // painter then draws the sharp notice over the blurred shrine.
        QPainter back(&img);
        kit::BeginPainter(back);
        ShrineScene(back, 260);
    }
    // Converting to ARGB32_Premultiplied gives the second painter that format whatever format
    // OutOfFocus returns.
    img = OutOfFocus(img, 70).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        // the notice board: two posts, a little roof and a pinned sheet of paper
        const QColor wood(150, 104, 66);
        // The posts run from y 60 to 260, past the canvas bottom, so they read as reaching the
        // ground.
        OutlinedRect(p, QRectF(36, 60, 10, 200), wood, 1.4);
        OutlinedRect(p, QRectF(208, 60, 10, 200), wood, 1.4);
        QPainterPath roof;
        roof.moveTo(16, 46);
        roof.lineTo(127, 22);
        roof.lineTo(238, 46);
        roof.lineTo(238, 56);
        roof.lineTo(16, 56);
        roof.closeSubpath();
        Outlined(p, roof, QColor(90, 80, 76), 1.4);
        OutlinedRect(p, QRectF(28, 56, 198, 156), QColor(186, 140, 96), 1.4);
        p.save();
        p.setPen(QPen(QColor(160, 116, 78), 1));
        // The board lines are drawn every 12 from y 66 to 198 across the face.
        for (int y = 66; y < 210; y += 12) p.drawLine(QPointF(30, y), QPointF(224, y));  // boards
        p.restore();
        const QRectF sheet(52, 68, 150, 132);
        p.save();
        // Translating to the centre, rotating and translating back turns the sheet −2° about its
        // own centre rather than the canvas origin.
        p.translate(sheet.center());
        p.rotate(-2);
        p.translate(-sheet.center());
        // The shadow is the same sheet shifted 3 right and 3 down in translucent brown, drawn
        // before the sheet so only its edge shows.
        OutlinedRect(p, sheet.translated(3, 3), QColor(80, 50, 30, 70), 0);
        OutlinedRect(p, sheet, QColor(252, 250, 242), 1.0);
        // The two pins sit 8 in from the sheet's top corners.
        for (const QPointF& pin : {sheet.topLeft() + QPointF(8, 8), sheet.topRight() + QPointF(-8, 8)})
            kit::OutlinedEllipse(p, QRectF(pin.x() - 3, pin.y() - 3, 6, 6), QColor(220, 60, 60), 0.8);
        p.setPen(QColor(30, 24, 24));
        p.setFont(kit::Mincho(12));
        p.drawText(QRectF(sheet.left(), sheet.top() + 12, sheet.width(), 16), Qt::AlignCenter,
                   QStringLiteral("おしらせ"));
        kit::OutlinedText(p, QRectF(sheet.left(), sheet.top() + 30, sheet.width(), 40), Qt::AlignCenter,
                          QStringLiteral("本日定休日"), kit::Mincho(27, true), QColor(190, 30, 30),
                          QColor(252, 250, 242), 0.5);
        p.setPen(QColor(30, 24, 24));
        p.setFont(kit::Mincho(12, true));
        p.drawText(QRectF(sheet.left(), sheet.top() + 74, sheet.width(), 18), Qt::AlignCenter,
                   QStringLiteral("神様は出張のため不在"));
        p.setFont(kit::Mincho(10));
        p.drawText(QRectF(sheet.left(), sheet.top() + 94, sheet.width(), 16), Qt::AlignCenter,
                   QStringLiteral("御用の方は後日どうぞ"));
        // The last line is aligned right with a 10-wide margin, below the rows at offsets 12, 30,
        // 74 and 94 within the sheet's 132 height.
        p.drawText(QRectF(sheet.left(), sheet.top() + 110, sheet.width() - 10, 14), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("社務所"));
        p.restore();
        // a crow on the roof, for the lonely mood
        QPainterPath crow;
        crow.addEllipse(QPointF(196, 34), 9, 6);
        crow.addEllipse(QPointF(205, 27), 4.5, 4.5);
        crow.moveTo(208, 26);
        crow.lineTo(215, 28);
        crow.lineTo(208, 30);
        crow.moveTo(188, 34);
        crow.lineTo(178, 30);
        crow.lineTo(186, 38);
        // The WindingFill rule plus simplified() merge the body, head, beak and tail subpaths into
        // one outline, so Outlined strokes only the silhouette.
        crow.setFillRule(Qt::WindingFill);
        Outlined(p, crow.simplified(), QColor(40, 40, 50), 1.0);
        // The small white ellipse is the crow's eye, on its head circle.
        kit::OutlinedEllipse(p, QRectF(205, 25, 2, 2), Qt::white, 0);
    }
    return Done(img, 127, 0.3);
}

QImage PaintSpray() {
    QImage img = story::Canvas();
    {
        QPainter p(&img);
        kit::BeginPainter(p);
        BenchScene(p, 270);
        Look hiroko;
        hiroko.expression = Expression::Shocked;
        DrawCharacter(p, Who::Hiroko, QPointF(206, 262), 170 * NaturalHeight(Who::Hiroko), Pose::Surprised,
                      Facing::Left, hiroko);
        Look boy;
        boy.expression = Expression::Flustered;
        boy.sweat = true;
        DrawBust(p, Who::Boy, QPointF(92, 174), 62, Pose::HoldingOut, Facing::Front, boy);
        // the can bursting open in his hands, right under his nose
        story::DrinkCan(p, QPointF(93, 208), 30, -8, kSoda);
        QPainterPath foam;
        // One Rng seeded 271 serves the foam and then the droplets, so changing the foam loop's
        // draws changes every droplet.
        kit::Rng rng(271);
        for (int i = 0; i < 14; ++i) {
            // t runs 0 to 1 over the 14 blobs. The centres climb 62 and drift 6 left from (94,
            // 192), with jitter.
            const qreal t = i / 13.0;
            const QPointF c = QPointF(94, 192) + QPointF(-6 * t, -62 * t) + QPointF(rng.Range(-8, 8), rng.Range(-4, 4));
            // The radius is 6 + 8·sin(3.1t) plus up to 3. It peaks near 14 in the middle (t ≈ 0.5)
            // and falls back to about 6.3 at t = 1.
            const qreal r = 6 + 8 * std::sin(t * 3.1) + rng.Range(0, 3);
            foam.addEllipse(c, r, r * 0.8);
        }
        foam.setFillRule(Qt::WindingFill);
        // Merging the overlapping blobs into one path lets Outlined draw a single foam shape.
        foam = foam.simplified();
        p.save();
        p.setOpacity(0.92);
        Outlined(p, foam, QColor(240, 250, 255), 1.0, QColor(110, 160, 200));
        p.restore();
        p.save();
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {  // droplets
            // Angles run from −170° to −20°. With y pointing down that is an upward fan, and the
            // vertical reach is squeezed to 0.9 of the horizontal.
            const qreal a = rng.Range(-170, -20) * M_PI / 180;
            const qreal d = rng.Range(30, 110);
            const QPointF c = QPointF(104, 170) + QPointF(std::cos(a) * d, std::sin(a) * d * 0.9);
            const qreal r = rng.Range(1.0, 3.2);
            p.setBrush(QColor(200, 232, 250, 220));
            p.drawEllipse(c, r, r);
            p.setBrush(Qt::white);
            // Each droplet gets a white highlight, 0.3 of its radius across, offset up and left.
            p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.3), r * 0.3, r * 0.3);
        }
        p.restore();
        kit::OutlinedText(p, QRectF(150, 20, 100, 40), Qt::AlignCenter, QStringLiteral("プシュッ!"),
                          kit::Gothic(22, true), QColor(120, 200, 250), Qt::white, 2.2);
    }
    return Done(img, 128);
}

// Nine registrations pair the files KY000 to KY008 with their paint functions.
RegisterPicture ky000("KY000.dat", "JPEG", PaintShrine);
RegisterPicture ky001("KY001.dat", "JPEG", PaintGodAppears);
RegisterPicture ky002("KY002.dat", "JPEG", PaintBackWithJuice);
RegisterPicture ky003("KY003.dat", "JPEG", PaintGust);
RegisterPicture ky004("KY004.dat", "JPEG", PaintHoldingOut);
RegisterPicture ky005("KY005.dat", "JPEG", PaintAftermath);
RegisterPicture ky006("KY006.dat", "JPEG", PaintNoStraw);
RegisterPicture ky007("KY007.dat", "JPEG", PaintClosedNotice);
RegisterPicture ky008("KY008.dat", "JPEG", PaintSpray);

}  // namespace
