// The scale pictures are painted at, and the pixel helpers that follow it.
#include "paint_scale.h"

#include <algorithm>
#include <cmath>

namespace {
thread_local int paintScale = 1;  // each painting thread paints one picture at a time
}

int PaintScale() { return paintScale; }
void SetPaintScale(int scale) { paintScale = scale; }

QImage ScaledCanvas(int w, int h, QImage::Format format, const QColor& fill) {
    QImage img(w * paintScale, h * paintScale, format);
    img.setDevicePixelRatio(paintScale);
    img.fill(fill);
    return img;
}

int ScaleOf(const QImage& img) { return std::max(1, int(std::lround(img.devicePixelRatio()))); }
int DesignWidth(const QImage& img) { return img.width() / ScaleOf(img); }
int DesignHeight(const QImage& img) { return img.height() / ScaleOf(img); }
QRectF DesignRect(const QImage& img) { return QRectF(0, 0, DesignWidth(img), DesignHeight(img)); }

float DesignLattice::Sample(float x, float y) const {
    x = std::clamp(x, 0.0f, float(w_ - 1));
    y = std::clamp(y, 0.0f, float(h_ - 1));
    const int ix = int(x), iy = int(y);
    const float tx = x - float(ix), ty = y - float(iy);
    // On a centre itself the value is taken as it is, so scale 1 reads back exactly what was put in.
    const auto row = [&](int j) {
        const float a = v_[size_t(j) * size_t(w_) + size_t(ix)];
        return tx == 0.0f ? a : a + (v_[size_t(j) * size_t(w_) + size_t(ix + 1)] - a) * tx;
    };
    const float top = row(iy);
    return ty == 0.0f ? top : top + (row(iy + 1) - top) * ty;
}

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
    back.setDevicePixelRatio(img.devicePixelRatio());
    return back;
}
