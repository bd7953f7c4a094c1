#pragma once
// The "画面サイズ" submenu of the main window's menu: 等倍, 1.5倍, 2倍, 3倍
// and フルスクリーン, the current choice checked, each acting at once.
class QMenu;
class QWidget;

QMenu* WindowSizeMenu(QWidget* parent);
