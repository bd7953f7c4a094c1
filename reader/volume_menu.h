#pragma once
// The "音量" submenu of the main window's menu: the music (BGM) and the sound
// effect (効果音) each from 100% down to 0% in steps of 10, and ミュート; the
// current levels checked, each choice heard at once.
class QMenu;
class QWidget;

QMenu* VolumeMenu(QWidget* parent);
