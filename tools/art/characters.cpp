// The cast of the story. Every person is drawn in a local frame 100 units
// tall with the feet at the origin (y grows downward, the top of the head is
// near y = -100), then scaled to the requested height. Right-facing views are
// mirrored left-facing ones.
#include "characters.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "kit.h"

using kit::Ink;
using kit::Mix;
using kit::Outlined;
using kit::Shade;
using kit::WithAlpha;

namespace {

// Only Bob and Ponytail draw anything in HairBack; Short and Capped fall to its default and show
// hair only from HairFront.
enum class Hair { Short, Bob, Ponytail, Capped };
// Dress and Skirt make Legs draw bare skin legs 4 units wide; Trousers and Jeans draw legs 6 wide
// in the bottom colour, and Garments adds a seat piece bridging them.
enum class Bottom { Trousers, Dress, Skirt, Jeans };

// The palette and proportions of one character, copied into Ctx::d and read by every body and face
// routine. Colour fields are shared across roles: `inner` fills the T-shirt, the cardigan's
// underlayer and the whole dress, and `accent` serves for the hair clip, cap, sash, bow, star,
// shoe-free trims and the carried bag.
struct Design {
    QColor skin, hair, iris, top, inner, bottom, shoes, accent;
    Hair hairStyle;
    Bottom bottomStyle;
    bool girl;
    bool shortSleeves;
    // Narrowed by 0.92 in the side view both in TorsoPath and in Shoulder, which sets the arm root
    // 1.6 units inside this edge.
    qreal shoulder;  // half width at the shoulders
    // Half width at y -52, where TorsoPath bends from chest to hips. The hem is this plus 1.2 for
    // girls, otherwise plus 0.5. For trousers and jeans it also sizes the seat piece.
    qreal waist;
};

// The values follow the field order of Design: eight colours, then hair style, bottom style, girl,
// short sleeves, shoulder and waist. Who::Hiroko and Who::God leave the switch and take the final
// return. DrawCharacter hands Who::God to DrawGod before it builds a Ctx.
Design DesignOf(Who who) {
    switch (who) {
    case Who::Boy:
        // Example: shoulder 10.5 and waist 8.0 with girl false give hips of 8.5 in TorsoPath and
        // shoulder roots at x ±8.9 in Shoulder.
        return {QColor(252, 224, 200), QColor(44, 42, 64),  QColor(60, 70, 110), QColor(66, 112, 196),
                QColor(250, 250, 246), QColor(92, 88, 100), QColor(245, 245, 240), QColor(220, 70, 60),
                Hair::Short, Bottom::Trousers, false, false, 10.5, 8.0};
    case Who::Hiroko:
    case Who::God:
        break;
    case Who::Miho:
        return {QColor(250, 220, 196), QColor(96, 52, 42),  QColor(120, 60, 40),  QColor(250, 132, 58),
                QColor(255, 250, 240), QColor(78, 112, 170), QColor(226, 64, 70),  QColor(255, 214, 60),
                Hair::Ponytail, Bottom::Skirt, true, true, 9.0, 6.6};
    case Who::Mikio:
        return {QColor(240, 206, 178), QColor(48, 38, 34),  QColor(60, 50, 40),   QColor(112, 140, 84),
                QColor(230, 226, 210), QColor(72, 92, 140), QColor(240, 240, 235), QColor(204, 58, 50),
                Hair::Capped, Bottom::Jeans, false, false, 11.0, 8.6};
    }
    // Hiroko
    return {QColor(253, 228, 206), QColor(150, 96, 62), QColor(140, 84, 50), QColor(246, 196, 204),
            QColor(252, 244, 222), QColor(252, 244, 222), QColor(160, 96, 70), QColor(236, 120, 140),
            Hair::Bob, Bottom::Dress, true, false, 8.8, 6.4};
}

// ---- small geometry helpers -------------------------------------------------------

// Two-bone arm: the elbow lies on the side of `bend`.
QPointF Elbow(QPointF s, QPointF h, qreal l1, qreal l2, QPointF bend) {
    // d runs from the shoulder s to the wanted hand h. The elbow is found as an intersection of a
    // circle of radius l1 round s and one of radius l2 round h.
    QPointF d = h - s;
    qreal dist = std::hypot(d.x(), d.y());
    // Hand on top of the shoulder: there is no direction to solve along, so the upper arm hangs
    // straight down (y grows downward).
    if (dist < 1e-3) return s + QPointF(0, l1);
    // Out of reach, the arm is straight and the elbow sits l1 along the line to the hand. HandPos
    // already limits hands to 29.95 from the shoulder, below this 29.99 threshold, so arms drawn
    // by Arm take the bent branch.
    if (dist > l1 + l2 - 0.01) {
        return s + d * (l1 / dist);
    }
    // a is the distance from s, along s→h, to the foot of the elbow's perpendicular. Example with
    // l1 15.5, l2 14.5 and dist 20: a = (240.25 - 210.25 + 400) / 40 = 10.75. The height is hh =
    // sqrt(240.25 - 115.56) ≈ 11.17.
    const qreal a = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist);
    // The clamp keeps rounding near full reach from giving sqrt a small negative value.
    const qreal hh = std::sqrt(std::max<qreal>(0, l1 * l1 - a * a));
    const QPointF u = d / dist;
    // n is u turned a quarter; the two intersections lie at ±n·hh. Only the sign of bend's dot
    // product with n is used, so the length of bend does not matter.
    QPointF n(-u.y(), u.x());
    if (n.x() * bend.x() + n.y() * bend.y() < 0) n = -n;
    return s + u * a + n * hh;
}

// Pulls h back onto the circle of radius reach around s when it lies farther away, keeping its
// direction. Otherwise h is returned unchanged.
QPointF Limit(QPointF s, QPointF h, qreal reach) {
    QPointF d = h - s;
    const qreal dist = std::hypot(d.x(), d.y());
    return dist > reach ? s + d * (reach / dist) : h;
}

// A stroke with an ink border: drawn twice, wide in ink then narrower in colour.
void Limb(QPainter& p, const QPainterPath& path, qreal width, const QColor& color, qreal lw) {
    // The pen and brush are restored afterwards, so callers can interleave Limb with their own pen
    // settings.
    p.save();
    p.setBrush(Qt::NoBrush);
    // The ink pass is wider by lw on each side, and the colour pass leaves exactly that rim.
    // Example: width 5 and lw 1 give a 7-wide ink stroke under a 5-wide colour stroke. Round caps
    // and joins keep elbow and knee bends from showing corners.
    p.setPen(QPen(Ink(), width + 2 * lw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

// An open polyline: the first point starts the path and each later point adds a straight segment.
// Callers that need a filled shape add closeSubpath themselves. An empty list gives an empty path.
QPainterPath Poly(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& q : pts) {
        if (first) path.moveTo(q);
        else path.lineTo(q);
        first = false;
    }
    return path;
}

// A closed outline through the points, with soft corners (midpoint quadratic smoothing).
QPainterPath Smooth(const std::vector<QPointF>& pts, bool closed = true) {
    QPainterPath path;
    const size_t n = pts.size();
    // With fewer than three points both modes return an empty path.
    if (n < 3) return path;
    // Open mode starts exactly on the first point and ends with a straight line onto the last.
    // Example with three points: moveTo p0, a quad with control p1 to the midpoint of p1 and p2,
    // then lineTo p2.
    if (!closed) {
        path.moveTo(pts[0]);
        for (size_t i = 1; i + 1 < n; ++i) path.quadTo(pts[i], (pts[i] + pts[i + 1]) / 2);
        path.lineTo(pts[n - 1]);
        return path;
    }
    // Starting on the midpoint of the last and first points lets the final quad (control on the
    // last point, wrapping with % n) end where the path began, so the seam is as smooth as every
    // other corner.
    path.moveTo((pts[n - 1] + pts[0]) / 2);
    for (size_t i = 0; i < n; ++i) path.quadTo(pts[i], (pts[i] + pts[(i + 1) % n]) / 2);
    path.closeSubpath();
    return path;
}

// ---- the pose table ---------------------------------------------------------------------

struct ArmAim {
    // Coordinates are in the 100-unit figure frame with feet at the origin. The default {-13.5,
    // -42} puts the hand beside the left hip. In the side view HandPos moves it left by 2.5, or by
    // 4.5 when sitting.
    QPointF hand;            // target of the hand in the body frame (front view, left arm on screen left)
    // Elbow only tests the sign of this against the bend normal.
    QPointF bend;            // which way the elbow goes
    // DrawCharacter skips such an arm in its first arm pass and draws it after the hair and brows,
    // together with HeldItem's item.
    bool overHead = false;   // drawn after the head (hand at the face)
    bool open = false;       // open palm (waving, surprise)
    // Hand adds a pointing finger along the forearm. A vsign takes precedence over both open and
    // fist in Hand.
    bool fist = false;
    bool vsign = false;      // two fingers up
};

struct PoseDef {
    ArmAim left, right;
    // Legs switches to the lap shapes. DrawCharacter drops the upper body by 10 units and draws a
    // smaller, always-on shadow.
    bool sitting = false;
    // Legs tests only stride > 0 for the front view. In the side view the value also sets how far
    // apart the feet go.
    qreal stride = 0;        // walking: feet apart front-to-back
    // Used only when Look::expression is Expression::Auto.
    Expression face = Expression::Smile;
    // DrawCharacter flips 0 and 1 when it mirrors the pose; 2 is kept.
    int holdHand = 1;        // 0 left hand, 1 right hand, 2 both (item between the hands)
};

// Both arms start hanging by the hips and each case overrides only what it changes. girl changes
// only the Laughing case.
PoseDef PoseOf(Pose pose, bool girl) {
    const ArmAim down{{-13.5, -42}, {-1, 0}};
    const ArmAim downR{{13.5, -42}, {1, 0}};
    PoseDef d{down, downR};
    switch (pose) {
    case Pose::Standing:
        break;
    case Pose::Waving:
        // Brace fields follow ArmAim: hand, bend, overHead, open, fist, vsign. Here the right hand
        // goes above the head with an open palm. Because it is open, DrawCharacter takes its plain
        // arm order even though y -99 is above -88.
        d.right = {{23, -99}, {1, 0.8}, false, true};
        d.face = Expression::Grin;
        break;
    case Pose::Surprised:
        d.left = {{-16, -80}, {-0.5, 1}, false, true};
        d.right = {{16, -80}, {0.5, 1}, false, true};
        d.face = Expression::Surprised;
        break;
    case Pose::Blushing:
        d.left = {{-1.8, -51}, {-1, 0.2}};
        d.right = {{1.8, -51}, {1, 0.2}};
        d.face = Expression::Blush;
        break;
    case Pose::Laughing:
        if (girl) {
            // The hand is at the mouth and overHead is set, so this arm is drawn over the face.
            d.right = {{2.5, -80}, {1, 1}, true};
            d.left = {{-2, -54}, {-1, 0.3}};
        } else {
            // The hand at y -95 is above -88, not overHead and not open. DrawCharacter therefore
            // draws this right arm first, before the neck and head cover it.
            d.right = {{8, -95}, {1, -0.2}};
        }
        d.face = Expression::Laugh;
        break;
    case Pose::Sitting:
        d.sitting = true;
        // Both hands meet on the lap. In the side view HandPos moves them a further 4.5 to the
        // left.
        d.left = {{-4.5, -37.5}, {-1, 0.3}};
        d.right = {{4.5, -37.5}, {1, 0.3}};
        break;
    case Pose::Drinking:
        d.right = {{3, -81}, {1, 1}, true};
        d.face = Expression::EyesClosed;
        break;
    case Pose::TalkingOnPhone:
        d.right = {{9, -85}, {1, 1}, true};
        d.left = {{-3, -55}, {-1, 0.3}};
        d.face = Expression::Grin;
        break;
    case Pose::HoldingHands:
        // The hand reaches out sideways. DrawCharacter mirrors this pose for Facing::Left, so the
        // reach swaps sides.
        d.right = {{19.5, -44}, {1, -0.5}};
        break;
    case Pose::HoldingOut:
        d.left = {{-4, -60}, {-1, 0.5}};
        d.right = {{4, -60}, {1, 0.5}};
        // The held item is centred between the two hands.
        d.holdHand = 2;
        break;
    case Pose::Pointing:
        // overHead and open are false, and fist is true, so Hand draws a finger aimed along the
        // forearm.
        d.right = {{25, -86}, {1, 1}, false, false, true};
        d.face = Expression::Grin;
        break;
    case Pose::Walking:
        d.left = {{-11, -43}, {-1, -0.2}};
        d.right = {{14.5, -45}, {1, 0.4}};
        d.stride = 5;
        break;
    case Pose::HandsOnSkirt:
        d.left = {{-4, -38}, {-1, 0}};
        d.right = {{5, -36}, {1, 0}};
        d.face = Expression::Shocked;
        break;
    case Pose::Wink:
        // The sixth field sets vsign, so this hand shows two fingers. With overHead it is drawn
        // over the face.
        d.right = {{14, -86}, {1, 1}, true, false, false, true};
        d.left = {{-12, -50}, {-1, -0.5}};
        d.face = Expression::Wink;
        break;
    case Pose::ArmsCrossed:
        // Each hand crosses to the opposite side of the chest. The downward bend keeps the elbows
        // below the hands.
        d.left = {{6.5, -58}, {-1, 1}};
        d.right = {{-6.5, -60}, {1, 1}};
        d.face = Expression::Grumpy;
        break;
    case Pose::Reading:
        d.left = {{-4.5, -61}, {-1, 0.6}};
        d.right = {{4.5, -61}, {1, 0.6}};
        d.holdHand = 2;
        break;
    case Pose::Bowing:
        d.left = {{-0.6, -66}, {-1, 0.6}};
        d.right = {{0.6, -66}, {1, 0.6}};
        d.face = Expression::EyesClosed;
        break;
    }
    return d;
}

// ---- the drawing context -------------------------------------------------------------------

struct Ctx {
    // A reference to the caller's painter: a Ctx lives only for one DrawCharacter call.
    QPainter& p;
    Who who;
    Design d;
    PoseDef pose;
    Look look;
    Expression face;
    // True for both Left and Right. Right is produced by DrawCharacter's negative x scale, so
    // every side-view shape here is drawn turned toward screen left.
    bool side;    // three-quarter view toward the left of the frame
    bool back;
    // The pixel outline width divided by the figure scale, so after p.scale it renders at the
    // intended pixel width.
    qreal lw;     // outline width in local units
    // 10 for Pose::Sitting, otherwise 0. DrawCharacter translates everything after Legs by it, and
    // Legs adds it to the hip height itself.
    qreal bodyDy; // the upper body drops this much when sitting
};


// ---- face -------------------------------------------------------------------------------

QPainterPath FacePath(const Ctx& c) {
    // An egg-shaped outline from the forehead at y -100.5 to the chin at -76.2, about 9.5 units to
    // each side. The neck and the front hair overlap its edges.
    QPainterPath f;
    // Only the chin and the lower left curve shift in the side view; the cranium stays put so the
    // hair shapes still fit.
    const qreal cx = c.side ? -2.2 : 0;  // the chin turns with the head
    f.moveTo(-9.4, -89);
    f.cubicTo(-9.6, -82.5, c.side ? -7.5 : -6.2, -77.8, cx, -76.2);
    f.cubicTo(cx + 6.8, -77.8, 9.7, -82.5, 9.5, -89);
    f.cubicTo(9.5, -97, 5, -100.5, 0, -100.5);
    f.cubicTo(-5, -100.5, -9.4, -97, -9.4, -89);
    return f;
}

// e is the eye centre. wScale narrows the far eye in the side view (0.82). Each early return
// restores the painter itself, so the save at the top is always balanced.
void Eye(const Ctx& c, QPointF e, qreal wScale, bool leftEye, Expression ex) {
    QPainter& p = c.p;
    const qreal w = 3.5 * wScale;
    const qreal h = c.d.girl ? 5.0 : 4.3;
    const qreal lash = c.d.girl ? 1.05 : 0.95;
    // -1 for the eye on screen left, so lash flicks and closed-eye ticks point away from the nose.
    const qreal outer = leftEye ? -1 : 1;
    p.save();
    // An arc across 1.24 eye widths: both ends sit 0.5 below y and the control point sits bow
    // above it.
    auto lidArc = [&](qreal y, qreal bow) {
        QPainterPath a;
        a.moveTo(e.x() - w * 0.62, y + 0.5);
        a.quadTo(e.x(), y - bow, e.x() + w * 0.62, y + 0.5);
        return a;
    };
    QPen inkPen(Ink(), lash, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (ex) {
    // Laugh draws only an upturned arc and returns. Grin falls through to the ordinary open eye
    // below.
    case Expression::Laugh:
    case Expression::Grin:
        if (ex == Expression::Laugh) {
            p.setPen(inkPen);
            p.setBrush(Qt::NoBrush);
            p.drawPath(lidArc(e.y() + 0.6, 2.6));
            p.restore();
            return;
        }
        break;
    case Expression::EyesClosed: {
        p.setPen(inkPen);
        p.setBrush(Qt::NoBrush);
        QPainterPath a;
        a.moveTo(e.x() - w * 0.6, e.y() - 0.2);
        a.quadTo(e.x(), e.y() + 1.7, e.x() + w * 0.6, e.y() - 0.2);
        p.drawPath(a);
        // A single lash tick at the outer corner, for girls only.
        if (c.d.girl) p.drawLine(QPointF(e.x() + outer * w * 0.6, e.y() - 0.2), QPointF(e.x() + outer * w * 0.85, e.y() - 0.9));
        p.restore();
        return;
    }
    case Expression::Flustered: {
        // squeezed shut: > <
        p.setPen(inkPen);
        p.setBrush(Qt::NoBrush);
        // The point of each chevron is on the nose side, so the two eyes form a > < pair.
        const qreal s = -outer;  // point toward the nose
        p.drawPolyline(QPolygonF({QPointF(e.x() - s * w * 0.55, e.y() - 1.6), QPointF(e.x() + s * w * 0.45, e.y()),
                                  QPointF(e.x() - s * w * 0.55, e.y() + 1.5)}));
        p.restore();
        return;
    }
    case Expression::Wink:
        // Only the eye with leftEye false (screen right before any mirroring) closes. The other
        // eye falls through to the ordinary eye.
        if (!leftEye) {
            p.setPen(inkPen);
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF({QPointF(e.x() + w * 0.55, e.y() - 1.5), QPointF(e.x() - w * 0.4, e.y()),
                                      QPointF(e.x() + w * 0.55, e.y() + 1.3)}));
            p.restore();
            return;
        }
        break;
    default:
        break;
    }
    // Surprised and Shocked replace the iris with a white outlined eye and a small dark iris.
    const bool wide = ex == Expression::Surprised || ex == Expression::Shocked;
    if (wide) {
        // white eyes with a small iris
        QPainterPath white;
        white.addEllipse(e, w * 0.62, h * 0.58);
        Outlined(p, white, Qt::white, c.lw * 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(c.d.iris, 0.2));
        // Shocked shrinks the iris to 0.8 against 1.25, and the highlight scales with it.
        const qreal ir = ex == Expression::Shocked ? 0.8 : 1.25;
        p.drawEllipse(e + QPointF(0, 0.2), ir, ir * 1.2);
        p.setBrush(Qt::white);
        p.drawEllipse(e + QPointF(0.4, -0.4), ir * 0.35, ir * 0.35);
        p.setPen(inkPen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(lidArc(e.y() - h * 0.58, 1.0));
        p.restore();
        return;
    }
    // the ordinary anime eye: a tall iris under a thick upper lash
    QRectF irisR(e.x() - w / 2, e.y() - h / 2, w, h);
    // A vertical gradient across the iris ellipse, with its middle stop at 0.55 set to the plain
    // iris colour.
    QLinearGradient g(irisR.topLeft(), irisR.bottomLeft());
    g.setColorAt(0, Shade(c.d.iris, 0.55));
    g.setColorAt(0.55, c.d.iris);
    g.setColorAt(1, Shade(c.d.iris, -0.35));
    p.setPen(QPen(Shade(c.d.iris, 0.6), c.lw * 0.5));
    p.setBrush(g);
    p.drawEllipse(irisR);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(c.d.iris, 0.6));
    // Pupil, then two white highlights: a larger one up and right, and a small one down and left.
    p.drawEllipse(QPointF(e.x(), e.y() + 0.1), w * 0.22, h * 0.24);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(e.x() + w * 0.2, e.y() - h * 0.2), w * 0.2, w * 0.2);
    p.drawEllipse(QPointF(e.x() - w * 0.18, e.y() + h * 0.26), w * 0.09, w * 0.09);
    // Grumpy, Sly and Dazed hide the upper part of the iris already painted, by painting skin over
    // it.
    const bool heavyLid = ex == Expression::Grumpy || ex == Expression::Sly || ex == Expression::Dazed;
    if (heavyLid) {
        // the upper half hidden under a flat lid
        p.setBrush(c.d.skin);
        // The pen is still NoPen here, so the skin rectangle has no outline. It runs from one eye
        // height above the centre down to just above the centre, leaving the lower half of the
        // iris visible.
        p.drawRect(QRectF(e.x() - w, e.y() - h, w * 2, h * 0.95));
        p.setPen(inkPen);
        p.drawLine(QPointF(e.x() - w * 0.65, e.y() - h * 0.05), QPointF(e.x() + w * 0.65, e.y() - h * 0.05));
    } else {
        p.setPen(inkPen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(lidArc(e.y() - h / 2 + 0.15, 1.1));
        if (c.d.girl) {  // a flick of lashes at the outer corner
            p.drawLine(QPointF(e.x() + outer * w * 0.62, e.y() - h / 2 + 0.6),
                       QPointF(e.x() + outer * w * 0.95, e.y() - h / 2 - 0.2));
        }
    }
    p.restore();
}

// dx is the face's sideways offset in the side view. The left brow (s -1) and right brow (s +1)
// are mirrored through s.
void Brows(const Ctx& c, qreal dx, Expression ex) {
    QPainter& p = c.p;
    p.save();
    p.setPen(QPen(Shade(c.d.hair, 0.2), 0.75, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Example with Grumpy, tiltIn 1.4: the inner end, cx - s·1.7, drops by 0.7 and the outer end
    // rises by 0.42 relative to the flat brow. Capped characters get brows 1.2 units lower.
    qreal y = c.d.hairStyle == Hair::Capped ? -89.0 : -90.2, tiltIn = 0;  // tiltIn > 0: inner ends lower (cross), < 0: inner ends higher (worried)
    switch (ex) {
    case Expression::Surprised:
    case Expression::Shocked: y = -91.8; break;
    case Expression::Grumpy: tiltIn = 1.4; break;
    case Expression::Worried:
    case Expression::Flustered:
    case Expression::Blush: tiltIn = -1.0; break;
    case Expression::Sly: tiltIn = 0.5; break;
    default: break;
    }
    for (int s : {-1, 1}) {
        // The far brow is pulled in by 0.85 in the side view, matching the far eye's offset in
        // Face.
        const qreal cx = dx + s * 4.4 * (c.side && s > 0 ? 0.85 : 1.0);
        QPainterPath b;
        b.moveTo(cx - s * 1.7, y + tiltIn * 0.5);
        b.quadTo(cx, y - 0.6, cx + s * 2.0, y + 0.2 - tiltIn * 0.3);
        p.drawPath(b);
    }
    p.restore();
}

// m is the mouth centre. All mouths are ink line art except the open ones, which are filled in the
// dark inside colour.
void Mouth(const Ctx& c, QPointF m, Expression ex) {
    QPainter& p = c.p;
    p.save();
    QPen pen(Ink(), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QColor inside(150, 50, 60), tongue(236, 120, 120);
    // The top edge is straight, or slightly sagging when grinTop is set. The lower edge is a cubic
    // hanging h below. The tongue ellipse is clipped to the opening so it cannot spill past the
    // lips.
    auto openMouth = [&](qreal w, qreal h, bool grinTop) {
        QPainterPath o;
        o.moveTo(m.x() - w, m.y() - 0.4);
        if (grinTop) o.quadTo(m.x(), m.y() + 0.4, m.x() + w, m.y() - 0.4);
        else o.lineTo(m.x() + w, m.y() - 0.4);
        o.cubicTo(m.x() + w * 0.8, m.y() + h, m.x() - w * 0.8, m.y() + h, m.x() - w, m.y() - 0.4);
        Outlined(p, o, inside, 0.55);
        p.save();
        p.setClipPath(o, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(tongue);
        p.drawEllipse(QPointF(m.x(), m.y() + h * 0.85), w * 0.6, h * 0.45);
        p.restore();
    };
    switch (ex) {
    case Expression::Grin:
        openMouth(2.0, 2.6, false);
        break;
    case Expression::Laugh:
        openMouth(2.6, 3.6, false);
        break;
    case Expression::Surprised: {
        QPainterPath o;
        o.addEllipse(m + QPointF(0, 0.6), 1.0, 1.35);
        Outlined(p, o, inside, 0.5);
        break;
    }
    case Expression::Shocked:
        openMouth(1.8, 3.2, true);
        break;
    case Expression::Blush:
    case Expression::Flustered: {
        // a small wavy mouth
        QPainterPath w;
        w.moveTo(m.x() - 2.0, m.y() + 0.3);
        w.quadTo(m.x() - 1.3, m.y() - 0.7, m.x() - 0.6, m.y() + 0.2);
        w.quadTo(m.x(), m.y() + 0.9, m.x() + 0.6, m.y() + 0.1);
        w.quadTo(m.x() + 1.3, m.y() - 0.7, m.x() + 2.0, m.y() + 0.3);
        p.drawPath(w);
        break;
    }
    case Expression::Grumpy: {
        QPainterPath w;  // a pout, pushed to one side
        w.moveTo(m.x() - 1.6, m.y() + 0.7);
        w.quadTo(m.x() - 0.2, m.y() - 0.6, m.x() + 1.4, m.y() + 0.5);
        p.drawPath(w);
        break;
    }
    case Expression::Worried:
    case Expression::Dazed: {
        QPainterPath w;
        w.moveTo(m.x() - 1.5, m.y() + 0.5);
        w.quadTo(m.x(), m.y() - 0.4, m.x() + 1.5, m.y() + 0.5);
        p.drawPath(w);
        break;
    }
    case Expression::Sly: {
        QPainterPath w;  // a lopsided, knowing smile
        w.moveTo(m.x() - 1.8, m.y() - 0.3);
        w.quadTo(m.x(), m.y() + 1.2, m.x() + 2.2, m.y() - 1.0);
        p.drawPath(w);
        break;
    }
    case Expression::Wink:
        openMouth(1.8, 2.4, false);
        break;
    case Expression::Neutral:
        p.drawLine(QPointF(m.x() - 1.2, m.y()), QPointF(m.x() + 1.2, m.y()));
        break;
    // Smile and every expression not listed above get this upward curve.
    default: {
        QPainterPath w;
        w.moveTo(m.x() - 1.9, m.y() - 0.4);
        w.quadTo(m.x(), m.y() + 1.2, m.x() + 1.9, m.y() - 0.4);
        p.drawPath(w);
    }
    }
    p.restore();
}

// One radial-gradient ellipse on each cheek, fading to transparent at radius 2.6. strong raises
// the alpha from 130 to 190 and adds three short hatch strokes per cheek. The far cheek moves in
// by 0.8 in the side view.
void Blush(const Ctx& c, qreal dx, bool strong) {
    QPainter& p = c.p;
    p.save();
    p.setPen(Qt::NoPen);
    for (int s : {-1, 1}) {
        const QPointF b(dx + s * 5.8 * (c.side && s > 0 ? 0.8 : 1.0), -81.7);
        QRadialGradient g(b, 2.6);
        g.setColorAt(0, QColor(246, 120, 130, strong ? 190 : 130));
        g.setColorAt(1, QColor(246, 120, 130, 0));
        p.setBrush(g);
        p.drawEllipse(b, 2.8, 1.7);
        if (strong) {
            p.setPen(QPen(QColor(220, 80, 100), 0.45, Qt::SolidLine, Qt::RoundCap));
            for (int i = -1; i <= 1; ++i)
                p.drawLine(b + QPointF(i * 1.1 + 0.5, -0.7), b + QPointF(i * 1.1 - 0.3, 0.7));
            p.setPen(Qt::NoPen);
        }
    }
    p.restore();
}

// Blush goes first so the eyes, nose and mouth paint over the cheek colour.
void Face(const Ctx& c) {
    const qreal dx = c.side ? -2.6 : 0;
    const Expression ex = c.face;
    QPainter& p = c.p;
    // A Look blush alone gives the faint version; only the Flustered and Blush expressions make it
    // strong.
    const bool blush = c.look.blush || ex == Expression::Blush || ex == Expression::Flustered;
    if (blush) Blush(c, dx, ex == Expression::Flustered || ex == Expression::Blush);
    Eye(c, QPointF(dx - 4.4, -84.6), 1.0, true, ex);
    // In the side view the far eye sits at 0.85 of the spacing and 0.82 of the width, so the face
    // reads as turned.
    Eye(c, QPointF(dx + 4.4 * (c.side ? 0.85 : 1.0), -84.6), c.side ? 0.82 : 1.0, false, ex);
    // nose: a tiny shadow stroke
    p.save();
    p.setPen(QPen(Shade(c.d.skin, 0.35), 0.55, Qt::SolidLine, Qt::RoundCap));
    // The nose is a short slanted shadow stroke; in the side view it moves left and lengthens
    // toward the turn.
    p.drawLine(QPointF(dx - (c.side ? 0.9 : 0.1), -82.2), QPointF(dx - (c.side ? 1.4 : 0.5), -81.2));
    p.restore();
    Mouth(c, QPointF(dx + (c.side ? -0.6 : 0), -79.3), ex);
    if (ex == Expression::Grumpy) {  // a puffed cheek
        p.save();
        p.setPen(QPen(Shade(c.d.skin, 0.3), 0.5));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree: this starts at 60° and sweeps 120°
        // clockwise.
        p.drawArc(QRectF(dx + 5.5, -83, 3.5, 4), 60 * 16, -120 * 16);
        p.restore();
    }
}

// ---- hair -------------------------------------------------------------------------------

// Hair behind the head and body.
void HairBack(const Ctx& c) {
    // Drawn right after Legs and before Garments, so anything here lies behind the body, arms and
    // head.
    QPainter& p = c.p;
    const qreal lw = c.lw;
    // windBlown sets -1, moving the lower ends of the bob to the left.
    const qreal sweep = c.look.windBlown ? -1.0 : 0.0;  // wind pushes the ends to the left
    switch (c.d.hairStyle) {
    case Hair::Bob: {
        std::vector<QPointF> pts = {{-10.5, -95}, {-12.5, -84}, {-12.8, -74}, {-11.5 + sweep * 7, -69.5 + sweep},
                                    {-8.5 + sweep * 6, -70.5},  {-6 + sweep * 3, -72},  {6, -72},
                                    {8.5 + sweep * 3, -70.5},   {11.5 + sweep * 3, -69.5}, {12.8, -74},
                                    {12.5, -84}, {10.5, -95},   {0, -101.5}};
        // With no face in front, the back view replaces the outline with one hanging to y -67.2
        // across the nape.
        if (c.back) pts = {{-10.5, -95}, {-12.5, -84}, {-12.8, -74}, {-11.5 + sweep * 7, -68.5}, {-4, -68},
                           {0, -67.2},   {4, -68},     {11.5, -68.5}, {12.8, -74}, {12.5, -84}, {10.5, -95},
                           {0, -101.5}};
        QPainterPath back = Smooth(pts);
        if (c.look.windBlown) {  // streaming strands
            // The streaming strands overlap the bob. Winding fill followed by simplified() merges
            // them into one outline, so the ink border does not run through the overlaps.
            back.addPath(Smooth({{-11, -80}, {-22, -78}, {-26, -74}, {-19, -75}, {-12, -73}}));
            back.addPath(Smooth({{-9, -90}, {-20, -91}, {-25, -87}, {-18, -86}, {-10, -84}}));
            back.setFillRule(Qt::WindingFill);
    back = back.simplified();
        }
        Outlined(p, back, Shade(c.d.hair, 0.12), lw);
        break;
    }
    case Hair::Ponytail: {
        const qreal s = c.back ? 0 : 1;  // seen from behind, the tail hangs in the middle
        QPainterPath tail;
        if (c.back) {
            tail = Smooth({{-2.5, -96}, {2.5, -96}, {4.5, -86}, {3, -76}, {0.5, -70}, {-1.5, -76}, {-4, -86}});
        } else {
            // A shift of -26 scaled per point: the tip at {16, -79} moves the full amount and
            // points nearer the head move less, so the tail streams left.
            const qreal w = c.look.windBlown ? -26 : 0;
            tail = Smooth({{4, -99}, {11, -101}, {17 + w * 0.3, -96}, {18.5 + w * 0.6, -88}, {16 + w, -79},
                           {13 + w * 0.8, -74}, {13.5 + w * 0.7, -80}, {13 + w * 0.5, -88}, {9, -94}});
        }
        (void)s;
        Outlined(p, tail, c.d.hair, lw);
        p.save();
        p.setPen(QPen(Shade(c.d.hair, 0.25), 0.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The strand line follows the resting tail, so it is skipped from behind and when the wind
        // has moved the tail.
        if (!c.back && !c.look.windBlown) p.drawPath(Smooth({{10, -97}, {15, -93}, {15.5, -85}, {14.5, -78}}, false));
        p.restore();
        break;
    }
    default:
        break;
    }
}

// Hair on top of the face: the cap of hair and the fringe.
void HairFront(const Ctx& c) {
    // Drawn after the face so the fringe covers the forehead. Brows come after this, so they stay
    // visible over the fringe.
    QPainter& p = c.p;
    const qreal lw = c.lw;
    const QColor hair = c.d.hair;
    // Only the fringe points carry dx; the outer silhouette stays fixed and matches FacePath.
    const qreal dx = c.side ? -1.6 : 0;  // the parting follows the turn of the head
    // Fills and outlines the hair, then paints a pale crescent, clipped to the hair shape, across
    // the crown.
    auto withShine = [&](const QPainterPath& path) {
        Outlined(p, path, hair, lw);
        // the glossy crescent of light across the crown
        p.save();
        p.setClipPath(path, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(Mix(hair, QColor(255, 246, 236), 0.3), 170));
        QPainterPath band;
        band.moveTo(-8 + dx, -94.2);
        band.quadTo(dx, -99.6, 8 + dx, -94.2);
        band.quadTo(dx, -97.4, -8 + dx, -94.2);
        p.drawPath(band);
        p.restore();
    };
    // From behind, a full cap of hair covers the face outline drawn just before. A Ponytail gets
    // its band at the crown, and no fringe is drawn.
    if (c.back) {
        QPainterPath h;
        switch (c.d.hairStyle) {
        case Hair::Short:
            h = Smooth({{-10.8, -84}, {-11.5, -96}, {-5, -102}, {5, -102}, {11.5, -96}, {10.8, -84}, {6, -79.5},
                        {0, -78.5}, {-6, -79.5}});
            break;
        case Hair::Bob:
            h = Smooth({{-11.2, -82}, {-11.8, -96}, {-5, -102.2}, {5, -102.2}, {11.8, -96}, {11.2, -82}, {6, -76},
                        {0, -75}, {-6, -76}});
            break;
        case Hair::Ponytail:
        case Hair::Capped:
            h = Smooth({{-10.2, -84}, {-11, -96}, {-5, -101.5}, {5, -101.5}, {11, -96}, {10.2, -84}, {5, -80.5},
                        {0, -80}, {-5, -80.5}});
            break;
        }
        withShine(h);
        if (c.d.hairStyle == Hair::Ponytail) {
            QPainterPath band;
            band.addRoundedRect(QRectF(-3, -97.5, 6, 2.6), 1, 1);
            Outlined(p, band, c.d.accent, lw);
        }
        return;
    }
    switch (c.d.hairStyle) {
    case Hair::Short: {
        // The points run round the outside of the head and then zigzag back across the forehead.
        // After Smooth, the zigzag becomes the fringe's spikes.
        std::vector<QPointF> pts = {{-10.7, -83},      {-11.8, -93},      {-8, -101.5},     {-2, -103.5},
                                    {3.5, -104.5},    {2.5, -102.3},     {8, -101.5},      {11.8, -94},
                                    {10.8, -83},      {9.7, -88.5},      {8.3 + dx, -86.4}, {6.8 + dx, -90.2},
                                    {4.2 + dx, -87},  {2.3 + dx, -90.6}, {-0.3 + dx, -87.4}, {-2.4 + dx, -90.5},
                                    {-5 + dx, -87.6}, {-6.6 + dx, -90.3}, {-9, -86.5},     {-9.7, -88.5}};
        withShine(Smooth(pts));
        break;
    }
    case Hair::Bob: {
        std::vector<QPointF> pts = {{-11, -77},        {-11.8, -90},       {-9, -99.5},       {0, -102.2},
                                    {9, -99.5},        {11.8, -90},        {11, -77},         {9.4, -78.5},
                                    {8.8, -85.5},      {7.6 + dx, -89.2},  {5.4 + dx, -88.2}, {3.6 + dx, -91.3},
                                    {1 + dx, -89.2},   {-1.5 + dx, -91.6}, {-4 + dx, -88.6},  {-6 + dx, -90.5},
                                    {-8, -88.0},       {-8.8, -85.5},      {-9.4, -78.5}};
        // Only points above y -87.5 with |x| < 9 move, each by (-1.2, -0.8), so the fringe lifts
        // to the left while the sides stay put.
        if (c.look.windBlown) {
            for (QPointF& q : pts)
                if (q.y() < -87.5 && q.x() > -9 && q.x() < 9) q += QPointF(-1.2, -0.8);
        }
        withShine(Smooth(pts));
        // a hair clip over the left ear
        QPainterPath clip;
        clip.addRoundedRect(QRectF(-9.6, -93.5, 4.2, 1.6), 0.8, 0.8);
        // The three steps rotate the clip by -30° about (-7.5, -92.7), which is the clip
        // rectangle's own centre. Example: that point maps to the origin, rotates in place, and
        // maps back.
        QTransform t;
        t.translate(-7.5, -92.7);
        t.rotate(-30);
        t.translate(7.5, 92.7);
        Outlined(p, t.map(clip), c.d.accent, lw * 0.8);
        break;
    }
    case Hair::Ponytail: {
        std::vector<QPointF> pts = {{-10.2, -84},      {-11.3, -94},      {-6, -101.5},      {1, -102.5},
                                    {8, -101},         {11.3, -94},       {10.2, -84},       {9.2, -87.5},
                                    {7.8 + dx, -92.2}, {5 + dx, -90.3},   {2.5 + dx, -92.8}, {-0.5 + dx, -91},
                                    {-3.5 + dx, -93.2}, {-6.5 + dx, -90.4}, {-8.8, -89.4},   {-9.4, -86}};
        withShine(Smooth(pts));
        // loose strands by the cheeks
        p.save();
        p.setPen(QPen(hair, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(Smooth({{-9.2, -88}, {-9.8, -83}, {-8.8, -79}}, false));
        p.drawPath(Smooth({{9.2, -88}, {9.8, -83}, {8.8, -79}}, false));
        p.restore();
        // the band of the ponytail peeking over the head
        QPainterPath band;
        // The band ellipse sits at the tail's root (x 4 to 11 at y about -100) so it caps the join
        // between head and tail.
        band.addEllipse(QPointF(8.5, -99.8), 2.4, 1.8);
        Outlined(p, band, c.d.accent, lw);
        break;
    }
    case Hair::Capped: {
        // tufts under the cap, then the cap itself
        std::vector<QPointF> pts = {{-10.6, -83}, {-11.4, -92}, {11.4, -92}, {10.6, -83}, {9, -88},
                                    {6 + dx, -89.8}, {3 + dx, -88.8}, {0 + dx, -90}, {-3 + dx, -88.8}, {-6.5 + dx, -89.8},
                                    {-9, -88}};
        // The tufts come first so the dome and brim, drawn next, cover their tops and leave only
        // the ends showing below the cap.
        Outlined(p, Smooth(pts), hair, lw);
        const QColor cap = c.d.accent;
        QPainterPath dome;
        // The dome spans y -104.5 to -91 and x ±11.6, slightly wider than the head so the hair
        // edge is hidden.
        dome.moveTo(-11.6, -91);
        dome.cubicTo(-12, -100, -6, -104.5, 0, -104.5);
        dome.cubicTo(6, -104.5, 12, -100, 11.6, -91);
        dome.closeSubpath();
        Outlined(p, dome, cap, lw);
        kit::CelShade(p, dome, cap, QPointF(4, -110), QPointF(10, -88), 0.15);
        QPainterPath brim;
        // The brim is a thin crescent shifted by dx, so it turns with the face while the dome
        // stays centred.
        brim.moveTo(-12.6 + dx, -91.5);
        brim.cubicTo(-8 + dx, -87.2, 8 + dx, -87.2, 12.6 + dx, -91.5);
        brim.cubicTo(8 + dx, -93, -8 + dx, -93, -12.6 + dx, -91.5);
        Outlined(p, brim, Shade(cap, 0.18), lw);
        // seams running up to the button on top
        p.save();
        // The seams are clipped to the dome: a central line and two quarter arcs of 16×30 ellipses
        // meeting at the crown button.
        p.setClipPath(dome, Qt::IntersectClip);
        p.setPen(QPen(Shade(cap, 0.25), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(dx * 0.3, -104.5), QPointF(dx * 0.5, -91));
        p.drawArc(QRectF(-16 + dx * 0.3, -104.5, 16, 30), 0, 90 * 16);
        p.drawArc(QRectF(dx * 0.3, -104.5, 16, 30), 90 * 16, 90 * 16);
        p.restore();
        Outlined(p, [&] { QPainterPath b; b.addEllipse(QPointF(dx * 0.3, -104.3), 1.3, 0.9); return b; }(), cap,
                 lw * 0.7);
        break;
    }
    }
}

// ---- body -------------------------------------------------------------------------------

QPainterPath TorsoPath(const Ctx& c, qreal hemY) {
    // The torso is symmetric about x 0, with a neckline at y -74.5, shoulders near -68.5, the
    // waist at -52 and the hem at hemY.
    const qreal sw = c.d.shoulder * (c.side ? 0.92 : 1.0), ww = c.d.waist;
    // Example: a waist of 6.6 gives 7.8 at the hem for a girl; 8.0 gives 8.5 otherwise.
    const qreal hw = c.d.girl ? ww + 1.2 : ww + 0.5;
    QPainterPath t;
    t.moveTo(-2.6, -74.5);
    t.lineTo(-sw + 2.6, -73.2);
    t.quadTo(-sw, -72.6, -sw, -68.5);
    t.lineTo(-ww, -52);
    t.lineTo(-hw, hemY);
    t.lineTo(hw, hemY);
    t.lineTo(ww, -52);
    t.lineTo(sw, -68.5);
    t.quadTo(sw, -72.6, sw - 2.6, -73.2);
    t.lineTo(2.6, -74.5);
    t.closeSubpath();
    return t;
}

// The rectangle runs from y -79.5 to -72.5, under the chin at -76.2 and over the neckline at
// -74.5, so no gap shows. The shade band below the chin is inset by half an outline on each side
// to leave the border visible.
void Neck(const Ctx& c) {
    QPainterPath n;
    n.addRect(QRectF(-2.4, -79.5, 4.8, 7));
    Outlined(c.p, n, c.d.skin, c.lw);
    c.p.save();
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Shade(c.d.skin, 0.18));
    c.p.drawRect(QRectF(-2.4 + c.lw / 2, -77.5, 4.8 - c.lw, 2.6));
    c.p.restore();
}

// A dome with its base 0.3 below at and its top 3.3 above. The side view moves it 1.2 toward
// pointLeft's side. Three characters get a cross stripe 0.6 above the base, white for Who::Miho
// and red otherwise.
void Shoe(const Ctx& c, QPointF at, bool pointLeft) {
    QPainterPath s;
    const qreal f = pointLeft ? -1 : 1;
    const qreal w = c.d.girl ? 2.6 : 3.2;
    s.moveTo(at.x() - w, at.y() + 0.3);
    s.quadTo(at.x() - w, at.y() - 3.2, at.x(), at.y() - 3.3);
    s.quadTo(at.x() + w, at.y() - 3.2, at.x() + w, at.y() + 0.3);
    s.closeSubpath();
    if (c.side) s.translate(f * 1.2, 0);
    Outlined(c.p, s, c.d.shoes, c.lw);
    if (c.who == Who::Boy || c.who == Who::Mikio || c.who == Who::Miho) {
        c.p.save();
        c.p.setPen(QPen(c.who == Who::Miho ? QColor(255, 255, 255) : QColor(200, 70, 60), 0.6));
        c.p.drawLine(QPointF(at.x() - w + 0.6, at.y() - 0.6), QPointF(at.x() + w - 0.6, at.y() - 0.6));
        c.p.restore();
    }
}

// Drawn before DrawCharacter's bodyDy translate, so all heights here are in the standing frame.
// The sitting branches add bodyDy to the hip themselves. Three cases are handled in turn: sitting
// in side view, sitting in front view, and standing or walking.
void Legs(const Ctx& c) {
    QPainter& p = c.p;
    const Design& d = c.d;
    const bool skinLegs = d.bottomStyle == Bottom::Dress || d.bottomStyle == Bottom::Skirt;
    const qreal width = skinLegs ? 4.0 : 6.0;
    const QColor legColor = skinLegs ? d.skin : d.bottom;
    const qreal hipX = skinLegs ? 3.0 : 3.6;
    if (c.pose.sitting && c.side) {
        // turned three-quarters the thighs run forward and a little aside, foreshortened, to the knees;
        // the shins drop from the knees to the floor in the shade of the lap
        const qreal hipY = -42 + c.bodyDy;
        const qreal thigh = width * 1.4;
        // s +1 is the far leg: it is drawn first and in a shifted colour so the near leg overlaps
        // it.
        for (int s : {1, -1}) {  // the far leg first
            // Sitting, the hip is at y -32 (with bodyDy 10), the knee at -22 and the foot at -2.5.
            // Both knees lie near x -9, so the legs point to screen left.
            const QPointF hip(s * hipX * 0.7, hipY), knee(-9 + s * 2.4, hipY + 10), foot(-8.5 + s * 2.6, -2.5);
            const QColor col = s > 0 ? Shade(legColor, 0.1) : legColor;
            Limb(p, Poly({knee, foot}), width, col, c.lw);
            Limb(p, Poly({knee + QPointF(0, 1.2), knee + QPointF(0, 4.5)}), width - c.lw, Shade(col, 0.22), 0);
            if (d.bottomStyle == Bottom::Skirt)
                Limb(p, Poly({knee + (foot - knee) * 0.45, foot}), width, QColor(252, 252, 248), c.lw * 0.8);
            // The thigh goes after the shin so its rounded end covers the knee joint.
            Limb(p, Poly({hip, knee}), thigh, col, c.lw);
            Limb(p, Poly({hip + QPointF(0, -thigh * 0.2), knee + QPointF(0.6, -thigh * 0.22)}), thigh * 0.35,
                 Shade(col, -0.12), 0);
            // The 2.5 offset brings the shoe base back to the floor at y 0.
            Shoe(c, foot + QPointF(-1.0, 2.5), true);
        }
        return;
    }
    if (c.pose.sitting) {
        // seen from the front the thighs come toward us: a short, wide lap from the hips to the knees
        // (its top catching the light), and the shins drop from the knees to the floor in its shade
        const qreal hipY = -42 + c.bodyDy, kneeY = hipY + 11;
        const qreal thigh = width * 1.45;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(Ink(), 60));
        // A translucent ink ellipse wider than both thighs, 6 tall, just below the knees. Drawn
        // before the shins, it falls behind them.
        p.drawEllipse(QRectF(-hipX - thigh * 0.9, kneeY + 0.5, 2 * (hipX + thigh * 0.9), 6));
        p.restore();
        // The shins are drawn before the laps so each lap's rounded end covers its knee.
        for (int s : {-1, 1}) {
            // Example for skin legs (hipX 3): knees at x ±4.8 and feet at ±3.8, 2.5 above the
            // floor.
            const QPointF knee(s * (hipX + 1.8), kneeY), foot(s * (hipX + 0.8), -2.5);
            Limb(p, Poly({knee, foot}), width, legColor, c.lw);
            Limb(p, Poly({knee + QPointF(0, 1.5), knee + QPointF(0, 5)}), width - c.lw, Shade(legColor, 0.22), 0);
            if (d.bottomStyle == Bottom::Skirt)
                Limb(p, Poly({knee + (foot - knee) * 0.4, foot}), width, QColor(252, 252, 248), c.lw * 0.8);
        }
        for (int s : {-1, 1}) {
            // Each lap outline runs from near the centre at the hip out and down to the knee, with
            // the knee point lowered by half a thigh width. Smooth rounds it into a foreshortened
            // thigh.
            QPainterPath lap = Smooth({{s * 0.4, hipY - 1.5}, {s * (hipX + thigh * 0.45), hipY - 1.5},
                                       {s * (hipX + 1.8 + thigh * 0.6), kneeY}, {s * (hipX + 1.8), kneeY + thigh * 0.5},
                                       {s * (hipX + 1.8 - thigh * 0.6), kneeY}});
            Outlined(p, lap, legColor, c.lw);
            p.save();
            p.setClipPath(lap, Qt::IntersectClip);
            p.setPen(Qt::NoPen);
            p.setBrush(Shade(legColor, -0.14));  // the lit top of the thigh
            p.drawEllipse(QPointF(s * (hipX + 0.8), hipY + 2.5), thigh * 0.45, 4.5);
            p.setBrush(Shade(legColor, 0.14));   // the knee turning down into shade
            p.drawEllipse(QPointF(s * (hipX + 1.8), kneeY + thigh * 0.55), thigh * 0.6, 1.6);
            p.restore();
        }
        Shoe(c, {-hipX - 0.8, 0}, true);
        Shoe(c, {hipX + 0.8, 0}, false);
        return;
    }
    // Standing feet sit 0.4 outside the hips. Example for Walking in the side view (stride 5, hipX
    // 3.6): the feet land at (-8.6, 0) and (6.6, -1.2).
    const qreal st = c.pose.stride;
    QPointF fl(-hipX - 0.4, 0), fr(hipX + 0.4, 0);
    if (c.side && st > 0) {
        fl = QPointF(-hipX - st, 0);
        fr = QPointF(hipX + st * 0.6, -1.2);
    } else if (st > 0) {
        fl = QPointF(-hipX - 0.6, -0.6);
        fr = QPointF(hipX + 0.6, 0);
    }
    for (int s : {-1, 1}) {
        const QPointF foot = s < 0 ? fl : fr;
        // A straight leg from the hip at y -44 to 2.5 above the foot, which the shoe then covers.
        QPainterPath leg = Poly({{s * hipX, -44}, {foot.x(), foot.y() - 2.5}});
        Limb(p, leg, width, legColor, c.lw);
        if (d.bottomStyle == Bottom::Skirt) {  // Miho's white knee socks
            // The sock starts at y -12, shifted 28% of the way from the foot toward the hip so it
            // lies close to the slanted leg.
            QPainterPath sock = Poly({{foot.x() + (s * hipX - foot.x()) * 0.28, -12}, {foot.x(), foot.y() - 2.5}});
            Limb(p, sock, width, QColor(252, 252, 248), c.lw * 0.8);
        }
    }
    Shoe(c, fl, true);
    Shoe(c, fr, false);
}

// Drawn after HairBack and before the arms. The order is: trouser seat, torso, the character's own
// top, then any skirt or dress over the hips.
void Garments(const Ctx& c) {
    QPainter& p = c.p;
    const Design& d = c.d;
    const qreal lw = c.lw;
    const bool girl = d.girl;
    switch (d.bottomStyle) {
    case Bottom::Trousers:
    case Bottom::Jeans: {
        // the seat of the trousers bridging the legs
        QPainterPath seat;
        // This spans the waist width from y -47 to -39, over the top ends of the legs at -44, so
        // the legs seem to come out of one pair of trousers.
        seat.addRoundedRect(QRectF(-d.waist - 0.3, -47, 2 * d.waist + 0.6, 8), 2, 2);
        Outlined(p, seat, d.bottom, lw);
        p.save();
        p.setPen(QPen(Shade(d.bottom, 0.3), 0.5));
        p.drawLine(QPointF(0, -44), QPointF(0, -40));
        p.restore();
        break;
    }
    default:
        break;
    }
    // The dress torso stops at the waist because the dress body starts at -53. The skirt sits at
    // -46, and trousers give the longest top at -41.5.
    const qreal hem = d.bottomStyle == Bottom::Dress ? -52 : (d.bottomStyle == Bottom::Skirt ? -46 : -41.5);
    QPainterPath torso = TorsoPath(c, hem);
    const QPointF la(-20, -60), lb(20, -40);
    // From behind every top is the same plain torso; only the hoodie adds its hood shape.
    if (c.back) {
        Outlined(p, torso, d.top, lw);
        kit::CelShade(p, torso, d.top, QPointF(3, -80), QPointF(8, -40), 0.12);
        if (c.who == Who::Mikio) {  // the hood
            QPainterPath hood = Smooth({{-6.5, -75}, {6.5, -75}, {7, -67}, {0, -63}, {-7, -67}});
            Outlined(p, hood, Shade(d.top, 0.1), lw);
        }
    } else {
        switch (c.who) {
        case Who::Boy: {
            Outlined(p, torso, d.top, lw);
            // the white T-shirt in the opening of the jacket
            QPainterPath shirt = Poly({{-3.4, -74.2}, {3.4, -74.2}, {4.2, -41.6}, {-4.2, -41.6}});
            shirt.closeSubpath();
            Outlined(p, shirt, d.inner, lw * 0.8);
            QPainterPath lapelL = Poly({{-3.6, -74.2}, {-6.2, -73}, {-4.2, -62}, {-4.4, -41.6}});
            QPainterPath lapelR = Poly({{3.6, -74.2}, {6.2, -73}, {4.2, -62}, {4.4, -41.6}});
            Limb(p, lapelL, 1.0, d.top, lw * 0.6);
            Limb(p, lapelR, 1.0, d.top, lw * 0.6);
            // The shading is applied to the torso minus the shirt, so the T-shirt stays flat.
            kit::CelShade(p, torso.subtracted(shirt), d.top, QPointF(4, -80), QPointF(9, -40), 0.14);
            p.save();
            p.setPen(QPen(Shade(d.top, 0.35), 0.5));
            p.drawLine(QPointF(-7.5, -50), QPointF(-4.6, -50));  // pocket
            p.drawLine(QPointF(7.5, -50), QPointF(4.6, -50));
            p.restore();
            break;
        }
        case Who::Hiroko: {
            Outlined(p, torso, d.inner, lw);
            // the cardigan, open at the front
            QPainterPath opening = Poly({{-2.8, -75}, {2.8, -75}, {4.4, -52}, {-4.4, -52}});
            opening.closeSubpath();
            // Cutting the opening out of the torso leaves the inner colour, filled just before,
            // showing through the gap.
            QPainterPath cardigan = torso.subtracted(opening);
            Outlined(p, cardigan, d.top, lw * 0.9);
            kit::CelShade(p, cardigan, d.top, QPointF(3, -80), QPointF(8, -40), 0.14);
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(Shade(d.top, 0.3));
            for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(-3.7, -68 + i * 5), 0.5, 0.5);
            p.restore();
            break;
        }
        case Who::Miho: {
            Outlined(p, torso, d.top, lw);
            kit::CelShade(p, torso, d.top, QPointF(3, -80), QPointF(8, -40), 0.14);
            // white collar line and a star on the shirt
            QPainterPath collar;
            collar.moveTo(-2.8, -74.3);
            collar.quadTo(0, -71.2, 2.8, -74.3);
            p.save();
            p.setPen(QPen(d.inner, 1.0, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(collar);
            p.restore();
            QPainterPath star;
            // Ten points alternate between radius 3 and 1.3 in 36° steps starting straight up,
            // giving a five-pointed star centred at y -62. It shifts 1.5 left in the side view.
            for (int i = 0; i < 10; ++i) {
                const qreal a = -M_PI / 2 + i * M_PI / 5;
                const qreal r = (i % 2 == 0) ? 3.0 : 1.3;
                const QPointF q(std::cos(a) * r + (c.side ? -1.5 : 0), std::sin(a) * r - 62);
                if (i == 0) star.moveTo(q);
                else star.lineTo(q);
            }
            star.closeSubpath();
            Outlined(p, star, d.accent, lw * 0.6);
            break;
        }
        case Who::Mikio: {
            Outlined(p, torso, d.top, lw);
            kit::CelShade(p, torso, d.top, QPointF(4, -80), QPointF(9, -40), 0.14);
            QPainterPath hood = Smooth({{-6.5, -75.5}, {-3, -71.5}, {3, -71.5}, {6.5, -75.5}, {0, -73.5}});
            Outlined(p, hood, Shade(d.top, 0.12), lw * 0.8);
            QPainterPath pouch = Poly({{-5.5, -56}, {5.5, -56}, {7, -46}, {-7, -46}});
            pouch.closeSubpath();
            Outlined(p, pouch, Shade(d.top, 0.06), lw * 0.7);
            p.save();
            p.setPen(QPen(QColor(240, 236, 220), 0.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(-1.5, -72.5), QPointF(-1.8, -65));
            p.drawLine(QPointF(1.5, -72.5), QPointF(1.8, -66));
            p.restore();
            break;
        }
        default:
            break;
        }
    }
    // skirts over the hips
    if (d.bottomStyle == Bottom::Dress) {
        // 1 when windBlown: the hem points move by multiples of flip, left and up, so the dress
        // billows to one side.
        const qreal flip = c.look.windBlown ? 1 : 0;
        std::vector<QPointF> pts = {{-6.2, -53}, {6.2, -53}, {12.5 - flip * 2, -30 - flip * 6}, {14 - flip * 5, -23 - flip * 5},
                                    {9, -21.5 - flip * 3}, {4, -22.5 - flip * 2}, {0, -21.5}, {-4, -22.5},
                                    {-9 - flip * 6, -21.5 - flip * 2}, {-14 - flip * 12, -23 - flip * 4},
                                    {-12.5 - flip * 6, -30 - flip * 2}};
        // The sitting shapes replace the list entirely, so sitting ignores windBlown.
        if (c.pose.sitting && c.side)
            pts = {{-6.2, -53}, {6.2, -53}, {8.5, -44}, {8, -38.5}, {0, -36.5}, {-7, -35.5}, {-12.5, -35.5},
                   {-13, -40.5}, {-8, -45}};
        else if (c.pose.sitting)
            pts = {{-6.2, -53}, {6.2, -53}, {11, -43}, {12.5, -35}, {6, -33}, {0, -34}, {-6, -33}, {-12.5, -35},
                   {-11, -43}};
        QPainterPath skirt = Smooth(pts);
        Outlined(p, skirt, d.inner, lw);
        kit::CelShade(p, skirt, d.inner, QPointF(2, -56), QPointF(10, -20), 0.1);
        p.save();
        p.setPen(QPen(Shade(d.inner, 0.2), 0.5, Qt::SolidLine, Qt::RoundCap));
        // The fold lines only fit the standing shape, so they are left out when sitting.
        if (!c.pose.sitting) {
            p.drawLine(QPointF(-2.5, -50), QPointF(-4.5 - flip * 3, -24));
            p.drawLine(QPointF(2.5, -50), QPointF(5, -24));
        }
        p.restore();
        // ribbon at the waist
        QPainterPath sash;
        sash.addRect(QRectF(-6.4, -54.5, 12.8, 2.2));
        Outlined(p, sash, d.accent, lw * 0.8);
        // The sash is drawn in every view; the bow only when the front is visible.
        if (!c.back) {
            QPainterPath bow = Smooth({{0, -53.4}, {-3, -55.5}, {-3.2, -51.5}});
            bow.addPath(Smooth({{0, -53.4}, {3, -55.5}, {3.2, -51.5}}));
            Outlined(p, bow, d.accent, lw * 0.8);
        }
    } else if (d.bottomStyle == Bottom::Skirt) {
        // Later assignments win: a sitting side view overrides the sitting shape, and windBlown
        // overrides both.
        std::vector<QPointF> pts = {{-7.2, -47.5}, {7.2, -47.5}, {11.5, -34}, {0, -33}, {-11.5, -34}};
        if (c.pose.sitting) pts = {{-7.2, -47.5}, {7.2, -47.5}, {10.5, -39}, {0, -38}, {-10.5, -39}};
        if (c.pose.sitting && c.side) pts = {{-7.2, -47.5}, {7.2, -47.5}, {8.5, -38}, {-5, -36.5}, {-11.5, -37.5}};
        if (c.look.windBlown) pts = {{-7.2, -47.5}, {7.2, -47.5}, {10, -36}, {0, -35}, {-15, -38}};
        QPainterPath skirt;
        // The outline is a straight waistband, a straight side, one curve whose control point sits
        // 1.2 below pts[3] to pts[4], and a closing line back up.
        skirt.moveTo(pts[0]);
        skirt.lineTo(pts[1]);
        skirt.lineTo(pts[2]);
        skirt.quadTo(pts[3] + QPointF(0, 1.2), pts[4]);
        skirt.closeSubpath();
        Outlined(p, skirt, d.bottom, lw);
        p.save();
        p.setPen(QPen(QColor(236, 210, 120), 0.45, Qt::DashLine));  // denim stitching
        p.drawLine(QPointF(-7, -45.8), QPointF(7, -45.8));
        p.restore();
    }
    (void)girl;
    (void)la;
    (void)lb;
}

// ---- arms and held things --------------------------------------------------------------------

void Hand(const Ctx& c, QPointF at, bool open, bool fist, QPointF dir, bool vsign = false) {
    // Builds the hand as one path and fills it in skin with an outline. A vsign returns early.
    // Otherwise the hand is an open mitten, a plain round fist, or, when fist is set, a fist with
    // a finger.
    QPainter& p = c.p;
    const qreal r = 2.3;
    QPainterPath h;
    if (vsign) {
        h.addEllipse(at, r, r);
        // Two rounded fingers, rotated -14° and 12° about a point 0.8 above the palm centre, are
        // united with the palm so one outline surrounds them.
        for (qreal a : {-14.0, 12.0}) {
            QPainterPath f;
            f.addRoundedRect(QRectF(-0.8, -6.2, 1.6, 6.2), 0.8, 0.8);
            QTransform t;
            t.translate(at.x(), at.y() - 0.8);
            t.rotate(a);
            h = h.united(t.map(f));
        }
        Outlined(p, h, c.d.skin, c.lw);
        return;
    }
    if (open) {
        // a mitten with a thumb
        h.addEllipse(at, r * 1.05, r * 1.2);
        // The thumb goes on the side opposite the forearm's horizontal direction. Example: dir.x <
        // 0 (forearm pointing left) puts it 1.9 to the right.
        h.addEllipse(at + QPointF(dir.x() < 0 ? 1.9 : -1.9, 0.7), r * 0.5, r * 0.35);
        h.setFillRule(Qt::WindingFill);
    h = h.simplified();
    } else {
        h.addEllipse(at, r, r);
        if (fist) {  // pointing finger
            // The finger is rotated to the forearm's angle. It runs from 0.5 to 4.8 out from the
            // palm centre, so about 2.5 shows past the palm's 2.3 radius.
            const qreal a = std::atan2(dir.y(), dir.x());
            h.addRoundedRect(QRectF(-0.6, -0.6, 4.6, 1.4), 0.6, 0.6);
            QTransform t;
            t.translate(at.x(), at.y());
            t.rotateRadians(a);
            QPainterPath f;
            f.addRoundedRect(QRectF(0.5, -0.75, 4.3, 1.5), 0.7, 0.7);
            h = QPainterPath();
            h.addEllipse(at, r, r);
            h = h.united(t.map(f));
        }
    }
    Outlined(p, h, c.d.skin, c.lw);
}

// Combined reach is 30. HandPos stops 0.05 short of that, so Elbow always solves a bent arm.
constexpr qreal kUpperArm = 15.5, kForearm = 14.5;

// The shoulder is 1.6 inside the shoulder edge at y -70.2. Example: shoulder 10.5 gives ±8.9 in
// front view and ±8.06 in the side view.
QPointF Shoulder(const Ctx& c, int side) {
    const qreal sw = c.d.shoulder * (c.side ? 0.92 : 1.0);
    return QPointF(side * (sw - 1.6), -70.2);
}

// Where the hand of an arm ends up: the pose's target, turned with the body, within reach.
QPointF HandPos(const Ctx& c, const ArmAim& aim, int side) {
    // DrawCharacter calls this to place the held item and the waving arcs, and Arm calls it to
    // draw the arm. With the same Ctx both give the same point.
    QPointF hand = aim.hand;
    if (c.side) hand.rx() -= c.pose.sitting ? 4.5 : 2.5;  // the hands follow the turn of the body (onto the lap)
    return Limit(Shoulder(c, side), hand, kUpperArm + kForearm - 0.05);
}

void Arm(const Ctx& c, const ArmAim& aim, int side) {
    QPainter& p = c.p;
    const QPointF shoulder = Shoulder(c, side);
    const QPointF hand = HandPos(c, aim, side);
    const qreal l1 = kUpperArm, l2 = kForearm;
    const QPointF elbow = Elbow(shoulder, hand, l1, l2, aim.bend);
    const qreal width = c.d.girl ? 4.2 : 5.0;
    // Short sleeves cover the first 55% of the upper arm. The skin arm is drawn first so the wider
    // sleeve caps it at the shoulder.
    if (c.d.shortSleeves) {
        const QPointF mid = shoulder + (elbow - shoulder) * 0.55;
        Limb(p, Poly({mid, elbow, hand}), width * 0.78, c.d.skin, c.lw);
        Limb(p, Poly({shoulder, mid}), width * 1.1, c.d.top, c.lw);
    } else {
        QPainterPath arm = Poly({shoulder, elbow, hand});
        Limb(p, arm, width, c.d.top, c.lw);
        // cuff
        const QPointF fd = hand - elbow;
        const qreal fl = std::hypot(fd.x(), fd.y());
        if (fl > 0.1) {
            const QPointF cuff = hand - fd * (2.2 / fl);
            Limb(p, Poly({cuff, cuff + fd * (0.6 / fl)}), width + 0.3, Shade(c.d.top, 0.15), c.lw * 0.6);
        }
    }
    const QPointF dir = hand - elbow;
    // The forearm direction orients the thumb or the pointing finger in Hand.
    Hand(c, hand, aim.open, aim.fist, dir, aim.vsign);
}

// The can is centred on at and tilted by tilt degrees. On the red body go a light label band, a
// grey rim at the top and a narrow stripe. The painter state is restored afterwards.
void Can(QPainter& p, QPointF at, qreal lw, qreal tilt = 0, const QColor& body = QColor(230, 80, 60)) {
    p.save();
    p.translate(at);
    p.rotate(tilt);
    QPainterPath can;
    can.addRoundedRect(QRectF(-1.9, -3.2, 3.8, 6.4), 0.7, 0.7);
    Outlined(p, can, body, lw * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200));
    p.drawRect(QRectF(-1.9 + lw / 2, -1.0, 3.8 - lw, 1.8));
    p.setBrush(QColor(210, 210, 215));
    p.drawRect(QRectF(-1.6, -3.0, 3.2, 0.8));
    p.setBrush(Shade(body, -0.4));
    p.drawRect(QRectF(-1.1, -2.2, 0.6, 4.5));
    p.restore();
}

// The body is tilted -15° about at, with a screen rectangle in its upper part.
void Phone(QPainter& p, QPointF at, qreal lw) {
    // a silver flip phone, open
    p.save();
    p.translate(at);
    p.rotate(-15);
    QPainterPath body;
    body.addRoundedRect(QRectF(-1.4, -3.6, 2.8, 7.6), 0.8, 0.8);
    Outlined(p, body, QColor(200, 206, 216), lw * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 200, 220));
    p.drawRect(QRectF(-0.9, -3.0, 1.8, 2.6));
    p.restore();
}

// A narrow white strip centred on at, with a red band at the top inset from the outline and a
// faint crease line.
void FortuneSlip(QPainter& p, QPointF at, qreal lw, qreal tilt = 0) {
    // the slip still folded into a narrow strip
    p.save();
    p.translate(at);
    p.rotate(tilt);
    QPainterPath slip;
    slip.addRect(QRectF(-1.6, -5.5, 3.2, 11));
    Outlined(p, slip, QColor(252, 250, 240), lw * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 60, 60));
    p.drawRect(QRectF(-1.6 + lw * 0.4, -5.5 + lw * 0.4, 3.2 - lw * 0.8, 1.6));
    p.setPen(QPen(QColor(200, 190, 170), 0.3));
    p.drawLine(QPointF(-1.4, 1.2), QPointF(1.4, 0.6));
    p.restore();
}

// An ink strap arc rises 4 above at, and the bag body hangs from at down 5.5.
void Bag(QPainter& p, QPointF at, qreal lw, const QColor& color) {
    QPainterPath strap;
    strap.moveTo(at + QPointF(-1.8, 0));
    strap.quadTo(at + QPointF(0, -4), at + QPointF(1.8, 0));
    p.save();
    p.setPen(QPen(Ink(), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(strap);
    p.restore();
    QPainterPath b;
    b.addRoundedRect(QRectF(at.x() - 3.5, at.y(), 7, 5.5), 1.2, 1.2);
    Outlined(p, b, color, lw);
}

// Both hand points come from DrawCharacter in the shifted upper-body frame. With holdHand 2 the
// item sits at their midpoint, raised 1.5.
void HeldItem(const Ctx& c, const QPointF& left, const QPointF& right) {
    QPainter& p = c.p;
    const QPointF at = c.pose.holdHand == 2 ? (left + right) / 2 + QPointF(0, -1.5)
                                            : (c.pose.holdHand == 0 ? left : right);
    switch (c.look.held) {
    case Held::None:
        break;
    case Held::Can:
        // The can tilts -60° only when it is in the right hand and the face is EyesClosed; every
        // other case holds it upright.
        Can(p, at + QPointF(0, -1.0), c.lw, c.pose.holdHand == 1 && c.face == Expression::EyesClosed ? -60 : 0);
        break;
    case Held::Straw:
        Can(p, at + QPointF(0, -1.0), c.lw);
        p.save();
        p.setPen(QPen(QColor(255, 255, 255), 0.8));
        p.drawLine(at + QPointF(0.3, -3.6), at + QPointF(1.3, -8.5));
        p.restore();
        break;
    case Held::Phone:
        Phone(p, at + QPointF(0.4, -0.6), c.lw);
        break;
    case Held::Fortune:
        // Held in both hands the slip stays upright; held in one it leans 15°.
        FortuneSlip(p, at + QPointF(0, -3), c.lw, c.pose.holdHand == 2 ? 0 : 15);
        break;
    case Held::Bag:
        Bag(p, at + QPointF(0, 1.5), c.lw, c.d.accent);
        break;
    }
}

// ---- the god ------------------------------------------------------------------------------

void DrawGod(QPainter& p, Pose pose, bool side, const Look& look, qreal lw) {
    // This figure uses fixed colours and its own shapes instead of Design and Ctx. It is drawn in
    // the same feet-at-origin frame, and NaturalHeight's 0.42 makes it small.
    const QColor skin(252, 214, 184), robe(124, 82, 160), sash(232, 188, 70), beard(250, 250, 246),
        wood(150, 100, 60);
    const qreal dx = side ? -3 : 0;
    Expression ex = look.expression;
    // An Auto expression is picked from the pose. Poses not listed get Grin.
    if (ex == Expression::Auto) {
        ex = pose == Pose::Laughing ? Expression::Laugh
             : pose == Pose::Surprised ? Expression::Surprised
             : pose == Pose::Wink ? Expression::Wink
                                  : Expression::Grin;
    }
    // the staff, held on the right
    const bool staffRaised = pose == Pose::Pointing || pose == Pose::Waving;
    const QPointF staffHand(27, -42);
    {
        // The staff and its curl are drawn first, so the robe, sleeve and hand cover its lower
        // part.
        QPainterPath staff;
        staff.moveTo(24.5, -1);
        staff.cubicTo(26.5, -40, 25.5, -80, 28, -112);
        Limb(p, staff, 3.2, wood, lw);
        QPainterPath curl;
        curl.moveTo(28, -112);
        curl.cubicTo(29, -122, 40, -122, 39, -113);
        curl.cubicTo(38.5, -108, 33, -108, 33.5, -112);
        Limb(p, curl, 3.0, wood, lw);
        // a red cord with a heart charm: he is the god of love affairs
        p.save();
        p.setPen(QPen(QColor(214, 50, 60), 1.0));
        p.setBrush(Qt::NoBrush);
        QPainterPath cord;
        cord.moveTo(29, -110);
        cord.quadTo(31, -100, 30, -94);
        p.drawPath(cord);
        p.restore();
        kit::Heart(p, QPointF(30, -92), 7, QColor(244, 110, 140));
        (void)staffRaised;
    }
    // zori
    for (int s : {-1, 1}) {
        QPainterPath z;
        z.addRoundedRect(QRectF(s * 9 - 5, -3, 10, 3.2), 1.5, 1.5);
        Outlined(p, z, QColor(180, 140, 90), lw);
        QPainterPath toe;
        toe.addEllipse(QPointF(s * 9, -3.5), 3.5, 2.2);
        Outlined(p, toe, QColor(250, 250, 246), lw);  // white tabi socks
    }
    // the round robe
    QPainterPath body;
    // The silhouette runs from the shoulders at y -50, bulges out to x ±34 and closes near the
    // floor at -4.
    body.moveTo(-14, -50);
    body.cubicTo(-30, -46, -34, -10, -24, -4);
    body.quadTo(0, 1, 24, -4);
    body.cubicTo(34, -10, 30, -46, 14, -50);
    body.closeSubpath();
    Outlined(p, body, robe, lw);
    kit::CelShade(p, body, robe, QPointF(8, -60), QPointF(18, 0), 0.18);
    // the crossed collar of the robe
    p.save();
    p.setPen(QPen(QColor(250, 246, 236), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-8, -50), QPointF(4, -26));
    p.drawLine(QPointF(8, -50), QPointF(-1, -34));
    p.restore();
    QPainterPath belt;
    belt.addRoundedRect(QRectF(-27, -25, 54, 6), 2, 2);
    // Intersecting the belt with the robe keeps the belt inside the robe's curved sides.
    QPainterPath beltClip = belt.intersected(body);
    Outlined(p, beltClip, sash, lw);
    // sleeves and hands
    const bool leftUp = pose == Pose::Waving || pose == Pose::Pointing || pose == Pose::Surprised;
    {
        // Raised hand at (-30, -70) for Waving, Pointing and Surprised; a hand at the belly for
        // Laughing; otherwise the hand rests at the side.
        const QPointF lhand = leftUp ? QPointF(-30, -70) : (pose == Pose::Laughing ? QPointF(-8, -30) : QPointF(-24, -28));
        // The sleeve ends a few units away from the hand centre, so the round hand sits at the
        // cuff.
        QPainterPath sleeve = Poly({{-16, -46}, lhand + QPointF(leftUp ? 2 : 4, leftUp ? 5 : -2)});
        Limb(p, sleeve, 10, robe, lw);
        if (pose == Pose::Pointing) {
            // A finger rectangle pointing straight up from the fist, merged into one outline with
            // winding fill and simplified().
            QPainterPath f;
            f.addEllipse(lhand, 4, 4);
            f.addRoundedRect(QRectF(lhand.x() - 1.2, lhand.y() - 10, 2.4, 8), 1.2, 1.2);
            f.setFillRule(Qt::WindingFill);
            Outlined(p, f.simplified(), skin, lw);
        } else {
            Outlined(p, [&] { QPainterPath h; h.addEllipse(lhand, 4.2, 4.2); return h; }(), skin, lw);
        }
        QPainterPath sleeveR = Poly({{16, -46}, staffHand + QPointF(-4, 0)});
        Limb(p, sleeveR, 10, robe, lw);
        Outlined(p, [&] { QPainterPath h; h.addEllipse(staffHand, 4.2, 4.2); return h; }(), skin, lw);
    }
    // the big round head
    QPainterPath head;
    // The head is centred at y -70 with radii 19 and 18.5, so its top is near -88.5. It is drawn
    // after the robe and sleeves and overlaps them.
    head.addEllipse(QPointF(0, -70), 19, 18.5);
    Outlined(p, head, skin, lw);
    p.save();
    p.setClipPath(head, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(skin, 0.12));
    // Inside the head clip, a shade patch falls low on the right and a pale highlight sits on the
    // crown.
    p.drawEllipse(QPointF(8, -62), 16, 14);
    p.setBrush(QColor(255, 250, 235, 200));  // the shine on the bald crown
    p.drawEllipse(QPointF(-6 + dx * 0.3, -83), 5, 2.6);
    p.restore();
    // white tufts at the sides
    for (qreal s : {-1.0, 1.0}) {
        QPainterPath tuft = Smooth({{s * 17.5, -78}, {s * 22.5, -73}, {s * 21, -68}, {s * 23, -63}, {s * 17, -62}});
        Outlined(p, tuft, beard, lw);
    }
    // beard: a soft cloud from the cheeks to the belly
    QPainterPath b = Smooth({{-15 + dx, -66}, {-17 + dx, -52}, {-11 + dx, -40}, {-4 + dx, -33}, {0 + dx, -28},
                             {4 + dx, -33}, {11 + dx, -40}, {17 + dx, -52}, {15 + dx, -66}, {6 + dx, -61},
                             {-6 + dx, -61}});
    // The beard is drawn after the head and covers the face from the cheeks down onto the robe.
    // Mouth, moustache and nose are then drawn over it.
    Outlined(p, b, beard, lw);
    p.save();
    p.setPen(QPen(QColor(214, 214, 222), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-6 + dx, -48), QPointF(-3 + dx, -38));
    p.drawLine(QPointF(6 + dx, -48), QPointF(3 + dx, -38));
    p.drawLine(QPointF(dx, -46), QPointF(dx, -33));
    p.restore();
    // mouth inside the beard
    {
        QPainterPath m;
        // Laugh and Surprised drop the mouth's lower edge to y -49 instead of -52.
        const bool wide = ex == Expression::Laugh || ex == Expression::Surprised;
        m.moveTo(-4.5 + dx, -57);
        m.quadTo(dx, -55.5, 4.5 + dx, -57);
        m.cubicTo(3.5 + dx, wide ? -49 : -52, -3.5 + dx, wide ? -49 : -52, -4.5 + dx, -57);
        Outlined(p, m, QColor(150, 50, 60), lw * 0.8);
    }
    // moustache
    for (int s : {-1, 1}) {
        // The moustache goes after the mouth so it covers the mouth's top edge.
        QPainterPath mo = Smooth({{dx, -62}, {dx + s * 6, -63.5}, {dx + s * 13, -59}, {dx + s * 9, -58}, {dx + s * 3, -59}});
        Outlined(p, mo, beard, lw * 0.9);
    }
    // nose and cheeks
    Outlined(p, [&] { QPainterPath n; n.addEllipse(QPointF(dx, -64.5), 3.6, 3.0); return n; }(), QColor(246, 170, 150),
             lw * 0.8);
    p.save();
    p.setPen(Qt::NoPen);
    for (int s : {-1, 1}) {
        QRadialGradient g(QPointF(dx + s * 11, -65), 4);
        g.setColorAt(0, QColor(246, 130, 130, 150));
        g.setColorAt(1, QColor(246, 130, 130, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(dx + s * 11, -65), 4.5, 3);
    }
    p.restore();
    // eyes: cheerful arcs or beady dots, under bushy white brows
    p.save();
    for (int s : {-1, 1}) {
        const QPointF e(dx + s * 7, -71);
        // Laugh and Grin close both eyes; Wink closes only the s > 0 eye. Auto resolves to Grin
        // for most poses, so the closed arcs are the usual look.
        const bool closed = ex == Expression::Laugh || ex == Expression::Grin || (ex == Expression::Wink && s > 0);
        if (closed) {
            QPainterPath a;
            a.moveTo(e + QPointF(-2.6, 1));
            a.quadTo(e + QPointF(0, -2.6), e + QPointF(2.6, 1));
            p.setPen(QPen(Ink(), 1.2, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(a);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(Ink());
            // Surprised enlarges the eye dots from 1.8 to 2.3.
            const qreal r = ex == Expression::Surprised ? 2.3 : 1.8;
            p.drawEllipse(e, r * 0.85, r);
            p.setBrush(Qt::white);
            p.drawEllipse(e + QPointF(0.5, -0.6), 0.6, 0.6);
        }
        QPainterPath brow = Smooth({{dx + s * 2.5, -76}, {dx + s * 8, -79.5}, {dx + s * 13.5, -76}, {dx + s * 11, -74.5},
                                    {dx + s * 5, -75}});
        Outlined(p, brow, beard, lw * 0.8);
    }
    p.restore();
    // look.blush adds three hatch strokes on each cheek; the pink cheek ellipses are always drawn.
    if (look.blush) {
        p.save();
        p.setPen(QPen(QColor(220, 80, 100), 0.6));
        for (int s : {-1, 1})
            for (int i = -1; i <= 1; ++i)
                p.drawLine(QPointF(dx + s * 11 + i * 1.6 + 0.6, -66.5), QPointF(dx + s * 11 + i * 1.6 - 0.4, -64));
        p.restore();
    }
}

}  // namespace

// A multiplier callers apply to their own height. Example: a scene height of 142 gives 142 for
// Who::Boy and 142 × 0.93 = 132.06 for Who::Hiroko.
qreal NaturalHeight(Who who) {
    switch (who) {
    case Who::Boy: return 1.0;
    case Who::Hiroko: return 0.93;
    case Who::Miho: return 0.92;
    case Who::Mikio: return 1.08;
    case Who::God: return 0.42;
    }
    // Reached only with a value the switch does not list.
    return 1.0;
}

// Uses a default-constructed Look.
void DrawCharacter(QPainter& p, Who who, QPointF feet, qreal height, Pose pose, Facing facing) {
    DrawCharacter(p, who, feet, height, pose, facing, Look{});
}

// Each exit restores the save at the top. The drawing order sets the layering: legs, back hair,
// garments and arms, neck, face, front hair, brows, raised arms, held item, then extras.
void DrawCharacter(QPainter& p, Who who, QPointF feet, qreal height, Pose pose, Facing facing, const Look& look) {
    p.save();
    kit::BeginPainter(p);
    // s is the pixels per local unit: height 142 gives 1.42.
    const qreal s = height / 100.0;
    // Example: height 142 gives 1.491 px, clamped to between 0.7 and 2.6, and lw = 1.491 / 1.42 ≈
    // 1.05 local units. Heights below about 66.7 and above about 247.6 hit the clamp.
    const qreal px = std::clamp(height * 0.0105, 0.7, 2.6);  // outline in pixels
    const qreal lw = px / s;
    // Shadows are drawn before the translate and scale, so their sizes are in pixels. A standing
    // figure gets one only when look.shadow is set; a sitting one always gets a smaller shadow.
    if (look.shadow && pose != Pose::Sitting) kit::SoftShadow(p, feet + QPointF(0, 0.5), height * 0.42, height * 0.07, 60);
    if (pose == Pose::Sitting) kit::SoftShadow(p, feet + QPointF(0, 0.5), height * 0.3, height * 0.05, 45);
    p.translate(feet);
    p.scale(s, s);
    // The Right view is the Left view mirrored: every side-view shape in this file is built turned
    // left.
    if (facing == Facing::Right) p.scale(-1, 1);
    const bool side = facing == Facing::Left || facing == Facing::Right;
    const bool back = facing == Facing::Back;
    // This returns before Ctx is built, so the pose table, Design and mirroring do not apply to
    // Who::God.
    if (who == Who::God) {
        DrawGod(p, pose, side, look, lw);
        p.restore();
        return;
    }
    // The face starts as Auto and is resolved below. bodyDy starts at 0.
    Ctx c{p, who, DesignOf(who), PoseOf(pose, DesignOf(who).girl), look, Expression::Auto, side, back, lw, 0};
    // holding hands reaches toward the side the character turns to
    const bool flipForFacing = pose == Pose::HoldingHands && facing == Facing::Left;
    // The pose is mirrored when exactly one of look.mirrorPose and the HoldingHands-facing-left
    // case holds, so both together cancel. Left and right aims are swapped and their x values
    // negated, so the same gesture appears on the other hand.
    if (look.mirrorPose != flipForFacing) {
        std::swap(c.pose.left, c.pose.right);
        c.pose.left.hand.rx() = -c.pose.left.hand.x();
        c.pose.left.bend.rx() = -c.pose.left.bend.x();
        c.pose.right.hand.rx() = -c.pose.right.hand.x();
        c.pose.right.bend.rx() = -c.pose.right.bend.x();
        // The holding hand follows the swap. An item between both hands stays centred.
        if (c.pose.holdHand != 2) c.pose.holdHand = 1 - c.pose.holdHand;
    }
    c.face = look.expression == Expression::Auto ? c.pose.face : look.expression;
    if (pose == Pose::Sitting) c.bodyDy = 10;

    // Legs draws in the unshifted frame; everything after the translate below moves down by
    // bodyDy.
    Legs(c);
    p.save();
    p.translate(0, c.bodyDy);
    HairBack(c);
    // The hand points are taken before any arm is drawn, for HeldItem and the waving arcs later.
    const QPointF lh = HandPos(c, c.pose.left, -1), rh = HandPos(c, c.pose.right, 1);
    // an arm raised behind the head (scratching it, laughing) goes under the head
    if (!c.pose.right.overHead && c.pose.right.hand.y() < -88 && !c.pose.right.open && !back) {
        Garments(c);
        Arm(c, c.pose.right, 1);
        Arm(c, c.pose.left, -1);
    } else {
        Garments(c);
        if (!c.pose.left.overHead) Arm(c, c.pose.left, -1);
        if (!c.pose.right.overHead) Arm(c, c.pose.right, 1);
    }
    Neck(c);
    QPainterPath face = FacePath(c);
    if (!back) {
        // ears
        for (int sgn : {-1, 1}) {
            // In the side view the ear on screen left is hidden by the turn; only the far-side ear
            // at +9.6 is drawn.
            if (side && sgn < 0) continue;
            QPainterPath ear;
            ear.addEllipse(QPointF(sgn * 9.6, -85.5), 1.6, 2.3);
            Outlined(p, ear, c.d.skin, lw);
        }
        Outlined(p, face, c.d.skin, lw);
        p.save();
        p.setClipPath(face, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(c.d.skin, 0.06));
        // The shade on the far cheek is drawn only in the side view, clipped to the face.
        if (side) p.drawEllipse(QPointF(9, -81), 3, 7);  // soft shade on the far cheek
        p.restore();
        Face(c);
    } else {
        // From behind, the face outline is filled in skin with no features, and HairFront's full
        // cap then covers most of it.
        Outlined(p, face, c.d.skin, lw);
    }
    HairFront(c);
    if (!back) {
        // eyebrows sit over the fringe so the expression always reads
        Brows(c, side ? -2.6 : 0, c.face);
    }
    // overHead arms come after the hair and brows, so a hand at the face sits in front of both.
    if (c.pose.left.overHead) Arm(c, c.pose.left, -1);
    if (c.pose.right.overHead) Arm(c, c.pose.right, 1);
    // The held item is drawn last among the body parts, over the hands that hold it.
    HeldItem(c, lh, rh);
    // The drop sits beside the head, moved in for the side view.
    if (look.sweat) kit::SweatDrop(p, QPointF(side ? 8 : 11.5, -92), 3.2);
    if (pose == Pose::Waving) {
        p.setPen(QPen(Ink(), 0.7, Qt::SolidLine, Qt::RoundCap));
        // The higher hand (smaller y) is taken as the waving one. Two concentric arcs of radius 6
        // and 8 sweep 50°, starting at 100° for the left hand and at 30° for the right.
        const QPointF up = lh.y() < rh.y() ? lh : rh;  // the raised, waving hand
        const int start = lh.y() < rh.y() ? 100 * 16 : 30 * 16;
        p.drawArc(QRectF(up.x() - 6, up.y() - 6, 12, 12), start, 50 * 16);
        p.drawArc(QRectF(up.x() - 8, up.y() - 8, 16, 16), start, 50 * 16);
    }
    // The first restore undoes the bodyDy translate; the second balances the save at the top.
    p.restore();
    p.restore();
}

// Example: faceHeight 36 gives a 150-unit figure whose feet go 114 below the chin. The shadow is
// turned off, since the feet may lie outside the picture.
void DrawBust(QPainter& p, Who who, QPointF chin, qreal faceHeight, Pose pose, Facing facing, const Look& look) {
    // the face spans 24 units of the 100-unit figure, the chin sits 76 units above the feet
    const qreal height = faceHeight / 24.0 * 100.0;
    Look l = look;
    l.shadow = false;
    DrawCharacter(p, who, chin + QPointF(0, height * 0.76), height, pose, facing, l);
}
