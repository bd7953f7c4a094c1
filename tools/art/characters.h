#pragma once
// The five people of the story, each with one design used in every picture:
//   Boy    - short dark hair, blue jacket over a white T-shirt, grey trousers.
//   Hiroko - shoulder-length brown hair, cream dress with a pale pink cardigan.
//   Miho   - lively, high ponytail with a yellow band, bright orange top, denim skirt.
//   Mikio  - tall, red cap, olive hoodie, jeans.
//   God    - tiny, round old god: white beard, purple robe with a gold sash, staff.
// Flat anime-like style; faces stay readable down to about 70 px of height.
#include <QPainter>
#include <QPointF>

enum class Who { Boy, Hiroko, Miho, Mikio, God };

enum class Pose {
    Standing,      // arms relaxed
    Waving,        // one arm up, waving
    Surprised,     // hands up by the shoulders
    Blushing,      // hands together in front, shy
    Laughing,      // hand behind the head (boys) or at the mouth (girls)
    Sitting,       // on a bench or seat about a quarter of the height high
    Drinking,      // a can at the mouth
    TalkingOnPhone,// phone at the ear
    HoldingHands,  // the arm on the facing side reaches down and out to a partner
    HoldingOut,    // both hands held out in front, offering something (a can, a fortune)
    Pointing,      // one arm pointing forward/up
    Walking,       // mid-stride
    HandsOnSkirt,  // pressing the skirt down in a gust
    Wink,          // one hand in a V sign near the face
    ArmsCrossed,   // arms folded (grumpy)
    Reading,       // holding a paper slip in both hands at chest height
    Bowing,        // hands together, praying or bowing slightly
};

// Which way the character turns. Left and Right are three-quarter views
// (Right: turned toward the right of the picture). Back shows the back.
enum class Facing { Front, Left, Right, Back };

// The face; Auto picks the one that suits the pose.
enum class Expression {
    Auto, Smile, Grin, Neutral, Surprised, Shocked, Blush, Laugh, Wink, Grumpy, Flustered,
    EyesClosed, Worried, Sly, Dazed,
};

// What the hands hold, drawn at the hand of the pose.
enum class Held { None, Can, Phone, Fortune, Bag, Straw };

struct Look {
    Expression expression = Expression::Auto;
    Held held = Held::None;
    bool blush = false;       // add cheek blush to any expression
    bool sweat = false;       // add a sweat drop
    bool windBlown = false;   // hair and clothes swept to the left
    bool mirrorPose = false;  // swap the arms of the pose (e.g. hold hands on the other side)
    bool shadow = true;       // soft shadow on the ground under the feet
};

// Height of each person relative to the boy (1.0); multiply the picture's
// base height by it so the cast keeps its proportions.
qreal NaturalHeight(Who who);

// Draws the character with the feet (centre between them) at `feet`, `height` pixels tall.
void DrawCharacter(QPainter& p, Who who, QPointF feet, qreal height, Pose pose, Facing facing = Facing::Front);
void DrawCharacter(QPainter& p, Who who, QPointF feet, qreal height, Pose pose, Facing facing, const Look& look);

// Head and shoulders only, for close-ups: the chin lands at `chin`, the face is `faceHeight` tall.
void DrawBust(QPainter& p, Who who, QPointF chin, qreal faceHeight, Pose pose, Facing facing, const Look& look);
