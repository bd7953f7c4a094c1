#pragma once
// The two roles as the setup dialog offers them (0 the boy, 1 宏子): the
// option's colour and its words. The album shows them the same way.
#include <QColor>
#include <QString>

QColor RoleColour(int index);
QString RoleWords(int index);
