#pragma once
// The reader's menu, opened by a right click on the main screen or the menu
// key: 履歴, オート ▸, スキップ, 画面サイズ ▸, 音量 ▸, ヘルプ; with a pad that can
// rumble, 振動 after 音量.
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
    // Only while a pad that can rumble is connected: 振動, the phone's buzz on it.
    bool offerVibration = false;
    bool vibration = true;
    std::function<void(bool)> setVibration;
};

// Builds the menu afresh (the present choices checked); it deletes itself
// once closed. Not yet shown.
QMenu* MakeReaderMenu(QWidget* parent, const ReaderMenuChoices& choices);

