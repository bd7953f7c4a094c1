#include "screen/roles.h"

QColor RoleColour(int index) { return index == 0 ? QColor(192, 255, 255) : QColor(248, 171, 224); }
QString RoleWords(int index) { return index == 0 ? QStringLiteral("おとこのこ") : QStringLiteral("おんなのこ"); }
