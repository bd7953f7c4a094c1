// The thirty place pictures KG000 to KG902: each destination late in the day
// with nobody about ("00"), with the pair ("01") and with all four ("02").
#include <algorithm>
#include <vector>

#include "characters.h"
#include "landmarks.h"
#include "registry.h"

namespace {

using landmarks::Light;
using landmarks::TimeOfDay;

struct Person {
    Who who;
    qreal x, feetY;  // where the feet stand
    Pose pose;
    Facing facing;
};

// Who stands where at one place. `height` is the boy's height at the front.
struct Cast {
    qreal height;
    std::vector<Person> people;
};

struct PlaceCast {
    Cast pair, group;
};

// People nearer the front (larger feetY) are drawn later and a little larger.
void DrawCast(QPainter& p, const Cast& cast) {
    std::vector<Person> people = cast.people;
    std::stable_sort(people.begin(), people.end(), [](const Person& a, const Person& b) { return a.feetY < b.feetY; });
    for (const Person& who : people) {
        const qreal depth = 1.0 - (250 - who.feetY) * 0.004;
        DrawCharacter(p, who.who, QPointF(who.x, who.feetY), cast.height * depth * NaturalHeight(who.who), who.pose, who.facing);
    }
}

const PlaceCast& CastOf(int place) {
    using W = Who;
    using P = Pose;
    using F = Facing;
    static const PlaceCast casts[10] = {
        // 0 嵐山: on the riverside path, the bridge and the mountain behind
        {{118, {{W::Boy, 92, 246, P::Standing, F::Right}, {W::Hiroko, 160, 248, P::Pointing, F::Left}}},
         {108, {{W::Mikio, 56, 244, P::Laughing, F::Right}, {W::Miho, 100, 248, P::Waving, F::Front},
                {W::Boy, 154, 246, P::Standing, F::Left}, {W::Hiroko, 198, 248, P::Pointing, F::Left}}}},
        // 1 八坂神社: in the street below the gate's steps
        {{118, {{W::Boy, 74, 246, P::Standing, F::Right}, {W::Hiroko, 180, 248, P::Blushing, F::Left}}},
         {108, {{W::Miho, 40, 248, P::Wink, F::Right}, {W::Mikio, 84, 244, P::Standing, F::Right},
                {W::Boy, 170, 246, P::Laughing, F::Left}, {W::Hiroko, 214, 248, P::Standing, F::Left}}}},
        // 2 鴨川: on the near bank, the stepping stones behind
        {{118, {{W::Hiroko, 80, 248, P::Laughing, F::Right}, {W::Boy, 170, 246, P::Pointing, F::Left}}},
         {108, {{W::Hiroko, 44, 248, P::Standing, F::Right}, {W::Boy, 90, 246, P::Laughing, F::Right},
                {W::Miho, 168, 248, P::Pointing, F::Left}, {W::Mikio, 214, 244, P::Standing, F::Left}}}},
        // 3 清水寺: on the terrace across from the stage
        {{118, {{W::Boy, 72, 246, P::Standing, F::Right}, {W::Hiroko, 132, 248, P::Surprised, F::Right}}},
         {108, {{W::Boy, 40, 246, P::Standing, F::Right}, {W::Hiroko, 86, 248, P::Surprised, F::Right},
                {W::Miho, 168, 248, P::Pointing, F::Left}, {W::Mikio, 212, 244, P::Laughing, F::Left}}}},
        // 4 金閣寺: on the shore, either side of the pavilion's reflection
        {{118, {{W::Boy, 62, 246, P::Standing, F::Right}, {W::Hiroko, 190, 248, P::Pointing, F::Left}}},
         {108, {{W::Mikio, 36, 244, P::Standing, F::Right}, {W::Miho, 80, 248, P::Wink, F::Right},
                {W::Boy, 176, 246, P::Standing, F::Left}, {W::Hiroko, 220, 248, P::Pointing, F::Left}}}},
        // 5 銀閣寺: on the garden path, the sand cone left clear
        {{116, {{W::Hiroko, 64, 248, P::Standing, F::Right}, {W::Boy, 124, 246, P::Pointing, F::Left}}},
         {106, {{W::Miho, 26, 248, P::Waving, F::Right}, {W::Mikio, 68, 244, P::Standing, F::Right},
                {W::Hiroko, 114, 248, P::Standing, F::Right}, {W::Boy, 156, 246, P::Laughing, F::Left}}}},
        // 6 二条城: across the moat, the bridge to the gate between them
        {{118, {{W::Boy, 58, 246, P::Pointing, F::Right}, {W::Hiroko, 196, 248, P::Standing, F::Left}}},
         {108, {{W::Boy, 36, 246, P::Standing, F::Right}, {W::Hiroko, 80, 248, P::Laughing, F::Right},
                {W::Mikio, 176, 244, P::Pointing, F::Left}, {W::Miho, 220, 248, P::Standing, F::Left}}}},
        // 7 下鴨神社: on the forest path, the gate far behind
        {{118, {{W::Hiroko, 82, 248, P::Walking, F::Right}, {W::Boy, 172, 246, P::Standing, F::Left}}},
         {108, {{W::Miho, 42, 248, P::Walking, F::Right}, {W::Mikio, 86, 244, P::Standing, F::Right},
                {W::Hiroko, 168, 248, P::Standing, F::Left}, {W::Boy, 212, 246, P::Laughing, F::Left}}}},
        // 8 哲学の道: on the path beside the canal
        {{118, {{W::Boy, 132, 246, P::Walking, F::Right}, {W::Hiroko, 190, 248, P::Laughing, F::Left}}},
         {108, {{W::Hiroko, 100, 248, P::Standing, F::Right}, {W::Boy, 142, 246, P::Walking, F::Right},
                {W::Miho, 190, 248, P::Waving, F::Left}, {W::Mikio, 230, 244, P::Standing, F::Left}}}},
        // 9 東寺: in front of the pond, the pagoda rising on the right
        {{118, {{W::Hiroko, 50, 248, P::Pointing, F::Right}, {W::Boy, 104, 246, P::Standing, F::Right}}},
         {108, {{W::Mikio, 24, 244, P::Standing, F::Right}, {W::Miho, 64, 248, P::Pointing, F::Right},
                {W::Hiroko, 104, 248, P::Standing, F::Right}, {W::Boy, 144, 246, P::Laughing, F::Left}}}},
    };
    return casts[place];
}

QImage PaintPlacePicture(int place, int version) {
    if (version == 0) return landmarks::PaintPlace(place, TimeOfDay::Late);
    const Cast& cast = version == 1 ? CastOf(place).pair : CastOf(place).group;
    return landmarks::PaintPlace(place, TimeOfDay::Day, [&cast](QPainter& p, const Light&) { DrawCast(p, cast); });
}

const bool registered = [] {
    for (int place = 0; place < 10; ++place)
        for (int version = 0; version < 3; ++version) {
            // "KG", the place as an upper-case hex digit, then "00", "01" or "02"
            const QString name = QStringLiteral("KG%1%2.dat")
                                     .arg(QString::number(place, 16).toUpper())
                                     .arg(version, 2, 10, QLatin1Char('0'));
            RegisterPicture(name, "JPEG", [place, version] { return PaintPlacePicture(place, version); });
        }
    return true;
}();

}  // namespace
