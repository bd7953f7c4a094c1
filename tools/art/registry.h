#pragma once
// Every picture the generator makes registers itself here with its file name
// and a function that paints it. make_pictures.cpp writes them all, and the
// pictures a window shows once more at three times the size (paint_scale.h).
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

struct PictureRecipe {
    QString fileName;  // relative to the output directory, e.g. "KG301.dat" or "design/map.png"
    QString format;    // "JPEG", "BMP" or "PNG"
    std::function<QImage()> paint;
    bool large = true;  // also painted into the large set (the desktop's icons are not: they have a file per size)
};

std::vector<PictureRecipe>& Recipes();

struct RegisterPicture {
    RegisterPicture(const QString& fileName, const QString& format, std::function<QImage()> paint) {
        Recipes().push_back({fileName, format, std::move(paint)});
    }
};
