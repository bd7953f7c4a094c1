// The scale pictures are painted at, and the pixel helpers that follow it.
#include "paint_scale.h"

#include <algorithm>
#include <cmath>

namespace {
// Thread-local, so the scale that SetPaintScale sets on one painting thread never reaches the
// canvases another thread is making at the same time.
thread_local int paintScale = 1;  // each painting thread paints one picture at a time
}

void SetPaintScale(int scale) { paintScale = scale; }

QImage ScaledCanvas(int w, int h, QImage::Format format, const QColor& fill) {
    QImage img(w * paintScale, h * paintScale, format);
    // The ratio lets a painter draw in design pixels: at scale 3 a 100×50 canvas holds 300×150
    // pixels but still takes 100×50 coordinates.
    img.setDevicePixelRatio(paintScale);
    img.fill(fill);
    return img;
}

// Rounded and never below 1, so a canvas left at the default ratio of 1 counts as scale 1.
int ScaleOf(const QImage& img) { return std::max(1, int(std::lround(img.devicePixelRatio()))); }
int DesignWidth(const QImage& img) { return img.width() / ScaleOf(img); }
int DesignHeight(const QImage& img) { return img.height() / ScaleOf(img); }
QRectF DesignRect(const QImage& img) { return QRectF(0, 0, DesignWidth(img), DesignHeight(img)); }

float FineGrain(int x, int y, std::uint32_t seed, int scale) {
    if (scale <= 1) return 0.0f;
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xFFFF) / 32767.5f - 1.0f;
}

QImage OutOfFocus(const QImage& img, int side) {
    QImage small = img.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(1);
    QImage back = small.scaled(img.width(), img.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The ratio is copied back so ScaleOf and the Design helpers still read the blurred image at
    // its own scale.
    back.setDevicePixelRatio(img.devicePixelRatio());
    return back;
}
