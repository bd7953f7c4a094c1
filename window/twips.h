#pragma once
// Positions and sizes are written in twips, as the window designs give them:
// 15 twips are one pixel at 96 dpi. A window drawn larger (the player's
// window size) turns twips into pixels at its scale; Qt's own device-pixel
// scaling does the rest.
#include <algorithm>
#include <cmath>

constexpr int kTwipsPerPixel = 15;

inline int TwipsToPx(double twips, double scale = 1.0) {
    return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}
inline int PxToTwips(int px) { return px * kTwipsPerPixel; }
// A length drawn in pixels of the design, at a window size.
inline int DesignPxToPx(double px, double scale) { return static_cast<int>(std::lround(px * scale)); }
inline int PxToTwips(int px, double scale) {
    return static_cast<int>(std::lround(px * double(kTwipsPerPixel) / scale));
}

// A point size of the designs turned into pixels at 96 dpi (times the scale),
// so text keeps its size whatever the desktop's font dpi says.
inline int PointsToPx(double pt, double scale = 1.0) {
    return static_cast<int>(std::lround(pt * 96.0 / 72.0 * scale));
}

// A line of the designs one pixel wide, drawn at a scale: never thinner than a pixel.
inline int ScaledLineWidth(double scale) { return std::max(1, static_cast<int>(std::lround(scale))); }
