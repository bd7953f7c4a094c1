#pragma once
// The reader's menu, opened by a right click on the main screen or the menu
// key: 履歴, オート ▸, スキップ, 画面サイズ ▸, 音量 ▸, ヘルプ.
#include <QPoint>
#include <functional>

#include "reader/reader_settings.h"

class QMenu;
class QWidget;

struct ReaderMenuChoices {
    std::function<void()> history;
    AutoSpeed autoSpeed = AutoSpeed::Off;
    std::function<void(AutoSpeed)> setAutoSpeed;
    bool skipping = false;
    std::function<void(bool)> setSkipping;
    std::function<void()> help;
};

// Builds the menu afresh (the present choices checked); it deletes itself
// once closed. Not yet shown.
QMenu* MakeReaderMenu(QWidget* parent, const ReaderMenuChoices& choices);

