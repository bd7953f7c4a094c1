// The thirty place pictures KG000 to KG902.
#include "landmarks.h"
#include "registry.h"

namespace {
const bool registered = [] {
    for (int place = 0; place < 10; ++place)
        for (int version = 0; version < 3; ++version) {
            const QString name = QStringLiteral("KG%1%2.dat").arg(QString::number(place, 16).toUpper()).arg(version, 2, 10, QLatin1Char('0'));
            RegisterPicture(name, "JPEG", [place, version] {
                return landmarks::PaintPlace(place, version == 0 ? landmarks::TimeOfDay::Late : landmarks::TimeOfDay::Day);
            });
        }
    return true;
}();
}  // namespace
