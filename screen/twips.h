#pragma once
// Positions and sizes are written in twips, as the window designs give them:
// 15 twips are one pixel at 96 dpi. Qt's own device-pixel scaling does the rest.
#include <cmath>

constexpr int kTwipsPerPixel = 15;

inline int TwipsToPx(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline int PxToTwips(int px) { return px * kTwipsPerPixel; }

// A point size of the designs turned into pixels at 96 dpi, so text keeps its
// size whatever the desktop's font dpi says.
inline int PointsToPx(double pt) { return static_cast<int>(std::lround(pt * 96.0 / 72.0)); }
