#pragma once
// What a screen reader finds in the game's windows. Qt's own controls (the
// buttons, options, the text box, the menu) speak for themselves; the
// controls drawn by the window runtime get interfaces of their own here:
//   - a window lists its controls, leaving out those marked decorative (the
//     drawn shapes and lines, pictures that only adorn, the focus ring);
//   - a label is a label holding its text (VbLabel::SetSpoken says what a
//     screen reader reads where the caption carries layout);
//   - a picture is a picture with the name and the description it is given;
//   - the map panel is a picture with its own controls inside.
// Installed once at start-up; nothing happens while no screen reader listens.
class QWidget;

void InstallAccessibleControls();
// A control that only adorns its window: a screen reader passes it by.
void MarkDecorative(QWidget* control, bool decorative = true);
bool IsDecorative(const QWidget* control);
