#pragma once
// Every picture a window shows is painted twice: at the design size (the
// files the game names) and at three times that size, into the large set a
// larger window takes its pixels from. A recipe paints in design pixels
// either way: its canvas carries the scale as its device pixel ratio, so a
// painter on it draws at that scale by itself. Whatever works on single
// pixels (grain, washes of noise, soft focus) asks here where a pixel lies
// in the design, so the texture has the same size in the picture at every
// scale: no coarser, no finer, and sharp where there are pixels to show it.
#include <QImage>
#include <QRgb>
#include <QRectF>
#include <cstdint>
#include <vector>

constexpr int kLargeScale = 3;

// The scale the pictures painted from now on, on this thread, are painted at: 1 or kLargeScale.
void SetPaintScale(int scale);

// A canvas of w × h design pixels at the paint scale, filled with `fill`.
QImage ScaledCanvas(int w, int h, QImage::Format format, const QColor& fill);
// The scale a canvas was painted at, and its size in design pixels.
int ScaleOf(const QImage& img);
int DesignWidth(const QImage& img);
int DesignHeight(const QImage& img);
QRectF DesignRect(const QImage& img);

// Where the centre of pixel i lies, in design pixels; at scale 1 it is i.
inline float DesignCoord(int i, int scale) { return (float(i) + 0.5f) / float(scale) - 0.5f; }

// Calls f(pixel, x, y, px, py) for every pixel of a canvas: (x, y) is where
// its centre lies in design pixels, (px, py) the pixel itself.
template <class F>
void ForEachPixel(QImage& img, const F& f) {
    const int scale = ScaleOf(img);
    for (int py = 0; py < img.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        const float y = DesignCoord(py, scale);
        for (int px = 0; px < img.width(); ++px) f(line[px], DesignCoord(px, scale), y, px, py);
    }
}

// A value given for each design pixel (value(i, j)), read at (x, y) in
// design pixels: on a centre exactly its value, between centres a blend.
template <class Value>
double BetweenCentres(const Value& value, double x, double y, int w, int h) {
    x = x < 0 ? 0 : (x > w - 1 ? w - 1 : x);
    y = y < 0 ? 0 : (y > h - 1 ? h - 1 : y);
    const int i = int(x), j = int(y);
    const double tx = x - i, ty = y - j;
    const auto row = [&](int jj) { return tx == 0 ? value(i, jj) : value(i, jj) + (value(i + 1, jj) - value(i, jj)) * tx; };
    return ty == 0 ? row(j) : row(j) + (row(j + 1) - row(j)) * ty;
}

// One value for each design pixel, read anywhere in the picture: at a
// design pixel's centre its own value, between centres a smooth blend.
class DesignLattice {
public:
    DesignLattice(int w, int h) : w_(w), h_(h), v_(size_t(w) * size_t(h), 0.0f) {}
    float& at(int x, int y) { return v_[size_t(y) * size_t(w_) + size_t(x)]; }
    float Sample(float x, float y) const {
        return float(BetweenCentres([this](int i, int j) { return double(v_[size_t(j) * size_t(w_) + size_t(i)]); }, x,
                                    y, w_, h_));
    }

private:
    int w_, h_;
    std::vector<float> v_;
};

// Grain finer than a design pixel, in [-1, 1] for each pixel of a large
// canvas; 0 at scale 1, where no pixel is small enough to show it.
float FineGrain(int x, int y, std::uint32_t seed, int scale);

// The picture out of focus: seen through side × side pixels, then smoothly
// brought back to its own size (the blur is the same part of the picture at
// every scale).
QImage OutOfFocus(const QImage& img, int side);
